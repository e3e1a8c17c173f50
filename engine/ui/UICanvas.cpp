/*
 * Adds a skin as a child and stretches it in setSize, so the skin must come first.
 */
#include "engine/ui/UICanvas.h"

void UICanvas::skin(std::shared_ptr<qv::DisplayObject> object) {
    skin_ = std::move(object);
    if (skin_) addChild(skin_);
}

void UICanvas::setSize(std::optional<Point> value) {
    if (!value) return;
    size_ = value;
    if (!skin_) return;
    skin_->setWidth(value->x);
    skin_->setHeight(value->y);
}

#include "engine/ui/UIImage.h"

#include "engine/event/LoadingEvent.h"
#include "engine/loader/ImgLoader.h"
#include "engine/utils/CommonUtil.h"
#include "engine/utils/SceneUtil.h"
#include "platform/display/Event.h"

std::shared_ptr<UIImage> UIImage::create(std::shared_ptr<qv::DisplayObject> frame, std::optional<Point> size) {
    auto image = std::make_shared<UIImage>(Token{});
    image->skin(std::move(frame));
    image->setSize(size);
    image->fileImg_ = image->addChild(ImgLoader::create());
    // Straight on the loader the image owns, so it lasts as long as the image: one that went
    // through EventManager would end the first time the image left the stage. The loader
    // is the image's, so a raw pointer back is safe.
    UIImage* raw = image.get();
    image->fileImg_->addEventListener(LoadingEvent::LOAD_COMPLETE, [raw](qv::Event&) {
        raw->fileImg_->setVisible(true);
        raw->setImgCenter();
    });
    return image;
}

void UIImage::filePath(std::optional<std::string> path) {
    filePath_ = std::move(path);
    SceneUtil::clearDisplayList(fileImg_.get(), true);
    fileImg_->clear();
    fileImg_->setVisible(false);
    if (filePath_) fileImg_->loadUrl(*filePath_);
}

void UIImage::setScale(double factor) { fileImg_->setScale(factor); }

void UIImage::setImgCenter() {
    const Point at = CommonUtil::getCenterLoc({width(), height()}, {fileImg_->width(), fileImg_->height()});
    fileImg_->setPosition(at.x, at.y);
}

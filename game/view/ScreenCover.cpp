/*
 * Builds a new shape on each call, sized from the app constants, and leaves adding it to the
 * display tree to the caller.
 */
#include "game/view/ScreenCover.h"

#include "engine/conf/MainConst.h"
#include "platform/display/Shape.h"

std::shared_ptr<qv::Shape> screenCover(double alpha) {
    auto cover = qv::Shape::create();
    cover->graphics().beginFill(0x000000, alpha);
    cover->graphics().drawRect(0, 0, MainConst::APP_WIDTH, MainConst::APP_HEIGHT);
    cover->graphics().endFill();
    return cover;
}

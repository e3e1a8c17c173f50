#include "game/view/standin/BattlefieldPreview.h"

#include <algorithm>

#include "engine/conf/BitmapInfo.h"
#include "engine/conf/RoleConst.h"
#include "engine/object/ResImgVO.h"
#include "game/model/LoadInfo.h"
#include "game/model/ResInfo.h"
#include "platform/core/Context.h"
#include "platform/display/Bitmap.h"
#include "platform/loop/Timer.h"

namespace {

// Battlefield geometry: the sky band at the top, the ground pictures from y 185 down,
// the centre strip between the side picture and its mirror image.
constexpr double kGroundTop = 185;
constexpr double kSideWidth = 840;
constexpr double kCentreWidth = 300;
// The camera looks at the lower part of the field, where the party walks.
constexpr double kCameraY = -135;

// One party member on its stand row, animated on its own 100 ms timer.
class StandingFigure : public qv::Container {
public:
    StandingFigure(std::shared_ptr<FrameList> frames, const ResImgVO& sheet)
        : frames_(std::move(frames)),
          last_(sheet.getAnimaFrame().empty() ? 0 : std::max(0, sheet.getAnimaFrame()[0])),
          originX_(sheet.getCenterX() - sheet.getDisplayW() / 2.0),
          originY_(sheet.getCenterY() - sheet.getDisplayH()),
          picture_(qv::Bitmap::create()),
          timer_(*qv::context().loop, 100, [this] { show(frame_ >= last_ ? 0 : frame_ + 1); }) {}

    // Joins the tree once owned by its shared_ptr.
    static std::shared_ptr<StandingFigure> create(std::shared_ptr<FrameList> frames, const ResImgVO& sheet) {
        auto figure = std::make_shared<StandingFigure>(std::move(frames), sheet);
        figure->addChild(figure->picture_);
        figure->show(0);
        figure->timer_.start();
        return figure;
    }

private:
    void show(int frame) {
        frame_ = frame;
        if (!frames_ || frame >= static_cast<int>(frames_->size())) return;
        const FrameEntry& entry = (*frames_)[static_cast<std::size_t>(frame)];
        if (!entry.bitmap) return;
        picture_->setBitmapData(entry.bitmap);
        picture_->setPosition(originX_ + entry.x, originY_ + entry.y);
    }

    std::shared_ptr<FrameList> frames_;
    int last_ = 0;
    int frame_ = 0;
    double originX_ = 0;
    double originY_ = 0;
    std::shared_ptr<qv::Bitmap> picture_;
    qv::Timer timer_;
};

void addMapLayers(qv::Container& field) {
    if (!LoadInfo::sceneMaps) return;
    for (const auto& record : LoadInfo::sceneMaps->getValues()) {
        if (!record) continue;
        auto picture = BitmapInfo::getResBd(record->getId());
        if (!picture) continue;
        switch (record->getLayer()) {
            case 2:  // the sky and distant scenery
                field.addChildAt(qv::Bitmap::create(picture), 0);
                break;
            case 1: {  // the centre strip
                auto strip = qv::Bitmap::create(picture);
                strip->setPosition(kSideWidth, kGroundTop);
                field.addChild(strip);
                break;
            }
            default: {  // the side picture, mirrored on the far side
                auto left = qv::Bitmap::create(picture);
                left->setPosition(0, kGroundTop);
                field.addChild(left);
                auto right = qv::Bitmap::create(picture);
                right->setPosition(2 * kSideWidth + kCentreWidth, kGroundTop);
                right->setScaleX(-1);
                field.addChild(right);
                break;
            }
        }
    }
}

void addParty(qv::Container& field) {
    if (!LoadInfo::startLoadList) return;
    auto side = LoadInfo::startLoadList->getValue(RoleConst::PLAYER);
    if (!side) return;
    int slot = 0;
    for (const auto& member : side->getRoleList().getValues()) {
        if (!member) continue;
        auto sheet = ResInfo::getResImgList().getValue(member->getResource());
        auto frames = BitmapInfo::resBdList.getValue(member->getResource());
        if (!sheet || !frames) continue;
        auto figure = StandingFigure::create(frames, *sheet);
        // The party waits in a loose column near the left edge of the field.
        figure->setPosition(330 - 90 * slot, 560 + 70 * slot);
        field.addChild(figure);
        ++slot;
    }
}

}  // namespace

std::shared_ptr<qv::Container> makeBattlefieldPreview() {
    auto field = qv::Container::create();
    field->setY(kCameraY);
    addMapLayers(*field);
    addParty(*field);
    return field;
}

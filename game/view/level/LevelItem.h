#pragma once
// One stage's cell in the stage chooser. An open stage is a button that starts it, with its
// number and, once won, its stars; a locked stage is its picture alone and takes no input.

#include "platform/display/Container.h"

#include <memory>

class TroopVO;

class LevelItem : public qv::Container {
public:
    // The picture the chooser made for the stage: open or locked.
    explicit LevelItem(std::shared_ptr<qv::DisplayObject> picture) : box(std::move(picture)) {}
    static std::shared_ptr<LevelItem> create(std::shared_ptr<qv::DisplayObject> picture) {
        return std::make_shared<LevelItem>(std::move(picture));
    }

    const std::shared_ptr<TroopVO>& troopVO() const { return troopVO_; }
    // Builds the cell's content around its picture.
    void troopVO(std::shared_ptr<TroopVO> troop);

    static constexpr double STAR_SIZE = 20;
    static constexpr double STAR_STEP = 23;

    std::shared_ptr<qv::DisplayObject> box;
    std::shared_ptr<qv::Container> evaluateBox;

private:
    void choose();

    std::shared_ptr<TroopVO> troopVO_;
};

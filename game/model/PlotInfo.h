#pragma once
// The story lines: the opening story, and per stage and scene the lines of its dialogue.
// Both are taken off the front as they are shown, so each plays once per parse.

#include "engine/utils/HashMap.h"
#include "game/model/record/StoryVO.h"

#include <memory>
#include <vector>

class PlotInfo {
public:
    using StoryList = std::vector<std::shared_ptr<StoryVO>>;
    // Scene key (scene number and battle status in decimal, nothing between) to lines.
    using SceneStories = HashMap<std::shared_ptr<StoryList>>;

    inline static StoryList openingStory;
    // Troop id to its scenes.
    inline static HashMap<std::shared_ptr<SceneStories>> levelStory;

    static void initPlotList() {
        levelStory = HashMap<std::shared_ptr<SceneStories>>();
        openingStory.clear();
    }
};

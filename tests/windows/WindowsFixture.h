#pragma once
// The battle arena with the window layer on the stage, verbose tracing collected, and
// helpers to give stage 1 its talks and speakers.

#include "field/ArenaFixture.h"
#include "engine/conf/SettingsConfig.h"
#include "game/model/PlotInfo.h"
#include "game/model/record/RoleVO.h"
#include "game/model/record/StoryVO.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <string>
#include <vector>

class WindowsFixture : public ArenaFixture {
protected:
    static constexpr int kStage = 1;

    WindowsFixture() {
        qv::log::setVerbose(true);
        ViewManager::initLayers(*stage);
        GameInfo::currTroopVO->setId(kStage);
        GameInfo::currScene = 1;
        PlotInfo::initPlotList();
        SettingsConfig::setLangueString("en");
    }
    ~WindowsFixture() override {
        PlotInfo::initPlotList();
        SettingsConfig::setLangueString("zh");
        qv::log::setVerbose(false);
    }

    // A speaker with a unit record.
    static void speaker(int roleId, const std::string& name) {
        auto role = std::make_shared<RoleVO>();
        role->setRoleId(roleId);
        role->setRoleName(name);
        role->setIcon(roleId);
        ResInfo::getRoleVOList().put(roleId, role);
    }
    static std::shared_ptr<StoryVO> line(int roleId, int direction, const std::string& content) {
        auto story = std::make_shared<StoryVO>();
        story->setRoleId(roleId);
        story->setDirection(direction);
        story->setContent(content);
        return story;
    }
    // The talk of stage 1 under the key; returns the very list the story data holds.
    static std::shared_ptr<PlotInfo::StoryList> talk(const std::string& key, PlotInfo::StoryList lines) {
        auto scenes = PlotInfo::levelStory.getValue(kStage);
        if (!scenes) {
            scenes = std::make_shared<PlotInfo::SceneStories>();
            PlotInfo::levelStory.put(kStage, scenes);
        }
        auto list = std::make_shared<PlotInfo::StoryList>(std::move(lines));
        scenes->put(key, list);
        return list;
    }

    std::vector<std::string> traced(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const auto& entry : diagnostics)
            if (auto at = entry.find("] " + prefix); at != std::string::npos) lines.push_back(entry.substr(at + 2));
        return lines;
    }
    // Taps the middle of a widget on the stage.
    void tapOn(const std::shared_ptr<qv::DisplayObject>& widget) {
        ASSERT_TRUE(widget);
        const Point centre = widget->localToGlobal(Point{widget->width() / 2, widget->height() / 2});
        tapAt(centre.x, centre.y);
    }
    bool windowShown(const char* name) const { return ViewManager::viewIsShow(name); }
    std::size_t windowLayerChildren() const { return ViewManager::winLayer()->numChildren(); }
};

#pragma once
// One scene preload: collects every picture the main menu or a battle will need from the
// spawn lists and the registries, loads each once into the frame cache, one file at a time,
// and sends "ALL_LOAD_COMPLETE" once when all are counted. Made anew for each preload; the
// caller listens before it starts, since a preload whose pictures are all cached (or that has
// nothing to load) completes inside the start call.
//
// An entry whose record is missing or whose file cannot be read is counted with a
// diagnostic and the preload goes on: the player is never left on the loading screen.
//
// While a file is read the pending load keeps this preload alive; its progress timer does not.

#include "engine/utils/HashMap.h"
#include "game/model/record/LoadCountVO.h"
#include "platform/display/EventDispatcher.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv {
class Timer;
}
class ResImgVO;
class RoleLoadVO;

class ResLoadControl : public qv::EventDispatcher, public std::enable_shared_from_this<ResLoadControl> {
public:
    static constexpr double PROGRESS_PERIOD_MS = 1000;
    // The sheet a unit without a sheet record is drawn with.
    static constexpr int DEFAULT_ROLE_SHEET = 81000000;

    // What one entry loads: its kind (ResConst), its resource id and, for an effect sheet,
    // the effect whose colour offsets go into its frames (group id, phase).
    struct Entry {
        int kind = 0;
        int id = 0;
        std::optional<std::pair<int, int>> effect;
        bool operator==(const Entry&) const = default;
    };

    static std::shared_ptr<ResLoadControl> create() { return std::make_shared<ResLoadControl>(); }
    ResLoadControl();
    ~ResLoadControl() override;

    // The main menu's set: the maps of the current troop, the party's sheets, the way-point sheet.
    void loadMainRes();
    // A battle's set: maps, the sheets and skill effects of both sides, every object and buff sheet.
    void loadGameRes();

    // Counts one entry as done; the last one finishes the preload.
    void setLoadCount();
    // Loads one record through its own loader; onDone on completion, onFailed if its file
    // cannot be read.
    void loadResData(std::shared_ptr<ResImgVO> record, std::function<void()> onDone,
                     std::function<void()> onFailed = nullptr);
    void stopLoadingTimer();

    const LoadCountVO& getLoadCountVO() const { return loadCountVO_; }
    // The collected set, in set order.
    std::vector<Entry> getEntries() const { return collected_.getValues(); }

private:
    void setLoadMainCount();
    void setLoadMaxCount();
    void collectMaps();
    // Every unit of every spawn list, in list order; with their skills' effect sheets for a battle.
    void collectSpawnLists(bool withSkills);
    // Fills in the record's drawing sheet and collects it; the unit record, when it exists.
    void collectUnit(RoleLoadVO& record, bool withSkillEffects);
    void collectSkillEffects(int skillId);
    void add(Entry entry);
    void start();
    // Tells the asset loader which files the entries still to load will ask for.
    void expectFiles();
    void loadNext();
    static std::shared_ptr<ResImgVO> findRecord(const Entry& entry);
    // The entry's record, with the effect whose offsets its frames take for an effect sheet.
    std::shared_ptr<ResImgVO> recordOf(const Entry& entry) const;
    void finish();

    HashMap<Entry> collected_;
    std::deque<Entry> toLoad_;
    LoadCountVO loadCountVO_;
    std::unique_ptr<qv::Timer> progressTimer_;
    bool loading_ = false;   // one file in flight, or the loop below running
    bool finished_ = false;
};

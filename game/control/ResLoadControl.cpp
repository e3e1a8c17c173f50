/*
 * Turns the spawn lists and registries into a set of entries keyed by resource id, then works
 * through them as a queue. start copies the set into toLoad_, and loadNext takes entries off its
 * front: those without a record or already cached are counted on the spot, while a real load
 * leaves the rest to its callback, which counts the entry and calls loadNext again. When
 * setLoadCount reaches the maximum fixed in start, finish sends the completion event. The spawn
 * lists and the current troop must be set before either load call, because entries are collected
 * once, at its beginning.
 */
#include "game/control/ResLoadControl.h"

#include "engine/conf/BitmapInfo.h"
#include "engine/conf/ItemConst.h"
#include "engine/conf/ResConst.h"
#include "engine/event/LoadingEvent.h"
#include "engine/loader/ResDataLoader.h"
#include "engine/object/ResImgVO.h"
#include "engine/utils/AssetsUtil.h"
#include "engine/utils/MemoryUtils.h"
#include "game/model/GameInfo.h"
#include "game/model/LoadInfo.h"
#include "game/model/ResInfo.h"
#include "platform/assets/AssetLoader.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/loop/Timer.h"

ResLoadControl::ResLoadControl() = default;
// Defined here because the header only declares qv::Timer, and destroying the unique_ptr to it
// needs the complete type.
ResLoadControl::~ResLoadControl() = default;

void ResLoadControl::loadMainRes() {
    setLoadMainCount();
    start();
}

void ResLoadControl::loadGameRes() {
    setLoadMaxCount();
    start();
}

void ResLoadControl::setLoadMainCount() {
    collected_.clear();
    collectMaps();
    collectSpawnLists(false);
    add({ResConst::TYPE_OBJ, ItemConst::RESID_WAY_POINT, std::nullopt});
}

void ResLoadControl::setLoadMaxCount() {
    collected_.clear();
    collectMaps();
    collectSpawnLists(true);
    for (const auto& object : ResInfo::getObjsList().getValues())
        if (object) add({ResConst::TYPE_OBJ, object->getId(), std::nullopt});
}

void ResLoadControl::collectSpawnLists(bool withSkills) {
    if (!LoadInfo::startLoadList) return;
    for (auto side : LoadInfo::startLoadList->entries())
        if (side.value)
            for (auto role : side.value->getRoleList().entries())
                if (role.value) collectUnit(*role.value, withSkills);
}

void ResLoadControl::collectMaps() {
    // Without a current troop the maps of type 0 are taken.
    const int mapType = GameInfo::currTroopVO ? GameInfo::currTroopVO->getMapId() : 0;
    LoadInfo::sceneMaps = std::make_shared<HashMap<std::shared_ptr<ResImgVO>>>(ResInfo::getMapsByType(mapType));
    for (const auto& map : LoadInfo::sceneMaps->getValues())
        if (map) add({ResConst::TYPE_MAP, map->getId(), std::nullopt});
}

void ResLoadControl::collectUnit(RoleLoadVO& record, bool withSkillEffects) {
    auto unit = ResInfo::getRoleVOList().getValue(record.getRoleId());
    if (!unit) return;  // the builders leave such members out; the icon keeps the portrait
    auto sheet = ResInfo::getResImgList().getValue(unit->getResId());
    if (!sheet) {
        record.setIcon(DEFAULT_ROLE_SHEET);
    } else {
        record.setIcon(unit->getResId());
        // A second sheet id of 0 means that the unit has just the one sheet.
        if (sheet->getId2() != 0) add({ResConst::TYPE_ROLE, sheet->getId2(), std::nullopt});
    }
    add({ResConst::TYPE_ROLE, record.getIcon(), std::nullopt});
    if (!withSkillEffects) return;
    for (int skillId : {unit->getSkillNor(), unit->getSkillSpl(), unit->getSkillEx1(), unit->getSkillEx2()})
        collectSkillEffects(skillId);
}

void ResLoadControl::collectSkillEffects(int skillId) {
    if (skillId == 0) return;
    auto skill = ResInfo::getSkillInfoList().getValue(skillId);
    const auto& skills = ResInfo::getSkills();
    if (!skill || !skills) return;
    const int groupId = skill->getEffectId();
    // Each effect of the group becomes an entry of its own, paired with the group id and its statu
    // value, which recordOf later passes on to the record.
    for (const auto& group : skills->root().childrenWhere("effectGroup", "id", groupId))
        for (const auto& effect : group.children("effect"))
            add({ResConst::TYPE_ROLE, effect.intAttribute("resId"), std::make_pair(groupId, effect.intAttribute("statu"))});
}

// The key is the id alone, whatever the kind or effect, so two units that both fall back to sheet
// 81000000 leave a single entry to load and count.
void ResLoadControl::add(Entry entry) { collected_.put(entry.id, std::move(entry)); }

void ResLoadControl::start() {
    const std::vector<Entry> entries = collected_.getValues();
    toLoad_.assign(entries.begin(), entries.end());
    // The maximum is fixed before anything loads, since setLoadCount compares against it. Each
    // entry must therefore be counted exactly once, whether loaded, cached, missing or failed.
    loadCountVO_.setMaxCount(static_cast<int>(toLoad_.size()));
    loadCountVO_.setLoadCount(0);
    if (qv::EventLoop* loop = qv::context().loop) {
        // The callback may hold a bare this because the timer belongs to this object and goes with
        // it. It only logs: 3 of 8 entries give 300 / 8, cut to 37%.
        progressTimer_ = std::make_unique<qv::Timer>(*loop, PROGRESS_PERIOD_MS, [this] {
            const int max = loadCountVO_.getMaxCount();
            const int percent = max > 0 ? loadCountVO_.getLoadCount() * 100 / max : 100;
            qv::log::step("loaded " + std::to_string(percent) + "%");
        });
        progressTimer_->start();
    }
    // Nothing to load: done at once, or the loading screen would stay for ever.
    if (loadCountVO_.getMaxCount() == 0) {
        finish();
        return;
    }
    // Has to run before loadNext, which empties the queue that expectFiles reads.
    expectFiles();
    loadNext();
}

void ResLoadControl::expectFiles() {
    qv::AssetLoader* assets = qv::context().assets;
    if (!assets) return;
    // The files of the entries not cached yet, in the order they will be asked for, each with
    // the cut its sheet will get, so the loader can decode and cut the next ones while this
    // one is being stored.
    std::vector<qv::ExpectedPicture> files;
    for (const Entry& entry : toLoad_) {
        if (BitmapInfo::resBdSet.containsKey(entry.id) || BitmapInfo::resBdList.containsKey(entry.id)) continue;
        // Uses findRecord rather than recordOf, because looking ahead must not change the shared
        // record. The effect is given to preparationFor separately instead.
        auto record = findRecord(entry);
        if (!record) continue;
        const std::vector<int> effectRef =
            entry.kind == ResConst::TYPE_ROLE && entry.effect ? std::vector<int>{entry.effect->first, entry.effect->second}
                                                              : std::vector<int>{};
        files.push_back({AssetsUtil::getUrlByResourceId(record->getIcon(), ResDataLoader::SHEET_EXTENSION),
                         ResDataLoader::preparationFor(*record, effectRef)});
    }
    assets->expectPictures(files);
}

void ResLoadControl::loadNext() {
    // Cached entries are counted in this loop rather than by recursion; a load in flight
    // continues it from its completion.
    if (loading_) return;
    loading_ = true;
    auto self = shared_from_this();  // a listener may drop the last other owner
    while (!toLoad_.empty() && !finished_) {
        // A copy, because pop_front destroys the element that a reference would point to.
        const Entry entry = toLoad_.front();
        toLoad_.pop_front();
        auto record = recordOf(entry);
        if (!record) {
            qv::log::diagnostic("no picture record for " + std::to_string(entry.id) + ": skipped");
            setLoadCount();
            continue;
        }
        if (BitmapInfo::resBdSet.containsKey(entry.id) || BitmapInfo::resBdList.containsKey(entry.id)) {
            setLoadCount();
            continue;
        }
        record->setImgFile(AssetsUtil::getUrlByResourceId(record->getIcon(), ResDataLoader::SHEET_EXTENSION));
        // Both ends count the entry and go on; only one of them ever runs.
        auto next = [self] {
            self->loading_ = false;
            self->setLoadCount();
            self->loadNext();
        };
        loadResData(record, next, next);
        // Leaves without clearing loading_: that is the callback's job, and if it ran inside
        // loadResData it may have started the next file already.
        return;
    }
    loading_ = false;
}

std::shared_ptr<ResImgVO> ResLoadControl::findRecord(const Entry& entry) {
    switch (entry.kind) {
        case ResConst::TYPE_MAP: return ResInfo::getMapList().getValue(entry.id);
        case ResConst::TYPE_ROLE: return ResInfo::getResImgList().getValue(entry.id);
        case ResConst::TYPE_OBJ: return ResInfo::getObjsList().getValue(entry.id);
        default: return nullptr;
    }
}

std::shared_ptr<ResImgVO> ResLoadControl::recordOf(const Entry& entry) const {
    auto record = findRecord(entry);
    // The record is shared through the registry, so the effect is written each time, also to clear
    // it: a plain sheet would otherwise keep the pair left by an earlier effect load.
    if (record && entry.kind == ResConst::TYPE_ROLE)
        record->setOtherArr(entry.effect ? std::optional<std::vector<int>>({entry.effect->first, entry.effect->second})
                                         : std::nullopt);
    return record;
}

void ResLoadControl::loadResData(std::shared_ptr<ResImgVO> record, std::function<void()> onDone,
                                 std::function<void()> onFailed) {
    auto loader = ResDataLoader::create();
    loader->addEventListener(LoadingEvent::LOAD_COMPLETE, [onDone](qv::Event&) {
        if (onDone) onDone();
    });
    loader->onFailed = [onFailed](const std::string&) {
        if (onFailed) onFailed();
    };
    loader->loadResImgData(std::move(record));
}

void ResLoadControl::setLoadCount() {
    if (finished_) return;
    loadCountVO_.setLoadCount(loadCountVO_.getLoadCount() + 1);
    if (loadCountVO_.getLoadCount() >= loadCountVO_.getMaxCount()) finish();
}

void ResLoadControl::finish() {
    if (finished_) return;
    // Set before the event goes out, so a listener that leads back into setLoadCount or finish
    // returns at once and the event is not sent twice.
    finished_ = true;
    stopLoadingTimer();
    // An empty list replaces the files announced by expectFiles, as this preload will ask for no
    // more.
    if (qv::AssetLoader* assets = qv::context().assets) assets->expectPictures({});
    LoadingEvent done(LoadingEvent::ALL_LOAD_COMPLETE);
    dispatchEvent(done);
    // Comes after the dispatch, so the listeners have run by the time memory is cleared.
    MemoryUtils::clearMemory();
}

void ResLoadControl::stopLoadingTimer() {
    if (progressTimer_) progressTimer_->stop();
}

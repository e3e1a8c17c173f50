// One save of the player profile: the whole store serialised, written, synced to disk
// and renamed into place, as every save of the game does.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/store/FileStore.h"

namespace {

using Value = qv::Store::Value;

// The seven saved values at the size of a well-played profile: 50 heroes with their
// level records and four skills each, 60 stages won in both modes.
void fillProfileSizedStore(qv::Store& store) {
    Value stats = Value::object();
    Value hardStats = Value::object();
    // Stages 1 to 60 each get a two-number record per mode, and the second number grows with the
    // stage so the entries differ. Stage 60 holds 3 and 12000 + 60 * 37 = 14220 in the normal set,
    // 2 and 26460 in the hard one.
    for (int stage = 1; stage <= 60; ++stage) {
        stats[std::to_string(stage)] = Value::array({3, 12000 + stage * 37});
        hardStats[std::to_string(stage)] = Value::array({2, 24000 + stage * 41});
    }
    Value heroes = Value::object();
    Value skills = Value::object();
    Value unlocked = Value::object();
    for (int hero = 0; hero < 50; ++hero) {
        // Ids run from 11000001 to 11000050, so the main hero and both partners set further down
        // are among the unlocked ones.
        const int unit = 11000001 + hero;
        heroes[std::to_string(unit)] = Value{{"roleId", unit}, {"lv", 20 + hero % 10}, {"exp", 1234 + hero}};
        unlocked[std::to_string(unit)] = unit;
        // The key is two ids joined as text, not added. For hero 1 and skill 2 it is "11000002"
        // followed by 41000001 + 4 + 2 = 41000007. The step of four per hero keeps all 200 skill
        // ids distinct.
        for (int skill = 0; skill < 4; ++skill) skills[std::to_string(unit) + std::to_string(41000001 + hero * 4 + skill)] = 1 + skill;
    }
    Value user = Value::object();
    user["name"] = "玩家名称";
    for (const char* field : {"lv", "gold", "exp", "nextLvExp", "hp", "mp", "speed", "atk", "def", "dge", "crk", "hpSteal"}) user[field] = 4321;
    user["mainHero"] = 11000030;
    user["partnerHeros"] = Value{{"11000002", 11000002}, {"11000009", 11000009}};
    for (const char* slot : {"equipSword", "equipWand", "equipHelmet", "equipClothes", "equipItem"}) user[slot] = 20100011;
    for (const char* stock : {"pharmacyHp", "pharmacyMp", "expBottle", "spiritMagic"}) user[stock] = Value{{"id", 25500001}, {"num", 5}};
    user["skillLevelSet"] = skills;
    user["herosInfoSet"] = heroes;
    user["unlockHeros"] = unlocked;

    Value owned = Value::object();
    for (int item = 0; item < 40; ++item) owned[std::to_string(20100001 + item)] = 20100001 + item;
    store.set("levelOpenId", 60);
    store.set("hardLevelOpenId", 60);
    store.set("levelStatSet", stats);
    store.set("hardLevelStatSet", hardStats);
    store.set("itemStatSet", Value{{"25500008", 1}});
    store.set("userVO", user);
    store.set("buyEquipList", owned);
}

void BM_StoreWriteProfile(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorvane-store-bench";
    // Clears what an interrupted run may have left, before the store is made on the same folder.
    std::filesystem::remove_all(folder);
    qv::FileStore store(folder.string());
    // Filled once, outside the timed loop. No value changes between flushes, so each iteration has
    // the same content to save.
    fillProfileSizedStore(store);
    for (auto _ : state) {
        if (!store.flush()) state.SkipWithError(store.lastError().c_str());
    }
    // The size must be read while the saved file still exists, hence before the folder is removed.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(store.path()));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreWriteProfile)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

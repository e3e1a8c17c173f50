// Every id one data file names exists in the file that defines it, and the records obey the
// rules the battle and the menus put on them.
#include <gtest/gtest.h>

#include "content/GameData.h"

#include <set>

using namespace content;

namespace {

// Checks the loaded game records against one another: that ids used in one table have their record
// in another, and that numbers stay in the ranges the game counts on. SetUp points d at the data
// from gameData before each test, and a load error stops the test before its body runs, so the
// bodies use d without checking it. The tests read the records through a const pointer and hand
// nothing on to each other. group and phase search the effect groups for the test of what effects
// can hit; the other tests read the tables directly.
class ContentReferences : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        d = &gameData(&error);
        ASSERT_TRUE(error.empty()) << error;
    }
    // Gives the first group with this id, or nullptr, which the caller must check. The skill test
    // makes sure that ids do not repeat.
    const Group* group(int id) const {
        for (const Group& g : d->groups)
            if (g.id == id) return &g;
        return nullptr;
    }
    // Gives the first effect of that phase, or nullptr if the group has none. The switch on g.type
    // decides which phases a group cannot do without.
    static const EffectUse* phase(const Group& g, int statu) {
        for (const EffectUse& e : g.effects)
            if (e.statu == statu) return &e;
        return nullptr;
    }
    // Spans twenty ids, both ends included. 82100000 passes although the buff table starts at
    // 82100001.
    bool isBuff(int id) const { return id >= 82100000 && id <= 82100019; }
    const GameData* d = nullptr;
};

constexpr int kStart = 0, kFly = 1, kHit = 2;

}  // namespace

TEST_F(ContentReferences, UnitsNameSheetsPortraitsAndSkillsThatExist) {
    ASSERT_TRUE(d->roles.count(81000000)) << "the stand-in sheet for units without one";
    std::set<int> ids;
    for (const Unit& u : d->units) {
        SCOPED_TRACE(u.id);
        EXPECT_TRUE(ids.insert(u.id).second) << "unit listed twice";
        // Integer division keeps the leading digits: 11000030 / 1000000 is 11, so ids must lie
        // from 11000000 to 11999999. The other id and icon checks work the same way.
        EXPECT_EQ(u.id / 1000000, 11);
        ASSERT_TRUE(d->roles.count(u.sheet)) << "sheet " << u.sheet;
        EXPECT_EQ(u.icon / 10000, 8300) << "portrait " << u.icon;
        // Row 2 is the hurt row. A table with fewer than three rows counts as 0, the mark of an
        // absent row, and fails too.
        EXPECT_NE(d->roles.at(u.sheet).frames.size() > 2 ? d->roles.at(u.sheet).frames[2] : 0, 0)
            << "no hurt row, so no pose to fall in";
        EXPECT_GE(u.type, 0);
        EXPECT_LE(u.type, 3);
        EXPECT_GE(u.arms, 1);
        EXPECT_LE(u.arms, 5);
        EXPECT_GE(u.race, 1);
        EXPECT_LE(u.race, 6);
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_TRUE(d->skills.count(u.skills[slot])) << "slot " << slot << " skill " << u.skills[slot];
        }
        // Foes choose their slot by their HP share; an empty slot would leave them idle.
        const Skill* normal = d->skills.count(u.skills[0]) ? &d->skills.at(u.skills[0]) : nullptr;
        ASSERT_TRUE(normal);
        EXPECT_EQ(normal->cd, 0);
        EXPECT_EQ(normal->mp, 0);
    }
}

TEST_F(ContentReferences, SkillsHaveTheirEffectGroupAndValidBuffsAndSounds) {
    // Filled by the first loop and read by the second, so together they prove one group for each
    // skill and one skill for each group.
    std::set<int> groups;
    for (const Group& g : d->groups) {
        EXPECT_TRUE(groups.insert(g.id).second) << "group " << g.id << " twice";
        EXPECT_TRUE(d->skills.count(g.id)) << "group " << g.id << " has no skill";
    }
    for (const auto& [id, s] : d->skills) {
        SCOPED_TRACE(id);
        EXPECT_EQ(id / 1000000, 41);
        EXPECT_EQ(s.effectId, id);
        EXPECT_TRUE(groups.count(id)) << "no effect group";
        EXPECT_GE(s.sound, 1);
        EXPECT_LE(s.sound, 23);
        EXPECT_TRUE(s.buff == 0 || isBuff(s.buff)) << s.buff;
        EXPECT_TRUE(s.debuff == 0 || isBuff(s.debuff)) << s.debuff;
        EXPECT_TRUE(s.mode == 0 || s.mode == 1);
        EXPECT_EQ(s.icon / 10000, 8320);
    }
    // The buttons of slots 1 to 3 show the skill's own icon: one per hero skill.
    std::set<int> icons;
    // Inserting fails for an icon already in the set, so two heroes with the same skill in slots 1
    // to 3 fail, just like two skills with one icon.
    for (const Unit& u : d->units) {
        if (u.type != 0) continue;
        for (int slot = 1; slot < 4; ++slot) {
            EXPECT_TRUE(icons.insert(d->skills.at(u.skills[slot]).icon).second) << u.id << " slot " << slot;
        }
    }
}

TEST_F(ContentReferences, EffectGroupsCanHitWhatTheirTypePromises) {
    // The slot 0 skills of units whose sheet has a combo table. The melee case below reverses its
    // rule for them.
    std::set<int> comboNormals;
    for (const Unit& u : d->units)
        if (d->roles.count(u.sheet) && !d->roles.at(u.sheet).combo.empty()) comboNormals.insert(u.skills[0]);
    for (const Group& g : d->groups) {
        SCOPED_TRACE(g.id);
        std::set<int> phases;
        for (const EffectUse& e : g.effects) {
            EXPECT_TRUE(phases.insert(e.statu).second) << "a second effect of phase " << e.statu << " is never played";
            if (e.statu == kFly) {
                EXPECT_EQ(e.loop, 0) << "a projectile loops until its flight ends";
            } else {
                EXPECT_GE(e.loop, 1) << "would play for ever on the caster or the target";
            }
            for (int borrowed : e.borrowed) {
                const Group* other = group(borrowed);
                ASSERT_TRUE(other && phase(*other, kHit)) << "sub-effect borrows " << borrowed;
                bool preloaded = false;  // only the caster's own groups are loaded before a battle
                // Compares sheets, not groups: if the borrowed hit effect uses sheet 82000005, one
                // of this group's own effects must use 82000005 too.
                for (const EffectUse& own : g.effects) preloaded |= own.resId == phase(*other, kHit)->resId;
                EXPECT_TRUE(preloaded) << "sub-effect sheet " << phase(*other, kHit)->resId << " is not preloaded";
            }
        }
        const EffectUse* start = phase(g, kStart);
        switch (g.type) {
            case 1:  // melee: hits are checked after the start effect shows frames 3, 5, 7 ...
                if (comboNormals.count(g.id)) {
                    EXPECT_FALSE(start) << "a combo attack never plays a start effect";
                } else {
                    ASSERT_TRUE(start) << "melee without a start effect never hits";
                    EXPECT_GE(start->frames, 4) << "too short to reach a hit check";
                }
                break;
            case 2: EXPECT_TRUE(phase(g, kFly)) << "projectile skill without a projectile"; break;
            case 4: EXPECT_TRUE(start) << "area skill without a start effect never hits"; break;
            default: ADD_FAILURE() << "type " << g.type << " (remote skills never hit)";
        }
    }
}

TEST_F(ContentReferences, EffectSheetsKeepOneSizeAndFrameCount) {
    // Holds the first use found of each sheet. emplace leaves an existing entry alone, so later
    // uses are compared with the first: if that has 8 frames, a use with 9 fails whatever its
    // group.
    std::map<int, EffectUse> first;
    for (const Group& g : d->groups)
        for (const EffectUse& e : g.effects) {
            SCOPED_TRACE(testing::Message() << g.id << " sheet " << e.resId);
            EXPECT_EQ(e.resId / 100, 820000);
            EXPECT_FALSE(d->roles.count(e.resId)) << "a character sheet of that id would win";
            EXPECT_GE(e.frames, 1);
            auto [it, added] = first.emplace(e.resId, e);
            if (!added) {
                EXPECT_EQ(e.w, it->second.w);
                EXPECT_EQ(e.h, it->second.h);
                EXPECT_EQ(e.frames, it->second.frames);
            }
        }
}

TEST_F(ContentReferences, RowTablesFitTheSheetRules) {
    for (const auto& [id, s] : d->roles) {
        SCOPED_TRACE(id);
        EXPECT_EQ(id / 100, 810000);
        ASSERT_FALSE(s.frames.empty());
        ASSERT_LE(s.frames.size(), 7u);
        EXPECT_GT(s.w, 0);
        EXPECT_GT(s.h, 0);
        int last = -1;
        // Each number is the last frame of its row and 0 marks an absent row. For {3, 7, 0, 12}
        // last goes 3, 7, 12 and row 3 starts after row 1, which passes; {3, 0, 0, 12} fails at
        // row 3.
        for (size_t r = 0; r < s.frames.size(); ++r) {
            if (s.frames[r] == 0) continue;
            // A row starts after the row before it, or after the one before that when that row is
            // absent: two absent rows before a present one start it at the wrong frame.
            if (r >= 2) {
                EXPECT_FALSE(s.frames[r - 1] == 0 && s.frames[r - 2] == 0) << "row " << r;
            }
            EXPECT_GT(s.frames[r], last) << "row " << r << " ends before it starts";
            last = s.frames[r];
        }
        EXPECT_NE(s.frames.back(), 0) << "trailing absent rows are simply left out";
        if (!s.combo.empty()) {
            ASSERT_GE(s.frames.size(), 4u);
            // For frames {3, 7, 9, 20} a combo of {9, 14, 20} passes: it opens with the hurt row's
            // last frame, closes with the attack row's and rises in between.
            EXPECT_EQ(s.combo.front(), s.frames[2]) << "combo starts right after the hurt row";
            EXPECT_EQ(s.combo.back(), s.frames[3]) << "combo ends with the attack row";
            for (size_t k = 1; k < s.combo.size(); ++k) EXPECT_GT(s.combo[k], s.combo[k - 1]);
        }
    }
    for (const auto& [id, s] : d->objects) {
        EXPECT_EQ(s.frames.size(), 1u) << id;
        EXPECT_GE(s.frames.front(), 1) << id;
    }
    for (const auto& [id, b] : d->buffs) {
        EXPECT_EQ(b.first.frames.size(), 1u) << id;
        EXPECT_GE(b.first.frames.front(), 1) << id;
    }
}

TEST_F(ContentReferences, StagesAreNumberedFromOneAndCanBeFought) {
    ASSERT_GE(d->troops.size(), 4u) << "the third hero joins at stage 4";
    std::set<int> mapTypes;
    // Keeps the type alone, as a stage's mapId names a map type and not one of its layers.
    for (const auto& [type, layer] : d->maps) mapTypes.insert(type);
    for (size_t i = 0; i < d->troops.size(); ++i) {
        const Troop& t = d->troops[i];
        SCOPED_TRACE(t.id);
        // The entry at index i must have id i + 1. The story test relies on this when it reads
        // troops[l.stage - 1].
        EXPECT_EQ(t.id, static_cast<int>(i) + 1) << "the next-stage button and the chooser count on it";
        EXPECT_TRUE(mapTypes.count(t.mapId));
        EXPECT_GE(t.level, 1);
        EXPECT_GE(t.sceneCount, 1);
        int normals = 0, bosses = 0;
        std::set<int> seen;
        // type is the foe's part in this stage, 1 for a boss and 0 for a common foe. It is
        // separate from u->type, where 0 is a hero.
        for (const auto& [unit, type] : t.units) {
            EXPECT_TRUE(seen.insert(unit).second) << "unit " << unit << " twice";
            const Unit* u = d->unit(unit);
            ASSERT_TRUE(u) << "unit " << unit;
            EXPECT_GE(u->type, 1) << "a hero among the foes";
            EXPECT_TRUE(type == 0 || type == 1);
            (type == 1 ? bosses : normals)++;
        }
        EXPECT_GE(normals, 1) << "every scene opens with common foes";
        EXPECT_GE(bosses, 1) << "the last scene ends when its bosses fall";
        // Leaves room for one common foe in each scene plus the bosses: 3 scenes and 2 bosses need
        // a troopCount of at least 5.
        EXPECT_GE(t.troopCount, t.sceneCount + bosses);
    }
}

TEST_F(ContentReferences, MapsObjectsAndBuffsHoldTheFixedRecords) {
    // Seven types of three layers, less layer 1 of type 7, give 20 pairs. The comparison covers
    // their order too, which lets one index serve maps, mapIds and mapPictures below.
    std::vector<std::pair<int, int>> expected;
    for (int type = 1; type <= 7; ++type)
        for (int layer = 0; layer <= 2; ++layer)
            if (!(type == 7 && layer == 1)) expected.emplace_back(type, layer);
    ASSERT_EQ(d->maps, expected);
    std::set<int> pictures;
    for (size_t i = 0; i < d->maps.size(); ++i) {
        const auto [type, layer] = d->maps[i];
        // Type 2, layer 1 gives id 20020002 and picture 80000004. The gap at type 7 is not closed
        // up: its layer 2 has picture 80000020, and 80000019 stays unused.
        EXPECT_EQ(d->mapIds[i], 20000000 + type * 10000 + layer + 1);
        EXPECT_EQ(d->mapPictures[i], 80000000 + (type - 1) * 3 + layer) << "map " << d->mapIds[i];
        EXPECT_TRUE(pictures.insert(d->mapPictures[i]).second);
    }
    EXPECT_EQ((std::set<int>{83800001, 83900001, 83900002, 83900003}),
              [&] { std::set<int> s; for (const auto& o : d->objects) s.insert(o.first); return s; }());
    // The count together with the loop over 1 to 19 proves that there are no other buffs.
    ASSERT_EQ(d->buffs.size(), 19u);
    for (int n = 1; n <= 19; ++n) {
        ASSERT_TRUE(d->buffs.count(82100000 + n)) << n;
        EXPECT_EQ(d->buffs.at(82100000 + n).second, 83300000 + n);
    }
}

TEST_F(ContentReferences, EveryBuffIsCastBySomeSkill) {
    std::set<int> cast;
    for (const auto& [id, s] : d->skills) {
        cast.insert(s.buff);
        cast.insert(s.debuff);
    }
    for (int id = 82100000; id <= 82100019; ++id)
        if (id != 82100007) {
            EXPECT_TRUE(cast.count(id)) << id << " (invincibility comes with a revival)";
        }
}

TEST_F(ContentReferences, FixedHeroesJoinInOrderAndNoBoughtHeroComesEarly) {
    // The three heroes who join without being bought. The loop at the end exempts them by id from
    // the rules for the other heroes.
    const Unit* first = d->unit(11000030);
    const Unit* second = d->unit(11000002);
    const Unit* third = d->unit(11000008);
    ASSERT_TRUE(first && second && third);
    for (const Unit* u : {first, second, third}) {
        EXPECT_EQ(u->type, 0) << u->id;
        EXPECT_EQ(u->price, 0) << u->id;
    }
    // level counts the stages to be won before the hero is listed, so 0 means from the start.
    EXPECT_EQ(first->level, 0);
    EXPECT_LE(second->level, 1) << "listed once stage 1 is won, when it joins";
    EXPECT_LE(third->level, 4) << "listed once stage 4 is won, when it joins";
    for (const Unit& u : d->units) {
        if (u.type != 0 || u.id == first->id || u.id == second->id || u.id == third->id) continue;
        // Stage 1 and stage 4 add a partner whatever the party holds; a hero bought before then
        // would crowd it out.
        EXPECT_GE(u.level, 4) << u.id;
        EXPECT_GT(u.price, 0) << u.id;
    }
}

TEST_F(ContentReferences, ItemsAndConsumablesAreWhatTheStoreExpects) {
    std::set<int> ids, consumables;
    for (const Item& i : d->items) {
        SCOPED_TRACE(i.id);
        EXPECT_TRUE(ids.insert(i.id).second) << "item twice";
        EXPECT_EQ(i.icon / 1000, 83100);
        EXPECT_TRUE((i.type >= 1 && i.type <= 5) || i.type == 9) << i.type;
        EXPECT_GE(i.lv, 1);
        EXPECT_GT(i.price, 0);
        if (i.type == 9) consumables.insert(i.id);
        // Covers consumables as well, though they may have no attributes; the check further down
        // asks for at least one in types 1 to 5.
        for (const auto& [attribute, value] : i.attributes) {
            EXPECT_GE(attribute, 81000);
            EXPECT_LE(attribute, 81009);
            EXPECT_NE(attribute, 81004) << "speed bonuses are not recomputed the same way everywhere";
        }
        if (i.type >= 1 && i.type <= 5) {
            EXPECT_FALSE(i.attributes.empty());
        }
    }
    // Compares whole sets, so a missing consumable fails as well as a fifth one.
    EXPECT_EQ(consumables, (std::set<int>{25500001, 25500002, 25500007, 25500008}))
        << "only these four have a stock";
}

TEST_F(ContentReferences, StoryLinesHaveSpeakersWithPortraitsAndRealScenes) {
    EXPECT_GE(d->openingLines, 1);
    ASSERT_FALSE(d->lines.empty());
    for (const Line& l : d->lines) {
        SCOPED_TRACE(testing::Message() << "stage " << l.stage << " scene " << l.scene << l.stat);
        const Unit* speaker = d->unit(l.roleId);
        ASSERT_TRUE(speaker) << l.roleId;
        EXPECT_NE(speaker->icon, 0);
        EXPECT_TRUE(l.direction == 0 || l.direction == 1);
        EXPECT_TRUE(l.stat == 2 || l.stat == 3);
        // Both bounds are fatal because the stage number, less one, indexes troops below: stage 1
        // reads troops[0].
        ASSERT_GE(l.stage, 1);
        ASSERT_LE(l.stage, static_cast<int>(d->troops.size()));
        EXPECT_GE(l.scene, 1);
        EXPECT_LE(l.scene, d->troops[l.stage - 1].sceneCount) << "the scene never happens";
    }
}

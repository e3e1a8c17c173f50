/*
 * Checks the buff registry from three sides: which ids it knows, what a language change does to
 * its instances, and what happens when a name has no text. The tests compare the instances
 * createBuff returns and read the labels hanging on a fighter. The registry is a shared singleton,
 * so the texts have to be in place before it is rebuilt.
 */
#include "buffs/BuffFixture.h"

#include "engine/ui/UILabel.h"
#include "game/model/buff/BuffFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class BuffRegistryTest : public BuffFixture {
protected:
    // The names floating over the fighter.
    static std::vector<std::string> namesOver(const Character& actor) {
        // Only direct children are searched, and those that are not labels are skipped. The style
        // checks do not stop the walk, so a wrongly styled name is reported and still returned.
        std::vector<std::string> names;
        for (const auto& child : actor.children()) {
            auto label = std::dynamic_pointer_cast<UILabel>(child);
            if (!label) continue;
            EXPECT_EQ(label->formatFont().size, 20);
            EXPECT_EQ(label->formatFont().bold, true);
            EXPECT_EQ(label->formatFont().color, 0xFFFFFFu);
            names.push_back(label->text());
        }
        return names;
    }
};

TEST_F(BuffRegistryTest, OneInstancePerKindAndNoneForOtherIds) {
    auto& factory = BuffFactory::getInstance();
    // The loop relies on the ids between these two constants running without a gap.
    for (int id = GameBuff::YINSHEN_BID; id <= GameBuff::BIANXING_BID; ++id) EXPECT_NE(factory.createBuff(id), nullptr) << id;
    EXPECT_EQ(factory.createBuff(0), nullptr);
    EXPECT_EQ(factory.createBuff(82100020), nullptr);
    // Compares the instances themselves: despite its name, createBuff hands out the same one again
    // for a repeated id.
    EXPECT_EQ(factory.createBuff(GameBuff::WUDI_BID), factory.createBuff(GameBuff::WUDI_BID));
    EXPECT_EQ(factory.createBuff(GameBuff::WUDI_BID)->buffName, "Invincible");
    EXPECT_EQ(factory.createBuff(GameBuff::BINGDONG_BID)->buffName, "Frozen");
    EXPECT_EQ(factory.createBuff(GameBuff::MABI_BID)->buffDesc, "Movement slowed by 40% for 3 s.");
}

// A new registry follows the language; a buff started before it ends through its own
// instance, with the amounts that instance added.
TEST_F(BuffRegistryTest, ALanguageChangeRenamesTheBuffsAndRunningOnesEndAsTheyStarted) {
    auto hero = fighter("1110000010", 11000001, RoleConst::PLAYER, 100);
    hero->addBuff(GameBuff::WUSHUANG_BID);
    EXPECT_EQ(namesOver(*hero), std::vector<std::string>{"Peerless"});
    // Fetched before the switch so that the comparison below can show the registry was rebuilt and
    // not merely renamed in place.
    auto before = BuffFactory::getInstance().createBuff(GameBuff::WUSHUANG_BID);
    withBuffs("zh");
    auto after = BuffFactory::getInstance().createBuff(GameBuff::WUSHUANG_BID);
    EXPECT_NE(after, before);
    EXPECT_EQ(BuffFactory::getInstance().createBuff(GameBuff::WUDI_BID)->buffName, "无敌");
    EXPECT_EQ(BuffFactory::getInstance().createBuff(GameBuff::MABI_BID)->buffName, "麻痹");
    // The running buff added 50 to an attack of 100. It must still hold at 10999 ms and be taken
    // back one millisecond later, although the registry now holds another instance.
    runFor(10999);
    EXPECT_EQ(hero->roleVO->getAtk(), 150);
    runFor(1);
    EXPECT_EQ(hero->roleVO->getAtk(), 100);
}

TEST_F(BuffRegistryTest, ANameTheBundleLacksDoesNotFloat) {
    traceLines();  // the missing texts' diagnostics
    texts.load("en", R"({"BuffMangMuBuff_Desc": "Blind."})");
    // Has to follow the load, since the rebuilt registry takes its names from the texts present at
    // this moment. Only the floating name is lost; the attack block and the aura still work.
    BuffFactory::getInstance().initBuffList();
    auto hero = fighter("1110000010", 11000001, RoleConst::PLAYER);
    hero->addBuff(GameBuff::MANGMU_BID);
    EXPECT_TRUE(namesOver(*hero).empty());
    EXPECT_FALSE(hero->isMayAttack);
    EXPECT_EQ(auraOf(*hero), GameBuff::MANGMU_BID);
}

}  // namespace

// The integer rule in every data file's parser, through the loader's own dispatch: an
// absent, empty or non-numeric attribute reads 0, a fraction is cut toward zero, a number
// beyond the int range is clamped.

#include "RecordsFixture.h"

#include "engine/conf/AssetsConst.h"
#include "game/control/load/XmlLoaderManager.h"

#include <functional>
#include <limits>

namespace {

using IntegerRuleTest = RecordsFixture;

// One parser under test: the attribute is written between before and after, and read fetches what
// the parser made of it.
struct FileProbe {
    int fileId;
    const char* before;  // the document up to the attribute under test
    const char* name;    // the attribute
    const char* after;
    std::function<int()> read;
};

TEST_F(IntegerRuleTest, EveryParserReadsIntegersByTheOneRule) {
    // Where a record is looked up by id, the id="1" in the text and the 1 in the lookup have to
    // change together.
    const std::vector<FileProbe> files{
        {AssetsConst::MAPS_ID, R"(<maps><map id="1" )", "layer", "/></maps>",
         [] { return ResInfo::getMapList().getValue(1)->getLayer(); }},
        {AssetsConst::ROLES_ID, R"(<res><resImg id="1" )", "centerY", "/></res>",
         [] { return ResInfo::getResImgList().getValue(1)->getCenterY(); }},
        {AssetsConst::SKILLS_ID, R"(<root><effectGroup id="1"><effect resId="5" )", "playSpeed", "/></effectGroup></root>",
         [] { return SkillEffectCollectionInstance::getInstance().getEffectById(1)->getEffect(0)->effect()->getPlaySpeed(); }},
        {AssetsConst::UNIT_ID, R"(<Objects><obj id="1" )", "crkb", "/></Objects>",
         [] { return ResInfo::getRoleVOList().getValue(1)->getCrk(); }},
        {AssetsConst::SKILL_INFO_ID, R"(<Objects><obj id="1" )", "CD", "/></Objects>",
         [] { return ResInfo::getSkillInfoList().getValue(1)->getCd(); }},
        // Not troopCount or sceneCount: counts are also bounded to what a stage holds.
        {AssetsConst::TROOPS_ID, R"(<Troops><Troop id="1" )", "level", "/></Troops>",
         [] { return ResInfo::getTroopList().getValue(1)->getLevel(); }},
        {AssetsConst::OBJS_ID, R"(<res><resImg id="1" )", "displayW", "/></res>",
         [] { return ResInfo::getObjsList().getValue(1)->getDisplayW(); }},
        {AssetsConst::BUFFS_ID, R"(<res><resImg id="1" )", "imgIcon", "/></res>",
         [] { return ResInfo::getObjsList().getValue(1)->getImgIcon(); }},
        {AssetsConst::ITEM_ID, R"(<Objects><obj id="1" )", "price", "/></Objects>",
         [] { return ResInfo::getEquips().getValue(1)->getPrice(); }},
        {AssetsConst::PLOTS_ID, R"(<plots><opening><story )", "id", "/></opening></plots>",
         [] { return PlotInfo::openingStory.at(0)->getId(); }},
    };
    // A null value leaves the attribute out, while "" writes it empty. "8,9" reads 0 and not 8, as
    // the whole text has to be a number, and -0.5 cut toward zero is 0.
    const struct { const char* value; int read; } values[] = {
        {nullptr, 0}, {"", 0}, {"many", 0}, {"8,9", 0}, {"1.9", 1}, {"-84", -84}, {"-0.5", 0},
        {"99999999999", std::numeric_limits<int>::max()}, {"-99999999999", std::numeric_limits<int>::min()},
    };
    for (const auto& file : files) {
        for (const auto& v : values) {
            // The rounds use the same ids, so without the reset a read could return a record from
            // an earlier round and hide a parser that stored nothing.
            resetHolders();
            const std::string attribute = v.value ? std::string(file.name) + "=\"" + v.value + "\" " : "";
            // The text opens with a UTF-8 byte order mark and a declaration, which the parser has
            // to accept. For maps and 1.9 the tested part becomes layer="1.9"
            // unknownAttribute="7".
            const std::string text = std::string("\xEF\xBB\xBF<?xml version=\"1.0\"?>") + file.before + attribute +
                                     "unknownAttribute=\"7\" " + file.after;
            // Ends the test on a failed parse, because read would then use a record that may not
            // exist.
            ASSERT_TRUE(XmlLoaderManager::parseXmlFile(file.fileId, "test.xml", text)) << text;
            EXPECT_EQ(file.read(), v.read) << text;
        }
    }
    // After ten files by nine values, 90 rounds, nothing was logged: neither an unreadable number
    // nor the unknown attribute is reported.
    EXPECT_TRUE(logLines.empty());
}

}  // namespace

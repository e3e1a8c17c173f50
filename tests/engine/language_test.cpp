/*
 * Checks how a device locale becomes a language code and how that code selects among the loaded
 * texts. The fixture loads three small bundles; the tests switch between them through
 * SettingsConfig and read the result back through ResourceUtil. The chosen language outlives the
 * fixture object, so the destructor sets it to "zh" again.
 */
#include "RuntimeFixture.h"

#include "engine/conf/SettingsConfig.h"
#include "engine/utils/ResourceUtil.h"

namespace {

class LanguageTest : public RuntimeFixture {
protected:
    LanguageTest() {
        texts.load("en", R"({"TXT_OK": "OK", "MSG_RESURRECTION_HERO": "Revive for {0} gold?"})");
        texts.load("zh", R"({"TXT_OK": "确定", "MSG_RESURRECTION_HERO": "花费{0}金币复活？"})");
        texts.load("tw", R"({"TXT_OK": "確定", "MSG_RESURRECTION_HERO": "花費{0}金幣復活？"})");
    }
    ~LanguageTest() override { SettingsConfig::setLangueString("zh"); }
};

TEST_F(LanguageTest, DeviceLanguagePicksTheBundle) {
    const struct { const char* locale; const char* code; const char* ok; } cases[] = {
        {"zh-CN", "zh", "确定"}, {"zh-TW", "tw", "確定"}, {"en-GB", "en", "OK"}, {"zh", "en", "OK"}, {"", "en", "OK"},
    };
    for (const auto& c : cases) {
        // The locale has to be in place before initLanguage runs, since the code is chosen there.
        // A bare "zh" matches no Chinese entry and ends in English.
        device.setLanguage(c.locale);
        SettingsConfig::initLanguage();
        EXPECT_EQ(SettingsConfig::getLangueString(), c.code) << c.locale;
        EXPECT_EQ(ResourceUtil::language(), c.code);
        EXPECT_EQ(ResourceUtil::getLanguageStr("TXT_OK"), c.ok) << c.locale;
    }
}

TEST_F(LanguageTest, TextWithItsOneParameter) {
    SettingsConfig::setLangueString("en");
    EXPECT_EQ(ResourceUtil::getLanguageValue("MSG_RESURRECTION_HERO", "3000"), "Revive for 3000 gold?");
    SettingsConfig::setLangueString("tw");  // the lookup follows at once
    EXPECT_EQ(ResourceUtil::getLanguageValue("MSG_RESURRECTION_HERO", "3000"), "花費3000金幣復活？");
    EXPECT_EQ(ResourceUtil::getString("TXT_MISSING"), "TXT_MISSING");
}

}  // namespace

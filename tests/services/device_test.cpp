/*
 * Tests the device layer twice over: the SDL-backed device, fed hand-made SDL events, and the fake
 * one that other tests can drive directly. Events go into handleEvent, which answers whether it
 * used them and calls the listeners. The fixture's listeners write into one list, so a test can
 * compare both the order and the number of reports. Locale naming and link filtering are checked
 * as plain functions first and then through a device.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "LogCapture.h"
#include "platform/device/FakeDevice.h"
#include "platform/device/SdlDevice.h"

namespace qv {
namespace {

TEST(DeviceLanguageTest, NamesLocalesAndOverrides) {
    EXPECT_EQ(localeName("zh", "CN"), "zh-CN");
    EXPECT_EQ(localeName("zh", "TW"), "zh-TW");
    // A missing or empty country leaves the bare language, but a missing language gives an empty
    // name even when the country is known.
    EXPECT_EQ(localeName("zh", nullptr), "zh");
    EXPECT_EQ(localeName("en", ""), "en");
    EXPECT_EQ(localeName(nullptr, "US"), "");
    EXPECT_EQ(localeForLanguageOverride("en"), "en-US");
    EXPECT_EQ(localeForLanguageOverride("zh"), "zh-CN");
    // "tw" is the game's code for Traditional Chinese, not a language code, so it has to become zh
    // with the country TW.
    EXPECT_EQ(localeForLanguageOverride("tw"), "zh-TW");
    EXPECT_EQ(localeForLanguageOverride(""), "");
    EXPECT_EQ(SdlDevice("tw").language(), "zh-TW");
}

TEST(DeviceLinkTest, OnlyPlainWebLinksOpen) {
    EXPECT_TRUE(isOpenableUrl("https://example.org/quorvane"));
    EXPECT_TRUE(isOpenableUrl("http://example.org"));
    // Covers other schemes, a web scheme with no host, blanks or line breaks inside the address,
    // an empty text and a bare path. The line break case matters because the rest of the text
    // looks like a command-line option.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https://a b", "ftp://x", "",
                            "https://x\n--flag", "/usr/bin/xdg-open"}) {
        EXPECT_FALSE(isOpenableUrl(bad)) << bad;
    }
    test::LogCapture log;
    EXPECT_FALSE(SdlDevice().openUrl("file:///etc/passwd"));
    EXPECT_EQ(log.lines.size(), 1u);
    // A headless run's device starts no browser but still refuses what it would refuse.
    SdlDevice headless;
    // With link opening off, an acceptable address still answers true, so callers see the same
    // results as in a normal run.
    headless.opensLinks(false);
    EXPECT_TRUE(headless.openUrl("https://example.org/quorvane"));
    EXPECT_FALSE(headless.openUrl("file:///etc/passwd"));
}

// Starts SDL's video subsystem once for the whole suite, since the window, screen and screen saver
// calls need it. Each test gets its own device and an empty list of reports.
class SdlDeviceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Overwrite 0 keeps a driver already chosen in the environment; otherwise the dummy driver
        // lets the suite run without a display.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    void SetUp() override {
        // The listeners capture this, which is valid because the device is a member of the same
        // fixture object.
        device.setOnActivate([this] { heard.push_back("activate"); });
        device.setOnDeactivate([this] { heard.push_back("deactivate"); });
        device.setOnKey([this](DeviceKey key) { heard.push_back(key == DeviceKey::Back ? "back" : "home"); });
        device.setOnCloseRequest([this] { heard.push_back("close"); });
    }

    static SDL_Event windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    static SDL_Event ofType(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    }
    static SDL_Event keyDown(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        return e;
    }

    SdlDevice device;
    std::vector<std::string> heard;
};

TEST_F(SdlDeviceTest, ReportsActivationChangesOnce) {
    // Losing focus and going to the background both mean inactive. Both events are accepted, but
    // the second changes nothing and is not reported; the way back works alike.
    EXPECT_TRUE(device.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)));
    EXPECT_TRUE(device.handleEvent(ofType(SDL_APP_WILLENTERBACKGROUND)));
    EXPECT_FALSE(device.active());
    EXPECT_TRUE(device.handleEvent(ofType(SDL_APP_DIDENTERFOREGROUND)));
    EXPECT_TRUE(device.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)));
    EXPECT_TRUE(device.active());
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST_F(SdlDeviceTest, ReportsBackHomeAndCloseAndLeavesOtherEvents) {
    EXPECT_TRUE(device.handleEvent(keyDown(SDLK_AC_BACK)));
    EXPECT_TRUE(device.handleEvent(keyDown(SDLK_AC_HOME)));
    EXPECT_TRUE(device.handleEvent(windowEvent(SDL_WINDOWEVENT_CLOSE)));
    // A window close and SDL_QUIT both end in the close listener, hence two "close" entries in the
    // list.
    EXPECT_TRUE(device.handleEvent(ofType(SDL_QUIT)));
    EXPECT_FALSE(device.handleEvent(keyDown(SDLK_a)));
    EXPECT_FALSE(device.handleEvent(ofType(SDL_MOUSEBUTTONDOWN)));
    EXPECT_FALSE(device.handleEvent(windowEvent(SDL_WINDOWEVENT_RESIZED)));
    EXPECT_EQ(heard, (std::vector<std::string>{"back", "home", "close", "close"}));
}

TEST_F(SdlDeviceTest, AppliesItsSettingsThroughSdl) {
    device.keepAwake(true);
    // Keeping the device awake means turning SDL's screen saver off, so the two flags are
    // opposites.
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    device.keepAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    device.lockLandscape();
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_ORIENTATIONS), "LandscapeLeft LandscapeRight");
    device.setRenderQuality(RenderQuality::Low);
    EXPECT_EQ(device.renderQuality(), RenderQuality::Low);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY), "nearest");
    const ScreenSize screen = device.resolution();
    EXPECT_GT(screen.width, 0);
    EXPECT_GT(screen.height, 0);
    EXPECT_FALSE(device.hasTouch()) << "the dummy driver has no touch screen";
}

// Sets locale variables for one test and puts the old values back.
class LocaleEnvironment {
public:
    LocaleEnvironment() {
        for (const char* name : kNames) {
            // A variable that was not set is saved as an empty text and comes back as empty rather
            // than unset.
            const char* value = SDL_getenv(name);
            saved_.emplace_back(name, value ? value : "");
            // All four are blanked so that the machine's own locale cannot decide the result; the
            // test then sets just the one it needs.
            SDL_setenv(name, "", 1);
        }
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved_) SDL_setenv(name.c_str(), value.c_str(), 1);
    }

private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(SdlDeviceTest, TakesTheFirstPreferredLocale) {
    LocaleEnvironment environment;
    // LANGUAGE is a colon-separated list in order of preference, so zh_TW wins over en_US. The
    // next case shows that an encoding suffix such as .UTF-8 is dropped.
    SDL_setenv("LANGUAGE", "zh_TW:en_US", 1);
    EXPECT_EQ(device.language(), "zh-TW");
    SDL_setenv("LANGUAGE", "zh_CN.UTF-8", 1);
    EXPECT_EQ(device.language(), "zh-CN");
    EXPECT_EQ(SdlDevice("en").language(), "en-US") << "the override wins";
}

TEST(FakeDeviceTest, FiresWhatTheTestAsksAndRecordsRequests) {
    FakeDevice device;
    device.setLanguage("zh-CN");
    device.setResolution(852, 480);
    device.setTouch(true);
    int deactivations = 0;
    std::vector<DeviceKey> keys;
    device.setOnDeactivate([&] { ++deactivations; });
    device.setOnKey([&](DeviceKey key) { keys.push_back(key); });
    device.deactivate();
    // The device is already inactive here, so this repeated call must not reach the listener.
    device.deactivate();
    device.pressKey(DeviceKey::Home);
    EXPECT_EQ(deactivations, 1);
    EXPECT_EQ(keys, std::vector<DeviceKey>{DeviceKey::Home});
    EXPECT_EQ(device.resolution().width, 852);
    EXPECT_TRUE(device.hasTouch());
    device.keepAwake(true);
    device.reclaimMemory();
    EXPECT_TRUE(device.openUrl("https://example.org"));
    // A refused link is not recorded, which is why openedUrls holds one entry at the end.
    EXPECT_FALSE(device.openUrl("file:///x"));
    EXPECT_TRUE(device.keptAwake());
    EXPECT_EQ(device.reclaimCount(), 1);
    EXPECT_EQ(device.openedUrls().size(), 1u);
}

TEST(FakeDeviceTest, AListenerMayReplaceItselfWhileCalled) {
    FakeDevice device;
    int calls = 0;
    // The listener clears its own slot while it is running, so the device must keep the running
    // function alive until it returns. The second round of deactivate and activate then finds no
    // listener, and calls stays at 1.
    device.setOnActivate([&] {
        ++calls;
        device.setOnActivate({});
    });
    device.deactivate();
    device.activate();
    device.deactivate();
    device.activate();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace qv

/*
 * Checks name resolution, the folder-backed loader with its picture read-ahead, the picture
 * decoder and the in-memory fake loader. A load is requested first and completes later, when the
 * loop runs a turn or the fake is told to deliver, so callbacks record into locals or fixture
 * members that are compared afterwards. Read-ahead works in real time, which is why its tests
 * sleep and poll. Diagnostics are counted through LogCapture, and decoded pixels are compared with
 * known PixelBuffers or with SDL_image's own conversion.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "LogCapture.h"
#include "TempFolder.h"
#include "platform/assets/AssetPath.h"
#include "platform/assets/FakeAssetLoader.h"
#include "platform/assets/FileAssetLoader.h"
#include "platform/assets/PictureDecoder.h"
#include "platform/assets/PictureReadAhead.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/ManualClock.h"

namespace qv {
namespace {

using test::LogCapture;
using test::TempFolder;

// Names must start with the assets folder and lose that prefix. Empty and single-dot segments are
// dropped, so 8//83.png becomes 8/83.png. Two dots are refused only as a whole segment, which is
// why a..b passes.
TEST(AssetPathTest, MapsTheGamesNamesIntoTheFolder) {
    struct Case { const char* name; const char* relative; };
    const Case good[] = {
        {"assets/conf/maps.xml", "conf/maps.xml"},
        {"assets/tw/conf/unit.xml", "tw/conf/unit.xml"},
        {"assets/resource/images/8//83.png", "resource/images/8/83.png"},
        {"assets/./music/win.mp3", "music/win.mp3"},
        {"assets/a..b/c", "a..b/c"},
    };
    for (const Case& c : good) {
        const AssetPath path = resolveAssetPath(c.name);
        EXPECT_TRUE(path.ok()) << c.name << ": " << path.error;
        EXPECT_EQ(path.relative, c.relative);
    }
    // These names climb with a parent segment, use backslashes, lack the prefix or name no file
    // below the folder. A refusal must also leave the relative path empty, so a caller that
    // ignores the error gets no usable name.
    for (const char* bad : {"/etc/passwd", "assets/../secret", "assets/conf/../../x", "assets/..", "assets\\conf\\maps.xml",
                            "assets/conf\\..\\..\\x", "conf/maps.xml", "assets", "assets/", "assets//", "../assets/x"}) {
        const AssetPath path = resolveAssetPath(bad);
        EXPECT_FALSE(path.ok()) << bad;
        EXPECT_TRUE(path.relative.empty());
    }
    // The explicit length of 17 keeps the zero byte and the tail inside the view. Read as a C
    // string, the name would end after assets/a.
    EXPECT_FALSE(resolveAssetPath(std::string_view("assets/a\0/../../b", 17)).ok());
    EXPECT_EQ(assetFilePath("/game/assets", resolveAssetPath("assets/conf/maps.xml")), "/game/assets/conf/maps.xml");
    // An empty folder must not leave a leading slash, which would turn the relative path into an
    // absolute one.
    EXPECT_EQ(assetFilePath("", resolveAssetPath("assets/conf/maps.xml")), "conf/maps.xml");
}

// A small picture with every alpha case: opaque, half, faint and fully clear.
PixelBuffer samplePicture() {
    PixelBuffer p(3, 2);
    p.set(0, 0, 0xFFFF0000);
    p.set(1, 0, 0x8000FF00);
    // Full blue at alpha 1 tells straight from premultiplied alpha: premultiplied, this pixel
    // would read 0x01000001.
    p.set(2, 0, 0x010000FF);
    p.set(0, 1, 0x00000000);
    p.set(1, 1, 0xFF123456);
    p.set(2, 1, 0x7FFFFFFF);
    return p;
}

// The surface borrows the picture's pixels, so the picture must outlive it, and freeing the
// surface leaves them alone. SDL takes a mutable pointer, hence the cast. A failed ASSERT returns
// from this helper only, and the calling test goes on.
void savePng(const PixelBuffer& picture, const std::string& file) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.pixels.data()), picture.width,
                                                              picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
}

// Members are built in this order and destroyed in reverse: the loop needs the clock, the loader
// needs the loop and the folder's path, and the folder is removed last.
class FileAssetLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("conf/maps.xml", "<maps/>");
        // A file that exists with no bytes must load as an empty text, unlike a missing one.
        folder.write("conf/empty.xml", "");
        folder.write("resource/broken.png", "not a png");
        // Saving a PNG does not create parent folders, while TempFolder::write does.
        std::filesystem::create_directories(folder.file("resource/images/83"));
        savePng(samplePicture(), folder.file("resource/images/83/83100011.png"));
    }

    TempFolder folder;
    ManualClock clock;
    EventLoop loop{clock};
    FileAssetLoader loader{loop, folder.str()};
    LogCapture log;
};

// Mixes texts, a picture and a failure so that the order cannot depend on the kind of load or its
// outcome. All four finish in a single turn, and the pending count falls from 4 to 0.
TEST_F(FileAssetLoaderTest, CompletesOnALaterTurnInRequestOrder) {
    std::vector<std::string> order;
    loader.loadText("assets/conf/maps.xml", [&](TextResult r) { order.push_back(r.ok() ? r.text : r.error); });
    loader.loadPicture("assets/resource/images/83/83100011.png",
                       [&](PictureResult r) { order.push_back(r.ok() ? "picture" : r.error); });
    loader.loadText("assets/conf/missing.xml", [&](TextResult r) { order.push_back(r.ok() ? "?" : "missing"); });
    loader.loadText("assets/conf/empty.xml", [&](TextResult r) { order.push_back(r.ok() ? "empty:" + r.text : r.error); });
    EXPECT_TRUE(order.empty()) << "never inside the request";
    EXPECT_EQ(loader.pendingCount(), 4u);
    loop.runTurn();
    EXPECT_EQ(order, (std::vector<std::string>{"<maps/>", "picture", "missing", "empty:"}));
    EXPECT_EQ(loader.pendingCount(), 0u);
}

TEST_F(FileAssetLoaderTest, DecodesPicturesToStraightAlphaArgb) {
    // Stays empty if the callback never runs, so the assertion below can tell a missing completion
    // from a failed one.
    std::optional<PictureResult> result;
    loader.loadPicture("assets/resource/images/83/83100011.png", [&](PictureResult r) { result = std::move(r); });
    loop.runTurn();
    ASSERT_TRUE(result && result->ok()) << (result ? result->error : "no completion");
    EXPECT_EQ(result->path, "assets/resource/images/83/83100011.png");
    const PixelBuffer expected = samplePicture();
    ASSERT_EQ(result->picture.width, 3);
    ASSERT_EQ(result->picture.height, 2);
    EXPECT_EQ(result->picture.pixels, expected.pixels);
}

TEST_F(FileAssetLoaderTest, EveryFailureCompletesWithPathReasonAndOneDiagnostic) {
    struct Case { const char* path; bool picture; const char* reason; };
    // The third case names a folder that exists, so the reason is a failed read and not a failed
    // open. The last one is a readable file that is no picture.
    const Case cases[] = {
        {"assets/conf/missing.xml", false, "cannot open"},
        {"assets/resource/broken.png", true, "not a picture"},
        {"assets/resource/images/83", false, "cannot read"},
        {"assets/../secret.txt", false, "refused"},
        {"/etc/hostname", false, "refused"},
        {"assets/conf/maps.xml", true, "not a picture"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count of one below belongs to this load alone.
        log.lines.clear();
        std::optional<std::string> error;
        if (c.picture) {
            loader.loadPicture(c.path, [&](PictureResult r) { error = r.error; });
        } else {
            loader.loadText(c.path, [&](TextResult r) { error = r.error; });
        }
        loop.runTurn();
        ASSERT_TRUE(error.has_value()) << c.path << ": nothing may wait for ever";
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: the error must begin with the requested path, a colon and a space.
        EXPECT_EQ(error->rfind(std::string(c.path) + ": ", 0), 0u) << *error;
        EXPECT_NE(error->find(c.reason), std::string::npos) << *error;
        ASSERT_EQ(log.lines.size(), 1u) << c.path;
        EXPECT_TRUE(log.any(c.path));
    }
}

// The inner load is requested while the loop is delivering the outer one. It must run neither
// inside the request nor later in the same turn, so two turns are needed for two texts.
TEST_F(FileAssetLoaderTest, ACompletionCanStartTheNextLoad) {
    std::vector<std::string> texts;
    loader.loadText("assets/conf/maps.xml", [&](TextResult first) {
        texts.push_back(first.text);
        loader.loadText("assets/conf/maps.xml", [&](TextResult second) { texts.push_back("again " + second.text); });
        EXPECT_EQ(texts.size(), 1u);
    });
    loop.runTurn();
    EXPECT_EQ(texts.size(), 1u) << "the second load waits for a later turn";
    loop.runTurn();
    EXPECT_EQ(texts, (std::vector<std::string>{"<maps/>", "again <maps/>"}));
}

TEST_F(FileAssetLoaderTest, CancellingReleasesTheCallbackAtOnce) {
    auto owner = std::make_shared<int>(1);
    bool ran = false;
    // The callback takes its own copy of the shared pointer. Once the local one is reset, that
    // copy is the sole owner, and the weak pointer shows exactly when the callback is destroyed.
    const LoadId id = loader.loadText("assets/conf/maps.xml", [&ran, owner](TextResult) { ran = true; });
    std::weak_ptr<int> watch = owner;
    owner.reset();
    EXPECT_FALSE(watch.expired()) << "a pending load keeps what it captured";
    loader.cancel(id);
    // Checked before the loop turns: dropping the callback must not wait for the turn on which the
    // load would have completed.
    EXPECT_TRUE(watch.expired());
    loop.runTurn();
    EXPECT_FALSE(ran);
}

TEST_F(FileAssetLoaderTest, PicturesReadAheadArriveOnTheSameTurnsWithTheSamePixelsAndFailures) {
    // A width of 4 against the sample's 3 makes the two good pictures distinguishable in the
    // recorded strings.
    PixelBuffer second(4, 4, 0xFF0000FF);
    savePng(second, folder.file("resource/images/83/83100012.png"));
    const std::vector<std::string> paths = {"assets/resource/images/83/83100011.png", "assets/resource/broken.png",
                                            "assets/resource/missing.png", "assets/resource/images/83/83100012.png"};
    std::vector<ExpectedPicture> expected;
    for (const std::string& path : paths) expected.push_back({path, nullptr});
    // The same requests once without a hint, once with every file expected and given time
    // to be read ahead: the completions must not tell the two apart.
    std::vector<std::vector<std::string>> runs;
    for (bool hinted : {false, true}) {
        if (hinted) {
            loader.expectPictures(expected);
            // Real time for the read-ahead to work, since the manual clock does not drive it.
            SDL_Delay(50);
        }
        std::vector<std::string> arrived;
        // Clearing after the delay matters: a diagnostic written during read-ahead would be lost
        // here, and the hinted run would end with fewer than two.
        log.lines.clear();
        for (const std::string& path : paths) {
            loader.loadPicture(path, [&arrived](PictureResult r) {
                arrived.push_back(r.ok() ? std::to_string(r.picture.width) + "x" + std::to_string(r.picture.pixels[0])
                                         : r.error);
            });
            loop.runTurn();
            // Marks the end of each turn in the record, so a completion that slipped to a later
            // turn would land behind the marker and make the runs differ. The unhinted run starts
            // with 3x4294901760, then turn.
            arrived.push_back("turn");
        }
        arrived.push_back(std::to_string(log.lines.size()) + " diagnostics");
        runs.push_back(arrived);
    }
    EXPECT_EQ(runs[0], runs[1]);
    // Equal runs could also be equally wrong, so the first entry and the last are pinned to known
    // values.
    EXPECT_EQ(runs[1].front(), "3x" + std::to_string(samplePicture().pixels[0]));
    EXPECT_EQ(runs[1].back(), "2 diagnostics") << "written at completion, one per failure";
}

TEST_F(FileAssetLoaderTest, ReadAheadLetsGoOfWhatIsCancelledUnaskedOrNoLongerExpected) {
    const std::string picture = "assets/resource/images/83/83100011.png";
    // The same path is listed three times: one entry for the load that is cancelled, one for the
    // load that completes, and one that is never requested.
    loader.expectPictures({{picture, nullptr}, {picture, nullptr}, {picture, nullptr}});
    const LoadId first = loader.loadPicture(picture, [](PictureResult) { ADD_FAILURE() << "cancelled"; });
    loader.cancel(first);
    std::optional<PictureResult> unexpected, second;
    // This file was not announced, so its load has to fail by itself without disturbing the
    // expected ones around it.
    loader.loadPicture("assets/resource/broken.png", [&](PictureResult r) { unexpected = std::move(r); });
    loader.loadPicture(picture, [&](PictureResult r) { second = std::move(r); });
    loop.runTurn();
    ASSERT_TRUE(second && second->ok());
    EXPECT_EQ(second->picture.pixels, samplePicture().pixels);
    ASSERT_TRUE(unexpected);
    EXPECT_FALSE(unexpected->ok());
    loader.expectPictures({});  // the third was never asked for
    std::optional<PictureResult> after;
    loader.loadPicture(picture, [&](PictureResult r) { after = std::move(r); });
    loop.runTurn();
    ASSERT_TRUE(after && after->ok()) << "read on its turn as before";
}

TEST(PictureReadAheadTest, HoldsNoMoreThanItsWindowAndGivesEachClaimItsOwnFile) {
    TempFolder folder;
    // Width and colour both encode the index: file 2 is 3 pixels wide and filled with 0xFF000002.
    // A claim that returned another file's picture would show in either value.
    for (int i = 0; i < 6; ++i) savePng(PixelBuffer(i + 1, 1, 0xFF000000u + std::uint32_t(i)), folder.file(std::to_string(i) + ".png"));
    PictureReadAhead ahead({2, 2, std::size_t(1) << 20});
    std::vector<std::string> files;
    for (int i = 0; i < 6; ++i) files.push_back(folder.file(std::to_string(i) + ".png"));
    std::vector<std::pair<std::string, PicturePreparation>> expected;
    for (const std::string& file : files) expected.emplace_back(file, nullptr);
    ahead.expect(expected);
    EXPECT_EQ(ahead.waitingCount(), 6u);
    // Polls every 5 ms for at most about 10 seconds, so a slow machine passes and a stuck reader
    // still ends the test.
    for (int waited = 0; waited < 10000 && ahead.readCount() < 2; waited += 5) SDL_Delay(5);
    // More time after the second file, in which a reader that ignored the window would go on to a
    // third.
    SDL_Delay(50);
    EXPECT_EQ(ahead.readCount(), 2u) << "the next two are decoded, and no more";
    // A file that was not expected gives no claim and must not use up an entry, as the waiting
    // count after the loop confirms.
    EXPECT_EQ(ahead.claim(folder.file("none.png")), nullptr);
    // Claims go by file name, so 3 may be claimed before 2. Files 2 and 3 lay outside the first
    // window, and take() must give their pictures all the same.
    for (int i : {0, 1, 3, 2}) {  // out of order too
        auto claim = ahead.claim(files[std::size_t(i)]);
        ASSERT_NE(claim, nullptr);
        ReadPicture read = ahead.take(claim);
        ASSERT_TRUE(read.picture) << read.reason;
        EXPECT_EQ(read.picture->width, i + 1);
        EXPECT_EQ(read.picture->pixels[0], 0xFF000000u + std::uint32_t(i));
    }
    // Six expected less four claimed leaves two.
    EXPECT_EQ(ahead.waitingCount(), 2u);
    // The two files left over are dropped, so the count is 1 and not 3.
    ahead.expect({{files[0], nullptr}});
    EXPECT_EQ(ahead.waitingCount(), 1u) << "a new list replaces what was not claimed";
}

TEST(PictureReadAheadTest, BeyondTheBudgetOnlyTheNextFileIsReadAndEachIsPrepared) {
    TempFolder folder;
    std::vector<std::pair<std::string, PicturePreparation>> expected;
    for (int i = 0; i < 4; ++i) {
        savePng(PixelBuffer(10, 10, 0xFF000000u + std::uint32_t(i)), folder.file(std::to_string(i) + ".png"));
        // The preparation takes the pixels over and hands on their first word.
        expected.emplace_back(folder.file(std::to_string(i) + ".png"), [](PixelBuffer& pixels) -> std::any {
            // The word must be copied out before the buffer is replaced. It is stored as a plain
            // std::uint32_t, the exact type that the any_cast below has to name.
            const std::uint32_t first = pixels.pixels[0];
            pixels = PixelBuffer();
            return first;
        });
    }
    // 10 by 10 pixels at 4 bytes each. A file that cannot be found counts as 0.
    EXPECT_EQ(decodedSizeOf(expected[0].first), 400u);
    EXPECT_EQ(decodedSizeOf(folder.file("none.png")), 0u);
    PictureReadAhead ahead({3, 4, 0});  // no budget: the next file alone may be read
    ahead.expect(expected);
    // Each round waits until one file is ready, then allows 20 ms in which a second must not
    // appear. Taking the file makes the following one the next, so reading goes on even with a
    // budget of zero.
    for (int i = 0; i < 4; ++i) {
        for (int waited = 0; waited < 10000 && ahead.readCount() < 1; waited += 5) SDL_Delay(5);
        SDL_Delay(20);
        EXPECT_EQ(ahead.readCount(), 1u) << i;
        ReadPicture read = ahead.take(ahead.claim(expected[std::size_t(i)].first));
        ASSERT_TRUE(read.picture);
        EXPECT_TRUE(read.picture->empty()) << "taken over by the preparation";
        EXPECT_EQ(std::any_cast<std::uint32_t>(read.prepared), 0xFF000000u + std::uint32_t(i));
    }
    // With every picture taken, none of the 400-byte decodes may still be counted.
    EXPECT_EQ(ahead.decodingBytes(), 0u);
}

// The loop outlives the loader, so whatever the request left in it must not call back. The missing
// folder does not explain the silence, because a failed load completes too, with an error.
TEST(FileAssetLoaderLifetimeTest, ALoaderGoneBeforeItsTurnDeliversNothing) {
    ManualClock clock;
    EventLoop loop(clock);
    bool ran = false;
    {
        FileAssetLoader loader(loop, "/nonexistent");
        loader.loadText("assets/conf/maps.xml", [&](TextResult) { ran = true; });
    }
    loop.runTurn();
    EXPECT_FALSE(ran);
}

TEST(PictureDecoderTest, DecodesBytesInMemoryAndRefusesGarbage) {
    TempFolder folder;
    savePng(samplePicture(), folder.file("p.png"));
    const std::string bytes = folder.read("p.png");
    std::string error;
    // The span only views the string's storage, so the bytes must stay alive and unchanged during
    // the call.
    const auto picture = decodePicture(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->pixels, samplePicture().pixels);
    const std::uint8_t garbage[] = {1, 2, 3, 4};
    EXPECT_FALSE(decodePicture(std::span(garbage), &error));
    EXPECT_FALSE(error.empty());
    // The first 33 bytes are the signature and the first chunk, so 40 stops one byte short of the
    // next chunk's 8-byte length and type. The closing chunk takes 12 bytes, so dropping 20 also
    // cuts 8 from the chunk before it.
    for (std::size_t cut : {std::size_t(40), bytes.size() - 20}) {  // in the header, in the pixels
        // Emptied so that the message of an earlier failure cannot satisfy the check.
        error.clear();
        EXPECT_FALSE(decodePicture(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), cut), &error)) << cut;
        EXPECT_NE(error.find("not a picture"), std::string::npos) << error;
    }
    // The signature and the first chunk, then a transparency chunk that claims 65 bytes and
    // ends after 10: SDL_image alone would read the same bytes for ever.
    const std::string cutInChunk = bytes.substr(0, 33) + std::string("\0\0\0\x41tRNS", 8) + std::string(10, '\0');
    error.clear();
    EXPECT_FALSE(decodePicture(std::span(reinterpret_cast<const std::uint8_t*>(cutInChunk.data()), cutInChunk.size()), &error));
    EXPECT_NE(error.find("not a picture"), std::string::npos) << error;
}

TEST(PictureDecoderTest, EveryKindOfPngDecodesAsASurfaceConversionWouldGiveIt) {
    // Opaque colour, a palette with a transparent entry, grey with a colour key: kinds
    // that SDL_image hands over in other formats than straight alpha.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 24, SDL_PIXELFORMAT_RGB24);
    SDL_Surface* palette = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 8, SDL_PIXELFORMAT_INDEX8);
    const SDL_Color colours[3] = {{10, 20, 30, 255}, {200, 100, 50, 255}, {0, 255, 0, 255}};
    SDL_SetPaletteColors(palette->format->palette, colours, 0, 3);
    // Makes entry 2, the green one, the transparent entry of the palette.
    SDL_SetColorKey(palette, SDL_TRUE, 2);
    SDL_Surface* keyed = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 24, SDL_PIXELFORMAT_RGB24);
    SDL_SetColorKey(keyed, SDL_TRUE, SDL_MapRGB(keyed->format, 7, 7, 7));
    // Fills by byte over the pitch, so a 24-bit row gets 12 values. Palette bytes stay within the
    // three entries: x 3 and y 2 give 5 % 3 = 2, the transparent one. The other sums wrap at 256,
    // so x 5 and y 0 give 300, stored as 44.
    for (SDL_Surface* s : {rgb, palette, keyed})
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->pitch; ++x)
                static_cast<std::uint8_t*>(s->pixels)[y * s->pitch + x] = std::uint8_t(s == palette ? (x + y) % 3 : x * 60 + y * 7);
    for (SDL_Surface* s : {rgb, palette, keyed}) {
        TempFolder folder;
        ASSERT_EQ(IMG_SavePNG(s, folder.file("p.png").c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(s);
        const std::string bytes = folder.read("p.png");
        const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        std::string error;
        const auto picture = decodePicture(data, &error);
        ASSERT_TRUE(picture) << error;

        // The reference result: SDL_image loads the same bytes, and the final 1 makes it close the
        // stream. SDL then converts the surface to ARGB.
        SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(data.data(), int(data.size())), 1);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        // Equal pitch means the rows have no padding, so the surface can be read below as one run
        // of width times height words.
        ASSERT_EQ(picture->width * 4, argb->pitch);
        const auto* expected = static_cast<const std::uint32_t*>(argb->pixels);
        EXPECT_EQ(picture->pixels, std::vector<std::uint32_t>(expected, expected + argb->w * argb->h))
            << SDL_GetPixelFormatName(loaded->format->format);
        // Both surfaces are freed only after the comparison, which reads the converted pixels and
        // names the loaded format when it fails.
        SDL_FreeSurface(argb);
        SDL_FreeSurface(loaded);
    }
}

TEST(PictureDecoderTest, PicturesOfTheBuildDecodeAsSdlImageGivesThem) {
    // Every eighth picture file the build makes, and every one without alpha: the kinds the
    // game loads, read by libpng where it is built in, must match SDL_image to the bit.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(QUORVANE_BINARY_DIR) + "/assets"))
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    // Directory order is unspecified, and sorting makes the choice of every eighth file repeatable
    // for the same set of files.
    std::sort(files.begin(), files.end());
    ASSERT_GT(files.size(), 100u);
    int compared = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The signature takes 8 bytes, the chunk's length and type 8, width and height 8, and the
        // bit depth 1, which puts the colour type at index 25. A file that is too short leaves
        // zero there and is compared, not skipped.
        char header[26] = {};
        std::ifstream(files[i], std::ios::binary).read(header, sizeof header);
        const bool withAlpha = header[25] == 6;  // the colour type of the first chunk
        // File 3 is skipped if its colour type is 6 and compared otherwise, while file 8 is
        // compared either way.
        if (i % 8 != 0 && withAlpha) continue;
        SDL_Surface* loaded = IMG_Load(files[i].c_str());
        ASSERT_NE(loaded, nullptr) << files[i];
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        SDL_RWops* stream = SDL_RWFromFile(files[i].c_str(), "rb");
        std::string error;
        const auto picture = decodePicture(stream, &error);
        // The test opened this stream and closes it itself after decoding.
        SDL_RWclose(stream);
        ASSERT_TRUE(picture) << files[i] << ": " << error;
        ASSERT_EQ(picture->width * 4, argb->pitch) << files[i];
        const auto* expected = static_cast<const std::uint32_t*>(argb->pixels);
        // Compared inside EXPECT_TRUE, a mismatch reports the file and not two lists of pixels.
        EXPECT_TRUE(picture->pixels == std::vector<std::uint32_t>(expected, expected + argb->w * argb->h)) << files[i];
        SDL_FreeSurface(argb);
        ++compared;
    }
    // Guards against a sample that became too small: 101 files that all had colour type 6 would
    // give only 13 comparisons.
    EXPECT_GT(compared, 30);
}

// Serves texts, a picture and a prepared failure from memory. Without a loop the fake holds each
// load until a test delivers or fails it.
class FakeAssetLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake.addText("assets/conf/maps.xml", "<maps/>");
        fake.addText("assets/conf/roles.xml", "<res/>");
        fake.addPicture("assets/resource/images/83/1/0/83100011.png", PixelBuffer(2, 2, 0xFF00FF00));
        fake.addFailure("assets/conf/buffs.xml", "unreadable");
    }
    LogCapture log;
    FakeAssetLoader fake;
    std::vector<std::string> arrived;
    // Makes a callback that appends the text or the marked error to arrived. It keeps a pointer to
    // the fixture, so it must not run after the fixture is gone.
    TextDone record() {
        return [this](TextResult r) { arrived.push_back(r.ok() ? r.text : "fail " + r.error); };
    }
};

// The same path is pending twice. Failing it completes just one of the two loads, and deliverAll()
// finishes the other. Delivering a path that nobody requested returns false and writes no
// diagnostic, so a single line is logged.
TEST_F(FakeAssetLoaderTest, HeldLoadsCompleteWhenAndInTheOrderTheTestChooses) {
    fake.loadText("assets/conf/maps.xml", record());
    fake.loadText("assets/conf/roles.xml", record());
    fake.loadText("assets/conf/maps.xml", record());
    EXPECT_TRUE(arrived.empty());
    EXPECT_EQ(fake.pendingPaths(), (std::vector<std::string>{"assets/conf/maps.xml", "assets/conf/roles.xml", "assets/conf/maps.xml"}));
    EXPECT_TRUE(fake.deliver("assets/conf/roles.xml"));
    EXPECT_TRUE(fake.failPending("assets/conf/maps.xml", "injected"));
    EXPECT_FALSE(fake.deliver("assets/conf/skills.xml"));
    fake.deliverAll();
    EXPECT_EQ(arrived, (std::vector<std::string>{"<res/>", "fail assets/conf/maps.xml: injected", "<maps/>"}));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(FakeAssetLoaderTest, FilesFailuresAndPicturesBehaveLikeTheFolder) {
    std::optional<PictureResult> picture;
    fake.loadPicture("assets/resource/images/83/1/0/83100011.png", [&](PictureResult r) { picture = std::move(r); });
    fake.loadText("assets/conf/buffs.xml", record());
    fake.loadText("assets/conf/absent.xml", record());
    // A refused name still completes through its callback, and it still counts among the four
    // requested paths.
    fake.loadText("assets/../x", record());
    fake.deliverAll();
    ASSERT_TRUE(picture && picture->ok());
    EXPECT_EQ(picture->picture.at(1, 1), 0xFF00FF00u);
    ASSERT_EQ(arrived.size(), 3u);
    EXPECT_EQ(arrived[0], "fail assets/conf/buffs.xml: unreadable");
    EXPECT_NE(arrived[1].find("no such file"), std::string::npos);
    EXPECT_NE(arrived[2].find("refused"), std::string::npos);
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(fake.requested().size(), 4u);
}

// The second load does not exist yet when deliverAll() starts, so delivery must go on until
// nothing is pending and not stop at the loads it found at first.
TEST_F(FakeAssetLoaderTest, DeliverAllAlsoCompletesLoadsStartedByCallbacks) {
    fake.loadText("assets/conf/maps.xml", [&](TextResult) {
        arrived.push_back("maps");
        fake.loadText("assets/conf/roles.xml", record());
    });
    fake.deliverAll();
    EXPECT_EQ(arrived, (std::vector<std::string>{"maps", "<res/>"}));
}

// The exception must not escape deliverAll() or stop the loads behind it. It becomes one
// diagnostic that names the file and carries the exception's text.
TEST_F(FakeAssetLoaderTest, ACompletionThatThrowsIsNamedByItsFileAndTheOthersStillArrive) {
    fake.loadText("assets/conf/maps.xml", [](TextResult) { throw std::runtime_error("bad parser"); });
    fake.loadText("assets/conf/roles.xml", record());
    fake.deliverAll();
    EXPECT_EQ(arrived, (std::vector<std::string>{"<res/>"}));
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"quorvane: the completion of the load of assets/conf/maps.xml failed: bad parser"}));
}

TEST(FakeAssetLoaderPostedTest, CompletesOnTheNextTurnLikeTheRealLoader) {
    ManualClock clock;
    EventLoop loop(clock);
    // Given a loop, the fake completes loads on a turn, with no deliver call.
    FakeAssetLoader fake(&loop);
    fake.addText("assets/conf/maps.xml", "<maps/>");
    fake.addText("assets/conf/roles.xml", "<res/>");
    std::vector<std::string> arrived;
    fake.loadText("assets/conf/roles.xml", [&](TextResult r) { arrived.push_back(r.text); });
    const LoadId dropped = fake.loadText("assets/conf/maps.xml", [&](TextResult r) { arrived.push_back("dropped " + r.text); });
    fake.loadText("assets/conf/maps.xml", [&](TextResult r) { arrived.push_back(r.text); });
    // Cancels by id and not by path: the other load of the same file still arrives, and in its
    // place in the request order.
    fake.cancel(dropped);
    EXPECT_TRUE(arrived.empty());
    loop.runTurn();
    EXPECT_EQ(arrived, (std::vector<std::string>{"<res/>", "<maps/>"}));
}

}  // namespace
}  // namespace qv

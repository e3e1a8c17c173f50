// Loading one picture record into the frame cache: whole or cut, the frame count of the
// row table, a cached picture completing at once, and failures that send no notice.

#include "PreloadFixture.h"
#include "engine/event/LoadingEvent.h"
#include "engine/loader/ResDataLoader.h"

#include <limits>

namespace {

class ResDataLoaderTest : public PreloadFixture {
protected:
    // Starts a load and counts its notices by kind.
    std::shared_ptr<ResDataLoader> load(std::shared_ptr<ResImgVO> vo) {
        auto loader = ResDataLoader::create();
        for (const char* kind : {LoadingEvent::LOAD_COMPLETE, LoadingEvent::LOAD_FAIL})
            loader->addEventListener(kind, [this](qv::Event& e) { notices.push_back(e.type()); });
        loader->onFailed = [this](const std::string&) { ++failures; };
        loader->loadResImgData(std::move(vo));
        return loader;
    }

    std::vector<std::string> notices;
    int failures = 0;
};

TEST_F(ResDataLoaderTest, SheetIsCutByTheEntryOfItsRowTable) {
    struct Case {
        std::vector<int> animaFrame;
        int id2;
        std::size_t frames;
    };
    // Without a second sheet the last entry counts; with one the entry at index 4.
    const std::vector<Case> cases{{{1, 2, 4}, 0, 4}, {{1, 2, 3, 4, 2, 6}, 81000013, 2}, {{1, 2, 3}, 81000013, 0}};
    int id = 81000001;
    for (const Case& c : cases) {
        auto vo = record(id, ResConst::TYPE_ROLE, c.animaFrame);
        vo->setId2(c.id2);
        addSheetFile(id);
        load(vo);
        EXPECT_EQ(vo->getImgFile(), AssetsUtil::getUrlByResourceId(id, "png"));
        deliverAll();
        auto list = BitmapInfo::resBdList.getValue(id);
        ASSERT_TRUE(list) << id;
        EXPECT_EQ(list->size(), c.frames) << id;
        ++id;
    }
    EXPECT_EQ(notices, std::vector<std::string>(3, LoadingEvent::LOAD_COMPLETE));
    EXPECT_EQ(BitmapInfo::resBdSet.getLength(), 0u);
}

TEST_F(ResDataLoaderTest, AFrameCountBeyondTheSheetIsRefusedAndTheLoadStillCompletes) {
    struct Case {
        int count;
        bool cut;
    };
    // A row of 3 cells: up to one row more (6 frames) is cut, the rest past it empty.
    const std::vector<Case> cases{{6, true}, {7, false}, {500, false}, {std::numeric_limits<int>::max(), false}};
    int id = 81000001;
    for (const Case& c : cases) {
        diagnostics.clear();
        addSheetFile(id);
        load(record(id, ResConst::TYPE_ROLE, {1, c.count}));
        deliverAll();
        auto list = BitmapInfo::resBdList.getValue(id);
        EXPECT_EQ(list != nullptr, c.cut) << c.count;
        if (c.cut) {
            EXPECT_EQ(list->size(), 6u);
            EXPECT_TRUE(diagnostics.empty()) << diagnostics[0];
        } else {
            ASSERT_EQ(diagnostics.size(), 1u) << c.count;
            EXPECT_NE(diagnostics[0].find("sheet " + std::to_string(id)), std::string::npos) << diagnostics[0];
            EXPECT_NE(diagnostics[0].find(AssetsUtil::getUrlByResourceId(id, "png")), std::string::npos) << diagnostics[0];
        }
        ++id;
    }
    EXPECT_EQ(notices, std::vector<std::string>(cases.size(), LoadingEvent::LOAD_COMPLETE));
}

TEST_F(ResDataLoaderTest, MapPictureIsKeptWholeUnderItsRecordId) {
    auto vo = record(20010001, ResConst::TYPE_MAP);
    vo->setIcon(80000000);
    assets.addPicture(AssetsUtil::getUrlByResourceId(80000000), qv::PixelBuffer(30, 20, kOpaqueGrey));
    load(vo);
    EXPECT_TRUE(notices.empty());  // the file arrives on a later turn
    deliverAll();
    ASSERT_EQ(notices.size(), 1u);
    auto picture = BitmapInfo::getResBd("20010001");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 30);
    EXPECT_TRUE(picture->cacheOwned);

    // Cached now: a second load completes inside the call and reads no file.
    const std::size_t requests = assets.requested().size();
    load(vo);
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_EQ(assets.requested().size(), requests);
}

TEST_F(ResDataLoaderTest, FailuresSendNoNotice) {
    load(record(81000001, ResConst::TYPE_ROLE));  // no such file
    deliverAll();
    EXPECT_EQ(failures, 1);
    load(nullptr);
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(diagnostics.empty());
    EXPECT_EQ(BitmapInfo::resBdList.getLength(), 0u);
}

TEST_F(ResDataLoaderTest, LoaderIsKeptAliveByItsLoadAndFreedAfterIt) {
    addSheetFile(81000001);
    std::weak_ptr<ResDataLoader> weak = load(record(81000001, ResConst::TYPE_ROLE));
    EXPECT_FALSE(weak.expired());
    deliverAll();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(notices.size(), 1u);

    std::weak_ptr<ResDataLoader> failed = load(record(81000002, ResConst::TYPE_ROLE));
    deliverAll();
    EXPECT_TRUE(failed.expired());
}

}  // namespace

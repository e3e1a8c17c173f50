// The frame cache: ownership of its pictures, keys, a list cut once, effect tints and
// releasing every shared picture exactly once.

#include "engine/conf/BitmapInfo.h"
#include "engine/object/skill/SkillEffectCollectionInstance.h"
#include "engine/utils/SceneUtil.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Exercises BitmapInfo's two stores, whole pictures by id and lists of cut frames by id. Pictures
// handed to the cache belong to it: a sheet is released once it has been cut, while its frames
// live until the cache is cleared. Frames can be shared between cells and between lists, which is
// why release counts are checked as well as the disposed flags. The cache, the effect groups and
// the log sink are global, so the fixture empties them after each test.
constexpr std::uint32_t kOpaqueGrey = 0xFF646464;

class FrameCacheTest : public ::testing::Test {
protected:
    FrameCacheTest() {
        // The sink holds a pointer to this fixture, so the destructor must remove it before the
        // diagnostics list is gone.
        qv::log::setSink([this](std::string_view line) { diagnostics.emplace_back(line); });
    }
    ~FrameCacheTest() override {
        BitmapInfo::clearResBd();
        SkillEffectCollectionInstance::getInstance().reset();
        qv::log::setSink({});
    }

    // Four 10 px cells in a row: 0 visible, 1 empty, 2 visible, 3 empty.
    static std::shared_ptr<qv::BitmapData> sheetWithGaps() {
        qv::PixelBuffer pixels(40, 10, 0);
        // The pixel sits at 2, 2 in cell 0; the next one, at x 23, is at 3, 4 in cell 2.
        pixels.set(2, 2, kOpaqueGrey);
        pixels.set(23, 4, kOpaqueGrey);
        return qv::BitmapData::create(std::move(pixels));
    }

    std::vector<std::string> diagnostics;
};

TEST_F(FrameCacheTest, WholePicturesAreOwnedAndReachedByNumberOrText) {
    auto picture = qv::BitmapData::create(4, 4, kOpaqueGrey);
    BitmapInfo::setResBd(20010001, picture);
    // This mark is what keeps the clearing of a display tree from releasing the picture.
    EXPECT_TRUE(picture->cacheOwned);
    EXPECT_EQ(BitmapInfo::getResBd("20010001"), picture);

    // delResBd forgets without releasing; removeResBd releases.
    BitmapInfo::delResBd(20010001);
    // The entry is gone but the picture is still usable, so it can be stored again under the text
    // key.
    EXPECT_EQ(BitmapInfo::getResBd(20010001), nullptr);
    EXPECT_FALSE(picture->disposed());
    BitmapInfo::setResBd("20010001", picture);
    BitmapInfo::removeResBd(20010001);
    EXPECT_TRUE(picture->disposed());
    EXPECT_EQ(BitmapInfo::resBdSet.getLength(), 0u);
}

TEST_F(FrameCacheTest, SheetIsCutOnceAndReleasedEitherWay) {
    auto first = sheetWithGaps();
    BitmapInfo::addResBdList(81000001, first, 10, 10, 4);
    // The caller hands the sheet over: after the cut it must not be drawn or read again.
    EXPECT_TRUE(first->disposed());
    auto list = BitmapInfo::resBdList.getValue("81000001");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 4u);
    EXPECT_TRUE((*list)[0].bitmap->cacheOwned);
    // The empty cell 1 repeats the picture of the cell before it, so four entries hold two
    // distinct pictures.
    EXPECT_EQ((*list)[1].bitmap, (*list)[0].bitmap);
    // Frames are trimmed to their visible part and keep its place in the cell: 23 - 20 = 3 across,
    // 4 down.
    EXPECT_EQ((*list)[2].x, 3);
    EXPECT_EQ((*list)[2].y, 4);

    // A second cut of the same id keeps the first list and still releases the new sheet.
    auto second = qv::BitmapData::create(40, 10, kOpaqueGrey);
    // Cells of 20 px would give two frames; the list staying at four shows that nothing was cut
    // again.
    BitmapInfo::addResBdList(81000001, second, 20, 10, 2);
    EXPECT_TRUE(second->disposed());
    EXPECT_EQ(BitmapInfo::resBdList.getValue(81000001), list);
    EXPECT_EQ(list->size(), 4u);

    // A null sheet leaves no entry at all, unlike a bad cell size, which stores an empty list.
    BitmapInfo::addResBdList(81000002, nullptr, 10, 10, 4);
    EXPECT_FALSE(BitmapInfo::resBdList.containsKey(81000002));
}

TEST_F(FrameCacheTest, ClearReleasesEachSharedPictureOnce) {
    BitmapInfo::addResBdList(81000001, sheetWithGaps(), 10, 10, 4);
    BitmapInfo::addResBdList(81000013, sheetWithGaps(), 10, 10, 4);
    // A second sheet's entries appended to the first sheet's list, as the role layer does.
    auto first = BitmapInfo::resBdList.getValue(81000001);
    // A copy of the entries, which share their pictures, so the second sheet's frames are now
    // reachable from two lists.
    const auto appended = *BitmapInfo::resBdList.getValue(81000013);
    first->insert(first->end(), appended.begin(), appended.end());
    auto map = qv::BitmapData::create(8, 8, kOpaqueGrey);
    BitmapInfo::setResBd(20010001, map);

    std::vector<std::shared_ptr<qv::BitmapData>> pictures{map};
    // Holds nine references to five distinct pictures and keeps them alive, so their state can be
    // read after the clear.
    for (const FrameEntry& entry : *first) pictures.push_back(entry.bitmap);

    // The count runs on across tests, so only the difference is compared.
    const std::size_t before = BitmapInfo::TestAccess::releasedCount();
    BitmapInfo::clearResBd();
    EXPECT_EQ(BitmapInfo::TestAccess::releasedCount() - before, 5u);  // 1 map + 2 × 2 distinct frames
    for (const auto& picture : pictures) EXPECT_TRUE(picture->disposed());
    EXPECT_EQ(BitmapInfo::resBdSet.getLength(), 0u);
    EXPECT_EQ(BitmapInfo::resBdList.getLength(), 0u);
}

TEST_F(FrameCacheTest, ClearingTheTreeLeavesCachedPicturesToTheCache) {
    BitmapInfo::addResBdList(81000001, sheetWithGaps(), 10, 10, 4);
    auto frame = (*BitmapInfo::resBdList.getValue(81000001))[0].bitmap;
    auto own = qv::BitmapData::create(2, 2, kOpaqueGrey);
    auto scene = qv::Container::create();
    auto inner = qv::Container::create();
    // Both bitmaps sit one level down, so clearing has to go through nested containers.
    scene->addChild(inner);
    inner->addChild(qv::Bitmap::create(frame));
    inner->addChild(qv::Bitmap::create(own));

    SceneUtil::clearDisplayList(scene.get(), true);
    EXPECT_FALSE(frame->disposed());
    // No cache owns this picture, so clearing the tree releases it.
    EXPECT_TRUE(own->disposed());
    EXPECT_EQ(scene->numChildren(), 0u);
}

TEST_F(FrameCacheTest, EffectTintIsBakedWhenItsGroupAndPhaseExist) {
    qv::xml::XmlDocument doc;
    ASSERT_TRUE(doc.parse(R"(<skills><effectGroup id="41010000" type="1">
        <effect resId="82000005" statu="2" animaFrame="1" colorTransR="14" colorTransG="-84" colorTransB="-163"/>
        </effectGroup></skills>)",
                          "skills.xml"))
        << doc.error();
    // The groups must be filled before the cut, because the tint is written into the frame's
    // pixels at that moment.
    SkillEffectCollectionInstance::getInstance().fillByXml(doc);

    auto pixelOf = [](int id) { return (*BitmapInfo::resBdList.getValue(id))[0].bitmap->getPixel(0, 0); };
    // The last argument names the group and the phase, matching the id and statu of the XML.
    BitmapInfo::addResBdList(82000005, qv::BitmapData::create(4, 4, kOpaqueGrey), 4, 4, 1, {41010000, 2});
    // Each offset is added to the grey of 100 and limited: 100 + 14 = 114, 100 - 84 = 16, and 100
    // - 163 = -63 becomes 0.
    EXPECT_EQ(pixelOf(82000005), qv::PixelBuffer::argb(255, 114, 16, 0));
    // A phase or a group that does not exist cuts without a tint.
    BitmapInfo::addResBdList(82000006, qv::BitmapData::create(4, 4, kOpaqueGrey), 4, 4, 1, {41010000, 0});
    EXPECT_EQ(pixelOf(82000006), kOpaqueGrey);
    BitmapInfo::addResBdList(82000007, qv::BitmapData::create(4, 4, kOpaqueGrey), 4, 4, 1, {41999999, 2});
    EXPECT_EQ(pixelOf(82000007), kOpaqueGrey);
}

TEST_F(FrameCacheTest, CellSizeOfZeroStoresAnEmptyListWithADiagnostic) {
    BitmapInfo::addResBdList(83800001, qv::BitmapData::create(40, 10, kOpaqueGrey), 0, 10, 4);
    auto list = BitmapInfo::resBdList.getValue(83800001);
    ASSERT_TRUE(list);
    // The id has a list but no frames, so a reader must test for empty before taking the first
    // one.
    EXPECT_TRUE(list->empty());
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_NE(diagnostics[0].find("83800001"), std::string::npos);
}

}  // namespace

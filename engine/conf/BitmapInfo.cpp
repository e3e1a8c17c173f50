/*
 * Fills and empties the two picture maps and marks what enters them as owned by the cache. A sheet
 * is either cut on the spot by addResBdList, or cut by the function that sheetCutter returns and
 * then handed to the second addResBdList; both ways end in store. Every disposal of a cached
 * picture goes through release, which keeps shared pictures from being disposed of twice.
 */
#include "engine/conf/BitmapInfo.h"

#include "engine/loader/SheetCutter.h"
#include "engine/object/skill/SkillEffectCollectionInstance.h"
#include "platform/core/Log.h"

#include <string>

namespace {

// The colour offsets of the effect that [group id, phase] names; none when either is missing.
std::optional<sheet::ColorOffsets> effectTint(const std::vector<int>& effectRef) {
    // The default empty effectRef ends here, so an untinted sheet needs no effect lookup.
    if (effectRef.size() < 2) return std::nullopt;
    auto group = SkillEffectCollectionInstance::getInstance().getEffectById(effectRef[0]);
    if (!group) return std::nullopt;
    auto effect = group->getEffect(effectRef[1]);
    if (!effect || !effect->effect()) return std::nullopt;
    const EffectVO& vo = *effect->effect();
    return sheet::ColorOffsets{vo.getColorTransRed(), vo.getColorTransGreen(), vo.getColorTransBlue()};
}

}  // namespace

void BitmapInfo::setResBd(const MapKey& key, std::shared_ptr<qv::BitmapData> bitmap) {
    if (bitmap) bitmap->cacheOwned = true;
    resBdSet.put(key, std::move(bitmap));
}

std::shared_ptr<qv::BitmapData> BitmapInfo::getResBd(const MapKey& key) { return resBdSet.getValue(key); }

void BitmapInfo::delResBd(const MapKey& key) { resBdSet.remove(key); }

void BitmapInfo::removeResBd(const MapKey& key) {
    // Release comes before remove, since afterwards the key no longer leads to the picture.
    release(resBdSet.getValue(key));
    resBdSet.remove(key);
}

void BitmapInfo::addResBdList(const MapKey& id, std::shared_ptr<qv::BitmapData> sheet, int cellW, int cellH,
                              int count, const std::vector<int>& effectRef) {
    if (!sheet) return;
    // An id with a list skips the cut, but the sheet is still disposed of below.
    if (!resBdList.find(id)) {
        reportCellSize(id, cellW, cellH);
        store(id, sheet::cutSheet(sheet->pixels(), cellW, cellH, count, effectTint(effectRef)));
    }
    // The sheet was the loader's copy; only its frames are kept.
    sheet->dispose();
}

void BitmapInfo::addResBdList(const MapKey& id, sheet::CutSheet cut, int cellW, int cellH) {
    if (resBdList.find(id)) return;
    reportCellSize(id, cellW, cellH);
    store(id, std::move(cut));
}

qv::PicturePreparation BitmapInfo::sheetCutter(int cellW, int cellH, int count, const std::vector<int>& effectRef) {
    // The tint is worked out while this function is being built, so the cut itself never reads the
    // effect registry and can run on another thread.
    return [cellW, cellH, count, tint = effectTint(effectRef)](qv::PixelBuffer& pixels) -> std::any {
        // A row table asking for more frames than the sheet holds is refused on the load's
        // own turn, with its diagnostic.
        if (sheet::asksTooManyFrames(pixels.width, pixels.height, cellW, cellH, count)) return {};
        sheet::CutSheet cut = sheet::cutSheet(pixels, cellW, cellH, count, tint);
        // Drops the sheet's pixels early; this has to follow the cut, which reads them.
        pixels = qv::PixelBuffer();
        return cut;
    };
}

// Only reports. The callers still store a list, so later calls with the same id return early and
// do not report again.
void BitmapInfo::reportCellSize(const MapKey& id, int cellW, int cellH) {
    if (cellW <= 0 || cellH <= 0)
        qv::log::diagnostic("sheet " + id.text() + " has a cell size of " + std::to_string(cellW) + " x " +
                            std::to_string(cellH) + ": no frames");
}

void BitmapInfo::store(const MapKey& id, sheet::CutSheet cut) {
    // Bitmaps are made first, one per distinct picture, because frames refer to them by index.
    // Frames with picture indices -1, 0, 0, 1 become four entries: one without a bitmap, two
    // sharing the first bitmap and one with the second.
    std::vector<std::shared_ptr<qv::BitmapData>> pictures;
    pictures.reserve(cut.pictures.size());
    for (qv::PixelBuffer& picture : cut.pictures) {
        auto data = qv::BitmapData::create(std::move(picture));
        data->cacheOwned = true;
        pictures.push_back(std::move(data));
    }
    auto list = std::make_shared<FrameList>();
    list->reserve(cut.frames.size());
    for (const sheet::CutFrame& frame : cut.frames)
        list->push_back(FrameEntry{frame.picture < 0 ? nullptr : pictures[static_cast<std::size_t>(frame.picture)],
                                   frame.offsetX, frame.offsetY});
    resBdList.put(id, std::move(list));
}

void BitmapInfo::clearResBd() {
    for (const std::string& key : resBdSet.getKeys()) {
        release(resBdSet.getValue(key));
        resBdSet.remove(key);
    }
    for (const std::string& key : resBdList.getKeys()) {
        if (auto list = resBdList.getValue(key))
            for (const FrameEntry& entry : *list) release(entry.bitmap);
        resBdList.remove(key);
    }
}

void BitmapInfo::release(const std::shared_ptr<qv::BitmapData>& bitmap) {
    // A picture shared by several entries is released at its first one.
    if (!bitmap || bitmap->disposed()) return;
    // Marks the picture as disposed, which the check above relies on: two entries sharing one
    // bitmap raise the count by 1, not 2.
    bitmap->dispose();
    ++released_;
}

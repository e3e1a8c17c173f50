#pragma once
// The frame cache, one per process: whole pictures under a text key (map pictures under
// their record id, weathers under ids of their own) and, per sheet id, the list of its cut
// frames. The cache owns every picture in it: users draw them and never release or change
// them, and only clearResBd or removeResBd releases one, each exactly once (a picture can
// stand in several entries: a transparent cell shares its predecessor's, and a second sheet's
// entries are appended to the first sheet's list).

#include "engine/loader/SheetCutter.h"
#include "engine/utils/HashMap.h"
#include "platform/assets/AssetLoader.h"
#include "platform/display/BitmapData.h"

#include <cstddef>
#include <memory>
#include <vector>

// One frame: its trimmed picture (none before a sheet's first visible cell) and the top left
// of that picture within the cell. Draw it with the cell's bottom centre on an anchor (ax, ay):
// at (ax − cellW / 2 + x, ay − cellH + y).
struct FrameEntry {
    std::shared_ptr<qv::BitmapData> bitmap;
    int x = 0;
    int y = 0;
};
using FrameList = std::vector<FrameEntry>;

class BitmapInfo {
public:
    // Whole pictures by text key; a number and its decimal text reach the same entry.
    inline static HashMap<std::shared_ptr<qv::BitmapData>> resBdSet;
    // Frame lists by sheet id; entry i belongs to cell i. An index past the end has no entry.
    inline static HashMap<std::shared_ptr<FrameList>> resBdList;

    // Stores a whole picture, replacing any earlier entry; the cache takes it over.
    static void setResBd(const MapKey& key, std::shared_ptr<qv::BitmapData> bitmap);
    static std::shared_ptr<qv::BitmapData> getResBd(const MapKey& key);
    // Forgets the key without releasing its picture.
    static void delResBd(const MapKey& key);
    // Releases the picture under the key, if any, and forgets the key.
    static void removeResBd(const MapKey& key);

    // Cuts the sheet into `count` trimmed frames and stores them under id, with the colour
    // offsets of the effect that effectRef names ([effect group id, phase]) baked in. An id
    // that has a list keeps it. The sheet is released either way; with no sheet nothing happens.
    static void addResBdList(const MapKey& id, std::shared_ptr<qv::BitmapData> sheet, int cellW, int cellH,
                             int count, const std::vector<int>& effectRef = {});
    // The same for a sheet cut already, by sheetCutter off the loop's thread.
    static void addResBdList(const MapKey& id, sheet::CutSheet cut, int cellW, int cellH);
    // The cut that addResBdList would make, as a preparation of the sheet file's pixels that
    // needs nothing but them (the effect's offsets are looked up now). It takes the pixels
    // over, as only the frames are kept; a sheet that holds fewer cells than count is left
    // alone.
    static qv::PicturePreparation sheetCutter(int cellW, int cellH, int count, const std::vector<int>& effectRef);

    // Releases every whole picture and every frame picture (each once) and empties both maps.
    static void clearResBd();

    // For tests only: pictures the cache has released since start, to see that nothing is
    // released twice.
    struct TestAccess {
        static std::size_t releasedCount() { return released_; }
    };

private:
    static void release(const std::shared_ptr<qv::BitmapData>& bitmap);
    static void store(const MapKey& id, sheet::CutSheet cut);
    static void reportCellSize(const MapKey& id, int cellW, int cellH);
    inline static std::size_t released_ = 0;
};

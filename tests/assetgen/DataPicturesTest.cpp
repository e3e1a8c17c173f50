// Every picture the data files name exists where the game looks for it, with the
// size its record declares: the cells its row table needs, eight to a row.

#include "GeneratedFiles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <set>
#include <sstream>

namespace qv::assetgen_test {
namespace {

// pugixml gives an empty string for a missing attribute and atoi turns that into 0, so an absent
// value and a zero read alike here.
int number(const pugi::xml_node& n, const char* attribute) { return std::atoi(n.attribute(attribute).value()); }

// Splits at commas, so "3,7,12" becomes {3, 7, 12}. Empty text gives an empty list, because the
// first getline already fails.
std::vector<int> frameList(const char* text) {
    std::vector<int> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) out.push_back(std::atoi(part.c_str()));
    return out;
}

// The source file name is kept so that a failed check can say which data file holds the record.
struct Sheet {
    std::string from;
    int file, cellW, cellH, cells;
};

// Sheets as the game cuts them: cells = the last row-table entry (entry 4 with a second sheet).
std::vector<Sheet> sheetsOf(const std::string& file, const char* element, bool effects) {
    // An ASSERT cannot be used in a function that returns a value, so a failed load is recorded
    // here and the function goes on to return an empty list.
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((contentDir() / "conf" / file).c_str())) << file;
    std::vector<Sheet> out;
    auto add = [&](const pugi::xml_node& n) {
        const auto frames = frameList(n.attribute("animaFrame").value());
        // With id2 set and the row table "4,8,12,16,20,26" the count is 20, the fifth entry;
        // without id2 it is 26, the last. An empty table gives 0, which the grid test rejects.
        const int cells = frames.empty() ? 0 : (number(n, "id2") && frames.size() > 4 ? frames[4] : frames.back());
        out.push_back({file, number(n, "imgFile"), number(n, "displayW"), number(n, "displayH"), cells});
    };
    // Effect records sit one level deeper, inside effectGroup elements, while the other files hold
    // their records directly under the root.
    if (effects) {
        for (auto group : doc.document_element().children("effectGroup"))
            for (auto e : group.children(element)) add(e);
    } else {
        for (auto n : doc.document_element().children(element)) add(n);
    }
    return out;
}

class DataPictures : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. Only the role cell test decodes pixels; the
    // others read sizes from the PNG header.
    static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
};

TEST_F(DataPictures, EverySheetHasTheGridItsRecordDeclares) {
    std::vector<Sheet> sheets = sheetsOf("roles.xml", "resImg", false);
    for (const auto& more : {sheetsOf("skills.xml", "effect", true), sheetsOf("objs.xml", "resImg", false),
                             sheetsOf("buffs.xml", "resImg", false)})
        sheets.insert(sheets.end(), more.begin(), more.end());
    // Without this check a short or empty list would let the loop below pass with little or
    // nothing compared.
    ASSERT_GT(sheets.size(), 100u);
    for (const auto& s : sheets) {
        ASSERT_GT(s.cells, 0) << s.from << " " << s.file;
        // A sheet of up to eight cells is one row just as wide as its cells: 5 cells give 5
        // columns and 1 row. Beyond that the width stays at 8 columns and the rows round up: 19
        // cells give (19 + 7) / 8 = 3 rows.
        const int columns = std::min(s.cells, 8), rows = (s.cells + 7) / 8;
        // A missing picture comes back as -1 by -1, so it fails both comparisons below and needs
        // no check of its own.
        const PngSize size = pngSize(assetsDir() / imagePathOf(s.file));
        EXPECT_EQ(size.width, columns * s.cellW) << s.from << " " << s.file;
        EXPECT_EQ(size.height, rows * s.cellH) << s.from << " " << s.file;
    }
}

// An empty cell would make the game reuse the previous frame, and faint alpha would
// count in the pixel-exact hit test: every cut cell shows something, nothing is haze.
TEST_F(DataPictures, RoleCellsAreNeverEmptyAndCarryNoFaintAlpha) {
    for (const auto& s : sheetsOf("roles.xml", "resImg", false)) {
        SDL_Surface* loaded = IMG_Load((assetsDir() / imagePathOf(s.file)).c_str());
        ASSERT_NE(loaded, nullptr) << s.file;
        // Converting to ARGB8888 puts alpha in the top byte of every 32-bit pixel whatever format
        // the file was stored in; the shift by 24 below depends on it.
        SDL_Surface* sheet = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        int faint = 0;
        for (int cell = 0; cell < s.cells; ++cell) {
            // Cells run left to right, then down: cell 10 is in column 2 of row 1, so with cells
            // of 100 by 120 px it starts at (200, 120).
            const int x0 = (cell % 8) * s.cellW, y0 = (cell / 8) * s.cellH;
            bool visible = false;
            for (int y = y0; y < y0 + s.cellH; ++y) {
                // The pitch counts bytes and may include padding, so the row is found with a byte
                // pointer before it is read as pixels.
                const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(sheet->pixels) + y * sheet->pitch);
                for (int x = x0; x < x0 + s.cellW; ++x) {
                    const Uint32 a = row[x] >> 24;
                    visible = visible || a != 0;
                    // Alpha 1 to 15 counts as faint, while 0 is plain background and 16 or more is
                    // accepted. A cell holding nothing but haze passes as visible but still fails
                    // the faint count of its sheet.
                    faint += (a != 0 && a < 16);
                }
            }
            EXPECT_TRUE(visible) << s.file << " cell " << cell;
        }
        EXPECT_EQ(faint, 0) << s.file;
        SDL_FreeSurface(sheet);
    }
}

TEST_F(DataPictures, MapPicturesHaveTheBattlefieldSizes) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((contentDir() / "conf/maps.xml").c_str()));
    int count = 0;
    for (auto m : doc.document_element().children("map")) {
        const int type = number(m, "type"), layer = number(m, "layer");
        const PngSize size = pngSize(assetsDir() / imagePathOf(number(m, "imgFile")));
        // The layer decides before the type: layers 2 and 1 have one size each whatever the type,
        // and type 7 matters only for the remaining layers.
        const PngSize expected = layer == 2 ? PngSize{1500, 300} : layer == 1 ? PngSize{300, 717}
                                 : type == 7 ? PngSize{1980, 717} : PngSize{840, 717};
        EXPECT_EQ(size.width, expected.width) << number(m, "id");
        EXPECT_EQ(size.height, expected.height) << number(m, "id");
        ++count;
    }
    // The count is exact, so adding or removing a map in maps.xml means changing this number too.
    EXPECT_EQ(count, 20);
}

TEST_F(DataPictures, EveryIconAndPortraitTheDataNamesExists) {
    // Each source pairs an element and its picture attribute with the one size that all pictures
    // named there must have.
    struct Source { std::string file; const char* element; const char* attribute; PngSize size; };
    const Source sources[] = {{"en/conf/unit.xml", "obj", "icon", {92, 92}},
                              {"en/conf/item.xml", "obj", "icon", {50, 50}},
                              {"conf/skill.xml", "obj", "icon", {80, 80}},
                              {"conf/buffs.xml", "resImg", "imgIcon", {22, 22}}};
    for (const auto& src : sources) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((contentDir() / src.file).c_str())) << src.file;
        // Several records may name the same picture; the set has it checked once.
        std::set<int> ids;
        for (auto n : doc.document_element().children(src.element))
            if (number(n, src.attribute)) ids.insert(number(n, src.attribute));
        // A misspelt element or attribute would collect no ids and leave nothing to compare, so an
        // empty set counts as a failure.
        EXPECT_FALSE(ids.empty()) << src.file;
        for (int id : ids) {
            const PngSize size = pngSize(assetsDir() / imagePathOf(id));
            EXPECT_EQ(size.width, src.size.width) << src.file << " " << id;
            EXPECT_EQ(size.height, src.size.height) << src.file << " " << id;
        }
    }
}

}  // namespace
}  // namespace qv::assetgen_test

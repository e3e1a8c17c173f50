#pragma once
// How a sheet's cells and action rows lie: the same arithmetic the game uses to cut it.

#include <vector>

namespace qv::assetgen {

inline constexpr int kSheetColumns = 8;

struct SheetGrid {
    int cells = 0, columns = 0, rows = 0;
};

inline SheetGrid gridFor(int cells) {
    SheetGrid g;
    g.cells = cells;
    g.columns = cells < kSheetColumns ? cells : kSheetColumns;
    g.rows = g.columns > 0 ? (cells + g.columns - 1) / g.columns : 0;
    return g;
}

struct RowSpan {
    int row = -1, first = 0, last = 0;  // frames first..last belong to action `row`
};

// The action row that frame f falls in: row a starts after the end of the previous
// present row, looking back two rows at most; 0 marks a row the sheet lacks.
inline RowSpan rowOfFrame(const std::vector<int>& ends, int f) {
    for (std::size_t a = 0; a < ends.size(); ++a) {
        int start = 0;
        if (a >= 1 && ends[a - 1] != 0) start = ends[a - 1] + 1;
        else if (a >= 2) start = ends[a - 2] + 1;
        const bool present = (a == 0) || ends[a] != 0;
        if (present && f >= start && f <= ends[a]) return {static_cast<int>(a), start, ends[a]};
    }
    return {};
}

}  // namespace qv::assetgen

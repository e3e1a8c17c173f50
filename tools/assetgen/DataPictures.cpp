// Every picture the data files name: role sheets from their row tables, effect sheets,
// pick-up and buff sheets, portraits and icons.

#include "ContentData.h"
#include "Draw.h"
#include "Effects.h"
#include "Figure.h"
#include "Generators.h"
#include "Icons.h"
#include "Image.h"
#include "Paths.h"
#include "Poses.h"
#include "SheetLayout.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace qv::assetgen {
namespace {

// Takes the type from the unit that refers to this sheet. A sheet that no unit refers to is still
// drawn, as type 1.
int unitTypeOfSheet(const ContentData& data, int sheetId) {
    const UnitRecord* u = data.unitWithSheet(sheetId);
    return u ? u->type : 1;
}

// Paints a figure cell by cell. The row table turns a frame number into a row, which selects the
// action, and into a progress t within that row; poseFor makes a pose of both. The loop covers
// grid.cells rather than the cut frame count, so a frame that falls in no row is still painted, as
// Stand.
bool drawRoleSheet(const SheetRecord& sheet, int unitType, const std::string& path) {
    const int cells = cutFrameCount(sheet);
    const SheetGrid grid = gridFor(std::max(1, cells));
    Image image(grid.columns * sheet.cellW, grid.rows * sheet.cellH);
    const FigureStyle style = styleForName(sheet.name, unitType);
    double boxW, boxH;
    rigBox(style, boxW, boxH);
    // One factor for both axes keeps the proportions, and the smaller ratio wins so the rig box
    // fits both ways. With cellH 200, centerY 40 and boxH 100 the height allows 1.54; with cellW
    // 160 and boxW 120 the width allows 1.27, so 1.27 is used.
    const double scale = std::min((sheet.cellH - sheet.centerY - 6.0) / boxH, (sheet.cellW - 8.0) / boxW);
    const std::vector<int>& combo = sheet.atkAnimaFrame;
    cairo_t* cr = image.cr();
    for (int f = 0; f < grid.cells; ++f) {
        const RowSpan span = rowOfFrame(sheet.animaFrame, f);
        // Row numbers serve directly as Action values, capped at 6, so the enum must keep the
        // order of the rows in the data.
        const Action action = span.row >= 0 ? static_cast<Action>(std::min(span.row, 6)) : Action::Stand;
        int segment = -1;
        double t = span.last > span.first ? double(f - span.first) / (span.last - span.first) : 0.0;
        // Each combo entry closes one strike, and the strike begins just after the entry before.
        // With {10, 14, 19}, frame 12 lies in segment 0, which starts at 11, so t is 1/3. A frame
        // outside these ranges keeps segment -1 and its progress through the whole row.
        if (action == Action::Attack && combo.size() >= 2) {
            for (std::size_t k = 1; k < combo.size(); ++k) {
                if (f > combo[k - 1] && f <= combo[k]) {
                    segment = static_cast<int>(k - 1);
                    const int first = combo[k - 1] + 1;
                    t = combo[k] > first ? double(f - first) / (combo[k] - first) : 0.0;
                }
            }
        }
        // Loops (stand, move) never show their end pose twice in a row.
        if (action == Action::Stand || action == Action::Move)
            t = double(f - span.first) / std::max(1, span.last - span.first + 1);
        // Passed separately because t cannot show it for loops: a four-frame stand row gives 0,
        // 0.25, 0.5 and 0.75.
        const bool last = (f == span.last);
        const Pose pose = poseFor(style, action, t, last, segment);
        const double cellX = (f % grid.columns) * sheet.cellW, cellY = (f / grid.columns) * sheet.cellH;
        cairo_save(cr);
        // The clip is inset by one pixel on each side, so a cell 100 pixels wide offers 98 to
        // paint.
        cairo_rectangle(cr, cellX + 1, cellY + 1, sheet.cellW - 2, sheet.cellH - 2);
        cairo_clip(cr);
        // Moves the figure's origin centerX left of the cell's middle and centerY above its bottom
        // edge. This must come before the scale, since the offsets are in sheet pixels.
        cairo_translate(cr, cellX + sheet.cellW / 2.0 - sheet.centerX, cellY + sheet.cellH - sheet.centerY);
        cairo_scale(cr, scale, scale);
        drawFigure(cr, style, pose);
        // Drops the clip as well as the transform. Clips only intersect, so without this the next
        // cell would stay blank.
        cairo_restore(cr);
    }
    image.clearFaintAlpha();
    return image.writePng(path);
}

// A one-row sheet (effects, pick-ups, auras): `cells` frames on the sheet grid, each drawn
// by drawFrame(cr, frame) into its own clipped cell.
template <typename DrawFrame>
bool drawFrameSheet(int cells, int cellW, int cellH, const std::string& path, DrawFrame&& drawFrame) {
    const SheetGrid grid = gridFor(cells);
    Image image(grid.columns * cellW, grid.rows * cellH);
    cairo_t* cr = image.cr();
    for (int f = 0; f < cells; ++f) {
        cairo_save(cr);
        cairo_rectangle(cr, (f % grid.columns) * cellW + 1, (f / grid.columns) * cellH + 1, cellW - 2, cellH - 2);
        cairo_clip(cr);
        // Puts (0, 0) at the cell's top left corner, so drawFrame works in cell coordinates
        // whatever the frame number.
        cairo_translate(cr, (f % grid.columns) * cellW, (f / grid.columns) * cellH);
        drawFrame(cr, f);
        cairo_restore(cr);
    }
    image.clearFaintAlpha();
    return image.writePng(path);
}

bool drawEffectSheet(const EffectRecord& e, const std::string& path) {
    // A record without frames still yields a one-cell sheet.
    const int cells = std::max(1, e.frames);
    return drawFrameSheet(cells, e.cellW, e.cellH, path, [&](cairo_t* cr, int f) {
        drawEffectFrame(cr, e.name, e.cellW, e.cellH, f, cells);
    });
}

bool drawObjectSheet(const SheetRecord& o, const std::string& path) {
    const int cells = std::max(1, cutFrameCount(o));
    return drawFrameSheet(cells, o.cellW, o.cellH, path, [&](cairo_t* cr, int f) {
        drawObjectFrame(cr, o.name, o.cellW, o.cellH, f, cells);
    });
}

}  // namespace

// Queues the drawing jobs kind by kind. All kinds share one set of used ids, so the order of the
// sections decides which description wins when an id turns up twice.
void addDataPictureJobs(JobList& jobs, const Settings& s, const ContentData& data) {
    std::set<int> made;  // a file named twice is drawn once, from its first description
    // Asking also claims the id: the first call for a non-zero id returns true and later ones
    // false. Zero means no picture and is never claimed.
    auto once = [&made](int id) { return id != 0 && made.insert(id).second; };

    for (const auto& r : data.roles) {
        if (!once(r.file)) continue;
        // The job captures copies, so it depends neither on the loop variable nor on the life of
        // `data`.
        const SheetRecord sheet = r;
        const int type = unitTypeOfSheet(data, r.id);
        jobs.add("roles", s.asset(imagePathOf(r.file)),
                 [sheet, type](const std::string& path) { return drawRoleSheet(sheet, type, path); });
    }
    for (const auto& e : data.effects) {
        if (!once(e.file)) continue;
        const EffectRecord effect = e;
        jobs.add("effects", s.asset(imagePathOf(e.file)),
                 [effect](const std::string& path) { return drawEffectSheet(effect, path); });
    }
    for (const auto& o : data.objects) {
        if (!once(o.file)) continue;
        const SheetRecord sheet = o;
        jobs.add(o.imgIcon ? "buffs" : "objects", s.asset(imagePathOf(o.file)),
                 [sheet](const std::string& path) { return drawObjectSheet(sheet, path); });
    }
    // Buff icons.
    for (const auto& o : data.objects) {
        // imgIcon is tested first so that only buff sheets get here; the icon id is claimed apart
        // from the sheet's own file id.
        if (!o.imgIcon || !once(o.imgIcon)) continue;
        const std::string name = o.name;
        jobs.add("icons", s.asset(imagePathOf(o.imgIcon)), [name](const std::string& path) {
            Image image(22, 22);
            drawBuffIcon(image.cr(), name, 22);
            image.clearFaintAlpha();
            return image.writePng(path);
        });
    }
    // Skill icons, and the generic one.
    std::vector<std::pair<int, std::string>> skillIcons;
    for (const auto& sk : data.skills) skillIcons.push_back({sk.icon, sk.enName});
    // Added last, so a skill that already uses this icon id keeps its own name as the label.
    skillIcons.push_back({83200000, "skill"});
    for (const auto& [icon, name] : skillIcons) {
        if (!once(icon)) continue;
        const std::string label = name;
        jobs.add("icons", s.asset(imagePathOf(icon)), [label](const std::string& path) {
            Image image(80, 80);
            drawSkillIcon(image.cr(), label, 80);
            image.clearFaintAlpha();
            return image.writePng(path);
        });
    }
    for (const auto& item : data.items) {
        if (!once(item.icon)) continue;
        const ItemRecord it = item;
        jobs.add("icons", s.asset(imagePathOf(item.icon)), [it](const std::string& path) {
            Image image(50, 50);
            drawItemIcon(image.cr(), it, 50);
            image.clearFaintAlpha();
            return image.writePng(path);
        });
    }
    for (const auto& u : data.units) {
        if (!once(u.icon)) continue;
        // The portrait takes its style from the role sheet's name, as the sheet itself does, and
        // falls back to the unit's name when no role has that id.
        std::string sheetName = u.name;
        for (const auto& r : data.roles)
            if (r.id == u.resId) sheetName = r.name;
        const int type = u.type;
        jobs.add("portraits", s.asset(imagePathOf(u.icon)), [sheetName, type](const std::string& path) {
            Image image(92, 92);
            drawPortrait(image.cr(), styleForName(sheetName, type), type, 92);
            image.clearFaintAlpha();
            return image.writePng(path);
        });
    }
}

}  // namespace qv::assetgen

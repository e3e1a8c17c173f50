#pragma once
// Pieces the management screens build alike: a picture stretched to a size, the clear pad
// under a list's cells that lets a drag between them scroll, the cells of a list, and the
// party mark of a hero.

#include "engine/conf/FontInfoConfig.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/ResourceUtil.h"
#include "game/model/UserInfo.h"
#include "mobile/ui/container/ScrollableContainer.h"
#include "platform/display/Shape.h"

#include <memory>
#include <vector>

namespace screen_parts {

// Takes no touches: backgrounds and frames lie under what the player presses.
inline std::shared_ptr<UICanvas> stretched(std::shared_ptr<qv::DisplayObject> skin, double width, double height) {
    auto canvas = UICanvas::create();
    canvas->skin(std::move(skin));
    canvas->setSize(Point{width, height});
    canvas->setMouseEnabled(false);
    return canvas;
}

// A fully transparent rectangle of the sheet's bounds, under its cells.
inline void padUnder(qv::Container& sheet) {
    auto pad = qv::Shape::create();
    pad->graphics().beginFill(0x000000, 0);
    pad->graphics().drawRect(0, 0, sheet.width(), sheet.height());
    pad->graphics().endFill();
    sheet.addChildAt(pad, 0);
}

// The cells of the one sheet a list holds, in order; none without a list or a sheet.
template <class Cell>
std::vector<std::shared_ptr<Cell>> cellsOf(const morvish::ScrollableContainer* list) {
    std::vector<std::shared_ptr<Cell>> found;
    if (!list || list->numChildren() == 0) return found;
    auto* sheet = list->childAt(0)->asContainer();
    if (!sheet) return found;
    for (const auto& child : sheet->children())
        if (auto cell = std::dynamic_pointer_cast<Cell>(child)) found.push_back(cell);
    return found;
}

// "TXT_MAIN_HERO" in pink for the main hero, "TXT_PARTNER" in green for a partner, else empty.
inline void showPartyMark(UILabel& label, int roleId) {
    UserVO& user = *UserInfo::userVO;
    label.setTextContent("");
    if (roleId == user.getMainHero()) {
        label.setTextContent(ResourceUtil::getLanguageStr("TXT_MAIN_HERO"));
        label.setTextColor(FontInfoConfig::COLOR_PINK);
    } else if (user.getPartnerHeros().containsKey(roleId)) {
        label.setTextContent(ResourceUtil::getLanguageStr("TXT_PARTNER"));
        label.setTextColor(FontInfoConfig::COLOR_GREEN);
    }
}

}  // namespace screen_parts

/*
 * Builds two centred lines of text, a fixed loading line and a randomly picked tip, each time
 * createView runs.
 */
#include "game/view/main/LoadingView.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/MainConst.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/MyNumberUtil.h"
#include "engine/utils/ResourceUtil.h"

namespace {
std::shared_ptr<UILabel> centredLine(const std::string& text, int size, std::uint32_t color, double top) {
    auto label = UILabel::create();
    label->setFontSize(size);
    label->setFontWeight(true);
    label->setTextColor(color);
    label->setTextContent(text);
    // The width is measured last, since it depends on the font size, weight and text set above.
    label->setPosition((MainConst::APP_WIDTH - label->textWidth()) / 2.0, top);
    return label;
}
}  // namespace

void LoadingView::createView() {
    loadingInfo = centredLine(ResourceUtil::getLanguageStr("TXT_LOADING"), 30, FontInfoConfig::COLOR_WHILE,
                              MainConst::APP_HEIGHT - 100);
    addChild(loadingInfo);

    tipsList = {ResourceUtil::getLanguageStr("TIPS_INFO_1"), ResourceUtil::getLanguageStr("TIPS_INFO_2"),
                ResourceUtil::getLanguageStr("TIPS_INFO_3"), ResourceUtil::getLanguageStr("TIPS_INFO_4")};
    // The bounds follow the list's length, 0 and 3 for four tips, so adding a tip needs no change
    // here. The at() below throws on an index outside the list.
    const int pick = MyNumberUtil::randRange(0, static_cast<double>(tipsList.size()) - 1);
    tipsTxt = centredLine(ResourceUtil::getLanguageStr("TXT_TIPS") + "\xEF\xBC\x9A" + tipsList.at(pick), 20,
                          FontInfoConfig::COLOR_YELLOW, 50);
    addChild(tipsTxt);
}

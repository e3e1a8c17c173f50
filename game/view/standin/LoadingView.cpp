/*
 * Builds two centred lines of text around the middle of the design screen, the second holding a
 * randomly numbered tip.
 */
#include "game/view/standin/LoadingView.h"

#include "engine/conf/MainConst.h"
#include "engine/utils/MyNumberUtil.h"
#include "engine/utils/ResourceUtil.h"
#include "platform/text/TextField.h"

namespace {
std::shared_ptr<qv::TextField> centredLine(const std::string& text, int size, double y) {
    auto field = qv::TextField::create();
    qv::TextFormat format;
    format.size = size;
    field->setFormat(format);
    field->setText(text);
    // The measured width depends on the format and the text, so both are set first; a text 200
    // wide starts at (APP_WIDTH - 200) / 2.
    field->setPosition((MainConst::APP_WIDTH - field->textWidth()) / 2.0, y);
    return field;
}
}  // namespace

void LoadingView::initInfo() {
    addChild(centredLine(ResourceUtil::getLanguageStr("TXT_LOADING"), 30, MainConst::APP_HEIGHT / 2.0 - 40));
    const std::string tip = "TIPS_INFO_" + std::to_string(MyNumberUtil::randRange(1, 4));
    addChild(centredLine(ResourceUtil::getLanguageStr("TXT_TIPS") + ResourceUtil::getLanguageStr(tip), 18,
                         MainConst::APP_HEIGHT / 2.0 + 20));
}

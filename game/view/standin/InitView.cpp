/*
 * Adds one logo, picked by the language string, and centres it using the picture's own size.
 */
#include "game/view/standin/InitView.h"

#include "engine/conf/GameRes.h"
#include "engine/conf/MainConst.h"
#include "engine/conf/SettingsConfig.h"
#include "engine/utils/ResourceUtil.h"
#include "platform/display/Bitmap.h"

void InitView::initInfo() {
    // English has its own logo; both Chinese languages share one.
    auto logo = SettingsConfig::getLangueString() == ResourceUtil::LANGUE_EN ? GameRes::enLogo() : GameRes::zhLogo();
    // Halving the leftover space leaves equal margins on both sides.
    logo->setPosition((MainConst::APP_WIDTH - logo->width()) / 2, (MainConst::APP_HEIGHT - logo->height()) / 2);
    addChild(logo);
}

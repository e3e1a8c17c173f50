/*
 * Builds a single canvas with the logo for the current language and centres it on the screen.
 */
#include "game/view/main/InitView.h"

#include "engine/conf/GameRes.h"
#include "engine/conf/MainConst.h"
#include "engine/conf/SettingsConfig.h"
#include "engine/ui/UICanvas.h"
#include "engine/utils/ResourceUtil.h"
#include "platform/display/Bitmap.h"

void InitView::createView() {
    const bool english = SettingsConfig::getLangueString() == ResourceUtil::LANGUE_EN;
    const Point size = english ? Point{632, 88} : Point{850, 425};
    logo = UICanvas::create();
    logo->skin(english ? GameRes::enLogo() : GameRes::zhLogo());
    logo->setSize(size);
    // Centred by the size chosen above: on a screen 1000 wide the English logo starts at (1000 -
    // 632) / 2 = 184.
    logo->setPosition((MainConst::APP_WIDTH - size.x) / 2, (MainConst::APP_HEIGHT - size.y) / 2);
    addChild(logo);
}

#pragma once
// The pictures built into the program: window and panel backgrounds, button skins, frames,
// icons, the joystick parts, the two logos, and the digit sets of floating numbers. The
// names are those of the built-in manifest (content/builtin/bitmaps.tsv), which the asset
// generator draws from.
//
// Every request makes a new bitmap with its own copy of the pixels: clearing a subtree
// may release one instance's pixels while others are still on show.

#include <memory>
#include <string_view>
#include <vector>

namespace qv {
class Bitmap;
}

// The named members, each a picture of its own name.
#define QV_GAME_RES_MEMBERS(X) \
    X(shadow) X(winBg) X(storeBgBox) X(listBox) \
    X(settingBg) X(alertBg) X(heroBg) X(ball) \
    X(stick) X(dock) X(sprint) X(buttonIcon) \
    X(buttonDownIcon) X(button_smallIcon) X(button_smallDownIcon) X(button_mainIcon) \
    X(button_mainDownIcon) X(button_playIcon) X(button_playDownIcon) X(buttonHeroUp) \
    X(buttonHeroDown) X(button_tabIcon) X(button_tabDownIcon) X(pauseIcon) \
    X(settingIcon) X(closeIcon) X(crossingBox) X(notOpenBox) \
    X(levelLock) X(equipBox) X(iconBox) X(headNameBox) \
    X(goldIcon) X(starIcon) X(starNoneIcon) X(autoFightIcon) \
    X(autoFightBg) X(zhLogo) X(enLogo) X(plus) \
    X(minus)

class GameRes {
public:
#define QV_GAME_RES_ACCESSOR(name) \
    static std::shared_ptr<qv::Bitmap> name() { return get(#name); }
    QV_GAME_RES_MEMBERS(QV_GAME_RES_ACCESSOR)
#undef QV_GAME_RES_ACCESSOR

    // One digit of a floating number; the hit kind picks the set: PLUS healing, HIT and
    // BUFF_HIT damage, CRIT critical, any other the plain digits. None outside 0 to 9.
    static std::shared_ptr<qv::Bitmap> getNumBitmap(int kind, int digit);

    // A new bitmap of the built-in picture of that name; an empty bitmap (and one
    // diagnostic) when the program was built without it.
    static std::shared_ptr<qv::Bitmap> get(std::string_view name);

    // Every member name and every digit name, in manifest order of kinds.
    static std::vector<std::string_view> names();
};

#pragma once
// The interface skin: dark blue stone trimmed with gold, amber buttons, parchment
// for messages. Every built-in panel, button and badge is drawn from these.

#include "Colour.h"

#include <cairo.h>

namespace qv::assetgen::skin {

inline constexpr Rgb kStoneTop = Rgb::hex(0x34405a);
inline constexpr Rgb kStoneBottom = Rgb::hex(0x181d2b);
inline constexpr Rgb kGold = Rgb::hex(0xe2b04a);
inline constexpr Rgb kGoldDark = Rgb::hex(0x7a5418);
inline constexpr Rgb kInk = Rgb::hex(0x140d06);
inline constexpr Rgb kParchmentTop = Rgb::hex(0xf4e6c2);
inline constexpr Rgb kParchmentBottom = Rgb::hex(0xd9c08a);

struct ButtonLook {
    Rgb top = Rgb::hex(0xe79a34);
    Rgb bottom = Rgb::hex(0x9a4c10);
    Rgb rim = kGold;
};
inline constexpr ButtonLook kAmber{};
inline constexpr ButtonLook kBlue{Rgb::hex(0x4a8ee0), Rgb::hex(0x1c4388), Rgb::hex(0xbfe0ff)};
inline constexpr ButtonLook kPlay{Rgb::hex(0xffc23e), Rgb::hex(0xd0561a), Rgb::hex(0xfff0b0)};
inline constexpr ButtonLook kParchmentTab{kParchmentTop, kParchmentBottom, Rgb::hex(0x8a6324)};

// A stone panel filling (x, y, w, h): bevel, double gold trim, corner studs.
void panel(cairo_t* cr, double x, double y, double w, double h, double radius, bool ornaments = true,
           const Rgb& top = kStoneTop, const Rgb& bottom = kStoneBottom);
// A parchment sheet with a soft grain and a bronze border.
void parchment(cairo_t* cr, double x, double y, double w, double h, double radius);
// A button face filling w x h; pressed is darker, inset and 2 px lower.
void button(cairo_t* cr, double w, double h, const ButtonLook& look, bool pressed);
// A round game button of diameter `size`: glossy disc and gold ring; the symbol comes on top.
void roundButton(cairo_t* cr, double size, const Rgb& face);
// Gold corner ornament (a small diamond with flourishes) at (x, y), pointing into the panel.
void cornerOrnament(cairo_t* cr, double x, double y, double sx, double sy, double scale);

}  // namespace qv::assetgen::skin

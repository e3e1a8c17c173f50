// Lettered pictures: the result titles in three languages, and the attack buttons.

#include "Draw.h"
#include "Font.h"
#include "Generators.h"
#include "Image.h"
#include "Skin.h"
#include "Symbols.h"

namespace qv::assetgen {

// Queues six pictures, a win and a lose title for each language code, at paths such as
// en/font/font_win.png. Nothing is drawn until the jobs run.
void addTitleJobs(JobList& jobs, const Settings& s) {
    struct Title { const char* code; const char* win; const char* lose; };
    static const Title titles[] = {{"en", "VICTORY", "DEFEAT"}, {"zh", "胜利", "失败"}, {"tw", "勝利", "失敗"}};
    for (const auto& t : titles) {
        for (int won = 1; won >= 0; --won) {
            const std::string text = won ? t.win : t.lose;
            jobs.add("titles", s.asset(std::string(t.code) + "/font/" + (won ? "font_win" : "font_lose") + ".png"),
                     [text, won](const std::string& path) {
                         Image im(300, 72);
                         cairo_t* cr = im.cr();
                         // Jobs may run on several threads, so lettering takes turns. The lock is
                         // held until the lambda returns, which includes writing the PNG.
                         std::lock_guard lock(textLock());
                         TextStyle style;
                         style.size = fitTextSize(cr, text, 280, 56, 64);
                         style.top = won ? Rgb::hex(0xfff6b8) : Rgb::hex(0xe8ecf0);
                         style.bottom = won ? Rgb::hex(0xe08a18) : Rgb::hex(0x6a7078);
                         style.outline = won ? Rgb::hex(0x3a1804) : Rgb::hex(0x101216);
                         style.outlineWidth = 3.5;
                         style.shadow = 3;
                         drawTextCentred(cr, text, 150, 36, style);
                         im.clearFaintAlpha();
                         return im.writePng(path);
                     });
        }
    }
}

// The same button at two sizes. The swords scale with it, to a radius of 39.6 at 110 and 28.8 at
// 80.
void addAttackButtonJobs(JobList& jobs, const Settings& s) {
    for (int size : {110, 80}) {
        jobs.add("interface",
                 s.asset(size == 110 ? "resource/ui/button/attack.png" : "resource/ui/button/attack_ui.png"),
                 [size](const std::string& path) {
                     Image im(size, size);
                     skin::roundButton(im.cr(), size, Rgb::hex(0xb0301a));
                     symbol::crossedSwords(im.cr(), size / 2.0, size / 2.0, size * 0.36);
                     im.clearFaintAlpha();
                     return im.writePng(path);
                 });
    }
}

}  // namespace qv::assetgen

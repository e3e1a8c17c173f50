/*
 * Draws laid-out runs into a CPU picture. The layout fixes the block size and the line positions,
 * then the runs go left to right: each is rendered by SDL_ttf into a small buffer and blended onto
 * the result at its pen position. With an outline the walk over the runs is made twice, rings
 * before letters, and both walks must advance the pen alike so that ring and letter meet.
 */
#include "platform/text/TextRenderer.h"

#include "platform/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace qv {

namespace {

// Half-transparent white (alpha 128) on opaque black: dw is 255 * 127 = 32385 and outA255 is
// 65025, so each channel comes out as 128 with alpha 255. The early return for sa 0 also keeps the
// divisor above zero, and the largest sum, about 255^3, still fits 32 bits.
std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t sa = src >> 24;
    if (sa == 255) return src;
    if (sa == 0) return dst;
    const std::uint32_t da = dst >> 24;
    // All in 255ths: outA = sa + da (1 - sa); colours weighted by their own alpha.
    const std::uint32_t dw = da * (255 - sa);  // up to 255^2
    const std::uint32_t outA255 = sa * 255 + dw;
    const auto channel = [&](int shift) {
        const std::uint32_t sc = (src >> shift) & 0xFF;
        const std::uint32_t dc = (dst >> shift) & 0xFF;
        return (sc * sa * 255 + dc * dw + outA255 / 2) / outA255;
    };
    const std::uint32_t outA = (outA255 + 127) / 255;
    return (outA << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

// The run's pixels as 0xAARRGGBB rows; empty when SDL_ttf draws nothing.
PixelBuffer renderRun(TTF_Font* face, const std::string& text, std::uint32_t rgb, std::uint8_t alpha) {
    if (!face || text.empty()) return {};
    // Rendered opaque, so the surface's alpha holds just the glyph coverage; the caller's alpha is
    // multiplied in below.
    const SDL_Color color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(face, text.c_str(), color);
    if (!drawn) return {};
    SDL_Surface* surface = drawn;
    if (drawn->format->format != SDL_PIXELFORMAT_ARGB8888) {
        surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(drawn);
        if (!surface) return {};
    }
    PixelBuffer out(surface->w, surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and may exceed the width times four, so the row is found in bytes
        // before the cast to pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            std::uint32_t px = row[x];
            // Coverage 200 at alpha 128 becomes 200 * 128 / 255 = 100; the colour bits stay as
            // they are because alpha is not premultiplied.
            if (alpha != 255) px = (((px >> 24) * alpha / 255) << 24) | (px & 0xFFFFFF);
            out.set(x, y, px);
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace

void blendOver(PixelBuffer& dst, const PixelBuffer& src, int x, int y) {
    // The overlap in dst coordinates. With x = -3 the loop starts at dst column 0, which reads src
    // column 3; without any overlap the loops do not run.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst.width, x + src.width), y1 = std::min(dst.height, y + src.height);
    for (int dy = y0; dy < y1; ++dy)
        for (int dx = x0; dx < x1; ++dx) dst.set(dx, dy, over(src.at(dx - x, dy - y), dst.at(dx, dy)));
}

RenderedText renderText(const std::vector<TextLine>& lines, FontLibrary& fonts, const TextLayoutOptions& options,
                        const TextOutline& outline) {
    RenderedText result;
    result.block = layoutLines(lines, fonts, options);
    result.padding = std::max(0, outline.width);
    const int pad = result.padding;
    result.pixels = PixelBuffer(result.block.boxWidth + 2 * pad, result.block.textHeight + 2 * pad);
    if (result.pixels.empty()) return result;

    // The outlines of every run first, so no outline covers a neighbour's letters.
    const int passes = outline.width > 0 ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const bool outlinePass = passes == 2 && pass == 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const PlacedLine& placed = result.block.lines[i];
            int x = placed.x;
            for (const StyledRun& run : lines[i].runs) {
                TTF_Font* face = fonts.font(run.style);
                if (!face || run.text.empty()) continue;
                // Lowers a run with a smaller ascent onto the shared baseline: line ascent 20 and
                // face ascent 12 start it 8 pixels below the line's top.
                const int y = placed.top + placed.ascent - TTF_FontAscent(face);
                if (outlinePass) {
                    // An outlined face draws its glyphs `width` pixels further right and down.
                    const PixelBuffer ring = renderRun(fonts.font(run.style, outline.width), run.text,
                                                       outline.color, outline.alpha);
                    // Taking the width off again centres the ring on its letter. At x = 0 the
                    // padding equals that width, so the ring starts at column 0 instead of being
                    // clipped.
                    blendOver(result.pixels, ring, pad + x - outline.width, pad + y - outline.width);
                } else {
                    blendOver(result.pixels, renderRun(face, run.text, run.style.color, 255), pad + x, pad + y);
                }
                // Both passes advance by the width without the outline; using the ring's width
                // would move later rings away from their letters.
                x += fonts.measureWidth(run.text, run.style);
            }
        }
    }
    return result;
}

}  // namespace qv

#include "platform/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/PngFile.h"

namespace qv {

namespace {

Uint8 toByte(double v) { return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L)); }

SDL_BlendMode sdlBlend(BlendMode m) { return m == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Fewer opaque pixels than this in a picture's opaque rows are not worth the two more
// copies it takes to draw them apart from the rest.
constexpr std::size_t kLeastCopiedBand = 4096;

// Whether an unrotated picture covers as many whole output pixels as it has, as SDL
// counts them (it drops the fractions of a copy's size).
bool drawnAtPixelSize(const Matrix& m, const Rect& rect, const BitmapData& data) {
    return int(float(std::fabs(m.a * rect.width))) == data.width() && int(float(std::fabs(m.d * rect.height))) == data.height();
}

}  // namespace

SDL_Renderer* createSdlRenderer(SDL_Window* window, const char* driver, Uint32 flags) {
    int index = -1;
    if (driver) {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == driver) index = i;
        }
        if (index < 0) log::diagnostic(std::string("no render driver named ") + driver + "; using the default");
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, index, flags);
    if (!r) log::diagnostic(std::string("cannot make a renderer: ") + SDL_GetError());
    return r;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::draw(Stage& stage) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    output_ = Matrix{double(w) / Stage::DESIGN_WIDTH, 0, 0, double(h) / Stage::DESIGN_HEIGHT, 0, 0};
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = nullptr;
    clipOn_ = false;
    drawCalls_ = 0;
    SDL_SetRenderDrawColor(renderer_, (clearColor_ >> 16) & 0xFF, (clearColor_ >> 8) & 0xFF, clearColor_ & 0xFF, 255);
    SDL_RenderClear(renderer_);
    const Rect area{0, 0, double(w), double(h)};
    walkDisplayTree(stage, output_, *this, true, &area);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::applyClip(const Rect* clip) {
    if (clip == clip_ && (!clip || *clip == clipValue_)) return;
    clip_ = clip;
    if (!clip) {
        if (clipOn_) SDL_RenderSetClipRect(renderer_, nullptr);
        clipOn_ = false;
        return;
    }
    clipValue_ = *clip;
    // The walk gives clips already in output pixels (it started from the output matrix).
    int l = int(std::floor(clip->x + 0.5)), t = int(std::floor(clip->y + 0.5));
    int r = int(std::floor(clip->right() + 0.5)), b = int(std::floor(clip->bottom() + 0.5));
    SDL_Rect rect{l, t, std::max(0, r - l), std::max(0, b - t)};
    SDL_RenderSetClipRect(renderer_, &rect);
    clipOn_ = true;
}

void SdlRenderer::draw(const DrawItem& item) {
    const DrawableContent& c = *item.content;
    BitmapData& data = *c.bitmap;
    const Matrix& m = item.world;
    const bool pixelSize = m.b == 0 && m.c == 0 && drawnAtPixelSize(m, c.rect, data);
    // Mirrored left to right and drawn at its pixel size: a plain copy of the mirror image.
    // A scaled mirror stays a rotated copy: SDL scales before it flips, and another order
    // would round some pixels differently.
    const bool mirror = pixelSize && m.a < 0 && m.d > 0;
    OpaqueRows opaqueRows;
    SDL_Texture* tex = textures_.texture(data, mirror ? TextureKind::Mirrored : TextureKind::Picture, c.smoothing, &opaqueRows);
    if (!tex) return;
    applyClip(item.clip);

    const ColorTransform& ct = item.color;
    double alpha = std::clamp(ct.alphaMultiplier, 0.0, 1.0);
    SDL_Color mod{toByte(ct.redMultiplier * 255), toByte(ct.greenMultiplier * 255), toByte(ct.blueMultiplier * 255),
                  toByte(alpha * 255)};
    // Blending opaque pixels at full alpha gives the pixels themselves: copy them. A picture
    // opaque but for some rows (a ground with a soft top edge) has its opaque rows copied when
    // it is drawn one pixel per pixel; scaled, SDL maps its rows as a whole, so it blends whole.
    const bool plain = item.blend == BlendMode::Normal && mod.a == 255 && !ct.hasColorOffset();
    const bool copy = plain && opaqueRows.count == data.height();
    const bool worthBands = std::size_t(opaqueRows.count) * std::size_t(data.width()) >= kLeastCopiedBand;
    SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : sdlBlend(item.blend));
    const OpaqueRows* bands = plain && !copy && pixelSize && worthBands ? &opaqueRows : nullptr;
    drawQuad(tex, m, c.rect, mod, mirror, bands);

    if (ct.redOffset > 0 || ct.greenOffset > 0 || ct.blueOffset > 0) {
        SDL_Texture* white =
            textures_.texture(data, mirror ? TextureKind::MirroredSilhouette : TextureKind::Silhouette, c.smoothing);
        if (!white) return;
        SDL_Color add{toByte(ct.redOffset), toByte(ct.greenOffset), toByte(ct.blueOffset), toByte(alpha * 255)};
        drawQuad(white, m, c.rect, add, mirror, nullptr);
    }
}

void SdlRenderer::copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst) {
    ++drawCalls_;
    SDL_RenderCopyF(renderer_, tex, src, &dst);
}

void SdlRenderer::copyInBands(SDL_Texture* tex, const SDL_FRect& dst, const OpaqueRows& opaque) {
    int width = 0, height = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &width, &height);
    // SDL copies a picture drawn one pixel per pixel to the whole output pixel its
    // rectangle's corner truncates to; each band goes where its rows went in that copy.
    if (!(std::fabs(dst.y) < 1e9f)) return copy(tex, nullptr, dst);  // never on screen; keeps the cast defined
    const int top = int(dst.y);
    const SDL_BlendMode blended = SDL_BLENDMODE_BLEND;
    auto band = [&](int from, int rows, SDL_BlendMode mode) {
        if (rows <= 0) return;
        SDL_SetTextureBlendMode(tex, mode);
        const SDL_Rect src{0, from, width, rows};
        copy(tex, &src, SDL_FRect{dst.x, float(top + from), dst.w, float(rows)});
    };
    band(0, opaque.top, blended);
    band(opaque.top, opaque.count, SDL_BLENDMODE_NONE);
    band(opaque.top + opaque.count, height - opaque.top - opaque.count, blended);
}

void SdlRenderer::drawQuad(SDL_Texture* tex, const Matrix& m, const Rect& rect, SDL_Color mod, bool mirrorImage,
                           const OpaqueRows* bands) {
    Point o = m.apply({rect.x, rect.y});
    if (m.isAxisAlignedPositive()) {
        SDL_SetTextureColorMod(tex, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(tex, mod.a);
        const SDL_FRect dst{float(o.x), float(o.y), float(m.a * rect.width), float(m.d * rect.height)};
        if (bands) return copyInBands(tex, dst, *bands);
        return copy(tex, nullptr, dst);
    }
    // The picture's edges on screen: U along its width, V along its height.
    double ux = m.a * rect.width, uy = m.b * rect.width;
    double vx = m.c * rect.height, vy = m.d * rect.height;
    double ulen = std::hypot(ux, uy), vlen = std::hypot(vx, vy);
    if (ulen == 0 || vlen == 0) return;
    double cosBetween = (ux * vx + uy * vy) / (ulen * vlen);
    if (std::fabs(cosBetween) < 1e-6) {
        // A rotation, with one mirror when the determinant is negative: SDL flips the
        // picture horizontally first, then turns it about its centre.
        bool mirrored = m.determinant() < 0;
        double angle = mirrored ? std::atan2(-uy, -ux) : std::atan2(uy, ux);
        double cx = o.x + (ux + vx) / 2, cy = o.y + (uy + vy) / 2;
        SDL_FRect dst{float(cx - ulen / 2), float(cy - vlen / 2), float(ulen), float(vlen)};
        SDL_SetTextureColorMod(tex, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(tex, mod.a);
        if (mirrorImage) {
            // The mirror image is already the flipped picture: placed where the rotated copy
            // put it, it gives the same pixels.
            if (bands) return copyInBands(tex, dst, *bands);
            return copy(tex, nullptr, dst);
        }
        ++drawCalls_;
        SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, angle * 180.0 / 3.14159265358979323846, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return;
    }
    // Skewed: two textured triangles; the vertex colour carries the modulation.
    SDL_Vertex v[4];
    const float px[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = {float(o.x + ux * px[i][0] + vx * px[i][1]), float(o.y + uy * px[i][0] + vy * px[i][1])};
        v[i].color = mod;
        v[i].tex_coord = {px[i][0], px[i][1]};
    }
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, tex, v, 4, indices, 6);
}

PixelBuffer SdlRenderer::readPixels() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    PixelBuffer out(w, h);
    if (out.empty()) return out;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(), w * 4) != 0) {
        log::diagnostic(std::string("cannot read the screen: ") + SDL_GetError());
        return PixelBuffer();
    }
    return out;
}

bool SdlRenderer::savePng(const std::string& path) { return qv::savePng(readPixels(), path); }

}  // namespace qv

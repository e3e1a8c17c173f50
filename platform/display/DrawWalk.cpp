#include "platform/display/DrawWalk.h"

#include <algorithm>
#include <utility>

#include "platform/display/Container.h"

namespace qv {

namespace {

struct Box {
    double left, top, right, bottom;

    Box within(const Box& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
};

Box exactly(const Rect& r) { return {r.x, r.y, r.right(), r.bottom()}; }
Box grown(const Rect& r) {
    return {r.x - kCullMargin, r.y - kCullMargin, r.right() + kCullMargin, r.bottom() + kCullMargin};
}

// Where a picture must reach to be drawn: the output within the clip in force. A picture
// that is neither turned nor skewed covers no pixel outside its bounds (the renderers drop
// fractions towards zero), so it is held to the output's edges exactly; the clip is rounded
// to whole pixels and a turned or skewed picture may be smoothed past its edges, so those
// edges are grown by the cull margin.
struct CullBox {
    Box straight, turned;

    static CullBox ofOutput(const Rect& output) { return {exactly(output), grown(output)}; }
    CullBox clippedTo(const Rect& clip) const {
        const Box g = grown(clip);
        return {straight.within(g), turned.within(g)};
    }
};

// Whether the picture's rectangle, transformed, reaches into the box. Most leaves are
// neither turned nor skewed, and most of those off screen lie beside it.
bool reaches(const Matrix& m, const Rect& r, const CullBox& area) {
    if (m.b != 0 || m.c != 0) {
        const Rect b = m.mapRect(r);
        const Box& box = area.turned;
        return b.x < box.right && b.right() > box.left && b.y < box.bottom && b.bottom() > box.top;
    }
    const Box& box = area.straight;
    double x0 = m.a * r.x + m.tx, x1 = m.a * r.right() + m.tx;
    if (x1 < x0) std::swap(x0, x1);
    if (x0 >= box.right || x1 <= box.left) return false;
    double y0 = m.d * r.y + m.ty, y1 = m.d * r.bottom() + m.ty;
    if (y1 < y0) std::swap(y0, y1);
    return y0 < box.bottom && y1 > box.top;
}

struct Walk {
    DrawVisitor& visitor;
    bool leaveOutFloating;
    DrawItem item;  // reused for every visit

    // The picture of an object, unless it shows nothing or lies wholly outside cullArea
    // (nullptr when nothing is culled).
    static const DrawableContent* shown(DisplayObject& object, const Matrix& m, const Rect* clip,
                                        const CullBox* cullArea) {
        const DrawableContent* c = object.drawableContent();
        if (!c || !c->bitmap || c->bitmap->empty()) return nullptr;
        if (clip && clip->empty()) return nullptr;
        if (cullArea && !reaches(m, c->rect, *cullArea)) return nullptr;
        return c;
    }

    void emit(const DrawableContent& content, const Matrix& m, const ColorTransform& color, BlendMode blend,
              const Rect* clip) {
        item.content = &content;
        item.world = m;
        item.color = color;
        item.blend = blend;
        item.clip = clip;
        visitor.draw(item);
    }

    void visit(DisplayObject& object, const Matrix& parentWorld, const ColorTransform& parentColor,
               BlendMode parentBlend, const Rect* clip, const CullBox* cullArea, bool checkVisible) {
        if (checkVisible && !object.visible()) return;
        // The alpha test first, and the whole colour only for what is drawn or has children.
        const ColorTransform& own = object.colorTransform();
        const double alpha = own.alphaMultiplier * object.alpha();
        if (alpha * parentColor.alphaMultiplier <= 0 &&
            own.alphaOffset * parentColor.alphaMultiplier + parentColor.alphaOffset <= 0)
            return;
        const BlendMode blend = object.blendMode() == BlendMode::Normal ? parentBlend : object.blendMode();
        const Matrix m = parentWorld * object.localMatrix();
        if (Container* c = object.asContainer()) {
            visitContainer(*c, m, colourOf(own, alpha, parentColor), blend, clip, cullArea);
        } else if (const DrawableContent* content = shown(object, m, clip, cullArea)) {
            emit(*content, m, colourOf(own, alpha, parentColor), blend, clip);
        }
    }

    static ColorTransform colourOf(const ColorTransform& own, double alpha, const ColorTransform& parentColor) {
        ColorTransform color = own;
        color.alphaMultiplier = alpha;
        return parentColor.isIdentity() ? color : color.combinedWith(parentColor);
    }

    void visitContainer(Container& c, const Matrix& m, const ColorTransform& color, BlendMode blend,
                        const Rect* clip, const CullBox* cullArea) {
        Rect ownClip;
        CullBox ownCull;
        const Rect* innerClip = clip;
        const CullBox* innerCull = cullArea;
        if (c.clipRect()) {
            ownClip = m.mapRect(*c.clipRect());
            if (clip) ownClip = ownClip.intersection(*clip);
            if (ownClip.empty()) return;
            innerClip = &ownClip;
            if (cullArea) {
                ownCull = cullArea->clippedTo(ownClip);
                innerCull = &ownCull;
            }
        }
        Point off = c.childOffset();
        Matrix inner = (off.x == 0 && off.y == 0) ? m : m * Matrix::translation(off.x, off.y);
        if (const DrawableContent* content = shown(c, inner, innerClip, innerCull))
            emit(*content, inner, color, blend, innerClip);
        // By index: a leaf's drawableContent() must not change the tree, but a stale
        // size check costs nothing.
        const auto& kids = c.children();
        for (std::size_t i = 0; i < kids.size(); ++i) {
            if (leaveOutFloating && kids[i]->floating()) continue;
            visit(*kids[i], inner, color, blend, innerClip, innerCull, true);
        }
    }
};

}  // namespace

void walkDisplayTree(DisplayObject& root, const Matrix& parentWorld, DrawVisitor& visitor,
                     bool respectRootVisibility, const Rect* outputArea, bool leaveOutFloating) {
    Walk w{visitor, leaveOutFloating, {}};
    const CullBox output = outputArea ? CullBox::ofOutput(*outputArea) : CullBox{};
    w.visit(root, parentWorld, ColorTransform{}, BlendMode::Normal, nullptr, outputArea ? &output : nullptr,
            respectRootVisibility);
}

}  // namespace qv

#include "platform/display/DrawWalk.h"

#include "platform/display/Container.h"

namespace qv {

namespace {

struct Walk {
    DrawVisitor& visitor;
    DrawItem item;  // reused for every visit

    void emit(DisplayObject& object, const Matrix& m, const ColorTransform& color, BlendMode blend,
              const Rect* clip) {
        const DrawableContent* c = object.drawableContent();
        if (!c || !c->bitmap || c->bitmap->empty()) return;
        if (clip && clip->empty()) return;
        item.content = c;
        item.world = m;
        item.color = color;
        item.blend = blend;
        item.clip = clip;
        visitor.draw(item);
    }

    void visit(DisplayObject& object, const Matrix& parentWorld, const ColorTransform& parentColor,
               BlendMode parentBlend, const Rect* clip, bool checkVisible) {
        if (checkVisible && !object.visible()) return;
        ColorTransform color = object.colorTransform();
        color.alphaMultiplier *= object.alpha();
        if (!parentColor.isIdentity()) color = color.combinedWith(parentColor);
        if (color.alphaMultiplier <= 0 && color.alphaOffset <= 0) return;
        BlendMode blend = object.blendMode() == BlendMode::Normal ? parentBlend : object.blendMode();
        Matrix m = parentWorld * object.localMatrix();

        Container* c = object.asContainer();
        if (!c) {
            emit(object, m, color, blend, clip);
            return;
        }
        Rect ownClip;
        const Rect* innerClip = clip;
        if (c->clipRect()) {
            ownClip = m.mapRect(*c->clipRect());
            if (clip) ownClip = ownClip.intersection(*clip);
            if (ownClip.empty()) return;
            innerClip = &ownClip;
        }
        Point off = c->childOffset();
        Matrix inner = (off.x == 0 && off.y == 0) ? m : m * Matrix::translation(off.x, off.y);
        emit(object, inner, color, blend, innerClip);
        // By index: a leaf's drawableContent() must not change the tree, but a stale
        // size check costs nothing.
        const auto& kids = c->children();
        for (std::size_t i = 0; i < kids.size(); ++i) visit(*kids[i], inner, color, blend, innerClip, true);
    }
};

}  // namespace

void walkDisplayTree(DisplayObject& root, const Matrix& parentWorld, DrawVisitor& visitor,
                     bool respectRootVisibility) {
    Walk w{visitor, {}};
    w.visit(root, parentWorld, ColorTransform{}, BlendMode::Normal, nullptr, respectRootVisibility);
}

}  // namespace qv

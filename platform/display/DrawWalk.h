#pragma once
// The one traversal of the display tree that every consumer of pictures shares (the
// renderers, the pixel masks): it visits each leaf picture that would show, bottom to
// top, with its transform to stage coordinates, its combined colour transform (alpha
// folded into the alpha multiplier), blend mode and clip. It allocates nothing.

#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/DrawableContent.h"
#include "platform/display/Geometry.h"

namespace qv {

class DisplayObject;

struct DrawItem {
    const DrawableContent* content = nullptr;  // bitmap present and not empty
    Matrix world;                              // content's local coordinates to the stage's
    ColorTransform color;
    BlendMode blend = BlendMode::Normal;
    const Rect* clip = nullptr;                // stage-space clip, nullptr when none
};

class DrawVisitor {
public:
    virtual ~DrawVisitor() = default;
    virtual void draw(const DrawItem& item) = 0;
};

// Visits the subtree of root; parentWorld maps root's parent coordinates to the stage's.
// Invisible objects, objects at alpha 0 and pictures clipped away entirely are skipped.
// With respectRootVisibility off the root itself is visited even when hidden (masks of a
// hidden object); its descendants still follow their own flags.
//
// With an output area (in the coordinates parentWorld maps to), a leaf whose transformed
// bounds lie wholly outside it, or wholly outside the clip in force, is not visited either:
// the renderers pass the pixels they draw to. Its picture is still asked for, so drawings
// and texts are made as before. A leaf that is neither turned nor skewed is held to the
// area's edges exactly; one that is, or that lies within kCullMargin of a clip, is kept,
// since a renderer may round those edges outwards.
//
// With leaveOutFloating, floating descendants of the root and all inside them are not
// visited (the pixel masks: a pop-up is no part of what it flies over).
inline constexpr double kCullMargin = 2;
void walkDisplayTree(DisplayObject& root, const Matrix& parentWorld, DrawVisitor& visitor,
                     bool respectRootVisibility = true, const Rect* outputArea = nullptr,
                     bool leaveOutFloating = false);

}  // namespace qv

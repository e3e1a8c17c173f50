#pragma once
// A node of the display tree. Objects are always held by shared_ptr (create them with
// std::make_shared or the create() helpers); a parent holds its children, a child
// links back weakly, so a removed object that nobody holds dies.
//
// Leaves (Bitmap, Shape, text fields) show one picture each through drawableContent();
// a Container may show a drawing of its own under its children the same way.

#include <memory>
#include <string>

#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/DrawableContent.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"

namespace qv {

class Container;
class Stage;

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override = default;

    // --- transform (relative to the parent) --------------------------------------------
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { x_ = v; matrixDirty_ = true; }
    void setY(double v) { y_ = v; matrixDirty_ = true; }
    void setPosition(double x, double y) { x_ = x; y_ = y; matrixDirty_ = true; }
    // A negative scale mirrors along that axis.
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { scaleX_ = v; matrixDirty_ = true; }
    void setScaleY(double v) { scaleY_ = v; matrixDirty_ = true; }
    void setScale(double both) { scaleX_ = scaleY_ = both; matrixDirty_ = true; }
    // Degrees, clockwise on screen.
    double rotation() const { return rotation_; }
    void setRotation(double deg) { rotation_ = deg; matrixDirty_ = true; }
    const Matrix& localMatrix() const;

    // Multiplied down the tree. An object at alpha 0 is not drawn but still takes touches.
    double alpha() const { return alpha_; }
    void setAlpha(double a) { alpha_ = a; }
    // An invisible object is neither drawn nor hit, nor is anything inside it.
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    // Combined down the tree like alpha (the child's first, then the parent's).
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct) { colorTransform_ = ct; }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode m) { blendMode_ = m; }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Off: pointer input passes through this object to whatever lies beneath it.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool on) { mouseEnabled_ = on; }

    // A floating object (a pop-up flying over its parent) is drawn like any other but is
    // no part of its ancestors' shape: their bounds, sizes and pixel masks leave it out,
    // so what it shows (a text in the player's language, a number) never changes a
    // measure or an overlap test taken on them. Its own bounds and mask still cover it.
    bool floating() const { return floating_; }
    void setFloating(bool on) { floating_ = on; }

    // --- coordinates and size -----------------------------------------------------------
    // From local coordinates to the stage's and back, through every ancestor.
    Matrix worldMatrix() const;
    Point localToGlobal(Point local) const { return worldMatrix().apply(local); }
    Point globalToLocal(Point global) const;

    // The extent of what this object and its subtree show, in its own coordinates
    // (a clipping rectangle limits it; floating descendants add nothing); an empty
    // rectangle when it shows nothing.
    Rect localBounds() const;
    // The same extent seen from another object's coordinates (nullptr: the stage's).
    Rect boundsIn(const DisplayObject* space) const;
    // Width and height in the parent's coordinates, through scale and rotation.
    double width() const;
    double height() const;
    // Changes the scale so the width (height) in the parent becomes the value; nothing
    // happens to an object that shows nothing. Keeps a mirrored scale mirrored.
    // Virtual so that a text field can size its box instead of scaling.
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // --- tree --------------------------------------------------------------------------
    Container* parent() const { return parent_.lock().get(); }
    std::shared_ptr<Container> parentPtr() const { return parent_.lock(); }
    // The stage while this object is on it, else nullptr.
    Stage* stage() const { return stage_; }
    bool onStage() const { return stage_ != nullptr; }
    void removeFromParent();
    virtual Container* asContainer() { return nullptr; }
    virtual const Container* asContainer() const { return nullptr; }

    // --- what a leaf shows -------------------------------------------------------------
    // The picture this object shows itself, or nullptr. Called by the renderers and the
    // pixel masks each time they need it: a leaf may rebuild a cached picture here when
    // its content changed (a drawing, a text), and should do nothing costly otherwise.
    virtual const DrawableContent* drawableContent() { return nullptr; }
    // Whether a point in local coordinates lies on this object itself (children aside).
    // By default: inside the content rectangle. Shapes answer with their filled area.
    virtual bool hitTestLocal(Point local) const;
    // The extent of the object itself in local coordinates (children aside).
    virtual Rect contentBounds() const;

    // --- render phase ------------------------------------------------------------------
    // Asks for a "render" event on this object just before the next redraw. Works only
    // while the object is on a stage that has a loop; returns whether it was asked for.
    // Several requests before one redraw give one event.
    bool requestRender();

    // Dispatches to this object, then, when the event bubbles, to each ancestor in turn.
    // The path is fixed when the dispatch starts and each object on it is held alive.
    void dispatchEvent(Event& event) override;

protected:
    // Hooks for the stage bookkeeping of Container; nothing else sets these.
    friend class Container;
    friend class Stage;
    std::weak_ptr<Container> parent_;
    Stage* stage_ = nullptr;

private:
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool floating_ = false;
    BlendMode blendMode_ = BlendMode::Normal;
    ColorTransform colorTransform_;
    std::string name_;
    mutable Matrix matrix_;
    mutable bool matrixDirty_ = true;
};

}  // namespace qv

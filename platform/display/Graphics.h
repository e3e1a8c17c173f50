#pragma once
// Vector drawing in the manner of the classic display-list drawing API: fills and
// outlines built from pen moves, lines, quadratic curves, rectangles, rounded
// rectangles and circles. The drawing is rasterised (anti-aliased) into a picture in
// the owner's coordinates, once, and kept until the drawing changes, so a shape is
// drawn like any other leaf. Hit tests use the geometry itself: a fill counts where it
// covers, even at alpha 0 (an invisible pad that still takes presses).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DrawableContent.h"
#include "platform/display/Geometry.h"

namespace qv {

class Graphics {
public:
    Graphics();
    ~Graphics();

    // Starts a fill; the subpaths drawn until endFill() (or the next beginFill or clear)
    // are filled with the colour (0xRRGGBB) at the alpha. Overlapping subpaths of one
    // fill stay filled (non-zero rule with every subpath taken clockwise).
    void beginFill(std::uint32_t rgb, double alpha = 1);
    void endFill();
    // Outlines drawn from now on, until the next lineStyle. Thickness 0 is a hairline of
    // one pixel. Round caps and joins. lineStyle() without arguments stops outlining.
    void lineStyle(double thickness, std::uint32_t rgb = 0, double alpha = 1);
    void lineStyle();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // A quadratic curve from the pen through the control point to the anchor.
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);

    // Closed subpaths added to the current fill and outlined with the current line.
    void drawRect(double x, double y, double width, double height);
    // Corners are quarter ellipses ellipseWidth × ellipseHeight across (the height
    // defaults to the width).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = -1);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    // Erases the drawing and the current styles.
    void clear();
    bool empty() const;

    // The extent of fills and outlines (outline thickness included), local coordinates.
    Rect bounds() const;
    // Whether the point lies inside a fill or on an outline.
    bool hitTest(Point local) const;
    // The rasterised drawing, made again only when the drawing changed since last time.
    const DrawableContent* content();

private:
    struct Layer;
    Layer& currentLayer();
    void closeFill();
    void addClosedPath(std::vector<Point> path);
    void extendStroke(Point to);
    void changed();

    std::vector<Layer> layers_;
    std::optional<std::size_t> openFill_;  // index of the layer whose fill is open
    struct LineStyle {
        double thickness;
        std::uint32_t rgb;
        double alpha;
    };
    std::optional<LineStyle> line_;
    Point pen_;
    bool penStrokeOpen_ = false;
    bool penFillOpen_ = false;

    DrawableContent content_;
    bool dirty_ = true;
};

}  // namespace qv

#pragma once
// The ground of the battlefield: the side picture on the left, its mirror image on the
// right and the centre strip between them, each ending at the same bottom edge. The item,
// role and effect layers of the scene lie above them.

#include "engine/iface/IMapLayer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"

#include <memory>

class MapLayer : public qv::Container, public IMapLayer {
public:
    // Places the three empty bitmaps; the mirrored one ends at the battlefield width
    // measured last (that of the scene built before this one).
    static std::shared_ptr<MapLayer> create();

    void setImgData(const std::shared_ptr<MapRecords>& maps) override;

    // How far the ground pictures reach up over the background strip.
    int offsetY = 85;
    std::shared_ptr<qv::Bitmap> mapBitmap_l;
    std::shared_ptr<qv::Bitmap> mapBitmap_r;
    std::shared_ptr<qv::Bitmap> mapBitmap_c;

private:
    int groundTop() const;
};

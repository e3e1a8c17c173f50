#pragma once
// The far background of the battlefield: one picture at the top left, which the camera
// slides more slowly than the ground.

#include "engine/iface/ILayer.h"
#include "engine/iface/IMapLayer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"

#include <memory>

class BackgroundLayer : public qv::Container, public ILayer {
public:
    // Builds the empty background bitmap.
    static std::shared_ptr<BackgroundLayer> create();

    void addLayer() override;
    // Shows the picture of the background record among the maps.
    void setImgData(const std::shared_ptr<IMapLayer::MapRecords>& maps);

    std::shared_ptr<qv::Bitmap> mapBitmap_bg;
};

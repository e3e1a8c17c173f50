#pragma once
// One moving picture of the weather or of a particle effect. It shows a cached picture
// itself (never a copy, never released here) with its top-left corner at its position;
// rotation and scale act about that corner. Once created it calls its motion every frame
// until it leaves the display tree; motions count frames, not time.

#include "platform/display/Bitmap.h"

#include <functional>
#include <memory>

class Particle : public qv::Bitmap {
public:
    using Motion = std::function<void(Particle&)>;

    Particle(int id, std::shared_ptr<qv::BitmapData> picture, int direction, int speed, double scale = 1);
    static std::shared_ptr<Particle> create(int id, std::shared_ptr<qv::BitmapData> picture, int direction,
                                            int speed, double scale = 1) {
        return std::make_shared<Particle>(id, std::move(picture), direction, speed, scale);
    }

    // Only with a picture: the motion runs every frame from now on, and after `delay` ms
    // (when it is not 0) the particle removes itself.
    void createParticle(Motion motion, int delay = 0);
    // Leaves the parent; the picture stays the cache's.
    void clear();

    int particleId = 0;
    int direction = 0;  // what it means is up to each kind
    int speed = 1;      // px a frame
    double scaleValue = 1;
    double scaleVector = 0.03;  // the per-frame step of the kinds that pulse or flip

private:
    void onFrame();

    Motion motion_;
};

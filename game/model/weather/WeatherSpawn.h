#pragma once
// What the weather kinds share when they spawn and move: the screen they cover, tenths
// drawn from the one random source, the pictures of the frame cache, and the on-screen test.

#include "engine/utils/Point.h"
#include "game/model/weather/Particle.h"

#include <memory>

namespace qv {
class BitmapData;
class Container;
}  // namespace qv

namespace weather_spawn {

// The design screen: the weather layer covers it and does not scroll.
int width();
int height();

// rand(a..b) / 10, from the one random source.
double tenths(int a, int b);

// The cached weather picture of the index, or none; when none, its load is started.
std::shared_ptr<qv::BitmapData> picture(int index);

// A point drawn on the top edge (rand(0..W), 0), or on the right edge (W, rand(0..H)).
Point onTopOrRightEdge(bool top);

// A new particle of the batch's picture, moving by `motion`, at the point with its alpha
// and rotation, on top of the layer.
std::shared_ptr<Particle> place(qv::Container& layer, const std::shared_ptr<qv::BitmapData>& picture, int direction,
                                int speed, double scale, double alpha, const Particle::Motion& motion, Point at,
                                double rotation = 0);

// Whether the particle's corner lies on the screen, its edges included; one that has left
// it is removed.
bool keptOnScreen(Particle& particle);

// Down by its speed and sideways by speed × sin(direction), the direction taken as an
// angle in radians: each particle keeps a drift of its own between −speed and +speed.
void fallWithDrift(Particle& particle);

}  // namespace weather_spawn

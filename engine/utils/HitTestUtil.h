#pragma once
// The pixel-exact touch test of two drawn figures (each a whole subtree): whether pixels
// that are not transparent overlap on the stage. A figure's own hidden flag does not
// count, so an actor hidden for being far from the view still touches.

namespace qv {
class DisplayObject;
}

class HitTestUtil {
public:
    static bool hitTestObject(qv::DisplayObject& a, qv::DisplayObject& b);
};

#pragma once
// Child positions of the screen layer and the window layer inside the main view.

class LayerConst {
public:
    static constexpr int LAYER_VIEW = 0;
    static constexpr int LAYER_WIN = 1;
};

#pragma once
// Kinds of a picture record (`resType`) and of a scene preload entry: how the frame cache
// keeps the picture. A record whose kind was never set is a map picture and stays whole.

class ResConst {
public:
    static constexpr int TYPE_MAP = 0;   // one whole picture
    static constexpr int TYPE_ROLE = 1;  // role and effect sheets, cut into frames
    static constexpr int TYPE_OBJ = 2;   // pick-up object and buff sheets, cut into frames
};

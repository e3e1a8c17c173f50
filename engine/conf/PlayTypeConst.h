#pragma once
// How a sheet animation's row ends, and the kinds of pop-up that fly over an actor.

class PlayTypeConst {
public:
    // Row endings.
    static constexpr int OVER_CLEAR = -1;  // once, then the object removes itself
    static constexpr int LOOP_NO = 0;      // once; an actor goes on to its next state
    static constexpr int LOOP_YES = 1;     // repeat

    // Pop-ups.
    static constexpr int POPUP_HP = 0;     // a floating number over an actor
    static constexpr int POPUP_TEXT = 1;   // a floating text at an actor
    static constexpr int POPUP_BUFF = 2;   // a buff's name
};

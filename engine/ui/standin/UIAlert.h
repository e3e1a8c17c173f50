#pragma once
// Temporary stand-in for the message box, which the UI toolkit replaces: only whether a
// box is showing, which deactivation reads.

class UIAlert {
public:
    static bool isShow() { return showing; }
    inline static bool showing = false;
};

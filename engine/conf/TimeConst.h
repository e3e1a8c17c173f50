#pragma once
// Fixed periods, in milliseconds.

class TimeConst {
public:
    static constexpr int ANIMA_PLAY = 100;   // one frame of every sheet animation
    static constexpr int HEART_TIME = 200;   // controlled hero's heartbeat; battle time per beat
    static constexpr int BLOOD_FLY = 1000;   // flight of a floating damage or heal number
    static constexpr int BUFF_FLY = 1500;    // flight of a buff's name above its bearer
    static constexpr int FONT_FLY = 1500;    // flight of a floating text
    static constexpr int CAMERA_FRAME = 33;  // between two steps of a zoom pulse
    static constexpr int CAMERA_STOP = 500;  // a zoom pulse holding at its turning point
};

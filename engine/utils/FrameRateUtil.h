#pragma once
// The one place that changes the game loop's frame rate (start-up, the final victory's slow
// motion and its end, the stage chooser), so the trace shows every change.

class FrameRateUtil {
public:
    // Sets the loop's frame rate; a change writes "frame rate N" to the trace.
    static void setFrameRate(int fps);
};

#pragma once
// The random whole number behind AI timing, drops, dodge and critical rolls, spawn
// positions and weather. It draws from the runtime's one seeded source, so a --seed run
// repeats exactly.

class MyNumberUtil {
public:
    // floor(u * (max - min + 1)) + min for u uniform in [0, 1), cut toward zero. With whole
    // bounds it is uniform over min..max, both ends included; real bounds (half a picture's
    // width) take the same formula.
    static int randRange(double min, double max);

    // The same formula for a given u; randRange feeds it the next draw.
    static int rangeOf(double u, double min, double max);
};

#pragma once
// The random whole number behind AI timing, drops, dodge and critical rolls, spawn
// positions and weather. It draws from the runtime's one seeded source, so a --seed run
// repeats exactly.

#include <cstddef>
#include <deque>
#include <vector>

class MyNumberUtil {
public:
    // floor(u * (max - min + 1)) + min for u uniform in [0, 1), cut toward zero. With whole
    // bounds it is uniform over min..max, both ends included; real bounds (half a picture's
    // width) take the same formula.
    static int randRange(double min, double max);

    // The same formula for a given u; randRange feeds it the next draw.
    static int rangeOf(double u, double min, double max);

    // Test interface: results that the next calls of randRange return, in order, before the
    // seeded draws go on (a scripted result takes no draw from the seeded source). A result
    // outside its call's range is refused with a diagnostic and that call draws as usual.
    class Scripted {
    public:
        static void give(const std::vector<int>& results);
        static void clear() { results_.clear(); }
        static std::size_t remaining() { return results_.size(); }

    private:
        friend class MyNumberUtil;
        inline static std::deque<int> results_;
    };
};

#pragma once
// The battle time as the result window shows it.

#include <string>

class DateUtil {
public:
    // hours:minutes:seconds, each of at least two digits; hours do not wrap at 24.
    static std::string getTimerByMSecond(double ms);
};

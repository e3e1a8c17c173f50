#pragma once
// The battle status as a value that every writer sets through one assignment: it writes
// the `status …` trace line on each change and tells the sheet animations whether their
// ticks are held (only while paused). Reads convert to the GameConst number.

class BattleStatus {
public:
    constexpr BattleStatus(int value) : value_(value) {}
    BattleStatus(const BattleStatus&) = delete;
    BattleStatus& operator=(const BattleStatus& other) { return *this = other.value_; }
    BattleStatus& operator=(int value);

    constexpr operator int() const { return value_; }

    // "REDEY", "PAUSE", "START", "END", or the number itself.
    static const char* name(int value);

private:
    int value_;
};

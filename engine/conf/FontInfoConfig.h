#pragma once
// Text and bar colours, 24-bit RGB.

#include <cstdint>

class FontInfoConfig {
public:
    static constexpr std::uint32_t COLOR_WHILE = 0xFFFFFF;        // default text
    static constexpr std::uint32_t COLOR_BLACK = 0x000000;        // message box, store tabs
    static constexpr std::uint32_t COLOR_VIREGREEN = 0x66FFFF;    // names, best score
    static constexpr std::uint32_t COLOR_RED = 0xF63333;          // hurt tint, countdown, unreached levels
    static constexpr std::uint32_t COLOR_GREEN = 0x66FF99;        // partner marks, reached levels, buff texts
    static constexpr std::uint32_t COLOR_YELLOW = 0xFFFF00;       // gold, prices, counts
    static constexpr std::uint32_t COLOR_PINK = 0xFC38A5;         // main-hero mark
    static constexpr std::uint32_t COLOR_BLOOD = 0xCC3333;        // HP bars of the HUD and enemies
    static constexpr std::uint32_t COLOR_BLOOD_F = 0x06C00A;      // HP bar above a hero's head
    static constexpr std::uint32_t COLOR_BLOOD_MP = 0x4E3FE4;     // MP bars
    static constexpr std::uint32_t COLOR_BLOOD_EXP = 0xFF8400;    // experience bars
    static constexpr std::uint32_t COLOR_BLUE_LIGHT = 0x7F92EF;   // MP gain of a pick-up
    static constexpr std::uint32_t COLOR_GREEN_LIGHT = 0x35FB2B;  // HP gain of a pick-up
    static constexpr std::uint32_t COLOR_GOLD_YELLOW = 0xFFE538;  // credits title
    static constexpr std::uint32_t COLOR_BUFF = 0xFFFFFF;         // buff name above its bearer
    static constexpr std::uint32_t COLOR_BLOOD_BOTTOM = 0xF0F00B; // trailing part of a value bar
};

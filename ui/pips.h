#pragma once
// Where the pips of each die face stand. The roller's dice, the program's
// icon and the credits picture all draw their faces from this one table, each
// at its own size and spacing.

#include <array>
#include <span>

namespace quintok {

// A pip's place on the face's three-by-three grid: column -1 left, 0 middle,
// 1 right; row -1 top, 0 middle, 1 bottom.
struct PipSpot {
    int Column;
    int Row;
};

// The pips of face 1 to 6; none for any other value.
inline std::span<const PipSpot> PipSpots(int face)
{
    static constexpr std::array<PipSpot, 1> one{{{0, 0}}};
    static constexpr std::array<PipSpot, 2> two{{{-1, -1}, {1, 1}}};
    static constexpr std::array<PipSpot, 3> three{{{-1, -1}, {0, 0}, {1, 1}}};
    static constexpr std::array<PipSpot, 4> four{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
    static constexpr std::array<PipSpot, 5> five{{{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}}};
    static constexpr std::array<PipSpot, 6> six{
        {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}}};
    switch (face) {
    case 1: return one;
    case 2: return two;
    case 3: return three;
    case 4: return four;
    case 5: return five;
    case 6: return six;
    default: return {};
    }
}

}  // namespace quintok

#pragma once
// Where each position between turns keeps its value in a table, and the
// values of one turn's stops.

#include <array>
#include <cstdint>
#include <vector>

#include "game/expert/expert.h"

namespace quintok::expert::detail {

// Positions are grouped by their open categories, QUINTOK cell and turns
// left; a group holds one value per upper sum that its filled upper cells
// can add up to ("lanes"), in ascending order of the sum.
//
// The twelve categories other than QUINTOK are bits 0..11 of a group's
// mask: the upper six first, then the lower five up to 4 OF A KIND, then
// CHANCE.
inline constexpr int MaskBits = 12;
inline constexpr int Masks = 1 << MaskBits;
inline constexpr int MaxTurns = 13;
inline constexpr int UpperCap = 63;
inline constexpr int UpperBonus = 35;
inline constexpr int ExtraQuintok = 100;

struct Group {
    int Mask = 0;
    QuintokCell Quintok = QuintokCell::Open;
    int Turns = 0;
};

int MaskBitOf(Category category);  // -1 for QUINTOK
// A card position's open categories as a group mask.
int MaskOf(std::uint16_t open);
Group GroupOf(const CardPosition& position);
Category CategoryOfBit(int bit);
// The categories the card's list offers: the open ones, and QUINTOK also
// while it holds points. A card never has more turns left than that.
int OpenCount(int mask, QuintokCell quintok);
inline int FilledUpper(int mask) { return ~mask & 0x3F; }

class Layout {
public:
    // Upper sums each set of filled upper cells can reach, ascending.
    const std::vector<std::uint8_t>& Sums(int filledUpper) const {
        return sums_[static_cast<std::size_t>(filledUpper)];
    }
    // The lane of an upper sum (capped at 63), -1 when unreachable.
    int LaneOf(int filledUpper, int sum) const;
    // Where a group's values start; -1 for a group with no values (no
    // turns left, or more turns than open categories).
    std::int32_t Offset(const Group& group) const { return offsets_[Key(group)]; }
    std::int32_t Lanes(const Group& group) const {
        return static_cast<std::int32_t>(Sums(FilledUpper(group.Mask)).size());
    }
    std::size_t ValueCount() const { return count_; }

private:
    Layout();
    static std::size_t Key(const Group& g) {
        return (static_cast<std::size_t>(g.Mask) * 3 + static_cast<std::size_t>(g.Quintok)) * (MaxTurns + 1) +
               static_cast<std::size_t>(g.Turns);
    }
    std::array<std::vector<std::uint8_t>, 64> sums_;
    std::array<std::array<std::int8_t, UpperCap + 1>, 64> lanes_{};
    std::vector<std::int32_t> offsets_;
    std::size_t count_ = 0;
    friend const Layout& TheLayout();
};

const Layout& TheLayout();

// The value of a position from a table's values; 0 with no turns left.
double Lookup(const std::vector<double>& values, const Group& group, int upperSum);

// What stopping with each of the 252 outcomes of five rolled dice is worth
// for a group, lane by lane, for the upper sums given: the best of closing
// and scoring each offered category. stop[o * lanes + i]. An extra five of a
// kind is left out: its value depends on the group's own.
void StopValues(const std::vector<double>& values, const Group& group,
                const std::vector<int>& upperSums, double* stop);

}  // namespace quintok::expert::detail

/*
 * Maps each card group (open-category mask, QUINTOK cell, turns left) and each upper sum to one
 * slot of a flat value table, and builds one turn's stop values from that table. Layout is built
 * once through TheLayout. It gives each set of filled upper faces its reachable capped upper sums
 * as lanes, and it gives each valid group a run of lane slots. Lookup and StopValues read the
 * table through Offset and LaneOf. StopValues writes outcome-major arrays, stop[o * lanes + i], as
 * the collective and individual turn kernels read them.
 */
#include "game/expert/layout.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <cstring>
#include <set>

#include "game/expert/dicespace.h"
#include "game/expert/lanes.h"

namespace quintok::expert::detail {

// QUINTOK has no mask bit (-1), because its three-state cell is kept apart in the group; Chance
// takes bit 11, and every other category keeps its own number as its bit.
int MaskBitOf(Category category) {
    const int c = static_cast<int>(category);
    if (category == Category::Quintok) return -1;
    return category == Category::Chance ? 11 : c;
}

// Folds the open-category bitset into a mask through MaskBitOf, dropping QUINTOK's bit.
int MaskOf(std::uint16_t open) {
    int mask = 0;
    for (int c = 0; c < CategoryCount; ++c)
        if (open & (1u << c) && static_cast<Category>(c) != Category::Quintok)
            mask |= 1 << MaskBitOf(static_cast<Category>(c));
    return mask;
}

Group GroupOf(const CardPosition& position) {
    return Group{MaskOf(position.Open), position.Quintok, position.TurnsLeft};
}

Category CategoryOfBit(int bit) { return bit == 11 ? Category::Chance : static_cast<Category>(bit); }

// The QUINTOK cell counts as one more open box unless it is scratched, so a Scored cell still
// counts.
int OpenCount(int mask, QuintokCell quintok) {
    return std::popcount(static_cast<unsigned>(mask)) + (quintok != QuintokCell::Scratched ? 1 : 0);
}

Layout::Layout() {
    // For each set of filled upper faces, starting from {0}, every filled face adds face * n for n
    // from 0 to 5, capped at UpperCap. For example, filled = 1 (face 1 only) gives the sums 0 to
    // 5, so six lanes.
    for (int filled = 0; filled < 64; ++filled) {
        std::set<int> sums{0};
        for (int face = 1; face <= 6; ++face) {
            if (!(filled & (1 << (face - 1)))) continue;
            std::set<int> more;
            for (int s : sums)
                for (int n = 0; n <= 5; ++n) more.insert(std::min(UpperCap, s + face * n));
            sums = more;
        }
        auto& lanes = lanes_[static_cast<std::size_t>(filled)];
        lanes.fill(-1);
        // The std::set iterates in ascending order, so lane numbers follow the sums upward; sums
        // that cannot be reached keep lane -1.
        for (int s : sums) {
            lanes[static_cast<std::size_t>(s)] = static_cast<std::int8_t>(sums_[static_cast<std::size_t>(filled)].size());
            sums_[static_cast<std::size_t>(filled)].push_back(static_cast<std::uint8_t>(s));
        }
    }
    offsets_.assign(static_cast<std::size_t>(Masks) * 3 * (MaxTurns + 1), -1);
    for (int mask = 0; mask < Masks; ++mask)
        for (int q = 0; q < 3; ++q)
            for (int turns = 1; turns <= MaxTurns; ++turns) {
                const Group group{mask, static_cast<QuintokCell>(q), turns};
                // Groups with more turns left than open boxes cannot occur, so they get no slots
                // and their offset stays -1. The slots of the valid groups follow one another in
                // key order.
                if (turns > OpenCount(mask, group.Quintok)) continue;
                offsets_[Key(group)] = static_cast<std::int32_t>(count_);
                count_ += static_cast<std::size_t>(Lanes(group));
            }
}

int Layout::LaneOf(int filledUpper, int sum) const {
    // Sums above UpperCap share the cap's lane, since every sum was capped when the lanes were
    // built.
    if (sum < 0) return -1;
    return lanes_[static_cast<std::size_t>(filledUpper)][static_cast<std::size_t>(std::min(sum, UpperCap))];
}

const Layout& TheLayout() {
    static const Layout layout;
    return layout;
}

double Lookup(const std::vector<double>& values, const Group& group, int upperSum) {
    // With no turns left nothing more is scored, so the value is 0 and the table is not read.
    if (group.Turns == 0) return 0.0;
    const Layout& layout = TheLayout();
    const std::int32_t offset = layout.Offset(group);
    const int lane = layout.LaneOf(FilledUpper(group.Mask), upperSum);
    // Gives NaN for an invalid group, an unreachable upper sum or an empty table.
    if (offset < 0 || lane < 0 || values.empty()) return std::numeric_limits<double>::quiet_NaN();
    return values[static_cast<std::size_t>(offset + lane)];
}

QUINTOK_WIDE_VECTORS
void StopValues(const std::vector<double>& values, const Group& group, const std::vector<int>& upperSums,
                double* stop) {
    const KeepSpace& keeps = Keeps();
    const Layout& layout = TheLayout();
    const std::size_t lanes = upperSums.size();
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t first = 0; first < lanes; first += Block) {
        // Eight lanes at a time, a short block repeating its last lane.
        const std::size_t width = std::min<std::size_t>(Block, lanes - first);
        int sum[Block];
        // Padding a short block with its last sum keeps every lane's lookup valid; only the first
        // width lanes are written back.
        for (std::size_t i = 0; i < Block; ++i) sum[i] = upperSums[first + std::min(i, width - 1)];
        // The values of a group at these upper sums raised by add.
        const auto lookup = [&](const Group& at, int add, Lanes8& to) {
            // The same zero rule as Lookup's, applied to all eight lanes.
            if (at.Turns == 0) {
                to = Lanes8{};
                return;
            }
            const std::int32_t offset = layout.Offset(at);
            const int filled = FilledUpper(at.Mask);
            for (std::size_t i = 0; i < Block; ++i) {
                const int lane = layout.LaneOf(filled, sum[i] + add);
                to[i] = offset < 0 || lane < 0 ? none : values[static_cast<std::size_t>(offset + lane)];
            }
        };

        // Closing the roller: a turn less, nothing filled.
        Lanes8 close;
        lookup(Group{group.Mask, group.Quintok, group.Turns - 1}, 0, close);
        // An upper category: the score, the bonus it may complete and the
        // next position depend only on how many dice show the face.
        Lanes8 upper[6][6];
        std::size_t upperFace[6];
        std::size_t uppers = 0;
        // A lower one: its score and the one next position.
        Lanes8 lower[6];
        const std::int16_t* lowerScore[6];
        std::size_t lowers = 0;
        for (int bit = 0; bit < MaskBits; ++bit) {
            if (!(group.Mask & (1 << bit))) continue;
            const Group filled{group.Mask & ~(1 << bit), group.Quintok, group.Turns - 1};
            if (bit < 6) {
                const int face = bit + 1;
                for (int n = 0; n <= 5; ++n) {
                    Lanes8& v = upper[uppers][n];
                    const int points = face * n;
                    lookup(filled, points, v);
                    // Crossing the cap adds UpperBonus once. For example, with sum = UpperCap - 5,
                    // face 2 and n = 3, the 6 points cross the cap and the bonus is added; the
                    // next lane is read at sum + 6, which LaneOf clamps to UpperCap.
                    for (std::size_t i = 0; i < Block; ++i)
                        v[i] += points + (sum[i] < UpperCap && sum[i] + points >= UpperCap ? UpperBonus : 0);
                }
                upperFace[uppers++] = static_cast<std::size_t>(bit);
            } else {
                lookup(filled, 0, lower[lowers]);
                lowerScore[lowers++] = keeps.Score[static_cast<std::size_t>(CategoryOfBit(bit))].data();
            }
        }
        // QUINTOK open: a five of a kind scores it, anything else may
        // scratch it. An extra five of a kind is left out: its value depends
        // on the group's own.
        const bool quintok = group.Quintok == QuintokCell::Open;
        Lanes8 five{}, scratch{};
        if (quintok) {
            lookup(Group{group.Mask, QuintokCell::Scored, group.Turns - 1}, 0, five);
            // The score of five sixes stands for the score of every five-of-a-kind outcome.
            five += ScoreOf(Category::Quintok, DiceValues{6, 6, 6, 6, 6});
            lookup(Group{group.Mask, QuintokCell::Scratched, group.Turns - 1}, 0, scratch);
        }

        for (std::size_t o = 0; o < KeepSpace::Outcomes; ++o) {
            // QUINTOK_MAX keeps best where the other side is NaN, so unreachable upper lanes drop
            // out of the max.
            Lanes8 best = close;
            const auto& faces = keeps.Faces[o];
            // faces[f] is the number of dice showing face f + 1, which picks the precomputed n.
            for (std::size_t u = 0; u < uppers; ++u) best = QUINTOK_MAX(best, upper[u][faces[upperFace[u]]]);
            for (std::size_t l = 0; l < lowers; ++l) {
                const Lanes8 scored = lower[l] + static_cast<double>(lowerScore[l][o]);
                best = QUINTOK_MAX(best, scored);
            }
            if (quintok) {
                const Lanes8 q = keeps.FiveOfAKind[o] ? five : scratch;
                best = QUINTOK_MAX(best, q);
            }
            // Outcome-major layout: outcome o's row holds all lanes, and this block's lanes start
            // at column first.
            double* to = stop + o * lanes + first;
            if (width == Block)
                std::memcpy(to, &best, sizeof best);
            else
                for (std::size_t i = 0; i < width; ++i) to[i] = best[i];
        }
    }
}

}  // namespace quintok::expert::detail

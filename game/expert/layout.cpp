#include "game/expert/layout.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <set>

#include "game/expert/dicespace.h"

namespace quintok::expert::detail {

int MaskBitOf(Category category) {
    const int c = static_cast<int>(category);
    if (category == Category::Quintok) return -1;
    return category == Category::Chance ? 11 : c;
}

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

int OpenCount(int mask, QuintokCell quintok) {
    return std::popcount(static_cast<unsigned>(mask)) + (quintok != QuintokCell::Scratched ? 1 : 0);
}

Layout::Layout() {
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
                if (turns > OpenCount(mask, group.Quintok)) continue;
                offsets_[Key(group)] = static_cast<std::int32_t>(count_);
                count_ += static_cast<std::size_t>(Lanes(group));
            }
}

int Layout::LaneOf(int filledUpper, int sum) const {
    if (sum < 0) return -1;
    return lanes_[static_cast<std::size_t>(filledUpper)][static_cast<std::size_t>(std::min(sum, UpperCap))];
}

const Layout& TheLayout() {
    static const Layout layout;
    return layout;
}

double Lookup(const std::vector<double>& values, const Group& group, int upperSum) {
    if (group.Turns == 0) return 0.0;
    const Layout& layout = TheLayout();
    const std::int32_t offset = layout.Offset(group);
    const int lane = layout.LaneOf(FilledUpper(group.Mask), upperSum);
    if (offset < 0 || lane < 0 || values.empty()) return std::numeric_limits<double>::quiet_NaN();
    return values[static_cast<std::size_t>(offset + lane)];
}

namespace {

// The values of a group at the given upper sums, each raised by add first.
void LookupLanes(const std::vector<double>& values, const Group& group, const std::vector<int>& upperSums, int add,
                 double* out) {
    const std::size_t lanes = upperSums.size();
    if (group.Turns == 0) {
        std::fill(out, out + lanes, 0.0);
        return;
    }
    const Layout& layout = TheLayout();
    const std::int32_t offset = layout.Offset(group);
    const int filled = FilledUpper(group.Mask);
    for (std::size_t i = 0; i < lanes; ++i) {
        const int lane = layout.LaneOf(filled, upperSums[i] + add);
        out[i] = offset < 0 || lane < 0 ? std::numeric_limits<double>::quiet_NaN()
                                        : values[static_cast<std::size_t>(offset + lane)];
    }
}

}  // namespace

void StopValues(const std::vector<double>& values, const Group& group,
                const std::vector<int>& upperSums, double* stop) {
    const KeepSpace& keeps = Keeps();
    const std::size_t lanes = upperSums.size();
    const Group after{group.Mask, group.Quintok, group.Turns - 1};
    std::vector<double> next(lanes);

    // Closing the roller: a turn less, nothing filled.
    LookupLanes(values, after, upperSums, 0, next.data());
    for (int o = 0; o < KeepSpace::Outcomes; ++o)
        std::copy(next.begin(), next.end(), stop + static_cast<std::size_t>(o) * lanes);

    const auto raise = [&](int o, const double* v, double add) {
        double* s = stop + static_cast<std::size_t>(o) * lanes;
        for (std::size_t i = 0; i < lanes; ++i) s[i] = std::max(s[i], v[i] + add);
    };
    for (int bit = 0; bit < MaskBits; ++bit) {
        if (!(group.Mask & (1 << bit))) continue;
        const Category category = CategoryOfBit(bit);
        const Group filled{group.Mask & ~(1 << bit), group.Quintok, group.Turns - 1};
        if (bit < 6) {
            // An upper category: the score, the bonus it may complete and
            // the next position depend only on how many dice show the face.
            const int face = bit + 1;
            std::array<std::vector<double>, 6> byCount;
            for (int n = 0; n <= 5; ++n) {
                auto& v = byCount[static_cast<std::size_t>(n)];
                v.resize(lanes);
                const int points = face * n;
                LookupLanes(values, filled, upperSums, points, v.data());
                for (std::size_t i = 0; i < lanes; ++i) {
                    const int u = upperSums[i];
                    v[i] += points + (u < UpperCap && u + points >= UpperCap ? UpperBonus : 0);
                }
            }
            for (int o = 0; o < KeepSpace::Outcomes; ++o)
                raise(o, byCount[keeps.Faces[static_cast<std::size_t>(o)][static_cast<std::size_t>(bit)]].data(), 0);
        } else {
            LookupLanes(values, filled, upperSums, 0, next.data());
            const auto& score = keeps.Score[static_cast<std::size_t>(category)];
            for (int o = 0; o < KeepSpace::Outcomes; ++o) raise(o, next.data(), score[static_cast<std::size_t>(o)]);
        }
    }
    if (group.Quintok == QuintokCell::Open) {
        const Group scored{group.Mask, QuintokCell::Scored, group.Turns - 1};
        const Group scratched{group.Mask, QuintokCell::Scratched, group.Turns - 1};
        std::vector<double> five(lanes);
        LookupLanes(values, scored, upperSums, 0, five.data());
        LookupLanes(values, scratched, upperSums, 0, next.data());
        const double fifty = ScoreOf(Category::Quintok, DiceValues{6, 6, 6, 6, 6});
        for (int o = 0; o < KeepSpace::Outcomes; ++o) {
            if (keeps.FiveOfAKind[static_cast<std::size_t>(o)])
                raise(o, five.data(), fifty);
            else
                raise(o, next.data(), 0);
        }
    }
}

}  // namespace quintok::expert::detail

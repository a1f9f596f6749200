#include "game/expert/kernels.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "game/expert/dicespace.h"

// The two kernels are where the tables spend their time; where the compiler
// can, each is built also for wider vector units and picks its build when
// the program starts.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define QUINTOK_WIDE_VECTORS __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define QUINTOK_WIDE_VECTORS
#endif

namespace quintok::expert::detail {

QUINTOK_WIDE_VECTORS
void CollectiveTurn(const double* stop, int lanes, double* out, CollectiveScratch& scratch,
                    std::vector<double>* levels) {
    const KeepSpace& keeps = Keeps();
    const std::size_t n = static_cast<std::size_t>(lanes);
    scratch.A.resize(KeepSpace::Count * n);
    scratch.B.resize(KeepSpace::Count * n);
    double* keep = scratch.A.data();   // the value of each keep
    double* best = scratch.B.data();   // the best keep within each keep
    std::copy(stop, stop + KeepSpace::Outcomes * n, keep);
    constexpr double sixth = 1.0 / 6.0;
    for (int rolls = 1; rolls <= 3; ++rolls) {
        if (rolls == 3 && !levels) {
            // Before the first roll all five dice are rolled: only the empty
            // keep is wanted, the mean over the outcomes by their chances.
            for (std::size_t i = 0; i < n; ++i) out[i] = 0;
            for (int o = 0; o < KeepSpace::Outcomes; ++o) {
                const double chance = keeps.Chance[static_cast<std::size_t>(o)];
                const double* from = keep + static_cast<std::size_t>(o) * n;
                for (std::size_t i = 0; i < n; ++i) out[i] += chance * from[i];
            }
            return;
        }
        // keep[k]: the value of keeping k and rolling the rest, whose dice
        // are taken one at a time: the mean over the next die's face.
        for (int k = KeepSpace::Outcomes; k < KeepSpace::Count; ++k) {
            const auto& child = keeps.Child[static_cast<std::size_t>(k)];
            double* __restrict to = keep + static_cast<std::size_t>(k) * n;
            const double* c0 = keep + static_cast<std::size_t>(child[0]) * n;
            const double* c1 = keep + static_cast<std::size_t>(child[1]) * n;
            const double* c2 = keep + static_cast<std::size_t>(child[2]) * n;
            const double* c3 = keep + static_cast<std::size_t>(child[3]) * n;
            const double* c4 = keep + static_cast<std::size_t>(child[4]) * n;
            const double* c5 = keep + static_cast<std::size_t>(child[5]) * n;
            for (std::size_t i = 0; i < n; ++i)
                to[i] = (c0[i] + c1[i] + c2[i] + c3[i] + c4[i] + c5[i]) * sixth;
        }
        if (levels) levels[rolls - 1].assign(keep, keep + KeepSpace::Count * n);
        if (rolls == 3) break;
        // best[k]: the best keep among the dice of k, smallest keeps first.
        for (int k = KeepSpace::Count - 1; k >= 0; --k) {
            double* __restrict to = best + static_cast<std::size_t>(k) * n;
            const double* from = keep + static_cast<std::size_t>(k) * n;
            // Up to five parents, one for each face the keep holds; a
            // missing one repeats the keep itself.
            std::array<const double*, 5> parent{from, from, from, from, from};
            const auto begin = keeps.ParentsBegin[static_cast<std::size_t>(k)];
            const auto end = keeps.ParentsBegin[static_cast<std::size_t>(k) + 1];
            for (auto p = begin; p < end; ++p)
                parent[static_cast<std::size_t>(p - begin)] =
                    best + static_cast<std::size_t>(keeps.Parents[static_cast<std::size_t>(p)]) * n;
            const double* p0 = parent[0];
            const double* p1 = parent[1];
            const double* p2 = parent[2];
            const double* p3 = parent[3];
            const double* p4 = parent[4];
            for (std::size_t i = 0; i < n; ++i)
                to[i] = std::max(std::max(std::max(from[i], p0[i]), std::max(p1[i], p2[i])),
                                 std::max(p3[i], p4[i]));
        }
        // The best keeps of the five dice are the values of the outcomes
        // with one roll more.
        std::swap(keep, best);
    }
    const double* start = keep + static_cast<std::size_t>(KeepSpace::Empty) * n;
    std::copy(start, start + n, out);
}

namespace {

// The individual turn over lanes taken Width at a time, so that each
// position's best choice is gathered in registers and stored once.
template <int Width>
inline void IndividualLevels(const IndividualSchedule& schedule, const double* stop, std::size_t n,
                             double* positions, double* rolls) {
    constexpr double sixth = 1.0 / 6.0;
    constexpr double none = -std::numeric_limits<double>::infinity();
    std::size_t p = 0, r = 0;
    for (std::size_t level = 0; level < schedule.PositionLevelEnd.size(); ++level) {
        for (; p < static_cast<std::size_t>(schedule.PositionLevelEnd[level]); ++p) {
            const auto& op = schedule.PositionOps[p];
            for (std::size_t b = 0; b < n; b += Width) {
                double best[Width];
                if (op.Stop >= 0) {
                    const double* s = stop + static_cast<std::size_t>(op.Stop) * n + b;
                    for (int i = 0; i < Width; ++i) best[i] = s[i];
                } else {
                    for (int i = 0; i < Width; ++i) best[i] = none;
                }
                for (auto c = op.RollsBegin; c < op.RollsEnd; ++c) {
                    const double* roll =
                        rolls + static_cast<std::size_t>(schedule.Rolls[static_cast<std::size_t>(c)]) * n + b;
                    for (int i = 0; i < Width; ++i) best[i] = std::max(best[i], roll[i]);
                }
                double* to = positions + static_cast<std::size_t>(op.Slot) * n + b;
                for (int i = 0; i < Width; ++i) to[i] = best[i];
            }
        }
        for (; r < static_cast<std::size_t>(schedule.RollLevelEnd[level]); ++r) {
            const auto& op = schedule.RollOps[r];
            const double* c0 = positions + static_cast<std::size_t>(op.From[0]) * n;
            const double* c1 = positions + static_cast<std::size_t>(op.From[1]) * n;
            const double* c2 = positions + static_cast<std::size_t>(op.From[2]) * n;
            const double* c3 = positions + static_cast<std::size_t>(op.From[3]) * n;
            const double* c4 = positions + static_cast<std::size_t>(op.From[4]) * n;
            const double* c5 = positions + static_cast<std::size_t>(op.From[5]) * n;
            double* __restrict to = rolls + static_cast<std::size_t>(op.Slot) * n;
            for (std::size_t i = 0; i < n; ++i)
                to[i] = (c0[i] + c1[i] + c2[i] + c3[i] + c4[i] + c5[i]) * sixth;
        }
    }
}

}  // namespace

QUINTOK_WIDE_VECTORS
void IndividualTurn(const IndividualSchedule& schedule, const double* stop, int lanes, double* out,
                    IndividualScratch& scratch) {
    const std::size_t n = static_cast<std::size_t>(lanes);
    scratch.Positions.resize(static_cast<std::size_t>(schedule.PositionSlots) * n);
    scratch.Rolls.resize(static_cast<std::size_t>(schedule.RollSlots) * n);
    double* positions = scratch.Positions.data();
    double* rolls = scratch.Rolls.data();
    if (n % 8 == 0)
        IndividualLevels<8>(schedule, stop, n, positions, rolls);
    else
        IndividualLevels<1>(schedule, stop, n, positions, rolls);
    const double* root = positions + static_cast<std::size_t>(schedule.RootSlot) * n;
    std::copy(root, root + n, out);
}

}  // namespace quintok::expert::detail

#include "game/expert/kernels.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "game/expert/dicespace.h"
#include "game/expert/lanes.h"

namespace quintok::expert::detail {

namespace {

// The collective turn's links as flat lists: for each keep below five dice
// its six children; and the keeps in the order their best keeps within are
// found, smallest first and, within a size, in runs of keeps with as many
// parents (one keep with one die less for each face it holds): each keep
// followed by its parents.
struct CollectiveLinks {
    struct Run {
        int Parents = 0;
        int Count = 0;
    };
    std::array<std::array<std::int16_t, 6>, KeepSpace::Count> Child{};
    std::vector<std::int16_t> Best;
    std::vector<Run> Runs;
    CollectiveLinks() {
        const KeepSpace& keeps = Keeps();
        std::vector<int> order;
        for (int k = KeepSpace::Count - 1; k >= 0; --k) order.push_back(k);
        const auto parents = [&](int k) {
            return keeps.ParentsBegin[static_cast<std::size_t>(k) + 1] - keeps.ParentsBegin[static_cast<std::size_t>(k)];
        };
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return std::pair(keeps.Size[static_cast<std::size_t>(a)], parents(a)) <
                   std::pair(keeps.Size[static_cast<std::size_t>(b)], parents(b));
        });
        for (std::size_t k = 0; k < KeepSpace::Count; ++k) Child[k] = keeps.Child[k];
        for (int k : order) {
            const int n = parents(k);
            if (n == 0) continue;  // the empty keep is its own best
            if (Runs.empty() || Runs.back().Parents != n) Runs.push_back(Run{n, 0});
            ++Runs.back().Count;
            Best.push_back(static_cast<std::int16_t>(k));
            const auto begin = keeps.ParentsBegin[static_cast<std::size_t>(k)];
            for (auto p = begin; p < begin + n; ++p) Best.push_back(keeps.Parents[static_cast<std::size_t>(p)]);
        }
    }
};

const CollectiveLinks& Links() {
    static const CollectiveLinks links;
    return links;
}

}  // namespace

// One array of a value per keep, which stays in the processor's first-level
// cache: each roll's keep values replace those of the keeps below five
// dice, and the best keeps within each keep then replace them in turn,
// smallest first, ending with the outcomes' values with one roll more.
QUINTOK_WIDE_VECTORS
void CollectiveTurn(const double* stop, std::size_t stride, double* out) {
    const KeepSpace& keeps = Keeps();
    const CollectiveLinks& links = Links();
    alignas(64) Lanes8 value[KeepSpace::Count];
    for (std::size_t o = 0; o < KeepSpace::Outcomes; ++o) std::memcpy(&value[o], stop + o * stride, sizeof(Lanes8));
    const Lanes8 sixth = Lanes8{} + 1.0 / 6.0;
    for (int rolls = 1; rolls <= 2; ++rolls) {
        for (std::size_t k = KeepSpace::Outcomes; k < KeepSpace::Count; ++k) {
            const auto& c = links.Child[k];
            value[k] = (value[c[0]] + value[c[1]] + value[c[2]] + value[c[3]] + value[c[4]] + value[c[5]]) * sixth;
        }
        const std::int16_t* at = links.Best.data();
        for (const auto& run : links.Runs) {
#define QUINTOK_KEEPS(N, BEST)                                   \
    for (int j = 0; j < run.Count; ++j, at += (N) + 1) {         \
        Lanes8& best = value[at[0]];                             \
        BEST;                                                    \
    }
#define QUINTOK_PARENT(i) value[at[(i) + 1]]
            switch (run.Parents) {
                case 1:
                    QUINTOK_KEEPS(1, best = QUINTOK_MAX(best, QUINTOK_PARENT(0)))
                    break;
                case 2:
                    QUINTOK_KEEPS(2, {
                        const Lanes8 a = QUINTOK_MAX(QUINTOK_PARENT(0), QUINTOK_PARENT(1));
                        best = QUINTOK_MAX(best, a);
                    })
                    break;
                case 3:
                    QUINTOK_KEEPS(3, {
                        const Lanes8 a = QUINTOK_MAX(QUINTOK_PARENT(0), QUINTOK_PARENT(1));
                        const Lanes8 b = QUINTOK_MAX(best, QUINTOK_PARENT(2));
                        best = QUINTOK_MAX(a, b);
                    })
                    break;
                case 4:
                    QUINTOK_KEEPS(4, {
                        const Lanes8 a = QUINTOK_MAX(QUINTOK_PARENT(0), QUINTOK_PARENT(1));
                        const Lanes8 b = QUINTOK_MAX(QUINTOK_PARENT(2), QUINTOK_PARENT(3));
                        const Lanes8 ab = QUINTOK_MAX(a, b);
                        best = QUINTOK_MAX(best, ab);
                    })
                    break;
                default:
                    QUINTOK_KEEPS(5, {
                        const Lanes8 a = QUINTOK_MAX(QUINTOK_PARENT(0), QUINTOK_PARENT(1));
                        const Lanes8 b = QUINTOK_MAX(QUINTOK_PARENT(2), QUINTOK_PARENT(3));
                        const Lanes8 c = QUINTOK_MAX(best, QUINTOK_PARENT(4));
                        const Lanes8 ab = QUINTOK_MAX(a, b);
                        best = QUINTOK_MAX(ab, c);
                    })
                    break;
            }
#undef QUINTOK_KEEPS
#undef QUINTOK_PARENT
        }
    }
    // Before the first roll all five dice are rolled: the mean over the
    // outcomes by their chances.
    Lanes8 start{};
    for (std::size_t o = 0; o < KeepSpace::Outcomes; ++o) start += keeps.Chance[o] * value[o];
    std::memcpy(out, &start, sizeof(Lanes8));
}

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

// The level schedule as the table kernel walks it. Within a level its
// positions come in runs alike in whether they can stop and in how many
// rolls they choose from; their slots follow one another, as do those of
// the roll values. Slots are kept as byte offsets.
struct LevelPlan {
    struct Run {
        bool Stops = false;
        std::int32_t Choices = 0;  // 0 to 5
        std::int32_t Count = 0;
    };
    std::vector<Run> Runs;
    std::vector<std::int32_t> RunLevelEnd, RollLevelEnd;  // per level, into Runs and RollOps
    std::vector<std::int32_t> Stops;    // the outcome of each position that can stop, in order
    std::vector<std::int32_t> Choices;  // the roll values each position chooses from, in order
    std::vector<std::int32_t> From;     // six positions for each roll value
    std::int32_t PositionSlots = 0, RollSlots = 0, Root = 0;

    explicit LevelPlan(const IndividualSchedule& schedule) {
        constexpr auto size = static_cast<std::int32_t>(sizeof(Lanes8));
        PositionSlots = schedule.PositionSlots;
        RollSlots = schedule.RollSlots;
        Root = schedule.RootSlot * size;
        std::size_t p = 0, r = 0;
        for (std::size_t level = 0; level < schedule.PositionLevelEnd.size(); ++level) {
            for (std::int32_t slot = 0; p < static_cast<std::size_t>(schedule.PositionLevelEnd[level]); ++p, ++slot) {
                const auto& op = schedule.PositionOps[p];
                if (op.Slot != slot) throw std::logic_error("level schedule out of order");
                const bool stops = op.Stop >= 0;
                const std::int32_t choices = op.RollsEnd - op.RollsBegin;
                if (Runs.size() == static_cast<std::size_t>(RunLevelEnd.empty() ? 0 : RunLevelEnd.back()) ||
                    Runs.back().Stops != stops || Runs.back().Choices != choices)
                    Runs.push_back(Run{stops, choices, 0});
                ++Runs.back().Count;
                if (stops) Stops.push_back(op.Stop);
                for (auto c = op.RollsBegin; c < op.RollsEnd; ++c)
                    Choices.push_back(schedule.Rolls[static_cast<std::size_t>(c)] * size);
            }
            RunLevelEnd.push_back(static_cast<std::int32_t>(Runs.size()));
            for (std::int32_t slot = 0; r < static_cast<std::size_t>(schedule.RollLevelEnd[level]); ++r, ++slot) {
                const auto& op = schedule.RollOps[r];
                if (op.Slot != slot) throw std::logic_error("level schedule out of order");
                for (auto from : op.From) From.push_back(from * size);
            }
            RollLevelEnd.push_back(static_cast<std::int32_t>(r));
        }
    }
};

const LevelPlan& TheLevelPlan() {
    static const LevelPlan plan(LevelSchedule());
    return plan;
}

}  // namespace

// One run of positions choosing among K roll values each.
#define QUINTOK_POSITIONS(K, BEST)                                                              \
    for (std::int32_t j = 0; j < run.Count; ++j, ++to, choice += (K)) {                          \
        Lanes8 best;                                                                             \
        if (run.Stops)                                                                           \
            std::memcpy(&best, stop + static_cast<std::size_t>(*outcome++) * stride, sizeof best); \
        else                                                                                     \
            best = none;                                                                         \
        BEST;                                                                                    \
        *to = best;                                                                              \
    }
#define QUINTOK_BELOW(i) (*reinterpret_cast<const Lanes8*>(below + choice[i]))

QUINTOK_WIDE_VECTORS
void IndividualTurn(const double* stop, std::size_t stride, double* out, IndividualScratch& scratch) {
    const LevelPlan& plan = TheLevelPlan();
    // One lane value more, for the first slot's alignment.
    scratch.Levels.resize(static_cast<std::size_t>(plan.PositionSlots + 2 * plan.RollSlots + 1) * Block);
    const auto address = reinterpret_cast<std::uintptr_t>(scratch.Levels.data());
    Lanes8* positions = reinterpret_cast<Lanes8*>((address + sizeof(Lanes8) - 1) / sizeof(Lanes8) * sizeof(Lanes8));
    Lanes8* rollsOf[2] = {positions + plan.PositionSlots, positions + plan.PositionSlots + plan.RollSlots};
    const Lanes8 sixth = Lanes8{} + 1.0 / 6.0;
    const Lanes8 none = Lanes8{} - std::numeric_limits<double>::infinity();
    const std::int32_t* outcome = plan.Stops.data();
    const std::int32_t* choice = plan.Choices.data();
    const std::int32_t* from = plan.From.data();
    std::size_t k = 0, r = 0;
    for (std::size_t level = 0; level < plan.RunLevelEnd.size(); ++level) {
        const char* below = reinterpret_cast<const char*>(rollsOf[(level + 1) % 2]);
        Lanes8* to = positions;
        for (; k < static_cast<std::size_t>(plan.RunLevelEnd[level]); ++k) {
            const LevelPlan::Run& run = plan.Runs[k];
            switch (run.Choices) {
                case 0:
                    QUINTOK_POSITIONS(0, {})
                    break;
                case 1:
                    QUINTOK_POSITIONS(1, best = QUINTOK_MAX(best, QUINTOK_BELOW(0)))
                    break;
                case 2:
                    QUINTOK_POSITIONS(2, {
                        const Lanes8 x = QUINTOK_MAX(QUINTOK_BELOW(0), QUINTOK_BELOW(1));
                        best = QUINTOK_MAX(best, x);
                    })
                    break;
                case 3:
                    QUINTOK_POSITIONS(3, {
                        const Lanes8 x = QUINTOK_MAX(QUINTOK_BELOW(0), QUINTOK_BELOW(1));
                        const Lanes8 y = QUINTOK_MAX(best, QUINTOK_BELOW(2));
                        best = QUINTOK_MAX(x, y);
                    })
                    break;
                case 4:
                    QUINTOK_POSITIONS(4, {
                        const Lanes8 x = QUINTOK_MAX(QUINTOK_BELOW(0), QUINTOK_BELOW(1));
                        const Lanes8 y = QUINTOK_MAX(QUINTOK_BELOW(2), QUINTOK_BELOW(3));
                        const Lanes8 xy = QUINTOK_MAX(x, y);
                        best = QUINTOK_MAX(best, xy);
                    })
                    break;
                default:
                    QUINTOK_POSITIONS(5, {
                        const Lanes8 x = QUINTOK_MAX(QUINTOK_BELOW(0), QUINTOK_BELOW(1));
                        const Lanes8 y = QUINTOK_MAX(QUINTOK_BELOW(2), QUINTOK_BELOW(3));
                        const Lanes8 z = QUINTOK_MAX(best, QUINTOK_BELOW(4));
                        const Lanes8 xy = QUINTOK_MAX(x, y);
                        best = QUINTOK_MAX(xy, z);
                    })
                    break;
            }
        }
        const char* at = reinterpret_cast<const char*>(positions);
        Lanes8* rolls = rollsOf[level % 2];
        for (; r < static_cast<std::size_t>(plan.RollLevelEnd[level]); ++r, ++rolls, from += 6) {
#define QUINTOK_FACE(i) (*reinterpret_cast<const Lanes8*>(at + from[i]))
            *rolls = (QUINTOK_FACE(0) + QUINTOK_FACE(1) + QUINTOK_FACE(2) + QUINTOK_FACE(3) + QUINTOK_FACE(4) +
                      QUINTOK_FACE(5)) *
                     sixth;
#undef QUINTOK_FACE
        }
    }
    std::memcpy(out, reinterpret_cast<const char*>(positions) + plan.Root, sizeof(Lanes8));
}

#undef QUINTOK_POSITIONS
#undef QUINTOK_BELOW

namespace {

// The advice schedule's level plan for one lane, its offsets as slot
// numbers (an eighth of a lane value's bytes is one double's) of 16 bits,
// so that a slot is read in one instruction and the plan takes less cache.
struct LanePlan {
    LevelPlan Plan;
    std::vector<std::uint16_t> Choices, From;
    LanePlan() : Plan(LevelLocal(AdviceSchedule())) {
        constexpr auto size = static_cast<std::int32_t>(sizeof(Lanes8));
        const auto slot = [](std::int32_t offset) {
            if (offset % size != 0 || offset / size > 0xFFFF) throw std::logic_error("a slot out of 16 bits");
            return static_cast<std::uint16_t>(offset / size);
        };
        for (auto offset : Plan.Choices) Choices.push_back(slot(offset));
        for (auto offset : Plan.From) From.push_back(slot(offset));
        Plan.Choices = {};
        Plan.From = {};
    }
};

const LanePlan& TheLanePlan() {
    static const LanePlan plan;
    return plan;
}

}  // namespace

// The same walk for one lane, keeping every level's positions and roll
// values.
#define QUINTOK_POSITIONS(K, BEST)                                        \
    for (std::int32_t j = 0; j < run.Count; ++j, ++to, choice += (K)) {    \
        double best = run.Stops ? stop[*outcome++] : none;                 \
        BEST;                                                              \
        *to = best;                                                        \
    }
#define QUINTOK_BELOW(i) below[choice[i]]

double IndividualTurn(const double* stop, double* rolls, double* positions) {
    const LanePlan& lane = TheLanePlan();
    const LevelPlan& plan = lane.Plan;
    constexpr double sixth = 1.0 / 6.0;
    constexpr double none = -std::numeric_limits<double>::infinity();
    const std::int32_t* outcome = plan.Stops.data();
    const std::uint16_t* choice = lane.Choices.data();
    const std::uint16_t* from = lane.From.data();
    std::size_t k = 0, r = 0, belowBegin = 0;
    double* to = positions;
    const double* at = positions;  // the current level's positions
    for (std::size_t level = 0; level < plan.RunLevelEnd.size(); ++level) {
        const double* below = rolls + belowBegin;
        at = to;
        for (; k < static_cast<std::size_t>(plan.RunLevelEnd[level]); ++k) {
            const LevelPlan::Run& run = plan.Runs[k];
            switch (run.Choices) {
                case 0:
                    QUINTOK_POSITIONS(0, {})
                    break;
                case 1:
                    QUINTOK_POSITIONS(1, best = std::max(best, QUINTOK_BELOW(0)))
                    break;
                case 2:
                    QUINTOK_POSITIONS(2, best = std::max(best, std::max(QUINTOK_BELOW(0), QUINTOK_BELOW(1))))
                    break;
                case 3:
                    QUINTOK_POSITIONS(3, best = std::max(std::max(best, QUINTOK_BELOW(2)),
                                                         std::max(QUINTOK_BELOW(0), QUINTOK_BELOW(1))))
                    break;
                case 4:
                    QUINTOK_POSITIONS(4, best = std::max(best, std::max(std::max(QUINTOK_BELOW(0), QUINTOK_BELOW(1)),
                                                                        std::max(QUINTOK_BELOW(2), QUINTOK_BELOW(3)))))
                    break;
                default:
                    QUINTOK_POSITIONS(5, best = std::max(std::max(best, QUINTOK_BELOW(4)),
                                                         std::max(std::max(QUINTOK_BELOW(0), QUINTOK_BELOW(1)),
                                                                  std::max(QUINTOK_BELOW(2), QUINTOK_BELOW(3)))))
                    break;
            }
        }
        belowBegin = r;
        for (; r < static_cast<std::size_t>(plan.RollLevelEnd[level]); ++r, from += 6)
            rolls[r] = (at[from[0]] + at[from[1]] + at[from[2]] + at[from[3]] + at[from[4]] + at[from[5]]) * sixth;
    }
    return at[plan.Root / static_cast<std::int32_t>(sizeof(Lanes8))];
}

#undef QUINTOK_POSITIONS
#undef QUINTOK_BELOW

}  // namespace quintok::expert::detail

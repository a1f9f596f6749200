#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>

#include "game/expert/dicespace.h"
#include "game/expert/expert.h"
#include "game/expert/kernels.h"
#include "game/expert/lanes.h"
#include "game/expert/layout.h"

namespace quintok::expert {

using namespace detail;

namespace {

// The fixed point of a position with QUINTOK holding points is solved until
// one more turn changes its value by no more than this.
constexpr double FixedPointTolerance = 1e-10;
// Secant steps after which a fixed point is taken as it stands.
constexpr int MaxSecantSteps = 100;

// How many lanes one worker computes at once in collective mode: all of a
// group's.
constexpr int CollectiveChunk = UpperCap + 1;

bool Reaches(const CardPosition& root, const Group& group) {
    const int rootMask = MaskOf(root.Open);
    if ((group.Mask & ~rootMask) != 0 || group.Turns > root.TurnsLeft) return false;
    return root.Quintok == QuintokCell::Open || group.Quintok == root.Quintok;
}

struct Worker {
    IndividualScratch individual;
    std::vector<double> stop, out;
};

// Up to eight lanes of one group, in order of their upper sums: the share
// of a level's work one worker takes at a time in individual mode.
struct LaneRun {
    Group At;
    std::int32_t First = 0, Count = 0;
};

// One of the eight lanes of an individual worker's block: the position it
// holds now, and where its fixed point stands.
struct Slot {
    bool Live = false;
    bool Fixed = false;  // QUINTOK holding points: solved as a fixed point
    int Phase = 0;       // 0: evaluating x0; 1: evaluating x1; then secant steps
    int Steps = 0;
    double* Out = nullptr;
    double X0 = 0, X1 = 0, G0 = 0;
    std::array<double, 6> Five{};
};

}  // namespace

class Solver {
public:
    Solver(RollMode mode, const SolveOptions& options) : mode_(mode), options_(options) {}

    Table Run() {
        const Layout& layout = TheLayout();
        table_.mode_ = mode_;
        table_.values_.assign(layout.ValueCount(), std::numeric_limits<double>::quiet_NaN());
        // Every group of one number of turns depends only on groups of one
        // turn less (and on itself), so a level's groups are shared out
        // among the workers.
        std::size_t totalLanes = 0;
        // A level's positions with QUINTOK holding points come after the
        // others, whose values make their first guesses.
        for (int turns = 1; turns <= MaxTurns; ++turns) {
            for (int mask = 0; mask < Masks; ++mask)
                for (int q = 0; q < 3; ++q) {
                    const Group group{mask, static_cast<QuintokCell>(q), turns};
                    if (layout.Offset(group) < 0) continue;
                    if (options_.Root && !Reaches(*options_.Root, group)) continue;
                    levels_[static_cast<std::size_t>(2 * turns + (group.Quintok == QuintokCell::Scored ? 1 : 0))]
                        .push_back(group);
                    totalLanes += static_cast<std::size_t>(layout.Lanes(group));
                }
        }
        // The groups with the most lanes first, so that a level ends on
        // small groups and no worker waits long for the last one.
        for (auto& level : levels_)
            std::stable_sort(level.begin(), level.end(),
                             [&](const Group& a, const Group& b) { return layout.Lanes(a) > layout.Lanes(b); });
        const int threads = options_.Threads > 0
                                ? options_.Threads
                                : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
        for (std::size_t stage = 2; stage < levels_.size(); ++stage) {
            if (Cancelled()) return std::move(table_);
            next_.store(0);
            // Individual mode shares a level out in runs of up to eight
            // lanes of one group; a worker's block takes the next lane as
            // soon as one of its lanes is done, whatever its group.
            runs_.clear();
            if (mode_ == RollMode::Individual)
                for (const Group& group : levels_[stage])
                    for (std::int32_t first = 0, lanes = layout.Lanes(group); first < lanes; first += Block)
                        runs_.push_back(LaneRun{group, first, std::min(Block, lanes - first)});
            running_ = threads;
            std::vector<std::thread> workers;
            for (int w = 0; w < threads; ++w)
                workers.emplace_back([this, stage] {
                    if (mode_ == RollMode::Individual)
                        WorkLanes(runs_);
                    else
                        Work(levels_[stage]);
                    std::lock_guard lock(mutex_);
                    --running_;
                    done_.notify_all();
                });
            {
                std::unique_lock lock(mutex_);
                while (running_ > 0) {
                    done_.wait_for(lock, std::chrono::milliseconds(100));
                    if (options_.OnProgress && totalLanes > 0) {
                        lock.unlock();
                        options_.OnProgress(static_cast<double>(lanesDone_.load()) / static_cast<double>(totalLanes));
                        lock.lock();
                    }
                }
            }
            for (auto& worker : workers) worker.join();
        }
        if (Cancelled()) return std::move(table_);
        if (options_.OnProgress) options_.OnProgress(1.0);
        return std::move(table_);
    }

private:
    bool Cancelled() const {
        return options_.Cancel != nullptr && options_.Cancel->load(std::memory_order_relaxed);
    }

    void Work(const std::vector<Group>& level) {
        Worker worker;
        for (;;) {
            if (Cancelled()) return;
            const std::size_t g = next_.fetch_add(1);
            if (g >= level.size()) return;
            SolveGroup(level[g], worker);
        }
    }

    // Individual mode: one block of eight lanes whose lanes may belong to
    // different groups, since a turn's lanes differ only in their stop
    // values. A lane leaves the block as soon as its value is known (after
    // one turn, or when its fixed point settles), and the next lane of the
    // level takes its place, so no turn is spent on a settled lane or on
    // the copies a group's short last block would need.
    void WorkLanes(const std::vector<LaneRun>& runs) {
        const Layout& layout = TheLayout();
        const KeepSpace& keeps = Keeps();
        std::array<std::size_t, 6> fives{};
        for (std::size_t o = 0, f = 0; o < KeepSpace::Outcomes; ++o)
            if (keeps.FiveOfAKind[o]) fives[f++] = o;
        Worker worker;
        worker.stop.assign(KeepSpace::Outcomes * Block, 0.0);
        double* stop = worker.stop.data();
        std::vector<double> pending(KeepSpace::Outcomes * Block);
        std::vector<int> upper(Block);
        LaneRun run;
        std::int32_t taken = 0;  // lanes of run already in the block
        bool exhausted = false;
        std::array<Slot, Block> slots{};
        double t[Block];
        for (;;) {
            if (Cancelled()) return;
            bool live = false;
            for (std::size_t i = 0; i < Block; ++i) {
                Slot& slot = slots[i];
                if (!slot.Live && !exhausted) {
                    if (taken == run.Count) {
                        const std::size_t r = next_.fetch_add(1);
                        if (r >= runs.size()) {
                            exhausted = true;
                        } else {
                            run = runs[r];
                            taken = 0;
                            const auto& sums = layout.Sums(FilledUpper(run.At.Mask));
                            for (std::int32_t j = 0; j < Block; ++j)
                                upper[static_cast<std::size_t>(j)] =
                                    sums[static_cast<std::size_t>(run.First + std::min(j, run.Count - 1))];
                            StopValues(table_.values_, run.At, upper, pending.data());
                            lanesDone_.fetch_add(static_cast<std::size_t>(run.Count));
                        }
                    }
                    if (!exhausted) {
                        // Lane j of the run into slot i.
                        const auto j = static_cast<std::size_t>(taken++);
                        for (std::size_t o = 0; o < KeepSpace::Outcomes; ++o)
                            stop[o * Block + i] = pending[o * Block + j];
                        slot = Slot{};
                        slot.Live = true;
                        slot.Out = table_.values_.data() + layout.Offset(run.At) + run.First + j;
                        slot.Fixed = run.At.Quintok == QuintokCell::Scored;
                        if (slot.Fixed) {
                            for (std::size_t f = 0; f < fives.size(); ++f) slot.Five[f] = stop[fives[f] * Block + i];
                            slot.X0 = FirstGuess(run.At, upper[j]);
                        }
                    }
                }
                live = live || slot.Live;
                if (!slot.Live) continue;
                // What an extra five of a kind is worth at the guess.
                if (slot.Fixed) {
                    const double x = slot.Phase == 0 ? slot.X0 : slot.X1;
                    for (std::size_t f = 0; f < fives.size(); ++f)
                        stop[fives[f] * Block + i] = std::max(slot.Five[f], ExtraQuintok + x);
                }
            }
            if (!live) return;
            IndividualTurn(stop, Block, t, worker.individual);
            for (std::size_t i = 0; i < Block; ++i) Leave(slots[i], t[i]);
        }
    }

    // The first guess at the fixed point of a lane with QUINTOK holding
    // points: the position with QUINTOK scratched, plus what holding points
    // in it was worth with one turn less. Where there is no such position,
    // playing on from one turn less, which is never worth more.
    double FirstGuess(const Group& group, int upper) const {
        const Group fewer{group.Mask, group.Quintok, group.Turns - 1};
        const Group scratched{group.Mask, QuintokCell::Scratched, group.Turns};
        const Group fewerScratched{group.Mask, QuintokCell::Scratched, group.Turns - 1};
        const double below = Lookup(table_.values_, fewer, upper);
        const double guess =
            Lookup(table_.values_, scratched, upper) + below - Lookup(table_.values_, fewerScratched, upper);
        return std::isnan(guess) ? below : guess;
    }

    // A lane's turn has been computed at its guess: its value when that is
    // all it needs or its fixed point has settled (the slot is then free),
    // else the next secant step, as FixedPoint takes it.
    void Leave(Slot& slot, double t) const {
        if (!slot.Live) return;
        if (!slot.Fixed) {
            *slot.Out = t;
            slot.Live = false;
            return;
        }
        if (slot.Phase == 0) {
            slot.G0 = t - slot.X0;
            slot.X1 = t;
            slot.Phase = 1;
            return;
        }
        const double g1 = t - slot.X1;
        if (std::abs(g1) <= FixedPointTolerance || slot.Steps == MaxSecantSteps) {
            *slot.Out = slot.X1 + g1;
            slot.Live = false;
            return;
        }
        const double slope = g1 - slot.G0;
        const double next = slope < 0 ? slot.X1 - g1 * (slot.X1 - slot.X0) / slope : slot.X1 + g1;
        slot.X0 = slot.X1;
        slot.G0 = g1;
        slot.X1 = next;
        ++slot.Steps;
    }

    // One block of eight lanes' turns, in collective mode.
    static void Turn(const double* stop, std::size_t stride, double* out) { CollectiveTurn(stop, stride, out); }

    void SolveGroup(const Group& group, Worker& worker) {
        const Layout& layout = TheLayout();
        const auto& sums = layout.Sums(FilledUpper(group.Mask));
        const int chunk = CollectiveChunk;
        double* values = table_.values_.data() + layout.Offset(group);
        for (std::size_t first = 0; first < sums.size(); first += static_cast<std::size_t>(chunk)) {
            if (Cancelled()) return;
            const std::size_t last = std::min(sums.size(), first + static_cast<std::size_t>(chunk));
            std::vector<int> upper(sums.begin() + static_cast<std::ptrdiff_t>(first),
                                   sums.begin() + static_cast<std::ptrdiff_t>(last));
            // The kernels take their lanes eight at a time: a short chunk is
            // filled up with copies of its last lane.
            while (upper.size() % Block != 0) upper.push_back(upper.back());
            worker.out.resize(upper.size());
            SolveLanes(group, upper, worker.out.data(), worker);
            std::copy_n(worker.out.begin(), last - first, values + first);
        }
        lanesDone_.fetch_add(sums.size());
    }

    void SolveLanes(const Group& group, const std::vector<int>& upper, double* out, Worker& worker) {
        const std::size_t n = upper.size();
        worker.stop.resize(KeepSpace::Outcomes * n);
        StopValues(table_.values_, group, upper, worker.stop.data());
        for (std::size_t first = 0; first < n; first += Block) {
            if (group.Quintok == QuintokCell::Scored)
                FixedPoint(group, upper.data() + first, worker.stop.data() + first, n, out + first);
            else
                Turn(worker.stop.data() + first, n, out + first);
        }
    }

    // With QUINTOK holding points, a five of a kind may add 100 and leave the
    // position as it was: its value v solves v = T(v), where T(x) is the
    // turn's value when that bonus is worth 100 + x. T is convex, piecewise
    // linear and rises by less than x does, so the secant steps from two
    // points below v climb to it from below and reach it exactly once both
    // points lie on its last linear piece. The 16-bit limit of the cell is
    // left out: some three hundred bonuses in one game are beyond any play
    // the values could change. One block of lanes, stop[o * stride + i].
    void FixedPoint(const Group& group, const int* upper, double* stop, std::size_t stride, double* out) {
        const KeepSpace& keeps = Keeps();
        std::array<std::size_t, 6> fives{};
        for (std::size_t o = 0, f = 0; o < KeepSpace::Outcomes; ++o)
            if (keeps.FiveOfAKind[o]) fives[f++] = o;
        double five[6][Block];
        for (std::size_t f = 0; f < fives.size(); ++f)
            for (std::size_t i = 0; i < Block; ++i) five[f][i] = stop[fives[f] * stride + i];
        const auto evaluate = [&](const double* x, double* t) {
            for (std::size_t f = 0; f < fives.size(); ++f)
                for (std::size_t i = 0; i < Block; ++i)
                    stop[fives[f] * stride + i] = std::max(five[f][i], ExtraQuintok + x[i]);
            Turn(stop, stride, t);
        };
        double x0[Block], x1[Block], g0[Block], g1[Block];
        for (std::size_t i = 0; i < Block; ++i) x0[i] = FirstGuess(group, upper[i]);
        evaluate(x0, g0);
        std::copy_n(g0, Block, x1);
        for (std::size_t i = 0; i < Block; ++i) g0[i] -= x0[i];
        evaluate(x1, g1);
        for (std::size_t i = 0; i < Block; ++i) g1[i] -= x1[i];
        for (int step = 0; step < MaxSecantSteps; ++step) {
            bool settled = true;
            for (std::size_t i = 0; i < Block; ++i) {
                if (std::abs(g1[i]) <= FixedPointTolerance) continue;
                settled = false;
                const double slope = g1[i] - g0[i];
                const double next = slope < 0 ? x1[i] - g1[i] * (x1[i] - x0[i]) / slope : x1[i] + g1[i];
                x0[i] = x1[i];
                g0[i] = g1[i];
                x1[i] = next;
            }
            if (settled) break;
            evaluate(x1, g1);
            for (std::size_t i = 0; i < Block; ++i) g1[i] -= x1[i];
        }
        for (std::size_t i = 0; i < Block; ++i) out[i] = x1[i] + g1[i];
    }

    RollMode mode_;
    SolveOptions options_;
    Table table_;
    std::array<std::vector<Group>, 2 * (MaxTurns + 1)> levels_;
    std::vector<LaneRun> runs_;  // the level's in individual mode
    std::atomic<std::size_t> next_{0};
    std::atomic<std::size_t> lanesDone_{0};
    std::mutex mutex_;
    std::condition_variable done_;
    int running_ = 0;
};

Table Solve(RollMode mode, const SolveOptions& options) { return Solver(mode, options).Run(); }

std::size_t Table::ValueCount() { return TheLayout().ValueCount(); }

std::optional<Table> Table::FromValues(RollMode mode, std::vector<double> values) {
    if (values.size() != ValueCount()) return std::nullopt;
    Table table;
    table.mode_ = mode;
    table.values_ = std::move(values);
    return table;
}

double Table::Value(const CardPosition& position) const {
    if (CheckPosition(position)) return std::numeric_limits<double>::quiet_NaN();
    return Lookup(values_, GroupOf(position), std::min(position.UpperSum, UpperCap));
}

}  // namespace quintok::expert

/*
 * Turns a player's card into a solver position, checks card and turn positions, and builds a
 * TurnPlan that answers advice for every dice state of one turn. The plan's constructor works out
 * what stopping on each of the 252 outcomes is worth from the table, raises five-of-a-kind
 * outcomes by an extra QUINTOK when that cell is scored, and then solves the turn's roll values
 * for the table's roll mode. Advise lists the scoring and closing choices through AddStops, then
 * the holds (collective) or single-die rolls (individual), and sorts them by value. In individual
 * mode, roll values outside the advice schedule are worked out on first request and kept, under
 * the plan's mutex.
 */
#include <algorithm>
#include <limits>
#include <memory>
#include <mutex>

#include "game/expert/dicespace.h"
#include "game/expert/expert.h"
#include "game/expert/kernels.h"
#include "game/expert/layout.h"

namespace quintok::expert {

using namespace detail;

// The position before any turn: AllCategories open, QUINTOK open, TurnsPerGame turns left and an
// upper sum of 0.
CardPosition StartPosition() {
    return CardPosition{AllCategories, QuintokCell::Open, TurnsPerGame, 0};
}

CardPosition PositionOf(const PlayerCard& card) {
    CardPosition position;
    int upper = 0;
    for (int c = 0; c < CategoryCount; ++c) {
        const auto category = static_cast<Category>(c);
        const std::string& cell = CellOf(card, category);
        if (category == Category::Quintok) {
            // QUINTOK is kept apart from the open mask: an empty cell is open, a zero is
            // scratched, anything else is scored.
            position.Quintok = cell.empty()            ? QuintokCell::Open
                               : CellValue(cell) == 0 ? QuintokCell::Scratched
                                                      : QuintokCell::Scored;
        } else if (cell.empty()) {
            // Bit c is the category's own index, not its group mask bit; MaskOf converts between
            // the two, and QUINTOK never sets a bit here.
            position.Open = static_cast<std::uint16_t>(position.Open | (1u << c));
        }
        if (c <= static_cast<int>(Category::Sixes)) upper += CellValue(cell);
    }
    position.TurnsLeft = card.TurnsLeft;
    // Capped at 63 because only reaching the cap matters for the bonus; cells of 3, 8, 15, 16, 25
    // and 30 add up to 97 and are stored as 63.
    position.UpperSum = std::min(upper, UpperCap);
    return position;
}

std::optional<PositionProblem> CheckPosition(const CardPosition& position) {
    // Rejects a turn count above what the card's open categories allow, a negative upper sum, and
    // one the filled upper cells cannot add up to: with no upper cell filled, any sum but 0 has no
    // lane. Sums above 63 are looked up as 63.
    const int mask = MaskOf(position.Open);
    if (position.TurnsLeft < 0 || position.TurnsLeft > OpenCount(mask, position.Quintok))
        return PositionProblem::TurnsOutOfRange;
    if (position.UpperSum < 0) return PositionProblem::UpperSumOutOfRange;
    if (TheLayout().LaneOf(FilledUpper(mask), position.UpperSum) < 0) return PositionProblem::UpperSumUnreachable;
    return std::nullopt;
}

// A die of 0 is unrolled. Individual mode checks each die's own rolls left (0..3) and that a die
// shows 0 exactly when all three are left; collective mode ignores those and checks that all five
// dice or none are rolled, none exactly when RollsLeft is 3.
std::optional<TurnProblem> CheckTurn(RollMode mode, const TurnPosition& position) {
    int unrolled = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        const int die = position.Dice[i];
        const int left = position.DieRollsLeft[i];
        if (die < 0 || die > 6) return TurnProblem::DieOutOfRange;
        if (die == 0) ++unrolled;
        if (mode == RollMode::Individual) {
            if (left < 0 || left > 3) return TurnProblem::DieOutOfRange;
            if ((die == 0) != (left == 3)) return TurnProblem::RolledDieWithoutRoll;
        }
    }
    if (mode == RollMode::Collective) {
        if (position.RollsLeft < 0 || position.RollsLeft > 3) return TurnProblem::DieOutOfRange;
        if (unrolled != 0 && unrolled != 5) return TurnProblem::PartlyRolled;
        if ((unrolled == 5) != (position.RollsLeft == 3)) return TurnProblem::RolledDieWithoutRoll;
    }
    return std::nullopt;
}

namespace {

// Individual mode: the values of a turn's advice schedule, computed with
// the plan, and the roll values outside it (advice at a position with a
// die never rolled can ask for them), each worked out the first time it is
// asked.
class IndividualRolls {
public:
    // The turn's value before its first roll.
    double Solve(const double* stop) {
        // The arrays are sized by the schedule, and IndividualTurn fills both the roll and the
        // position values they hold.
        const IndividualSchedule& schedule = AdviceSchedule();
        off_ = &TheOffSchedule();
        rolls_.reset(new double[static_cast<std::size_t>(schedule.RollSlots)]);
        positions_.reset(new double[schedule.PositionOps.size()]);
        return IndividualTurn(stop, rolls_.get(), positions_.get());
    }

    // The mean over the six faces of the die rolled, with the other four
    // dice rest: roll value rest * 3 + the die's rolls left after.
    double Roll(int roll) {
        // A slot of 0 or more is a roll value of the schedule; a negative slot names off-schedule
        // roll -1 - slot, so slot -3 is roll 2.
        const std::int32_t slot = off_->Slot[static_cast<std::size_t>(roll)];
        if (slot >= 0) return rolls_[static_cast<std::size_t>(slot)];
        const auto n = static_cast<std::size_t>(-1 - slot);
        // The off-schedule arrays are allocated only the first time such a roll is asked for.
        if (known_.empty()) {
            known_.assign(off_->From.size(), false);
            offValues_.reset(new double[off_->From.size()]);
        }
        if (known_[n]) return offValues_[n];
        // The same sum, in the same order, as the schedule's roll values.
        const auto& from = off_->From[n];
        double value[6];
        for (std::size_t face = 0; face < 6; ++face) value[face] = Position(from[face]);
        offValues_[n] = (value[0] + value[1] + value[2] + value[3] + value[4] + value[5]) * (1.0 / 6.0);
        known_[n] = true;
        return offValues_[n];
    }

private:
    // A position by rank: one with a die never rolled is worth rolling it.
    double Position(std::int32_t rank) {
        // The same sign rule as the slots: a negative entry is the roll -1 - at, which may recurse
        // back into Roll.
        const std::int32_t at = off_->Position[static_cast<std::size_t>(rank)];
        return at < 0 ? Roll(-1 - at) : positions_[static_cast<std::size_t>(at)];
    }

    const OffSchedule* off_ = nullptr;
    // The advice schedule's values, and those outside it worked out so far.
    std::unique_ptr<double[]> rolls_, positions_, offValues_;
    std::vector<bool> known_;
};

}  // namespace

struct TurnPlan::Data {
    // Held by pointer: the table must outlive the plan.
    const Table* table = nullptr;
    CardPosition card;
    double value = 0;
    // One value per dice outcome, for the card's single upper sum.
    std::vector<double> stop;
    // Collective: the keeps' values with 1, 2 and 3 rolls left.
    std::array<std::vector<double>, 3> keeps;
    // Individual: the roll values, some worked out while advice is asked;
    // the lock keeps concurrent advice from the same plan safe.
    mutable std::mutex individualLock;
    mutable IndividualRolls individual;
};

TurnPlan::TurnPlan(const Table& table, const CardPosition& card) : data_(std::make_unique<Data>()) {
    Data& d = *data_;
    d.table = &table;
    d.card = card;
    // Capped so the sum matches the layout's lanes; without the cap a card over 63 would have no
    // lane.
    d.card.UpperSum = std::min(card.UpperSum, UpperCap);
    const Group group = GroupOf(d.card);
    d.stop.resize(KeepSpace::Outcomes);
    // With no turns left, the value stays 0 and the stop values stay zero.
    if (group.Turns <= 0) return;
    // One lane only, so stop[o * lanes + i] reduces to stop[o].
    StopValues(table.Values(), group, {d.card.UpperSum}, d.stop.data());
    if (group.Quintok == QuintokCell::Scored) {
        // An extra five of a kind leaves the position as it was.
        const double again = ExtraQuintok + table.Value(d.card);
        // Kept as the larger of the two, since the outcome may score more in an open category.
        for (int o = 0; o < KeepSpace::Outcomes; ++o)
            if (Keeps().FiveOfAKind[static_cast<std::size_t>(o)])
                d.stop[static_cast<std::size_t>(o)] = std::max(d.stop[static_cast<std::size_t>(o)], again);
    }
    if (table.Mode() == RollMode::Collective) {
        CollectiveScratch scratch;
        // One lane again; this fills the turn's value and the keep values for 1, 2 and 3 rolls
        // left.
        CollectiveTurn(d.stop.data(), 1, &d.value, scratch, d.keeps.data());
    } else {
        d.value = d.individual.Solve(d.stop.data());
    }
}

TurnPlan::~TurnPlan() = default;
// Moving hands over the heap Data, so the mutex never moves; a moved-from plan holds no Data and
// must not be asked for advice.
TurnPlan::TurnPlan(TurnPlan&&) noexcept = default;
TurnPlan& TurnPlan::operator=(TurnPlan&&) noexcept = default;

double TurnPlan::Value() const { return data_->value; }

namespace {

// The score choices of dice as they lie, and closing.
void AddStops(const Table& table, const CardPosition& card, const DiceValues& dice, bool rolled,
              std::vector<Choice>& choices) {
    const Group group = GroupOf(card);
    // The card after a normal stop: the same cells with one turn fewer.
    const CardPosition after{card.Open, card.Quintok, card.TurnsLeft - 1, card.UpperSum};
    Choice close;
    close.What = Action::Close;
    close.Value = table.Value(after);
    // Before any die is rolled, closing is the only stop offered.
    if (!rolled) {
        choices.push_back(close);
        return;
    }
    DiceValues sorted = dice;
    SortDice(sorted);
    for (int c = 0; c < CategoryCount; ++c) {
        const auto category = static_cast<Category>(c);
        Choice choice;
        choice.What = Action::Score;
        choice.Scored = category;
        choice.Points = ScoreOf(category, sorted);
        CardPosition next = after;
        if (category == Category::Quintok) {
            if (card.Quintok == QuintokCell::Scratched) continue;
            // A scored QUINTOK takes only five of a kind, as a Bonus valued on the unchanged card
            // since no turn is spent.
            if (card.Quintok == QuintokCell::Scored) {
                if (!IsFiveOfAKind(sorted)) continue;
                choice.What = Action::Bonus;
                choice.Points = ExtraQuintok;
                choice.Value = ExtraQuintok + table.Value(card);
                choices.push_back(choice);
                continue;
            }
            // Scoring QUINTOK for zero points scratches it for the rest of the game.
            next.Quintok = choice.Points > 0 ? QuintokCell::Scored : QuintokCell::Scratched;
            choice.Value = choice.Points + table.Value(next);
            choices.push_back(choice);
            continue;
        }
        // The open test uses the category's mask bit, not its index c.
        if (!(group.Mask & (1 << MaskBitOf(category)))) continue;
        next.Open = static_cast<std::uint16_t>(next.Open & ~(1u << c));
        int bonus = 0;
        if (c <= static_cast<int>(Category::Sixes)) {
            // The bonus is paid only on crossing the cap: at a sum of 55, Fours worth 12 reach 67,
            // so 35 is added and the next sum is 63; at 63 already, no bonus is paid again.
            bonus = card.UpperSum < UpperCap && card.UpperSum + choice.Points >= UpperCap ? UpperBonus : 0;
            next.UpperSum = std::min(UpperCap, card.UpperSum + choice.Points);
        }
        choice.Value = choice.Points + bonus + table.Value(next);
        choices.push_back(choice);
    }
    choices.push_back(close);
}

}  // namespace

Advice TurnPlan::Advise(const TurnPosition& position) const {
    const Data& d = *data_;
    Advice advice;
    auto& choices = advice.Choices;
    bool rolled = false;
    for (auto die : position.Dice) rolled = rolled || die != 0;
    // With no turns left, the advice has no choices.
    if (d.card.TurnsLeft <= 0) return advice;
    // Listed first, so that where a roll is worth no more the turn ends.
    AddStops(*d.table, d.card, position.Dice, rolled, choices);

    if (d.table->Mode() == RollMode::Collective) {
        const KeepSpace& keeps = Keeps();
        if (!rolled) {
            Choice roll;
            roll.What = Action::Hold;
            // keeps[2] holds the values with 3 rolls left; keeping nothing is rolling all five
            // dice.
            roll.Value = d.keeps[2][KeepSpace::Empty];
            choices.push_back(roll);
        } else if (position.RollsLeft >= 1) {
            // Every distinct set of values that can be kept.
            std::array<std::uint8_t, 6> faces{};
            // Relies on every die showing 1..6, which a collective position that passed CheckTurn
            // with any die rolled ensures.
            for (auto die : position.Dice) ++faces[static_cast<std::size_t>(die - 1)];
            // The index is rolls left minus 1; min holds it at 2, the top entry.
            const std::vector<double>& level = d.keeps[static_cast<std::size_t>(std::min(position.RollsLeft, 2) - 1)];
            std::array<std::uint8_t, 6> kept{};
            // Counts through every kept-count vector from nothing kept, carrying like an odometer:
            // dice 2, 2, 5, 5, 5 give 3 × 4 = 12 holds, keeping all five included.
            for (;;) {
                Choice hold;
                hold.What = Action::Hold;
                for (int f = 0; f < 6; ++f)
                    for (int n = 0; n < kept[static_cast<std::size_t>(f)]; ++n) hold.Held.push_back(f + 1);
                hold.Value = level[static_cast<std::size_t>(keeps.IndexOf(kept))];
                choices.push_back(hold);
                std::size_t f = 0;
                while (f < 6 && kept[f] == faces[f]) kept[f++] = 0;
                if (f == 6) break;
                ++kept[f];
            }
        }
    } else {
        // Advice in this mode can add memoized roll values, so concurrent callers are serialized.
        const std::lock_guard lock(d.individualLock);
        DieSet states{};
        for (std::size_t i = 0; i < 5; ++i)
            states[i] = static_cast<std::uint8_t>(StateOf(position.Dice[i], position.DieRollsLeft[i]));
        for (std::size_t i = 0; i < 5; ++i) {
            // A die with no rolls left cannot be chosen to roll.
            if (position.DieRollsLeft[i] < 1) continue;
            RestSet rest{};
            std::size_t j = 0;
            for (std::size_t k = 0; k < 5; ++k)
                if (k != i) rest[j++] = states[k];
            // Sorted so that the rank of the other four dice does not depend on which die is
            // rolled or on their order.
            std::sort(rest.begin(), rest.end());
            Choice roll;
            roll.What = Action::Roll;
            roll.Die = static_cast<int>(i) + 1;
            // The roll index is rest * 3 plus the die's rolls left after this roll: a die with 3
            // left adds 2.
            roll.Value = d.individual.Roll(RankOf(rest) * 3 + position.DieRollsLeft[i] - 1);
            choices.push_back(roll);
        }
    }
    // Best first; stable, so ties keep the order in which they were listed.
    std::stable_sort(choices.begin(), choices.end(),
                     [](const Choice& a, const Choice& b) { return a.Value > b.Value; });
    advice.Value = choices.empty() ? 0.0 : choices.front().Value;
    return advice;
}

}  // namespace quintok::expert

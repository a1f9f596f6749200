#include "game/scoring.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

namespace quintok {

namespace {

constexpr std::array<std::string PlayerCard::*, CategoryCount> CellMembers = {
    &PlayerCard::Ones,          &PlayerCard::Twos,          &PlayerCard::Threes,
    &PlayerCard::Fours,         &PlayerCard::Fives,         &PlayerCard::Sixes,
    &PlayerCard::SmallStraight, &PlayerCard::LargeStraight, &PlayerCard::FullHouse,
    &PlayerCard::ThreeOfAKind,  &PlayerCard::FourOfAKind,   &PlayerCard::Quintok,
    &PlayerCard::Chance,
};

std::size_t IndexOf(Category category) { return static_cast<std::size_t>(category); }

// Dice positions below run 1 to 5, as the rules are told.
int At(const DiceValues& dice, int position) {
    return dice[static_cast<std::size_t>(position - 1)];
}

int Count(const DiceValues& dice, int value) {
    return static_cast<int>(std::count(dice.begin(), dice.end(), value));
}

// How many dice show the same face as the die at this position. A die that
// has not been rolled (0) shows no face, so it never makes up a kind.
int KindAt(const DiceValues& dice, int position) {
    const int value = At(dice, position);
    return value == 0 ? 0 : Count(dice, value);
}

int Sum(const DiceValues& dice) { return std::accumulate(dice.begin(), dice.end(), 0); }

bool Has(const DiceValues& dice, std::initializer_list<int> values) {
    return std::all_of(values.begin(), values.end(),
                       [&](int v) { return Count(dice, v) > 0; });
}

// The scores of every category but QUINTOK, on sorted dice.
int UpperScore(const DiceValues& dice, int face) { return Count(dice, face) * face; }

int SmallStraightScore(const DiceValues& dice) {
    const bool straight = Has(dice, {1, 2, 3, 4}) || Has(dice, {2, 3, 4, 5}) || Has(dice, {3, 4, 5, 6});
    return straight ? 30 : 0;
}

int LargeStraightScore(const DiceValues& dice) {
    int steps = 0;
    for (int k = 1; k <= 4; ++k) {
        if (At(dice, k + 1) == At(dice, k) + 1) ++steps;
    }
    // Sorted, so a lowest die of 0 would let an unrolled die start the run.
    return steps == 4 && At(dice, 1) != 0 ? 40 : 0;
}

int FullHouseScore(const DiceValues& dice) {
    const int lowest = KindAt(dice, 1);
    const int highest = KindAt(dice, 5);
    const bool fullHouse = (lowest >= 3 && highest >= 2) || (lowest >= 2 && highest >= 3);
    return fullHouse ? 25 : 0;
}

int ThreeOfAKindScore(const DiceValues& dice) {
    const bool kind = KindAt(dice, 1) >= 3 || KindAt(dice, 2) >= 3 || KindAt(dice, 3) >= 3;
    return kind ? Sum(dice) : 0;
}

int FourOfAKindScore(const DiceValues& dice) {
    const bool kind = KindAt(dice, 1) >= 4 || KindAt(dice, 2) >= 4;
    return kind ? Sum(dice) : 0;
}

int Score(Category category, const DiceValues& dice) {
    switch (category) {
        case Category::Ones: return UpperScore(dice, 1);
        case Category::Twos: return UpperScore(dice, 2);
        case Category::Threes: return UpperScore(dice, 3);
        case Category::Fours: return UpperScore(dice, 4);
        case Category::Fives: return UpperScore(dice, 5);
        case Category::Sixes: return UpperScore(dice, 6);
        case Category::SmallStraight: return SmallStraightScore(dice);
        case Category::LargeStraight: return LargeStraightScore(dice);
        case Category::FullHouse: return FullHouseScore(dice);
        case Category::ThreeOfAKind: return ThreeOfAKindScore(dice);
        case Category::FourOfAKind: return FourOfAKindScore(dice);
        case Category::Quintok: break;  // scored by SubmitQuintok
        case Category::Chance: return Sum(dice);
    }
    return 0;
}

SubmitResult Refused(Refusal reason, std::optional<Category> category) {
    return SubmitResult{SubmitOutcome::Refused, reason, category};
}

SubmitResult Accepted(Category category) {
    return SubmitResult{SubmitOutcome::Accepted, Refusal::None, category};
}

constexpr std::int32_t QuintokBonus = 100;

// The five of a kind scores 50 in an empty cell and 100 more in a cell that
// holds points, up to the cell's 16-bit limit.
std::int32_t QuintokScore(const DiceValues& dice, const std::string& cell) {
    if (KindAt(dice, 1) != 5) return 0;
    if (cell.empty()) return 50;
    return CellValue(cell) + QuintokBonus <= std::numeric_limits<std::int16_t>::max()
               ? QuintokBonus
               : 0;
}

// The scoring reads sorted dice, as a submission sorts them first.
DiceValues Sorted(DiceValues dice);

SubmitResult SubmitQuintok(const DiceValues& dice, std::string& cell) {
    const bool fiveOfAKind = KindAt(dice, 1) == 5;
    if (fiveOfAKind && cell.empty()) {
        cell = "50";
        return Accepted(Category::Quintok);
    }
    if (fiveOfAKind) {
        // The cell is a 16-bit number: at its limit a further bonus still
        // saves the turn but adds no points.
        const std::int32_t added = QuintokScore(dice, cell);
        if (added > 0) cell = std::to_string(CellValue(cell) + added);
        return {SubmitOutcome::AcceptedBonusRoll, Refusal::None, Category::Quintok};
    }
    if (CellValue(cell) > 0) return Refused(Refusal::ZeroQuintok, Category::Quintok);
    // Built apart and moved in: GCC 12 at -O3 takes an assignment from the
    // literal here for an overlapping copy (a false -Wrestrict).
    cell = std::string("0");
    return Accepted(Category::Quintok);
}

}  // namespace

std::string& CellOf(PlayerCard& card, Category category) {
    return card.*CellMembers[IndexOf(category)];
}

const std::string& CellOf(const PlayerCard& card, Category category) {
    return card.*CellMembers[IndexOf(category)];
}

DiceOrder SortDice(DiceValues& dice) {
    DiceOrder from{0, 1, 2, 3, 4};
    // Exchange sort in four passes; equal values are never exchanged.
    for (std::size_t pass = 1; pass <= 4; ++pass) {
        for (std::size_t j = 0; j + pass < dice.size(); ++j) {
            if (dice[j] > dice[j + 1]) {
                std::swap(dice[j], dice[j + 1]);
                std::swap(from[j], from[j + 1]);
            }
        }
    }
    return from;
}

std::optional<Category> CategoryNamed(std::string_view text) {
    const auto found = std::find(CategoryNames.begin(), CategoryNames.end(), text);
    if (found == CategoryNames.end()) return std::nullopt;
    return static_cast<Category>(found - CategoryNames.begin());
}

bool IsOpen(const PlayerCard& card, Category category) { return CellOf(card, category).empty(); }

bool IsOffered(const PlayerCard& card, Category category) {
    if (IsOpen(card, category)) return true;
    return category == Category::Quintok && CellValue(CellOf(card, category)) != 0;
}

std::vector<Category> OfferedCategories(const PlayerCard& card) {
    std::vector<Category> offered;
    for (int c = 0; c < CategoryCount; ++c) {
        if (IsOffered(card, static_cast<Category>(c))) offered.push_back(static_cast<Category>(c));
    }
    return offered;
}

std::vector<std::string> ListOpenCategories(const PlayerCard& card) {
    std::vector<std::string> names;
    for (const Category category : OfferedCategories(card)) {
        names.emplace_back(CategoryNames[IndexOf(category)]);
    }
    return names;
}

SubmitResult SubmitToCategory(std::optional<Category> category, DiceValues& dice,
                              PlayerCard& card) {
    // The dice are sorted first, so a refusal leaves them sorted too.
    SortDice(dice);

    if (!category || !IsOffered(card, *category)) return Refused(Refusal::NotOffered, category);

    std::string& cell = CellOf(card, *category);
    if (*category == Category::Quintok) return SubmitQuintok(dice, cell);

    cell = std::to_string(Score(*category, dice));
    return Accepted(*category);
}

SubmitResult SubmitToCategory(std::string_view text, DiceValues& dice, PlayerCard& card) {
    return SubmitToCategory(CategoryNamed(text), dice, card);
}

namespace {

DiceValues Sorted(DiceValues dice) {
    SortDice(dice);
    return dice;
}

}  // namespace

bool IsFiveOfAKind(const DiceValues& dice) { return KindAt(Sorted(dice), 1) == 5; }

std::int32_t ScoreOf(Category category, const DiceValues& dice) {
    const DiceValues sorted = Sorted(dice);
    if (category == Category::Quintok) return QuintokScore(sorted, {});
    return Score(category, sorted);
}

std::vector<CategoryScore> OpenScores(const DiceValues& dice, const PlayerCard& card) {
    std::vector<CategoryScore> scores;
    for (const Category category : OfferedCategories(card)) {
        scores.push_back({category, category == Category::Quintok
                                        ? QuintokScore(Sorted(dice), CellOf(card, category))
                                        : ScoreOf(category, dice)});
    }
    std::stable_sort(scores.begin(), scores.end(),
                     [](const CategoryScore& a, const CategoryScore& b) { return a.Score > b.Score; });
    return scores;
}

}  // namespace quintok

#include "game/ranking.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <optional>

namespace quintok {

std::vector<RankingPlace> RankingPlaces(std::span<const std::int32_t> totals) {
    std::vector<std::size_t> order(totals.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [totals](std::size_t a, std::size_t b) { return totals[a] > totals[b]; });

    std::vector<RankingPlace> places;
    places.reserve(order.size());
    std::size_t place = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A player shares the place of the one above on an equal total;
        // otherwise the place is the count of players ranked so far, plus one.
        if (i == 0 || totals[order[i]] != totals[order[i - 1]]) place = i + 1;
        places.push_back({static_cast<int>(place), static_cast<int>(order[i]), totals[order[i]]});
    }
    return places;
}

std::vector<std::string> RankingLines(std::span<const std::int32_t> totals) {
    std::vector<std::string> lines;
    for (const RankingPlace& place : RankingPlaces(totals)) {
        lines.push_back(std::to_string(place.Place) + ". Player " + std::to_string(place.Player + 1) +
                        " \u2014 " + std::to_string(place.Total));
    }
    return lines;
}

namespace {

// The totals of the active cards once every one of them is finished.
std::optional<std::vector<std::int32_t>> FinishedTotals(const GameState& game, int numberOfPlayers) {
    const int count = std::clamp(numberOfPlayers, 1, MaxPlayers);
    if (count < 2) return std::nullopt;
    std::vector<std::int32_t> totals;
    for (int p = 0; p < count; ++p) {
        const PlayerCard& card = game.Players[static_cast<std::size_t>(p)];
        if (card.TurnsLeft > 0) return std::nullopt;
        totals.push_back(CalculateTotals(card).TotalScore);
    }
    return totals;
}

}  // namespace

std::vector<RankingPlace> FinalPlaces(const GameState& game, int numberOfPlayers) {
    const auto totals = FinishedTotals(game, numberOfPlayers);
    return totals ? RankingPlaces(*totals) : std::vector<RankingPlace>{};
}

std::vector<std::string> FinalRanking(const GameState& game, int numberOfPlayers) {
    const auto totals = FinishedTotals(game, numberOfPlayers);
    return totals ? RankingLines(*totals) : std::vector<std::string>{};
}

}  // namespace quintok

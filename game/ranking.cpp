#include "game/ranking.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace quintok {

std::vector<RankedPlayer> Rank(std::span<const std::int32_t> totals) {
    std::vector<std::size_t> order(totals.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [totals](std::size_t a, std::size_t b) { return totals[a] > totals[b]; });

    std::vector<RankedPlayer> ranking;
    ranking.reserve(order.size());
    std::size_t place = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A player shares the place of the one above on an equal total;
        // otherwise the place is the count of players ranked so far, plus one.
        if (i == 0 || totals[order[i]] != totals[order[i - 1]]) place = i + 1;
        ranking.push_back({static_cast<int>(place), static_cast<int>(order[i]), totals[order[i]]});
    }
    return ranking;
}

std::vector<RankedPlayer> FinalRanking(const GameState& game, int numberOfPlayers) {
    const int count = std::clamp(numberOfPlayers, 1, MaxPlayers);
    if (count < 2) return {};
    std::vector<std::int32_t> totals;
    for (int p = 0; p < count; ++p) {
        const PlayerCard& card = game.Players[static_cast<std::size_t>(p)];
        if (card.TurnsLeft > 0) return {};
        totals.push_back(CalculateTotals(card).TotalScore);
    }
    return Rank(totals);
}

}  // namespace quintok

#pragma once
// A whole game played through the match with every choice drawn from a
// seed: which dice to roll, when to stop, where to score, and now and then
// a roller closed with nothing scored. The rolls are noted in the match's
// log as the dice roller notes them.

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "game/match.h"
#include "game/scoring.h"

namespace quintok::test {

inline Match RandomMatch(int players, bool collective, std::uint64_t seed,
                         const GameState& start = {})
{
    std::mt19937_64 random(seed);
    const auto die = [&] { return static_cast<std::int16_t>(random() % 6 + 1); };
    Match match;
    if (start.Players[0].TurnsLeft > 0)
        match = Match(players, start);
    else
        match.NewGame(players);
    while (!match.IsOver()) {
        const int p = match.NextPlayer();
        if (!match.BeginTurn(p))
            break;
        DiceValues dice{};
        std::array<int, 5> left{3, 3, 3, 3, 3};
        int rolls = 0;
        do {
            std::array<bool, 5> rolled{};
            if (collective) {
                for (std::size_t i = 0; i < 5; ++i)
                    rolled[i] = dice[i] == 0 || random() % 2 == 0;
            } else {
                std::size_t i = random() % 5;
                while (left[i] == 0)
                    i = (i + 1) % 5;
                rolled[i] = true;
                --left[i];
            }
            for (std::size_t i = 0; i < 5; ++i)
                if (rolled[i])
                    dice[i] = die();
            match.NoteRoll(rolled, dice);
            ++rolls;
        } while ((collective ? rolls < 3 : rolls < 15) && random() % 4 != 0);
        if (random() % 3 == 0)
            match.NoteHint();
        const std::vector<Category> offered = OfferedCategories(match.CurrentCard());
        std::optional<Category> scored;
        bool bonus = false;
        if (random() % 10 != 0) {
            for (int tries = 0; tries < 20 && !scored; ++tries) {
                const Category c = offered[random() % offered.size()];
                PlayerCard copy = match.CurrentCard();
                DiceValues sorted = dice;
                const SubmitResult result = SubmitToCategory(c, sorted, copy);
                if (result.Accepted()) {
                    scored = c;
                    bonus = result.BonusRoll();
                }
            }
        }
        match.EndTurn(TurnResult{scored, dice, bonus, true});
    }
    return match;
}

}  // namespace quintok::test

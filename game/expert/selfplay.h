#pragma once
// The expert playing whole games through the game's own rules.

#include <cstdint>
#include <random>

#include "game/dice.h"
#include "game/expert/expert.h"
#include "game/expert/level.h"
#include "game/match.h"

namespace quintok::expert {

// Draws from a seed alone: the same seed gives the same games. Reseeding
// from the clock is left out on purpose.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : engine_(seed) {}
    double Next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    void Reseed() override {}

private:
    std::mt19937_64 engine_;
};

struct GameRecord {
    int Total = 0;
    int Closes = 0;      // turns ended by closing the roller
    int Bonuses = 0;     // extra five of a kinds
    bool UpperBonus = false;
};

struct TurnRecord {
    bool Closed = false;     // ended by closing the roller
    bool BonusRoll = false;  // an extra five of a kind
};

// The turn of the match's next player through the game's own dice roller
// and scoring, every decision the chooser's, each roll noted in the match's
// log as the dice roller window notes it. The match must have a player due.
TurnRecord PlayTurn(Match& match, const Table& table, RandomSource& random, Chooser& chooser);

// One game of one card through the game's own match, dice roller and
// scoring, every decision the table's best.
GameRecord PlayGame(const Table& table, RandomSource& random);
// The same with every decision the chooser's.
GameRecord PlayGame(const Table& table, RandomSource& random, Chooser& chooser);

struct PlaySummary {
    int Games = 0;
    double Mean = 0, StandardDeviation = 0;
    double Closes = 0, Bonuses = 0, UpperBonuses = 0;  // per game
};

// Games played at a level; the dice and a casual player's choices are
// drawn from the seed alone.
PlaySummary PlayGames(const Table& table, int games, std::uint64_t seed, Level level = Level::Expert);

}  // namespace quintok::expert

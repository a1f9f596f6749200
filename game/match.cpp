/*
 * Match wraps a GameState with the player count, whether a turn is in progress, who is due next
 * and the game's log. A turn is BeginTurn then EndTurn, or PlayTurn for both. EndTurn checks the
 * result on a copy of the turn's card and commits nothing if it does not fit, then charges the
 * turn, finds the next player and files the turn's log. NoteRoll and NoteHint record only while a
 * turn is in progress, and hints from a turn closed before any roll carry over to that player
 * through pendingHints_.
 */
#include "game/match.h"

#include <algorithm>

namespace quintok {

namespace {

// Zero is accepted along with 1..6; any other value makes EndTurn refuse the result before the
// card is touched.
bool DiceInRange(const DiceValues& dice) {
    return std::all_of(dice.begin(), dice.end(), [](std::int16_t d) { return d >= 0 && d <= 6; });
}

}  // namespace

Match::Match(int numberOfPlayers, const GameState& state)
    : game_(state), numberOfPlayers_(std::clamp(numberOfPlayers, 1, MaxPlayers)) {
    // The first player in column order with turns left.
    next_ = game_.NextPlayerWithTurns(numberOfPlayers_ - 1, numberOfPlayers_).value_or(0);
}

Match::Match(int numberOfPlayers, const GameState& state, int nextPlayer, bool turnInProgress)
    : Match(numberOfPlayers, state) {
    const auto hasTurns = [this](int p) {
        return p >= 0 && p < numberOfPlayers_ && Card(p).TurnsLeft > 0;
    };
    if (hasTurns(nextPlayer)) next_ = nextPlayer;
    // The turn counts as under way only if the working copy has not been charged yet, which shows
    // as its TurnsLeft still matching the player's stored card.
    inTurn_ = turnInProgress && hasTurns(game_.CurrentPlayer) &&
              game_.CurrentCard.TurnsLeft == Card(game_.CurrentPlayer).TurnsLeft;
    if (inTurn_) {
        turnLog_.Player = game_.CurrentPlayer;
        turnLog_.Before = game_.CurrentCard;
    }
}

const PlayerCard& Match::Card(int p) const {
    return game_.Players.at(static_cast<std::size_t>(p));
}

bool Match::IsOver() const {
    for (int p = 0; p < numberOfPlayers_; ++p) {
        if (Card(p).TurnsLeft > 0) return false;
    }
    return true;
}

std::vector<RankedPlayer> Match::FinalRanking() const {
    return quintok::FinalRanking(game_, numberOfPlayers_);
}

void Match::NewGame(int numberOfPlayers, const std::function<void(int)>& onPlayerReset) {
    numberOfPlayers_ = std::clamp(numberOfPlayers, 1, MaxPlayers);
    inTurn_ = false;
    next_ = 0;
    log_ = {};
    turnLog_ = {};
    pendingHints_ = {};
    game_.InitializeGame(numberOfPlayers_, onPlayerReset);
}

bool Match::BeginTurn(int p) {
    if (inTurn_ || p < 0 || p >= numberOfPlayers_) return false;
    inTurn_ = game_.BeginTurn(p);
    if (inTurn_) {
        turnLog_ = {};
        turnLog_.Player = p;
        turnLog_.Before = game_.CurrentCard;
    }
    return inTurn_;
}

TurnReport Match::EndTurn(const TurnResult& turn) {
    TurnReport report;
    report.Player = game_.CurrentPlayer;
    // Played stays false, so the caller can tell nothing was changed.
    if (!inTurn_ || !DiceInRange(turn.Dice)) return report;

    // The result is scored on a copy first, so one that does not fit the
    // card changes nothing.
    PlayerCard card = game_.CurrentCard;
    const bool bonusBefore = UpperBonusShortfall(card) == 0;
    // A result that scores or claims a bonus roll without any dice rolled is refused.
    if (!turn.DiceRolled && (turn.Scored || turn.BonusRoll)) return report;
    if (turn.Scored) {
        DiceValues dice = turn.Dice;
        const SubmitResult result = SubmitToCategory(*turn.Scored, dice, card);
        // The claimed bonus must match what scoring gave: claiming BonusRoll when the submission
        // produced none is refused, and so is the reverse.
        if (!result.Accepted() || result.BonusRoll() != turn.BonusRoll) return report;
    } else if (turn.BonusRoll) {
        return report;
    }

    game_.CurrentCard = card;
    if (turn.DiceRolled) game_.ConsumeTurn(turn.BonusRoll);
    const int p = game_.CurrentPlayer;
    report.CardFinished = game_.EndTurn(p);
    inTurn_ = false;

    const PlayerCard& now = Card(p);
    report.Played = true;
    report.Scored = turn.Scored;
    report.Points = turn.Scored ? CellValue(CellOf(now, *turn.Scored)) : 0;
    report.BonusRoll = turn.BonusRoll;
    report.UpperBonusWon = !bonusBefore && UpperBonusShortfall(now) == 0;
    report.Totals = CalculateTotals(now);
    report.TurnsLeft = now.TurnsLeft;
    // A turn that had not begun leaves whose turn it is as it was.
    report.Next = game_.NextPlayerWithTurns(turn.DiceRolled ? p : next_ - 1, numberOfPlayers_);
    report.GameOver = !report.Next.has_value();
    // Once the game is over, the last player stays as NextPlayer.
    next_ = report.Next.value_or(p);

    if (turn.DiceRolled) {
        turnLog_.Result = turn;
        turnLog_.Points = report.Points;
        log_.Turns.push_back(std::move(turnLog_));
    } else if (turnLog_.Hints > 0) {
        // A turn that had not begun is no turn, but the hints asked for in
        // it were still asked: they go to that player's next turn.
        pendingHints_[static_cast<std::size_t>(p)] += turnLog_.Hints;
    }
    turnLog_ = {};
    return report;
}

TurnReport Match::PlayTurn(int p, const TurnResult& turn) {
    if (!BeginTurn(p)) {
        TurnReport refused;
        refused.Player = p;
        return refused;
    }
    const TurnReport report = EndTurn(turn);
    // A result that does not fit leaves no turn half begun.
    if (!report.Played) inTurn_ = false;
    return report;
}

void Match::NoteRoll(const std::array<bool, 5>& rolled, const DiceValues& after) {
    if (inTurn_) turnLog_.Rolls.push_back({rolled, after});
}

void Match::NoteHint() {
    if (inTurn_) ++turnLog_.Hints;
}

void Match::SetLog(GameLog log, TurnLog inProgress) {
    log_ = std::move(log);
    turnLog_ = std::move(inProgress);
}

int Match::HintsAsked(int p) const {
    // at() throws for p outside 0..MaxPlayers-1.
    int hints = pendingHints_.at(static_cast<std::size_t>(p));
    for (const TurnLog& turn : log_.Turns) {
        if (turn.Player == p) hints += turn.Hints;
    }
    if (inTurn_ && turnLog_.Player == p) hints += turnLog_.Hints;
    return hints;
}

}  // namespace quintok

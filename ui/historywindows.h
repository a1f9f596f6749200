#pragma once
// The game's history windows (the review of a game, the statistics) and the
// recording of finished games. They live in a part of the program of their
// own, loaded the first time a game ends or one of them is asked for, so
// that neither the database nor the charts cost the start anything.

#include <QColor>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/card.h"
#include "game/match.h"
#include "game/scoring.h"
#include "storage/problem.h"
#include "storage/seats.h"

class QWidget;

namespace quintok {

namespace expert {
class Table;
}

// A finished game as the score table hands it on.
struct FinishedGame {
    GameLog Log;
    std::vector<PlayerCard> Cards;  // one per player, in column order
    // The seats' names, in column order; empty for a seat called by its
    // number.
    std::vector<QString> Names;
    std::vector<SeatPlayer> Players;  // who played each seat
    bool RollCollectively = true;
};

// What the windows show besides the game: the program's colours and the
// category names in the language shown.
struct HistoryLook {
    QColor Main;
    QColor Text;
    std::array<QString, CategoryCount> Categories;
};

using ProblemsTold = std::function<void(std::vector<FileProblem>)>;
// The expert's table of a roll mode (true: all unheld dice together), or
// null while it is not at hand.
using TableFor = std::function<const expert::Table*(bool rollCollectively)>;

class HistoryWindows {
public:
    virtual ~HistoryWindows() = default;
    // Records the game in the player's history in the background; told is
    // called on the window thread with what went wrong, if anything. The
    // game's table, where at hand, weighs every decision for the record; it
    // is copied.
    virtual void Record(const FinishedGame& game, const TableFor& tables, ProblemsTold told) = 0;
    // The review of a game, modal, weighed with its roll mode's table where
    // at hand. With no game, the last one recorded.
    virtual void ShowReview(QWidget* parent, const std::optional<FinishedGame>& game,
                            const TableFor& tables, const HistoryLook& look,
                            ProblemsTold told) = 0;
    // The statistics of the recorded games, modal.
    virtual void ShowStatistics(QWidget* parent, const HistoryLook& look, ProblemsTold told) = 0;
};

// Loads the history's part of the program on first use and hands each call
// on to it. Without it (a build or install that lacks it) nothing is
// recorded and the windows do not open; Available says so.
class LoadedHistoryWindows final : public HistoryWindows {
public:
    LoadedHistoryWindows();
    ~LoadedHistoryWindows() override;
    bool Available();
    void Record(const FinishedGame& game, const TableFor& tables, ProblemsTold told) override;
    void ShowReview(QWidget* parent, const std::optional<FinishedGame>& game,
                    const TableFor& tables, const HistoryLook& look,
                    ProblemsTold told) override;
    void ShowStatistics(QWidget* parent, const HistoryLook& look, ProblemsTold told) override;

private:
    HistoryWindows* Loaded();
    struct Module;
    std::unique_ptr<Module> module_;
};

// The name the history's part of the program goes by, in the modules folder
// beside the program.
inline constexpr const char* HistoryModuleName = "quintok-history";
// The function it makes its windows with.
inline constexpr const char* HistoryModuleEntry = "quintok_history_windows";

}  // namespace quintok

#pragma once
// The program-wide objects of one run, owned by main and handed to the windows.

#include <QSettings>
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/card.h"
#include "game/dice.h"
#include "game/match.h"
#include "storage/gameinprogress.h"
#include "storage/highscores.h"
#include "storage/seats.h"
#include "storage/settings.h"
#include "ui/prompts.h"

namespace quintok {

class ExpertTables;

// The view the information window opens in.
enum InfoModeValue : std::int32_t {
    ShowRules = 0,
    ShowValues = 1,
    ShowCredits = 2,
    ShowHighScores = 3,
    ShowOptions = 4,
};

struct ProgramState {
    ProgramState(QString appPath, RandomSource& random, Prompts prompts)
        : AppPath(std::move(appPath)), HighScores(AppPath),
          GameFile(GameInProgressFolder(AppPath)), Random(random), Dialogs(std::move(prompts)) {}

    QString AppPath;            // the folder of the two files, ending in the separator
    Match Game;                 // the cards, the turn in progress, whose turn is next
    Settings Options;           // active and pending settings
    HighScoreTable HighScores;  // the top ten and its file
    // The game as it stands, kept after every turn and roll; the score
    // table opens it at the start.
    GameInProgressFile GameFile;
    std::int32_t InfoMode = ShowRules;
    RandomSource& Random;
    Prompts Dialogs;            // the window-layer prompts; tests replace them
    // Problems met before the score table existed, told once it is up.
    std::vector<FileProblem> StartupProblems;
    // The seats as the Players window left them, which the next new game
    // takes up, and those of the game in play.
    SeatSetup Seats;
    SeatSetup GameSeats;
    // Where the Players window keeps the seats: the account's configuration.
    // None keeps them for this run only.
    std::unique_ptr<QSettings> SeatStore;
    // The expert's tables, for hints and computer players; none in a run
    // (or test) that gives none: then the game plays without them.
    ExpertTables* Expert = nullptr;
};

}  // namespace quintok

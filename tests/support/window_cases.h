#pragma once
// Each window the program has, in each of its faces, made afresh on a
// program state: the tests that look at every window (its texts, how they
// fit, how they are spoken) go through this one list.

#include <QFile>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ui/frmmain.h"
#include "ui/experttables.h"
#include "ui/frmroller.h"
#include "ui/infowindow.h"

namespace quintok::testing {

struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(ProgramState&)> make;
    int players = 4;       // the settings file's player count
    bool collective = true;  // the settings file's roll mode
};

inline void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

inline std::unique_ptr<QWidget> Table(ProgramState& state)
{
    return std::make_unique<FrmMain>(state);
}

// The roller as the game opens it, with the expert's tables at hand (none
// is asked for here, so none is read or computed).
inline std::unique_ptr<QWidget> Roller(ProgramState& state)
{
    static ExpertTables expert;
    state.Expert = &expert;
    return std::make_unique<FrmRoller>(state, nullptr);
}

inline std::function<std::unique_ptr<QWidget>(ProgramState&)> Information(InfoModeValue mode)
{
    return [mode](ProgramState& state) -> std::unique_ptr<QWidget> {
        state.InfoMode = mode;
        return std::make_unique<InfoWindow>(state, nullptr);
    };
}

// Starts state on a settings file for this many players and roll mode,
// written into folder (the state's own), at the first player's turn.
inline void StartOnSettings(ProgramState& state, const QString& folder, int players,
                            bool collective)
{
    QFile settings(folder + QStringLiteral("/System.txt"));
    EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(QStringLiteral("\"RollCollectively\",#%1#\r\n\"NumberOfPlayers\",%2\r\n"
                                  "\"MainColor\",16448\r\n\"DiceColor\",16448\r\n"
                                  "\"TextFGColor\",16777215\r\n")
                       .arg(collective ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))
                       .arg(players)
                       .toLatin1());
    settings.close();
    state.Options.LoadOptionsFromFile(state.AppPath);
    state.Game.NewGame(state.Options.NumberOfPlayers);
    state.Game.BeginTurn(0);
}

inline const WindowCase EveryWindow[] = {
    {"ScoreTableOfFour", Table},
    {"ScoreTableOfOne", Table, 1},
    {"RollerRollingTogether", Roller},
    {"RollerRollingEachDie", Roller, 4, false},
    {"Rules", Information(ShowRules)},
    {"Values", Information(ShowValues)},
    {"Credits", Information(ShowCredits)},
    {"TopTen", Information(ShowHighScores)},
    {"Options", Information(ShowOptions)},
};

}  // namespace quintok::testing

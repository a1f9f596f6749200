#pragma once
// Each window the program has, in each of its faces, made afresh on a
// program state: the tests that look at every window (its texts, how they
// fit, how they are spoken) go through this one list.

#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ui/frmmain.h"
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

inline std::unique_ptr<QWidget> Roller(ProgramState& state)
{
    return std::make_unique<FrmRoller>(state, nullptr);
}

inline std::function<std::unique_ptr<QWidget>(ProgramState&)> Information(InfoModeValue mode)
{
    return [mode](ProgramState& state) -> std::unique_ptr<QWidget> {
        state.InfoMode = mode;
        return std::make_unique<InfoWindow>(state, nullptr);
    };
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

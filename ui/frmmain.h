#pragma once
// The score table: the program's start-up window.

#include <QMainWindow>

#include "ui/programstate.h"

namespace quintok {

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up: settings from state.AppPath, colours, layout for the
    // player count, the top ten, then a new game.
    explicit FrmMain(ProgramState& state, QWidget* parent = nullptr);
};

}  // namespace quintok

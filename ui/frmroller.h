#pragma once
// The modal dice roller: one player's turn.

#include <QDialog>

#include "ui/programstate.h"

namespace quintok {

// Opened by the score table for state.Game.CurrentPlayer once BeginTurn has
// copied that player's card into CurrentCard. Rolls, holds and submits on
// CurrentCard; as it closes (after an accepted submission or through the close
// box) it charges the turn with ConsumeTurn.
class FrmRoller : public QDialog {
    Q_OBJECT
public:
    FrmRoller(ProgramState& state, QWidget* owner);
};

}  // namespace quintok

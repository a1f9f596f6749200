#pragma once
// The Players window: a name and who plays it for each of the four seats,
// and the pace at which the computer plays.

#include <QDialog>
#include <array>

#include "storage/seats.h"
#include "ui/programstate.h"

class QComboBox;
class QLineEdit;

namespace quintok {

// Opens on the seats in state.Seats. OK keeps what is shown there and in
// the seat store, for the next new game; Cancel and the close box keep
// nothing. The game in play keeps its seats.
class FrmPlayers : public QDialog {
    Q_OBJECT
public:
    FrmPlayers(ProgramState& state, QWidget* owner);

    // The seats as the window shows them.
    SeatSetup Shown() const;

private:
    void OkClicked();

    ProgramState& state_;
    std::array<QLineEdit*, MaxPlayers> names_{};
    std::array<QComboBox*, MaxPlayers> players_{};
    QComboBox* pace_ = nullptr;
};

}  // namespace quintok

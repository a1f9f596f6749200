#pragma once
// The modal dice roller: one player's turn.

#include <QDialog>
#include <array>
#include <optional>

#include "game/dice.h"
#include "ui/programstate.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QWidget;

namespace quintok {

class Announcer;
class DiePicture;

// Opened by the score table for state.Game.CurrentPlayer once BeginTurn has
// copied that player's card into CurrentCard. Rolls, holds and submits on
// CurrentCard, where an accepted submission writes its one cell; it closes
// after an accepted submission or through the close box. The turn's Result
// then goes to the score table, which charges the turn.
class FrmRoller : public QDialog {
    Q_OBJECT
public:
    FrmRoller(ProgramState& state, QWidget* owner);

    // The dice, hold flags and counters of this turn.
    const DiceRoller& Roller() const { return roller_; }

    // How the turn ended: the category an accepted submission scored (none
    // while none was) and whether it ended with a bonus roll.
    TurnResult Result() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void InitializeCombo();
    void FormButtonVisibility();
    void ClearDicePics();
    void LoadColorScheme();
    void ShowDice();
    void ShowHoldsAndRolls();
    void DrawDieAt(int index);

    void RollDiceClicked();
    void RollClicked(int index);
    void HoldChanged(int index, bool held);
    void DieClicked(int index);
    void SubmitClicked();
    void NameRollControls();
    QString SpokenDice() const;


    ProgramState& state_;
    DiceRoller roller_;
    std::optional<Category> scored_;

    QWidget* fraRoller_ = nullptr;
    std::array<DiePicture*, 5> picDice_{};
    std::array<QCheckBox*, 5> chkHold_{};
    std::array<QPushButton*, 5> cmdRoll_{};
    QPushButton* cmdRollDice_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QPushButton* command4_ = nullptr;
    Announcer* announcer_ = nullptr;  // tells screen readers each roll
};

}  // namespace quintok

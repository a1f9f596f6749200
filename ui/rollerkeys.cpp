#include "ui/frmroller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "ui/accessibility.h"
#include "ui/categorybox.h"
#include "ui/keys.h"
#include "ui/translate.h"

namespace quintok {

const QString CollectiveKeysHelp = QStringLiteral(QT_TRANSLATE_NOOP(
    "quintok::Texts",
    "Keys: R rolls, 1 to 5 hold or release a die, a letter types a category, found by "
    "any word of its name (K: 3 OF A KIND, then Down: the next), F2 says where you stand, F3 "
    "lists the best categories for the dice."));
const QString IndividualKeysHelp = QStringLiteral(QT_TRANSLATE_NOOP(
    "quintok::Texts",
    "Keys: 1 to 5 roll a die, a letter types a category, found by any word of its name "
    "(K: 3 OF A KIND, then Down: the next), F2 says where you stand, F3 lists the best "
    "categories for the dice."));

// The keys of a roll mode; in a game with the expert, F1 too.
QString FrmRoller::KeysHelp(bool collective) const
{
    const QString keys = Translated(collective ? CollectiveKeysHelp : IndividualKeysHelp);
    if (state_.Expert == nullptr)
        return keys;
    return keys + QLatin1Char(' ') + tr("F1 gives a hint.");
}

void FrmRoller::TellKeysOnOpening()
{
    // After the dice of a turn resumed, when the window tells them.
    const QString keys = KeysHelp(roller_.HoldShown());
    const QString dice = accessibleDescription();
    setAccessibleDescription(dice.isEmpty() ? keys : dice + QLatin1Char(' ') + keys);
}

// Down and Up from the controls under the dice.
bool FrmRoller::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        !combo1_->currentText().isEmpty()) {
        // A control under the dice would move the focus on an arrow key.
        OfferNext(key->key() == Qt::Key_Down);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// With a category typed outside the box, Down and Up offer the next and the
// previous open one, as in the box itself, said with its score.
void FrmRoller::OfferNext(bool down)
{
    const int at = combo1_->currentIndex();
    QKeyEvent again(QEvent::KeyPress, down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(combo1_, &again);
    if (combo1_->currentIndex() != at && combo1_->currentIndex() >= 0)
        announcer_->Announce(SpokenScore(combo1_->currentIndex()));
    typingOn_ = false;
}

// The first control under the dice that takes the focus: there the quick
// keys work, R rolls again and a letter starts the category anew.
QWidget* FrmRoller::RollFocus() const
{
    for (int i = 0; i < 5; ++i) {
        if (chkHold_[i]->isVisible())
            return chkHold_[i];
        if (cmdRoll_[i]->isVisible())
            return cmdRoll_[i];
    }
    return command4_;
}

// No button here is a cancel button: Esc would close the window and cost the
// turn, so it does nothing once a die is rolled. Before that the turn has
// not begun, and Esc closes the window at no cost.
//
// The quick keys come here only when the focused control leaves them: the
// category box's text keeps every key typed into it.
void FrmRoller::keyPressEvent(QKeyEvent* event)
{
    // The computer's turn takes only the keys that finish it.
    if (ComputerPlays()) {
        const bool cancel = TakeCancelKey(event);
        if ((cancel || event->key() == Qt::Key_Space) && !event->isAutoRepeat())
            FinishNow();
        event->accept();
        return;
    }
    if (TakeCancelKey(event)) {
        if (!AnyDieRolled())
            close();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) {
        const int key = event->key();
        if (key >= Qt::Key_1 && key <= Qt::Key_5 && modifiers == Qt::NoModifier) {
            typingOn_ = false;
            if (!event->isAutoRepeat())
                QuickKey(key - Qt::Key_1);
            event->accept();
            return;
        }
        // R rolls, but for a category being typed, where it is a letter.
        if (key == RollKey && !typingOn_) {
            if (!event->isAutoRepeat() && roller_.HoldShown()) {
                if (cmdRollDice_->isVisible())
                    cmdRollDice_->click();
                else
                    announcer_->Announce(tr("No rolls left."));
            }
            event->accept();
            return;
        }
        // A letter types the category into the box while the focus stays
        // where it is: the completion is said once, with what it would
        // score, rather than the box, its text and the completion each in
        // turn. The first letter after another key starts the text anew.
        if (key >= Qt::Key_A && key <= Qt::Key_Z && combo1_->lineEdit() != nullptr &&
            !event->text().isEmpty()) {
            TypeLetter(event->text());
            event->accept();
            return;
        }
        // With a category typed, Backspace takes a letter back and Enter
        // submits, as in the box itself (Down and Up: OfferNext).
        if (!combo1_->currentText().isEmpty() && modifiers == Qt::NoModifier) {
            if (key == Qt::Key_Backspace && combo1_->lineEdit() != nullptr) {
                // The letters typed, less the last; a deletion completes nothing.
                const QString left = combo1_->TakeBackLetter();
                typingOn_ = !left.isEmpty();
                announcer_->Announce(left.isEmpty() ? tr("Category empty.") : left);
                event->accept();
                return;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                typingOn_ = false;
                if (!event->isAutoRepeat())
                    SubmitClicked();
                event->accept();
                return;
            }
        }
    }
    typingOn_ = false;
    QDialog::keyPressEvent(event);
}

// A letter typed outside the box goes into its text, completed as if typed
// there. The box's text holds no selection meanwhile: a screen reader would
// read out every selection made in it, the focus there or not. The first
// letter after another key starts the text anew.
void FrmRoller::TypeLetter(const QString& letter)
{
    combo1_->TypeLetter(letter, !typingOn_);
    typingOn_ = true;
}

// Key 1 to 5: the hold of that die, when the dice roll together; its roll
// button, when each die rolls on its own.
void FrmRoller::QuickKey(int die)
{
    if (roller_.HoldShown()) {
        QCheckBox* hold = chkHold_[die];
        hold->click();
        const int face = roller_.Dice[die];
        if (face == 0)
            announcer_->Announce(tr("%1 die %2.")
                                     .arg(hold->isChecked() ? tr("Held") : tr("Released"))
                                     .arg(die + 1));
        else
            announcer_->Announce((hold->isChecked() ? tr("Held die %1, a %2.")
                                                    : tr("Released die %1, a %2."))
                                     .arg(die + 1)
                                     .arg(face));
    } else if (cmdRoll_[die]->isVisible()) {
        cmdRoll_[die]->click();
    } else {
        announcer_->Announce(tr("Die %1 has no rolls left.").arg(die + 1));
    }
}

}  // namespace quintok

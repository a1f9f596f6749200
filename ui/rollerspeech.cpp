#include "ui/frmroller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStringList>

#include "game/scoring.h"
#include "ui/accessibility.h"
#include "ui/categorybox.h"
#include "ui/ruletexts.h"
#include "ui/seatwords.h"
#include "ui/speech.h"
#include "ui/translate.h"

namespace quintok {

// The hold boxes and the per-die roll buttons all show the same captions;
// screen readers hear which die each one is for, its face and its rolls left.
void FrmRoller::NameRollControls()
{
    for (int i = 0; i < 5; ++i) {
        const int face = roller_.Dice[i];
        chkHold_[i]->setAccessibleName(face == 0 ? tr("Hold die %1").arg(i + 1)
                                                 : tr("Hold die %1, showing %2")
                                                       .arg(i + 1)
                                                       .arg(face));
        cmdRoll_[i]->setAccessibleName(
            tr("Roll die %1, %2")
                .arg(i + 1)
                .arg(RollsLeftText(roller_.DieRollsLeft[i])));
        cmdRoll_[i]->setAccessibleDescription(KeysHelp(false));
    }
    cmdRollDice_->setAccessibleDescription(KeysHelp(true));
}

QString FrmRoller::SpokenDiceState() const
{
    if (!roller_.HoldShown())
        return tr("Dice: %1.").arg(SpokenDice());
    return tr("Dice: %1. %2.")
        .arg(SpokenDice(),
             roller_.RollsLeft == 0 ? tr("No rolls left") : RollsLeftText(roller_.RollsLeft));
}

// The five faces in words, die 1 first, the held ones said so: "6 held, 2,
// 5, 6 held, 3". While some dice are not rolled yet, the rolled ones are
// named by their dice and the rest said once: "6 on die 1, 4 on die 3, the
// rest not rolled".
QString FrmRoller::SpokenDice() const
{
    QStringList faces;
    bool unrolled = false;
    for (const auto face : roller_.Dice)
        unrolled = unrolled || face == 0;
    for (int i = 0; i < 5; ++i) {
        const int face = roller_.Dice[i];
        if (!unrolled && roller_.HoldShown() && roller_.HoldFlags[i])
            faces << tr("%1 held").arg(face);
        else if (!unrolled)
            faces << QString::number(face);
        else if (face != 0)
            faces << tr("%1 on die %2").arg(face).arg(i + 1);
    }
    if (faces.isEmpty())
        return tr("none rolled");
    if (unrolled)
        faces << tr("the rest not rolled");
    return faces.join(QStringLiteral(", "));
}

// "FULL HOUSE, 25": the list entry item with what the dice would score in it.
QString FrmRoller::SpokenScore(int item) const
{
    const QString name = combo1_->itemText(item);
    const auto category = static_cast<Category>(combo1_->itemData(item).toInt());
    for (const CategoryScore& score : scores_) {
        if (score.Which == category)
            return tr("%1, %2").arg(name).arg(score.Score);
    }
    return name;
}

QString FrmRoller::BestScores() const
{
    if (!AnyDieRolled())
        return tr("No dice rolled yet.");
    QStringList scores;
    for (const CategoryScore& score : scores_)
        scores << QStringLiteral("%1 %2").arg(CategoryCaption(score.Which)).arg(score.Score);
    return scores.join(QStringLiteral(", ")) + QLatin1Char('.');
}

void FrmRoller::SayBestScores() { announcer_->Announce(BestScores()); }

// Why the category was refused and which are open, and the dice's new
// order once when the sort changed it.
void FrmRoller::SayRefusal(const SubmitResult& result, const QString& typed, bool sorted)
{
    QStringList said;
    if (result.Reason == Refusal::NotOffered) {
        if (result.Concerned)
            said << tr("%1 is already scored.").arg(CategoryCaption(*result.Concerned));
        else if (typed.trimmed().isEmpty())
            said << tr("No category typed.");
        else
            said << tr("No category is named \"%1\".").arg(typed.trimmed());
    }
    QStringList open;
    for (int i = 0; i < combo1_->count(); ++i)
        open << combo1_->itemText(i);
    said << tr("Open: %1.").arg(open.join(QStringLiteral(", ")));
    if (sorted)
        said << tr("Dice sorted: %1.").arg(SpokenDice());
    announcer_->Announce(said.join(QLatin1Char(' ')));
}

QString FrmRoller::Standing() const
{
    const int player = state_.Game.CurrentPlayer();
    return HasName(state_.GameSeats, player) ? SpokenStanding(PlayerName(state_.GameSeats, player), card_)
                                             : SpokenStanding(player, card_);
}

void FrmRoller::SayStanding() { announcer_->Announce(Standing()); }

}  // namespace quintok

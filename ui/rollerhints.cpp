#include "ui/frmroller.h"

#include <QLocale>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/experttables.h"
#include "ui/speech.h"
#include "ui/translate.h"

namespace quintok {

namespace {

expert::RollMode ModeOf(const DiceRoller& roller)
{
    return roller.RollCollectively ? expert::RollMode::Collective : expert::RollMode::Individual;
}

// The values kept, "4", "3 and 4" or "3, 3 and 4", with the language's
// pattern for the last two.
QString ValuesList(const std::vector<int>& values, const QString& lastTwo)
{
    QStringList faces;
    for (const int value : values)
        faces << QString::number(value);
    if (faces.size() < 2)
        return faces.join(QString());
    const QString last = faces.takeLast();
    return lastTwo.arg(faces.join(QStringLiteral(", ")), last);
}

}  // namespace

// The best move and the next two, in the order the expert ranks them. Two
// choices that come to the same move are one: holding all five dice rolls
// none, and in individual mode dice of one face with the same rolls left
// are alike.
QStringList FrmRoller::Hint()
{
    if (state_.Expert == nullptr)
        return {};
    const expert::RollMode mode = ModeOf(roller_);
    const expert::Table* table = state_.Expert->Table(mode);
    if (table == nullptr) {
        const int percent = static_cast<int>(state_.Expert->Progress(mode) * 100);
        return {tr("The expert is still working out its tables: %1% done. Ask again when they "
                   "are ready.")
                    .arg(QLocale().toString(percent))};
    }
    const expert::CardPosition card = expert::PositionOf(card_);
    if (!plan_)
        plan_ = std::make_unique<expert::TurnPlan>(*table, card);
    const expert::TurnPosition now{card, roller_.Dice, roller_.RollsLeft, roller_.DieRollsLeft};
    if (expert::CheckTurn(mode, now))
        return {};
    const expert::Advice advice = plan_->Advise(now);
    std::vector<const expert::Choice*> moves;
    std::vector<std::pair<int, int>> diceRolled;
    for (const expert::Choice& choice : advice.Choices) {
        if (choice.What == expert::Action::Hold && choice.Held.size() == 5)
            continue;
        if (choice.What == expert::Action::Roll) {
            const auto die = static_cast<std::size_t>(choice.Die - 1);
            const std::pair<int, int> alike{roller_.Dice[die], roller_.DieRollsLeft[die]};
            if (std::find(diceRolled.begin(), diceRolled.end(), alike) != diceRolled.end())
                continue;
            diceRolled.push_back(alike);
        }
        moves.push_back(&choice);
        if (moves.size() == 3)
            break;
    }
    if (moves.empty())
        return {};
    QStringList lines{HintMove(*moves.front())};
    for (std::size_t i = 1; i < moves.size(); ++i)
        lines << HintAlternative(*moves[i], moves.front()->Value - moves[i]->Value);
    return lines;
}

QString FrmRoller::HintMove(const expert::Choice& choice) const
{
    switch (choice.What) {
    case expert::Action::Hold:
        if (choice.Held.empty())
            return tr("Roll all five dice.");
        return tr("Hold %1.").arg(ValuesList(choice.Held, tr("%1 and %2")));
    case expert::Action::Roll:
        return tr("Roll die %1.").arg(choice.Die);
    case expert::Action::Score:
        return tr("Score %1 for %2.").arg(CategoryCaption(choice.Scored)).arg(choice.Points);
    case expert::Action::Bonus:
        return tr("Score %1 for %2. It costs no turn.")
            .arg(CategoryCaption(choice.Scored))
            .arg(choice.Points);
    case expert::Action::Close:
        break;
    }
    return tr("Close the roller without scoring: no open category is worth these dice.");
}

// A choice after the best, with its expected points less than the best's.
QString FrmRoller::HintAlternative(const expert::Choice& choice, double less) const
{
    // Less than the tenth of a point shown is no difference.
    const QString shortfall = less < 0.05
                                  ? tr("just as good.")
                                  : tr("%1 points less.").arg(QLocale().toString(less, 'f', 1));
    switch (choice.What) {
    case expert::Action::Hold:
        if (choice.Held.empty())
            return tr("Rolling all five dice: %1").arg(shortfall);
        return tr("Holding %1: %2").arg(ValuesList(choice.Held, tr("%1 and %2")), shortfall);
    case expert::Action::Roll:
        return tr("Rolling die %1: %2").arg(choice.Die).arg(shortfall);
    case expert::Action::Score:
    case expert::Action::Bonus:
        return tr("Scoring %1 for %2: %3")
            .arg(CategoryCaption(choice.Scored))
            .arg(choice.Points)
            .arg(shortfall);
    case expert::Action::Close:
        break;
    }
    return tr("Closing the roller without scoring: %1").arg(shortfall);
}

// The hint is shown and said; it never moves anything. Only a hint of the
// expert's is noted in the game's record, not word that it is not ready.
void FrmRoller::GiveHint()
{
    // The computer's turn is its own: no hint is asked for it.
    if (ComputerPlays())
        return;
    const QStringList lines = Hint();
    if (lines.isEmpty())
        return;
    if (state_.Expert->Progress(ModeOf(roller_)) >= 1.0) {
        state_.Game.NoteHint();
        KeepTurn();  // the hint is the game's record's as soon as it is given
    }
    if (state_.Dialogs.ShowMessage)
        state_.Dialogs.ShowMessage(lines.join(QLatin1Char('\n')));
    announcer_->Announce(lines.join(QLatin1Char(' ')));
}

}  // namespace quintok

#include "ui/frmroller.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/expert/expert.h"
#include "ui/accessibility.h"
#include "ui/categorybox.h"
#include "ui/controls.h"
#include "ui/experttables.h"
#include "ui/look.h"
#include "ui/translate.h"

namespace quintok {

struct FrmRoller::Computer {
    // What the step after a decision shown does.
    enum class Then { Decide, Roll, Submit, Close };

    expert::Chooser Chooser;
    QPointer<ExpertTables> Tables;
    expert::RollMode Mode = expert::RollMode::Collective;
    expert::CardPosition Card;
    std::optional<expert::TurnPlan> Plan;
    Then Next = Then::Decide;
    bool Done = false;
    bool WaitTold = false;
};

FrmRoller::~FrmRoller() = default;

namespace {

// About how long a screen reader takes to say a text at its usual rate,
// some 200 words a minute.
std::chrono::milliseconds SpeakingTime(const QString& text)
{
    return std::chrono::milliseconds(300 * text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
}

}  // namespace

void FrmRoller::Tell(const QString& said)
{
    const QString text = ComputerPlays() ? tr("Computer: %1").arg(said) : said;
    announcer_->Announce(text);
    // Each message replaces the one before it, so a screen reader's player
    // would lose steps the computer takes faster than they are said: while
    // one listens, the computer's next step waits for its words.
    if (ComputerPlays() && computerTimer_ != nullptr && state_.Dialogs.ScreenReaderOn
        && state_.Dialogs.ScreenReaderOn())
        computerTimer_->setInterval(std::max(computerStep_, SpeakingTime(text)));
}

void FrmRoller::PlayByComputer(expert::Level level, std::chrono::milliseconds step,
                               ExpertTables* tables, std::uint64_t seed)
{
    const expert::RollMode mode =
        roller_.RollCollectively ? expert::RollMode::Collective : expert::RollMode::Individual;
    computer_.reset(new Computer{expert::Chooser(level, mode, seed), tables, mode,
                                 expert::PositionOf(card_), std::nullopt});
    // Nothing here takes the player's input; the window keeps the keys that
    // finish the turn.
    fraRoller_->setEnabled(false);
    setFocus(Qt::OtherFocusReason);

    lblWaiting_ = new QLabel(fraRoller_);
    lblWaiting_->setObjectName(QStringLiteral("lblWaiting"));
    lblWaiting_->setAlignment(Qt::AlignCenter);
    lblWaiting_->setWordWrap(true);
    lblWaiting_->setGeometry(TwipsRect(0, 120, 4452, 852));
    SetColors(*lblWaiting_, state_.Options.MainColor, state_.Options.TextFGColor);
    lblWaiting_->hide();
    // The controls it plays through stay readable while it plays them; the
    // hint, which is not the computer's, looks as unavailable as it is.
    for (QWidget* control : fraRoller_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != cmdHint_)
            DrawDisabledAsEnabled(*control);
    }

    computerStep_ = step;
    computerTimer_ = new QTimer(this);
    computerTimer_->setObjectName(QStringLiteral("computerTimer"));
    computerTimer_->setInterval(step);
    connect(computerTimer_, &QTimer::timeout, this, [this] {
        computerTimer_->setInterval(computerStep_);
        // A window the player opened meanwhile (the options, a message)
        // holds the game still until it closes.
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != this)
            return;
        if (!ComputerStep() || computer_->Done)
            computerTimer_->stop();
    });
    if (tables != nullptr) {
        connect(tables, &ExpertTables::ProgressChanged, this,
                [this](expert::RollMode changed, double) {
                    if (changed == computer_->Mode && !computer_->Plan)
                        ComputerWaits();
                });
        connect(tables, &ExpertTables::Ready, this, [this](expert::RollMode ready) {
            if (ready == computer_->Mode && !computer_->Done && !computerTimer_->isActive())
                computerTimer_->start();
        });
    }
    computerTimer_->start();
}

// While the table is computed the turn waits where the dice will lie, and
// says that it waits.
void FrmRoller::ComputerWaits()
{
    const double done = computer_->Tables ? computer_->Tables->Progress(computer_->Mode) : 0.0;
    const QString text = tr("Waiting for the expert's tables: %1% done.")
                             .arg(static_cast<int>(std::floor(done * 100)));
    lblWaiting_->setText(text);
    lblWaiting_->setAccessibleName(text);
    lblWaiting_->show();
    lblWaiting_->raise();
    // Said once. A window that is not yet active tells it as it opens, with
    // the texts it shows, so a message then would only come after, stale.
    if (!computer_->WaitTold && isActiveWindow() && done < 1.0)
        Tell(text);
    computer_->WaitTold = true;
}

bool FrmRoller::ComputerStep()
{
    Computer& c = *computer_;
    if (c.Done)
        return false;
    if (!c.Plan) {
        const expert::Table* table = c.Tables ? c.Tables->Table(c.Mode) : nullptr;
        if (table == nullptr) {
            ComputerWaits();
            return false;
        }
        lblWaiting_->hide();
        c.Plan.emplace(*table, c.Card);
    }
    switch (c.Next) {
    case Computer::Then::Roll:
        c.Next = Computer::Then::Decide;
        RollDiceClicked();
        return true;
    case Computer::Then::Submit:
        c.Done = true;
        SubmitClicked();
        return true;
    case Computer::Then::Close:
        c.Done = true;
        done(QDialog::Rejected);
        return true;
    case Computer::Then::Decide:
        break;
    }

    // The turn begins with a roll of every die.
    if (!AnyDieRolled()) {
        if (roller_.HoldShown())
            RollDiceClicked();
        else
            RollClicked(0);
        return true;
    }
    const expert::Advice advice =
        c.Plan->Advise({c.Card, roller_.Dice, roller_.RollsLeft, roller_.DieRollsLeft});
    if (advice.Choices.empty()) {
        c.Next = Computer::Then::Close;
        return true;
    }
    const expert::Choice& choice = advice.Choices[c.Chooser.Choose(advice)];
    switch (choice.What) {
    case expert::Action::Hold: {
        // The values kept, each on the first die that shows it.
        std::vector<int> keep = choice.Held;
        QStringList held;
        for (int i = 0; i < 5; ++i) {
            const auto it = std::find(keep.begin(), keep.end(), roller_.Dice[i]);
            const bool hold = it != keep.end();
            chkHold_[i]->setChecked(hold);
            if (hold) {
                held << QString::number(*it);
                keep.erase(it);
            }
        }
        Tell(held.isEmpty() ? tr("holds nothing.")
                            : tr("holds %1.").arg(held.join(QStringLiteral(", "))));
        c.Next = Computer::Then::Roll;
        return true;
    }
    case expert::Action::Roll:
        RollClicked(choice.Die - 1);
        return true;
    case expert::Action::Score:
    case expert::Action::Bonus:
        combo1_->setCurrentIndex(combo1_->findData(static_cast<int>(choice.Scored)));
        Tell(QStringLiteral("%1 %2.").arg(CategoryCaption(choice.Scored)).arg(choice.Points));
        c.Next = Computer::Then::Submit;
        return true;
    case expert::Action::Close:
        Tell(tr("closes the Dice Roller without scoring: no open category is worth these dice."));
        c.Next = Computer::Then::Close;
        return true;
    }
    return true;
}

void FrmRoller::FinishNow()
{
    if (!ComputerPlays())
        return;
    computerTimer_->stop();
    // A turn has at most a few dozen steps; the bound only guards the loop.
    for (int step = 0; step < 100 && !computer_->Done; ++step) {
        if (!ComputerStep())
            break;
    }
}

}  // namespace quintok

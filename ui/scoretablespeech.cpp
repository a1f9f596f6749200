#include "ui/frmmain.h"

#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <utility>
#include <vector>

#include "game/card.h"
#include "ui/accessibility.h"
#include "ui/frmroller.h"
#include "ui/scorecard.h"
#include "ui/scoretableplaces.h"
#include "ui/seatwords.h"
#include "ui/speech.h"
#include "ui/translate.h"

namespace quintok {

using namespace tableplaces;

// The card's rows run down the table as a player reads it: the upper
// section and its sum, the lower section and its sum, the total and the
// turns left.
void FrmMain::CreateScoreCard()
{
    const auto caption = [this](const char* name) {
        return client_->findChild<QLabel*>(QLatin1String(name));
    };
    std::vector<ScoreCard::Row> rows;
    const auto cellRow = [&](Category category) {
        const int c = static_cast<int>(category);
        ScoreCard::Row row{caption(CellRows[c].Caption), {}};
        for (int k = 0; k < MaxPlayers; ++k)
            row.Cells[k] = columns_[k].Cells[c];
        rows.push_back(row);
    };
    const auto sumRow = [&](const char* name, QLabel* Column::*cell) {
        ScoreCard::Row row{caption(name), {}};
        for (int k = 0; k < MaxPlayers; ++k)
            row.Cells[k] = columns_[k].*cell;
        rows.push_back(row);
    };
    for (const Category category : {Category::Ones, Category::Twos, Category::Threes,
                                     Category::Fours, Category::Fives, Category::Sixes})
        cellRow(category);
    sumRow("Label50", &Column::lblUpper);
    for (const Category category :
         {Category::SmallStraight, Category::LargeStraight, Category::FullHouse,
          Category::ThreeOfAKind, Category::FourOfAKind, Category::Quintok, Category::Chance})
        cellRow(category);
    sumRow("Label53", &Column::lblLower);
    sumRow("Label47", &Column::lblTotal);
    sumRow("Label44", &Column::lblTurns);

    std::array<QLabel*, MaxPlayers> headers{};
    for (int k = 0; k < MaxPlayers; ++k) {
        headers[k] = columns_[k].lblPlayerUpper;
        columns_[k].cmdRoller->installEventFilter(this);
    }
    card_ = new ScoreCard(std::move(rows), headers, client_);
    connect(card_, &ScoreCard::LeaveWanted, this,
            [this](int k) { columns_.at(k).cmdRoller->setFocus(Qt::OtherFocusReason); });

    // The standing key: the player of the focused roll button or card
    // column, otherwise the player whose turn is next.
    // Bound to the table's own controls: the dice roller, a window of this
    // one, has its own.
    auto* standing = new QShortcut(QKeySequence(StandingKey), client_);
    standing->setContext(Qt::WidgetWithChildrenShortcut);
    standing->setAutoRepeat(false);
    connect(standing, &QShortcut::activated, this, [this] {
        int player = state_.Game.NextPlayer();
        for (int k = 0; k < MaxPlayers; ++k) {
            if (columns_[k].cmdRoller->hasFocus())
                player = k;
        }
        if (card_->hasFocus())
            player = card_->CurrentColumn();
        SayStanding(player);
    });
}

void FrmMain::SayStanding(int index)
{
    announcer_->Announce(HasName(state_.GameSeats, index)
                             ? SpokenStanding(PlayerName(state_.GameSeats, index), state_.Game.Card(index))
                             : SpokenStanding(index, state_.Game.Card(index)));
}

// Up on a roll button enters the card at the foot of that player's column.
bool FrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The roll button that kept quiet as a turn ended tells its standing
    // again once the focus has left it.
    if (event->type() == QEvent::FocusOut && quietButton_ >= 0 &&
        watched == columns_.at(quietButton_).cmdRoller) {
        const int quiet = std::exchange(quietButton_, -1);
        DescribeRollButton(quiet);
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        for (int k = 0; k < MaxPlayers; ++k) {
            if (watched != columns_[k].cmdRoller ||
                (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
                continue;
            if (key->key() == Qt::Key_Up) {
                card_->Enter(card_->RowCount() - 1, k);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmMain::DescribeRollButton(int index)
{
    Column& column = columns_.at(index);
    if (index == quietButton_) {
        column.cmdRoller->setAccessibleDescription(QString());
        return;
    }
    const PlayerCard& card = state_.Game.Card(index);
    QString description = tr("Total %1, %2.")
                              .arg(CalculateTotals(card).TotalScore)
                              .arg(TurnsLeftText(card.TurnsLeft));
    const int next = state_.Game.NextPlayer();
    if (state_.Game.NumberOfPlayers() > 1 && index != next && card.TurnsLeft > 0 &&
        state_.Game.Card(next).TurnsLeft > 0)
        description += QLatin1Char(' ') + (HasName(state_.GameSeats, next)
                                               ? tr("%1 plays next.").arg(PlayerName(state_.GameSeats, next))
                                               : tr("Player %1 plays next.").arg(next + 1));
    if (!tableKeysTold_)
        description += QLatin1Char(' ') + Translated(TableKeysHelp);
    column.cmdRoller->setAccessibleDescription(description);
}

}  // namespace quintok

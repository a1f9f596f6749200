#include "ui/frmmain.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <optional>
#include <vector>

#include "game/card.h"
#include "game/match.h"
#include "ui/experttables.h"
#include "ui/frmroller.h"
#include "ui/look.h"
#include "ui/ruletexts.h"
#include "ui/seatwords.h"
#include "ui/speech.h"
#include "ui/storagewords.h"
#include "ui/translate.h"

namespace quintok {

void FrmMain::InitializeGame()
{
    // A new game tells the keys again, and the window's own title.
    tableKeysTold_ = false;
    rollerKeysTold_ = false;
    quietButton_ = -1;
    playerNames_ = {};
    setAccessibleName(QString());
    // A computer's turn in progress counts for nothing, as any turn does.
    DropComputerTurn();
    ++gameNumber_;
    state_.GameSeats = state_.Seats;
    ShowSeatNames();
    resumedTurn_.reset();
    state_.Game.NewGame(state_.Options.NumberOfPlayers, [this](int index) {
        FormLabelsVisibility(index, true);
        UpdateMainForm(index);
    });
    // A new game has nothing to continue yet; the one it replaces is gone.
    state_.GameFile.Remove();
    if (IsComputer(state_.GameSeats, 0))
        CallComputer(0);
}

std::optional<SavedGame> FrmMain::OfferUnfinishedGame()
{
    std::optional<SavedGame> unfinished = state_.GameFile.Open();
    if (!unfinished)
        return std::nullopt;
    const bool yes = state_.Dialogs.AskYesNoDefaultYes &&
                     state_.Dialogs.AskYesNoDefaultYes(ContinueGameQuestion());
    if (yes)
        return unfinished;
    state_.GameFile.Remove();
    return std::nullopt;
}

void FrmMain::RestoreGame(const SavedGame& game)
{
    // The game goes on with the seats it was played with; the computer's
    // pace is this account's as it is set now.
    ++gameNumber_;
    state_.GameSeats = game.Seats;
    state_.GameSeats.Pace = state_.Seats.Pace;
    ShowSeatNames();
    state_.Game = RestoredMatch(game);
    for (int index = 0; index < state_.Game.NumberOfPlayers(); ++index) {
        FormLabelsVisibility(index, true);
        UpdateMainForm(index);
    }
    if (state_.Game.TurnInProgress())
        resumedTurn_ = game.Turn;
    else if (IsComputer(state_.GameSeats, state_.Game.NextPlayer()))
        CallComputer(state_.Game.NextPlayer());
}

void FrmMain::ResumeTurn()
{
    const std::optional<SavedDice> dice = std::exchange(resumedTurn_, std::nullopt);
    if (!dice || !state_.Game.TurnInProgress())
        return;
    // A computer's turn goes on in its own roller, a person's in the modal one.
    if (IsComputer(state_.GameSeats, state_.Game.CurrentPlayer()))
        StartComputerTurn(state_.Game.CurrentPlayer(), dice);
    else
        PlayTurn(dice);
}

void FrmMain::KeepGame()
{
    state_.GameFile.Save(
        SavedGameOf(state_.Game, state_.Options.RollCollectively, nullptr, state_.GameSeats));
}

void FrmMain::RollerClicked(int index)
{
    if (computerRoller_)
        return;
    if (IsComputer(state_.GameSeats, index)) {
        StartComputerTurn(index);
        return;
    }
    if (!state_.Game.BeginTurn(index))
        return;
    PlayTurn(std::nullopt);
}

void FrmMain::PlayTurn(const std::optional<SavedDice>& resumed)
{
    TurnResult turn;
    {
        FrmRoller roller(state_, this, resumed);
        if (!rollerKeysTold_)
            roller.TellKeysOnOpening();
        rollerKeysTold_ = true;
        state_.Dialogs.RunModal(roller);
        turn = roller.Result();
    }
    TurnEnded(turn);
}

namespace {

std::chrono::milliseconds StepOf(ComputerPace pace)
{
    switch (pace) {
    case ComputerPace::Slow:
        return std::chrono::milliseconds(1400);
    case ComputerPace::Fast:
        return std::chrono::milliseconds(250);
    case ComputerPace::Normal:
        break;
    }
    return std::chrono::milliseconds(700);
}

}  // namespace

void FrmMain::StartComputerTurn(int index, const std::optional<SavedDice>& resumed)
{
    // A resumed turn is under way already.
    if (computerRoller_ || (resumed ? !state_.Game.TurnInProgress() : !state_.Game.BeginTurn(index)))
        return;
    auto* roller = new FrmRoller(state_, this, resumed);
    computerRoller_ = roller;
    // Not modal: New Game, Exit and the other menus still work.
    roller->setModal(false);
    connect(roller, &QDialog::finished, this, &FrmMain::ComputerTurnEnded);
    fraRollButtons_->setEnabled(false);
    roller->show();
    roller->activateWindow();
    const Seat& seat = state_.GameSeats.Seats.at(static_cast<std::size_t>(index));
    // The computer's own choices draw from the game's dice source.
    const auto seed = static_cast<std::uint64_t>(state_.Random.Next() * 0x1.0p53);
    roller->PlayByComputer(seat.Player == SeatPlayer::ComputerCasual ? expert::Level::Casual
                                                                     : expert::Level::Expert,
                           StepOf(state_.GameSeats.Pace), state_.Expert, seed);
}

void FrmMain::ComputerTurnEnded()
{
    FrmRoller* roller = computerRoller_.data();
    if (roller == nullptr)
        return;
    const TurnResult turn = roller->Result();
    computerRoller_ = nullptr;
    roller->deleteLater();
    fraRollButtons_->setEnabled(true);
    TurnEnded(turn);
}

void FrmMain::DropComputerTurn()
{
    if (FrmRoller* roller = computerRoller_.data()) {
        computerRoller_ = nullptr;
        disconnect(roller, nullptr, this, nullptr);
        roller->hide();
        roller->deleteLater();
        fraRollButtons_->setEnabled(true);
    }
}

void FrmMain::CallComputer(int index)
{
    const int game = gameNumber_;
    QTimer::singleShot(StepOf(state_.GameSeats.Pace), this, [this, index, game] {
        if (game != gameNumber_ || computerRoller_ || state_.Game.TurnInProgress() ||
            state_.Game.NextPlayer() != index)
            return;
        // A window the player opened meanwhile is closed first.
        if (QApplication::activeModalWidget() != nullptr)
            CallComputer(index);
        else
            StartComputerTurn(index);
    });
}

void FrmMain::TurnEnded(const TurnResult& turn)
{
    // However the roller closed, the game charges the turn once, unless it
    // ended with a bonus roll or before any die was rolled, and puts it into
    // the player's card.
    TurnReport report = state_.Game.EndTurn(turn);
    Q_ASSERT(report.Played);
    if (!report.Played)  // a result the card refuses: the turn ends with nothing scored
        report = state_.Game.EndTurn(TurnResult{std::nullopt, turn.Dice, false, turn.DiceRolled});
    // The turn is in the file before anything else can happen: a crash
    // from here on loses nothing of it. A game over leaves no file.
    KeepGame();
    tableKeysTold_ = true;
    quietButton_ = report.Next.value_or(-1);
    for (int k = 0; k < state_.Game.NumberOfPlayers(); ++k)
        UpdateMainForm(k);
    if (report.CardFinished)
        FinishCard(report, turn);
    else
        AnnounceTurn(report, turn);
    // The focus goes on to the roll button of whoever plays next, so its mark
    // shows whose turn it is and Space plays it. With every card finished it
    // stays where it is. The table is made the active window again: a
    // desktop does not always give it back when the roller closes after a
    // question.
    if (isVisible() && !isActiveWindow())
        activateWindow();
    if (report.Next)
        columns_.at(*report.Next).cmdRoller->setFocus(Qt::OtherFocusReason);
    TellFileProblems(state_.Dialogs, state_.GameFile.TakeProblems());
    // A computer plays next by itself, once a turn has been played: one
    // closed before its first roll leaves it to the roll button.
    if (report.Next && turn.DiceRolled && IsComputer(state_.GameSeats, *report.Next))
        CallComputer(*report.Next);
}

void FrmMain::FinishCard(const TurnReport& report, const TurnResult& turn)
{
    // A total that enters the top ten opens the name prompt at once; the
    // turn's result is then its description, heard as it opens and before
    // its prompt, rather than only as the score table becomes active again.
    const NamePrompt askName = [&](int playerIndex) {
        const SeatSetup& seats = state_.GameSeats;
        const bool named = HasName(seats, playerIndex);
        // A seat's name is the name the prompt offers.
        const QString prompt = named ? NamePromptText(PlayerName(seats, playerIndex))
                                     : NamePromptText(playerIndex);
        const QString offered = named ? PlayerName(seats, playerIndex) : NamePromptDefault;
        // The name goes in with the other texts at once: a "%2" typed in a
        // name stays as typed.
        const QString result =
            named ? (report.GameOver ? tr("%1: %2. Total %3. Game over.") : tr("%1: %2. Total %3."))
                        .arg(PlayerName(seats, playerIndex), ResultText(report, turn),
                             QString::number(report.Totals.TotalScore))
                  : (report.GameOver ? tr("Player %1: %2. Total %3. Game over.")
                                     : tr("Player %1: %2. Total %3."))
                        .arg(report.Player + 1)
                        .arg(ResultText(report, turn))
                        .arg(report.Totals.TotalScore);
        const QString name =
            state_.Dialogs.AskTextDescribed
                ? state_.Dialogs.AskTextDescribed(prompt, NamePromptTitle(), offered, result)
            : state_.Dialogs.AskText
                ? state_.Dialogs.AskText(prompt, NamePromptTitle(), offered)
                : QString();
        playerNames_.at(report.Player) = name.trimmed();
        return name;
    };
    // The top ten is the people's: a computer's total never enters it.
    const bool inserted =
        !IsComputer(state_.GameSeats, report.Player) &&
        state_.HighScores.RecordHighScore(report.Player, report.Totals.TotalScore, askName,
                                          state_.Dialogs.AskRetry);
    // Said again as the table becomes active after the prompt and the top
    // ten, in place of the title.
    AnnounceTurn(report, turn);
    TellFileProblems(state_.Dialogs, state_.HighScores.TakeProblems());
    if (inserted)
        OpenInformation(ShowHighScores);

    if (!report.GameOver)
        return;
    // The last open card of a game of two or more: the players' places, by
    // the names typed at the name prompt where there are some, otherwise by
    // the seats' names; a computer's marked as such.
    if (state_.Dialogs.ShowMessage) {
        const std::vector<RankedPlayer> ranking = state_.Game.FinalRanking();
        std::array<QString, MaxPlayers> names = playerNames_;
        for (int k = 0; k < MaxPlayers; ++k) {
            if (IsComputer(state_.GameSeats, k))
                names[k] = MarkedName(state_.GameSeats, k);
            else if (names[k].isEmpty() && HasName(state_.GameSeats, k))
                names[k] = PlayerName(state_.GameSeats, k);
        }
        if (!ranking.empty())
            state_.Dialogs.ShowMessage(RankingText(ranking, names));
    }
    FinishGame();
}

// The game goes into the player's history on a thread of its own, so the
// windows never wait for the file; its review follows.
void FrmMain::FinishGame()
{
    FinishedGame game;
    game.Log = state_.Game.Log();
    game.RollCollectively = state_.Options.RollCollectively;
    for (int p = 0; p < state_.Game.NumberOfPlayers(); ++p) {
        game.Cards.push_back(state_.Game.Card(p));
        // A seat without a name is recorded as "Player N" and shown in the
        // review in the language shown.
        game.Names.push_back(HasName(state_.GameSeats, p) ? state_.GameSeats.Seats.at(p).Name
                                                          : QString());
        game.Players.push_back(state_.GameSeats.Seats.at(p).Player);
    }
    lastGame_ = game;
    if (!state_.History)
        return;
    state_.History->Record(game, Tables(), TellProblems());
    OpenReview();
}

void FrmMain::OpenReview()
{
    if (state_.History)
        state_.History->ShowReview(this, lastGame_, Tables(), Look(), TellProblems());
}

// The expert's table of a roll mode where it is ready; asking starts it.
TableFor FrmMain::Tables() const
{
    return [tables = state_.Expert](bool rollCollectively) -> const expert::Table* {
        if (!tables)
            return nullptr;
        return tables->Table(rollCollectively ? expert::RollMode::Collective
                                              : expert::RollMode::Individual);
    };
}

void FrmMain::OpenStatistics()
{
    if (state_.History)
        state_.History->ShowStatistics(this, Look(), TellProblems());
}

HistoryLook FrmMain::Look() const
{
    HistoryLook look;
    look.Main = ToQColor(state_.Options.MainColor);
    look.Text = ToQColor(state_.Options.TextFGColor);
    for (int c = 0; c < CategoryCount; ++c)
        look.Categories[static_cast<std::size_t>(c)] = CategoryCaption(static_cast<Category>(c));
    return look;
}

// What the history could not do is told once the window is free, and once
// in the run.
ProblemsTold FrmMain::TellProblems()
{
    return [window = QPointer<FrmMain>(this)](std::vector<FileProblem> problems) {
        if (window)
            TellFileProblems(window->state_.Dialogs, problems);
    };
}

// "SIXES 18", that the turn was lost, or that it had not begun.
QString FrmMain::ResultText(const TurnReport& report, const TurnResult& turn) const
{
    if (report.Scored)
        return QStringLiteral("%1 %2").arg(CategoryCaption(*report.Scored)).arg(report.Points);
    return turn.DiceRolled ? tr("turn lost, nothing scored") : tr("no dice rolled, turn kept");
}

// The result is said first and once, as the score table becomes the active
// window again: it is the window's spoken name from then on, which a screen
// reader says in place of the title before the roll button that has the
// focus. "CHANCE 22. Total 22, 12 turns left."; in a game of several
// players "Player 2: CHANCE 22. ...", as the next name heard is another
// player's. The upper bonus is said when it is won, and the end of the game.
void FrmMain::AnnounceTurn(const TurnReport& report, const TurnResult& turn)
{
    QStringList said;
    said << ResultText(report, turn) + QLatin1Char('.');
    if (state_.Game.NumberOfPlayers() > 1)
        said.front() = HasName(state_.GameSeats, report.Player)
                           ? tr("%1: %2").arg(PlayerName(state_.GameSeats, report.Player), said.front())
                           : tr("Player %1: %2").arg(report.Player + 1).arg(said.front());
    if (report.UpperBonusWon)
        said << tr("Upper bonus: %1.").arg(UpperBonus);
    if (report.GameOver)
        said << tr("Total %1. Game over.").arg(report.Totals.TotalScore);
    else
        said << tr("Total %1, %2.")
                    .arg(report.Totals.TotalScore)
                    .arg(TurnsLeftText(report.TurnsLeft));
    setAccessibleName(said.join(QLatin1Char(' ')));
}

}  // namespace quintok

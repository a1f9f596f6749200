#pragma once
// The score table: the program's start-up window.

#include <QColor>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <array>
#include <optional>
#include <vector>

#include "game/match.h"
#include "game/scoring.h"
#include "storage/gameinprogress.h"
#include "ui/historywindows.h"
#include "ui/programstate.h"
#include "ui/scoretablewidgets.h"

class QFrame;
class QLabel;

namespace quintok {

class Announcer;
class FrmRoller;
class ScoreCard;

// The keys of the score table beyond Tab and Space: Up on a roll button
// enters the card at that player's column, F2 tells the player's standing.
inline const QString TableKeysHelp =
    QStringLiteral(QT_TRANSLATE_NOOP("quintok::Texts",
                                     "Up arrow reads the score card; F2 says where you stand."));

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up: settings from state.AppPath, colours, layout for the
    // player count, the top ten, then a new game.
    explicit FrmMain(ProgramState& state, QWidget* parent = nullptr);

    // Window background, labels and frames in MainColor, texts and outlines
    // in TextFGColor; the roll buttons keep their standard look.
    void LoadColorScheme();
    // Shows or hides the cells, headers and roll button of player index.
    void FormLabelsVisibility(int index, bool visible);
    // Sizes the table and the window for the player count.
    void MoveControls();
    // Writes card index and its totals into that player's column.
    void UpdateMainForm(int index);
    // Starts a new game with the seats last chosen and shows the fresh
    // columns of the active players.
    void InitializeGame();
    // Writes the seats' names into the column heads and roll buttons, and
    // marks the columns the computer plays.
    void ShowSeatNames();

    // Where the focus goes back to after a window, menu or message: the roll
    // button of the player whose turn is next.
    void RestoreFocus();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The first showing tells the player what the start-up could not read.
    void showEvent(QShowEvent* event) override;

private:
    // A place in twips; positions inside a frame are relative to the frame.
    struct Twips {
        int Left = 0;
        int Top = 0;
        int Width = 0;
        int Height = 0;
    };

    // The controls of one player's column.
    struct Column {
        QLabel* lblPlayerUpper = nullptr;
        QLabel* lblPlayerLower = nullptr;
        std::array<QLabel*, CategoryCount> Cells{};  // indexed by Category
        QLabel* lblTurns = nullptr;
        QLabel* lblUpper = nullptr;
        QLabel* lblLower = nullptr;
        QLabel* lblTotal = nullptr;
        PictureButton* cmdRoller = nullptr;
        QLabel* lblPlayerTotal = nullptr;
    };

    void CreateMenus();
    void CreateTable();
    void CreateColumn(int k);
    QLabel* NewLabel(QWidget* parent, const QString& name, const QString& caption,
                     Qt::Alignment alignment, const Twips& place);
    void Place(QWidget* widget, const Twips& place) const;
    // Gives the window the size that holds the table laid out by MoveControls.
    void FitWindowToTable();
    void PlaceOnScreen();
    void KeepTitleBarOnScreen();
    void RollerClicked(int index);
    // Plays the turn in progress in the dice roller, from the dice of a
    // turn cut short when resumed is given, and hands its result to the game.
    void PlayTurn(const std::optional<SavedDice>& resumed);
    // The unfinished game of an earlier run, when the player chooses to go
    // on with it; the file is removed when the player does not.
    std::optional<SavedGame> OfferUnfinishedGame();
    // Shows the columns of a game read back.
    void RestoreGame(const SavedGame& game);
    // Reopens the dice roller on the turn that a restored game was in.
    void ResumeTurn();
    // Keeps the game as it now stands in its file.
    void KeepGame();
    // The end of every turn, a person's or the computer's: the game scores
    // and charges it, the table shows it, and the next player is called.
    void TurnEnded(const TurnResult& turn);
    // The computer plays player index's turn in a roller of its own, which
    // leaves the menus working; the roll buttons take no input meanwhile.
    // A restored computer's turn goes on from its resumed dice.
    void StartComputerTurn(int index, const std::optional<SavedDice>& resumed = std::nullopt);
    void ComputerTurnEnded();
    // Ends a computer's turn in progress with nothing played, as a new game
    // drops it.
    void DropComputerTurn();
    // Starts the computer's turn of player index after a moment, unless
    // the game has changed meanwhile.
    void CallComputer(int index);
    void OpenInformation(InfoModeValue mode);
    void OpenPlayers();
    void TellStartupProblems();
    // After a card's last turn: the top-ten check with the total the game
    // reports, and the players' places once the whole game is over.
    void FinishCard(const TurnReport& report, const TurnResult& turn);
    void AnnounceTurn(const TurnReport& report, const TurnResult& turn);
    QString ResultText(const TurnReport& report, const TurnResult& turn) const;
    // What a roll button tells after its name: the player's standing, the
    // table's keys until the first turn of the game ends, and whose turn it
    // is when it is not this player's.
    void DescribeRollButton(int index);
    void CreateScoreCard();
    // The end of a game: recorded in the history, then its review.
    void FinishGame();
    // The review of the last game (this run's, or the last recorded).
    void OpenReview();
    void OpenStatistics();
    HistoryLook Look() const;
    TableFor Tables() const;
    ProblemsTold TellProblems();
    void SayStanding(int index);

    ProgramState& state_;
    std::vector<FileProblem> startupProblems_;  // told once the window is up
    // The dice of the turn a restored game was in, until the roller reopens on them.
    std::optional<SavedDice> resumedTurn_;
    bool placed_ = false;                       // on the screen, at the first showing
    bool titleBarChecked_ = false;              // inside the screen, once framed

    QWidget* client_ = nullptr;  // the client area below the menu bar
    QFrame* fraUpper_ = nullptr;
    QFrame* fraTotal_ = nullptr;
    QFrame* fraLower_ = nullptr;
    QFrame* fraRollButtons_ = nullptr;
    OutlineShape* shape1_ = nullptr;
    OutlineShape* shape2_ = nullptr;
    OutlineShape* shape3_ = nullptr;
    std::array<Column, MaxPlayers> columns_{};
    Announcer* announcer_ = nullptr;  // tells screen readers each turn's result
    ScoreCard* card_ = nullptr;       // the table as screen readers read it
    bool tableKeysTold_ = false;      // the table's keys are told once a game
    bool rollerKeysTold_ = false;     // and the roller's
    // The roll button the focus went to as a turn ended: the result has just
    // said its standing, so it tells nothing more until the focus leaves it.
    int quietButton_ = -1;
    // The names typed at the name prompt this game, by player index; the
    // final ranking uses them.
    std::array<QString, MaxPlayers> playerNames_{};
    // The roller the computer plays in, while it plays.
    QPointer<FrmRoller> computerRoller_;
    // Counts the games begun, so that a computer called in one game never
    // plays in the next.
    int gameNumber_ = 0;
    // The game that ended last in this run, for its review.
    std::optional<FinishedGame> lastGame_;

    // The row captions as the table shows them, for the cells' spoken names.
    struct RowCaptions {
        std::array<QString, CategoryCount> Cells;  // indexed by Category
        QString Turns;
        QString Upper;
        QString Lower;
        QString Total;
    };
    RowCaptions rowCaptions_;

    // The place each label was laid out at, so that a cell widened for a
    // long score can shrink back to it.
    QHash<const QLabel*, QRect> designPlaces_;

    // Design places of the frames and shapes, which MoveControls changes.
    Twips fraUpperPlace_{0, 0, 3612, 3612};
    Twips fraTotalPlace_{0, 3720, 3612, 2052};
    Twips fraLowerPlace_{3720, 0, 3732, 4452};
    Twips fraRollButtonsPlace_{3720, 4560, 3732, 1212};
    Twips shape1Place_{0, 60, 3612, 3492};
    Twips shape2Place_{0, 60, 3732, 4332};
    Twips shape3Place_{0, 0, 3612, 2052};
};

}  // namespace quintok

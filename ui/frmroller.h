#pragma once
// The modal dice roller: one player's turn.

#include <QDialog>
#include <QStringList>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "game/dice.h"
#include "game/expert/expert.h"
#include "game/expert/level.h"
#include "game/match.h"
#include "storage/gameinprogress.h"
#include "ui/programstate.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

class QWidget;

namespace quintok {

// Told when "Submit to Category" is pressed before any die of the turn has
// been rolled; nothing is scored and the turn goes on.
inline const QString RollFirstMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("quintok::Texts",
                                     "Roll the dice before you submit them to a category."));

// Asked before the roller closes by its close box, Alt+F4 or the desktop
// while the turn is still open; No, the default, keeps the turn.
inline const QString EndTurnQuestion = QStringLiteral(QT_TRANSLATE_NOOP(
    "quintok::Texts",
    "End this turn with nothing scored? Closing the Dice Roller costs the turn; to keep it, "
    "answer No, roll the dice and submit them to a category."));

// The name a text typed into the category box stands for: the open name it
// matches ignoring case, accents and a trailing "!" ("small straight",
// "QUINTOK!", "carre" for "CARRÉ");
// a text that matches none is handed on as typed, for the scoring to refuse.
QString CategoryForTyped(const QString& typed, const QStringList& openNames);

// The roller's quick keys, outside the category box's text: 1 to 5 hold or
// release dice 1 to 5 (roll them, when each die rolls on its own), R rolls
// the unheld dice, F2 tells where the player stands, and any other letter
// starts typing a category.
inline constexpr int StandingKey = Qt::Key_F2;
// Lists the open categories with what the dice would score in each, best first.
inline constexpr int BestKey = Qt::Key_F3;
// Asks the expert for a hint, as the Hint button does.
inline constexpr int HintKey = Qt::Key_F1;
// The keys as the roll buttons' descriptions tell them, by roll mode.
extern const QString CollectiveKeysHelp;
extern const QString IndividualKeysHelp;
inline constexpr int RollKey = Qt::Key_R;

class Announcer;
class CategoryBox;
class DiePicture;
class ExpertTables;

// Opened by the score table for the game's current player once BeginTurn has
// begun that player's turn. Rolls, holds and submits on a copy of the turn's
// card, where an accepted submission writes its one cell; it closes after an
// accepted submission or through the close box. The turn's Result then goes
// to the game, which scores it on the player's card and charges the turn.
class FrmRoller : public QDialog {
    Q_OBJECT
public:
    // With resumed, the turn goes on from the dice, holds and rolls left of
    // a turn cut short, which the game kept.
    FrmRoller(ProgramState& state, QWidget* owner,
              const std::optional<SavedDice>& resumed = std::nullopt);
    ~FrmRoller() override;

    // The dice, hold flags and counters of this turn.
    const DiceRoller& Roller() const { return roller_; }
    // The turn's card as this turn has played it so far.
    const PlayerCard& Card() const { return card_; }

    // How the turn ended: the category an accepted submission scored (none
    // while none was), the dice and whether it ended with a bonus roll.
    TurnResult Result() const;

    // What F2 says: the open categories and the figures of the card in play.
    QString Standing() const;
    // What F3 says: the open categories with what the dice would score in
    // each, best first ("FULL HOUSE 25, CHANCE 19, ..."), or that no die is
    // rolled yet.
    QString BestScores() const;

    // What a hint says now, one sentence a line: the expert's best move
    // for these dice ("Hold 3, 3 and 4.") and how far the next two fall
    // short ("Holding 3 and 4: 0.8 points less."); while the expert's table
    // for this roll mode is not ready, how far its computation has come,
    // and that computation is started. Empty in a game without the expert.
    QStringList Hint();

    // The window tells screen readers its keys as it opens: the first
    // opening of a game does.
    void TellKeysOnOpening();

    // Hands the turn to the computer: it plays it in this window by itself,
    // one step (a roll, a hold, the category chosen) every step, with the
    // choices of the expert's table at the level. Without the table it
    // waits, showing and saying how far its computation has come. The
    // controls take no input meanwhile; Space, Esc and the close box finish
    // the turn at once.
    void PlayByComputer(expert::Level level, std::chrono::milliseconds step, ExpertTables* tables,
                        std::uint64_t seed);
    bool ComputerPlays() const { return computer_ != nullptr; }
    // Plays the rest of the computer's turn at once; nothing while the table
    // is not ready.
    void FinishNow();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void ChainFocus();
    void InitializeCombo();
    void FormButtonVisibility();
    void ClearDicePics();
    void LoadColorScheme();
    void ShowDice();
    void ShowHoldsAndRolls();
    void Resume(const SavedDice& saved);
    // Keeps the game, this turn's dice and holds included, in its file.
    void KeepTurn();
    void DrawDieAt(int index);
    void ScoreDice();

    void RollDiceClicked();
    void RollClicked(int index);
    void HoldChanged(int index, bool held);
    void DieClicked(int index);
    void SubmitClicked();
    bool AnyDieRolled() const;
    void QuickKey(int die);
    void TypeLetter(const QString& letter);
    void OfferNext(bool down);
    void SayStanding();
    void SayBestScores();
    void GiveHint();
    QString HintMove(const expert::Choice& choice) const;
    QString HintAlternative(const expert::Choice& choice, double less) const;
    void SayRefusal(const SubmitResult& result, const QString& typed, bool sorted);
    QWidget* RollFocus() const;
    std::optional<Category> TypedCategory() const;
    void NameRollControls();
    QString KeysHelp(bool collective) const;
    QString SpokenDice() const;
    // The dice and, in collective mode, the rolls left: "Dice: 6 held, 2, 5,
    // 6 held, 3. 1 roll left."
    QString SpokenDiceState() const;
    QString SpokenScore(int item) const;
    // Says what a roll did, as the computer's when it plays.
    void Tell(const QString& said);
    // One step of the computer's turn; false when it waits for its table.
    bool ComputerStep();
    void ComputerWaits();


    ProgramState& state_;
    DiceRoller roller_;
    PlayerCard card_;
    bool typingOn_ = false;  // the last quick key typed a letter of the category
    bool keeping_ = false;   // changes of the dice are kept, once the window is set up
    std::optional<Category> scored_;
    // The open categories with what the dice would score in each, best
    // first, worked out once a roll; empty before the first.
    std::vector<CategoryScore> scores_;

    QWidget* fraRoller_ = nullptr;
    std::array<DiePicture*, 5> picDice_{};
    std::array<QCheckBox*, 5> chkHold_{};
    std::array<QPushButton*, 5> cmdRoll_{};
    QPushButton* cmdRollDice_ = nullptr;
    CategoryBox* combo1_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPushButton* cmdHint_ = nullptr;  // shown in a game with the expert
    // The expert's plan of this turn, made at its first hint.
    std::unique_ptr<expert::TurnPlan> plan_;
    Announcer* announcer_ = nullptr;  // tells screen readers each roll

    // The computer's turn, when it plays this one.
    struct Computer;
    std::unique_ptr<Computer> computer_;
    QTimer* computerTimer_ = nullptr;
    QLabel* lblWaiting_ = nullptr;  // the table's progress while the computer waits
};

}  // namespace quintok

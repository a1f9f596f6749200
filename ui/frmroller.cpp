#include "ui/frmroller.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>
#include <algorithm>
#include <string>
#include <utility>

#include "game/scoring.h"
#include "ui/accessibility.h"
#include "ui/categorybox.h"
#include "ui/controls.h"
#include "ui/drawdie.h"
#include "ui/keys.h"
#include "ui/look.h"
#include "ui/ruletexts.h"
#include "ui/seatwords.h"
#include "ui/speech.h"
#include "ui/translate.h"

namespace quintok {

namespace {

// A hold box answers a click anywhere in its place under the die, not only
// on its tick box and text, which sit in the middle of a taller box.
class HoldBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

QString CategoryForTyped(const QString& typed, const QStringList& openNames)
{
    QString wanted = typed.trimmed();
    if (wanted.endsWith(QLatin1Char('!')))
        wanted.chop(1);
    for (const QString& name : openNames) {
        if (Folded(name) == Folded(wanted))
            return name;
    }
    return typed;
}

FrmRoller::FrmRoller(ProgramState& state, QWidget* owner, const std::optional<SavedDice>& resumed)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      state_(state), roller_(state.Random), card_(state.Game.CurrentCard())
{
    setObjectName(QStringLiteral("frmRoller"));
    setModal(true);
    // The program's small sans serif window font, as in the score table, so
    // "Submit to Category" fits its button.
    setFont(WindowFont(8.25));
    // The client area; the desktop adds its own title bar and borders. The
    // window may be resized, but the controls keep their places.
    resize(TwipsToPixels(7590), TwipsToPixels(1800));
    FollowScreenScale(*this, [this] { resize(TwipsToPixels(7590), TwipsToPixels(1800)); });
    CreateControls();

    roller_.StartTurn(state_.Options.RollCollectively);
    InitializeCombo();
    FormButtonVisibility();
    ClearDicePics();
    LoadColorScheme();
    if (resumed)
        Resume(*resumed);
    keeping_ = true;
}

// The window as the turn left it: the dice drawn, the holds checked, the
// roll buttons with the rolls left; a screen reader hears the dice as the
// window opens.
void FrmRoller::Resume(const SavedDice& saved)
{
    ResumeDice(saved, roller_);
    ShowHoldsAndRolls();
    cmdRollDice_->setText(RollDiceCaption(roller_));
    cmdRollDice_->setVisible(roller_.HoldShown() && roller_.RollDiceShown());
    ShowDice();
    ScoreDice();
    NameRollControls();
    if (AnyDieRolled())
        setAccessibleDescription(SpokenDiceState());
}

void FrmRoller::KeepTurn()
{
    if (!keeping_)
        return;
    state_.GameFile.Save(
        SavedGameOf(state_.Game, state_.Options.RollCollectively, &roller_, state_.GameSeats));
    TellFileProblems(state_.Dialogs, state_.GameFile.TakeProblems());
}

void FrmRoller::CreateControls()
{
    fraRoller_ = new QWidget(this);
    fraRoller_->setObjectName(QStringLiteral("fraRoller"));
    fraRoller_->setGeometry(TwipsRect(120, 120, 7332, 1572));

    for (int i = 0; i < 5; ++i) {
        auto* picture = new DiePicture(fraRoller_);
        picture->setObjectName(Indexed("picDice", i));
        picture->SetDieNumber(i + 1);
        picture->setGeometry(TwipsRect(900 * i, 120, 852, 852));
        connect(picture, &DiePicture::Clicked, this, [this, i] { DieClicked(i); });
        picDice_[i] = picture;
    }

    // Created in keyboard focus order: hold boxes, the collective roll button,
    // the category box, the submit button, then the per-die roll buttons.
    for (int i = 0; i < 5; ++i) {
        auto* hold = new HoldBox(tr("Hold"), fraRoller_);
        hold->setObjectName(Indexed("chkHold", i));
        // Five boxes all reading "Hold" tell a screen reader nothing; name the die.
        hold->setAccessibleName(tr("Hold die %1").arg(i + 1));
        // Buttons fill with the button colour; a hold box takes the window's.
        hold->setBackgroundRole(QPalette::Window);
        hold->setForegroundRole(QPalette::WindowText);
        hold->setGeometry(TwipsRect(900 * i, 1080, 852, 372));
        UseClearFocusMark(*hold);
        connect(hold, &QCheckBox::toggled, this, [this, i](bool held) { HoldChanged(i, held); });
        chkHold_[i] = hold;
    }

    cmdRollDice_ = MakeButton(fraRoller_, QStringLiteral("cmdRollDice"));
    cmdRollDice_->setGeometry(TwipsRect(4680, 240, 2652, 372));
    connect(cmdRollDice_, &QPushButton::clicked, this, &FrmRoller::RollDiceClicked);

    combo1_ = new CategoryBox(fraRoller_);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    // Named for screen readers by a label of its own, which is not shown:
    // the window shows no caption beside the box.
    auto* categoryCaption = new QLabel(tr("Category"), fraRoller_);
    categoryCaption->setObjectName(QStringLiteral("categoryCaption"));
    categoryCaption->setBuddy(combo1_);
    categoryCaption->hide();
    // A category offered anew, or the first letter's, is said with what the
    // dice would score there.
    connect(combo1_, &CategoryBox::Offered, this, [this](int item) {
        if (AnyDieRolled())
            announcer_->Announce(SpokenScore(item));
    });
    connect(combo1_, &CategoryBox::NothingOffered, this, [this](const QString& typed) {
        announcer_->Announce(tr("%1, no open category").arg(typed));
    });
    combo1_->setGeometry(TwipsRect(4680, 720, 2652, 288));
    // Enter in the box submits its text, as "Submit to Category" would.
    OnEnter(combo1_, [this] { SubmitClicked(); });

    command4_ = MakeButton(fraRoller_, QStringLiteral("Command4"),
                           tr("Submit to Category"), TwipsRect(5220, 1080, 1572, 372));
    connect(command4_, &QPushButton::clicked, this, &FrmRoller::SubmitClicked);

    for (int i = 0; i < 5; ++i) {
        auto* roll = MakeButton(fraRoller_, Indexed("cmdRoll", i));
        roll->setGeometry(TwipsRect(900 * i, 1080, 852, 372));
        connect(roll, &QPushButton::clicked, this, [this, i] { RollClicked(i); });
        cmdRoll_[i] = roll;
    }

    // The expert's hint, in the room right of "Submit to Category"; only
    // in a game that has the expert.
    cmdHint_ = MakeButton(fraRoller_, QStringLiteral("cmdHint"), tr("Hint"),
                          TwipsRect(6852, 1080, 480, 372));
    cmdHint_->setAccessibleDescription(tr("The expert's best move for these dice. Key: F1."));
    cmdHint_->setVisible(state_.Expert != nullptr);
    connect(cmdHint_, &QPushButton::clicked, this, &FrmRoller::GiveHint);

    ChainFocus();

    announcer_ = new Announcer(this);

    // The standing key works wherever the focus is, in the category box too.
    auto* standing = new QShortcut(QKeySequence(StandingKey), this);
    standing->setAutoRepeat(false);
    connect(standing, &QShortcut::activated, this, &FrmRoller::SayStanding);
    auto* best = new QShortcut(QKeySequence(BestKey), this);
    best->setAutoRepeat(false);
    connect(best, &QShortcut::activated, this, &FrmRoller::SayBestScores);
    if (state_.Expert != nullptr) {
        auto* hint = new QShortcut(QKeySequence(HintKey), this);
        hint->setAutoRepeat(false);
        connect(hint, &QShortcut::activated, this, &FrmRoller::GiveHint);
    }
}

// The keyboard focus order: hold boxes, the collective roll button, the
// category box, the submit button, the per-die roll buttons, then the hint.
void FrmRoller::ChainFocus()
{
    QWidget* previous = chkHold_[0];
    const auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (int i = 1; i < 5; ++i)
        chain(chkHold_[i]);
    chain(cmdRollDice_);
    chain(combo1_);
    chain(command4_);
    for (QPushButton* roll : cmdRoll_)
        chain(roll);
    chain(cmdHint_);
    // Down and Up offer the categories from the controls under the dice too.
    for (QWidget* control : std::initializer_list<QWidget*>{
             chkHold_[0], chkHold_[1], chkHold_[2], chkHold_[3], chkHold_[4], cmdRollDice_,
             command4_, cmdRoll_[0], cmdRoll_[1], cmdRoll_[2], cmdRoll_[3], cmdRoll_[4], cmdHint_})
        control->installEventFilter(this);
}

void FrmRoller::InitializeCombo()
{
    combo1_->clear();
    combo1_->clearEditText();
    // Each entry shows the name in the language shown and keeps its
    // category, which the submission hands on.
    for (const Category category : OfferedCategories(card_))
        combo1_->addItem(CategoryCaption(category), static_cast<int>(category));
    // Adding the first entry selects it; the box opens with an empty text.
    combo1_->setCurrentIndex(-1);
    combo1_->clearEditText();
}

void FrmRoller::FormButtonVisibility()
{
    const bool collective = roller_.HoldShown();
    for (int i = 0; i < 5; ++i) {
        chkHold_[i]->setChecked(false);
        chkHold_[i]->setVisible(collective);
        cmdRoll_[i]->setText(RollButtonCaption(roller_, i + 1));
        cmdRoll_[i]->setVisible(!collective && roller_.RollButtonShown(i + 1));
    }
    cmdRollDice_->setText(RollDiceCaption(roller_));
    cmdRollDice_->setVisible(collective && roller_.RollDiceShown());
    // Said each turn as the window opens: the player, without the program's
    // name and the window's kind, which the screen reader adds.
    const int player = state_.Game.CurrentPlayer();
    if (HasName(state_.GameSeats, player)) {
        setWindowTitle(tr("Quintok! - Dice Roller for %1").arg(PlayerName(state_.GameSeats, player)));
        setAccessibleName(tr("Dice, %1").arg(MarkedName(state_.GameSeats, player)));
    } else {
        setWindowTitle(tr("Quintok! - Dice Roller for Player %1").arg(player + 1));
        setAccessibleName(IsComputer(state_.GameSeats, player)
                              ? tr("Dice, %1").arg(MarkedName(state_.GameSeats, player))
                              : tr("Dice, Player %1").arg(player + 1));
    }
    NameRollControls();
}

void FrmRoller::ClearDicePics()
{
    for (int i = 0; i < 5; ++i) {
        if (!chkHold_[i]->isChecked())
            picDice_[i]->Clear();
    }
}

void FrmRoller::LoadColorScheme()
{
    const Settings& options = state_.Options;
    for (QCheckBox* hold : chkHold_)
        SetColors(*hold, options.MainColor, options.TextFGColor);
    for (DiePicture* picture : picDice_)
        picture->SetColors(options.DiceColor, options.TextFGColor);
    SetBackground(*this, options.MainColor);
    SetBackground(*fraRoller_, options.MainColor);
}

void FrmRoller::DrawDieAt(int index)
{
    DrawDie(roller_.Dice[index], *picDice_[index], state_.Options.DiceColor,
            state_.Options.TextFGColor);
}

// What the dice would score in each open category, for the list, F3 and
// the offered entries said.
void FrmRoller::ScoreDice()
{
    scores_ = AnyDieRolled() ? OpenScores(roller_.Dice, card_) : std::vector<CategoryScore>();
    combo1_->ShowScores(scores_);
}

// Brings every picture in line with the dice: rolled dice show their faces,
// dice not yet rolled show only the dice colour.
void FrmRoller::ShowDice()
{
    for (int i = 0; i < 5; ++i) {
        if (roller_.Dice[i] != 0)
            DrawDieAt(i);
        else
            picDice_[i]->Clear();
    }
}

// A sort moves each die's hold flag and rolls left along with its value; the
// boxes and buttons under the dice follow them.
void FrmRoller::ShowHoldsAndRolls()
{
    for (int i = 0; i < 5; ++i) {
        chkHold_[i]->setChecked(roller_.HoldFlags[i]);
        cmdRoll_[i]->setText(RollButtonCaption(roller_, i + 1));
        cmdRoll_[i]->setVisible(roller_.RollButtonShown(i + 1));
    }
}

void FrmRoller::RollDiceClicked()
{
    const int rollsBefore = roller_.RollsLeft;
    std::array<bool, 5> rolled{};
    for (int i = 0; i < 5; ++i)
        rolled[i] = !roller_.HoldFlags[i];
    roller_.RollUnheldDice();
    if (roller_.RollsLeft != rollsBefore)
        state_.Game.NoteRoll(rolled, roller_.Dice);
    cmdRollDice_->setText(RollDiceCaption(roller_));
    // The last roll still draws its dice; only the button goes.
    if (!roller_.RollDiceShown())
        cmdRollDice_->hide();
    ClearDicePics();
    for (int i = 0; i < 5; ++i)
        DrawDieAt(i);
    ScoreDice();

    NameRollControls();
    KeepTurn();
    Tell(SpokenDiceState());
}

void FrmRoller::RollClicked(int index)
{
    const int rollsBefore = roller_.DieRollsLeft[index];
    roller_.RollDie(index + 1);
    if (roller_.DieRollsLeft[index] != rollsBefore) {
        std::array<bool, 5> rolled{};
        rolled[index] = true;
        state_.Game.NoteRoll(rolled, roller_.Dice);
    }
    cmdRoll_[index]->setText(RollButtonCaption(roller_, index + 1));
    DrawDieAt(index);
    if (!roller_.RollButtonShown(index + 1))
        cmdRoll_[index]->hide();
    ScoreDice();

    NameRollControls();
    KeepTurn();
    const int left = roller_.DieRollsLeft[index];
    Tell(
        tr("Die %1 rolled %2, %3. Dice: %4.")
            .arg(index + 1)
            .arg(roller_.Dice[index])
            .arg(left == 0 ? tr("no rolls left")
                           : RollsLeftText(left),
                 SpokenDice()));
}

void FrmRoller::HoldChanged(int index, bool held)
{
    roller_.SetHold(index + 1, held);
    KeepTurn();
}

// A click on a die works its hold box, once the die shows a face: only in
// collective mode, where the boxes are shown, and only after the turn's first
// roll. The box stays the one place the hold is kept.
void FrmRoller::DieClicked(int index)
{
    if (roller_.HoldShown() && roller_.Dice[index] != 0)
        chkHold_[index]->click();
}

// The category the box's text names: an open category typed in any case,
// with or without its accents and its "!", stands for its entry in the list;
// so does a scored one, by its name in the language shown, for the rules to
// refuse as not offered; a text that matches no name names the category
// whose own English name it is exactly, and otherwise none, which the
// scoring refuses.
std::optional<Category> FrmRoller::TypedCategory() const
{
    QStringList open;
    for (int i = 0; i < combo1_->count(); ++i)
        open << combo1_->itemText(i);
    const QString shown = CategoryForTyped(combo1_->currentText(), open);
    const int item = combo1_->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item >= 0)
        return static_cast<Category>(combo1_->itemData(item).toInt());
    QStringList names;
    for (int c = 0; c < CategoryCount; ++c)
        names << CategoryCaption(static_cast<Category>(c));
    const auto named = names.indexOf(CategoryForTyped(combo1_->currentText(), names));
    if (named >= 0)
        return static_cast<Category>(named);
    return CategoryNamed(shown.toStdString());
}

bool FrmRoller::AnyDieRolled() const
{
    return std::any_of(roller_.Dice.begin(), roller_.Dice.end(),
                       [](std::int16_t face) { return face != 0; });
}

void FrmRoller::SubmitClicked()
{
    // Dice never rolled score nothing but zeros: a stray key must not cost
    // the turn's category.
    if (!AnyDieRolled()) {
        if (state_.Dialogs.ShowMessage)
            state_.Dialogs.ShowMessage(Translated(RollFirstMessage));
        return;
    }
    const DiceValues before = roller_.Dice;
    const SubmitResult result = roller_.Submit(TypedCategory(), card_);
    switch (result.Outcome) {
    case SubmitOutcome::Accepted:
    case SubmitOutcome::AcceptedBonusRoll:
        // The rules have written the cell and, for an extra five of a kind,
        // set the turn's bonus roll; the game charges the turn.
        scored_ = result.Scored();
        accept();
        break;
    case SubmitOutcome::Refused:
        if (state_.Dialogs.ShowMessage)
            state_.Dialogs.ShowMessage(RefusalText(result.Reason));
        // The scoring sorted the dice; the faces follow from the next paint
        // on, and the holds and roll buttons stay with their dice.
        // The holds follow their dice before the sorted dice are kept.
        keeping_ = false;
        ShowDice();
        ShowHoldsAndRolls();
        keeping_ = true;
        NameRollControls();
        KeepTurn();
        // The focus goes back under the dice, where the quick keys work.
        RollFocus()->setFocus(Qt::OtherFocusReason);
        SayRefusal(result, combo1_->currentText(), roller_.Dice != before);
        break;
    }
}

TurnResult FrmRoller::Result() const
{
    return {scored_, roller_.Dice, roller_.BonusRoll, AnyDieRolled()};
}

void FrmRoller::closeEvent(QCloseEvent* event)
{
    // The computer's turn is finished at once rather than lost; while it
    // waits for its table no die is rolled and the turn is kept.
    if (ComputerPlays() && isVisible()) {
        FinishNow();
        QDialog::closeEvent(event);
        return;
    }
    // Closing costs the turn once a die is rolled; the player is asked first
    // and told how the turn can end instead. No keeps the window open. A
    // window already closed, or one whose turn has not begun, asks nothing.
    if (isVisible() && AnyDieRolled() && state_.Dialogs.AskYesNo &&
        !state_.Dialogs.AskYesNo(Translated(EndTurnQuestion))) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void FrmRoller::showEvent(QShowEvent* event)
{
    // QDialog centres itself over its owner when shown; this window leaves its
    // placement to the desktop instead.
    QWidget::showEvent(event);
}

}  // namespace quintok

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
#include "ui/controls.h"
#include "ui/drawdie.h"
#include "ui/keys.h"
#include "ui/look.h"
#include "ui/ruletexts.h"
#include "ui/speech.h"
#include "ui/translate.h"

namespace quintok {

namespace {

// Where typed stands in name: at its start, or else at the start of a word
// inside it ("k" and "kind" in "3 OF A KIND", "house" in "FULL HOUSE"),
// ignoring case and accents ("carre" in "CARRÉ"); -1 when it stands at
// neither. The names offered are written with precomposed letters, so a
// place in the folded name is the same place in the name.
qsizetype MatchInName(const QString& typed, const QString& name)
{
    const QString folded = Folded(name);
    const QString wanted = Folded(typed);
    if (folded.startsWith(wanted))
        return 0;
    for (qsizetype at = folded.indexOf(QLatin1Char(' ')); at >= 0;
         at = folded.indexOf(QLatin1Char(' '), at + 1)) {
        if (QStringView(folded).mid(at + 1).startsWith(wanted))
            return at + 1;
    }
    return -1;
}

// A hold box answers a click anywhere in its place under the die, not only
// on its tick box and text, which sit in the middle of a taller box.
class HoldBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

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

FrmRoller::FrmRoller(ProgramState& state, QWidget* owner)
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

    combo1_ = new QComboBox(fraRoller_);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    // Named for screen readers by a label of its own, which is not shown:
    // the window shows no caption beside the box.
    auto* categoryCaption = new QLabel(tr("Category"), fraRoller_);
    categoryCaption->setObjectName(QStringLiteral("categoryCaption"));
    categoryCaption->setBuddy(combo1_);
    categoryCaption->hide();
    combo1_->setEditable(true);
    // What is typed is completed from the open categories as it is typed;
    // Enter adds nothing to the list.
    combo1_->setCompleter(nullptr);
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    combo1_->lineEdit()->installEventFilter(this);
    connect(combo1_->lineEdit(), &QLineEdit::textEdited, this, &FrmRoller::CompleteCategory);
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
    // Down and Up offer the categories from the controls under the dice too.
    for (QWidget* control : std::initializer_list<QWidget*>{
             chkHold_[0], chkHold_[1], chkHold_[2], chkHold_[3], chkHold_[4], cmdRollDice_,
             command4_, cmdRoll_[0], cmdRoll_[1], cmdRoll_[2], cmdRoll_[3], cmdRoll_[4]})
        control->installEventFilter(this);

    announcer_ = new Announcer(this);

    // The standing key works wherever the focus is, in the category box too.
    auto* standing = new QShortcut(QKeySequence(StandingKey), this);
    standing->setAutoRepeat(false);
    connect(standing, &QShortcut::activated, this, &FrmRoller::SayStanding);
    auto* best = new QShortcut(QKeySequence(BestKey), this);
    best->setAutoRepeat(false);
    connect(best, &QShortcut::activated, this, &FrmRoller::SayBestScores);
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
    setWindowTitle(tr("Quintok! - Dice Roller for Player %1")
                       .arg(state_.Game.CurrentPlayer() + 1));
    // Said each turn as the window opens: the player, without the program's
    // name and the window's kind, which the screen reader adds.
    setAccessibleName(tr("Dice, Player %1").arg(state_.Game.CurrentPlayer() + 1));
    NameRollControls();
}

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
                .arg(Counted(roller_.DieRollsLeft[i], tr("roll left"),
                             tr("rolls left"))));
        cmdRoll_[i]->setAccessibleDescription(Translated(IndividualKeysHelp));
    }
    cmdRollDice_->setAccessibleDescription(Translated(CollectiveKeysHelp));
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
    roller_.RollUnheldDice();
    cmdRollDice_->setText(RollDiceCaption(roller_));
    // The last roll still draws its dice; only the button goes.
    if (!roller_.RollDiceShown())
        cmdRollDice_->hide();
    ClearDicePics();
    for (int i = 0; i < 5; ++i)
        DrawDieAt(i);

    NameRollControls();
    announcer_->Announce(
        tr("Dice: %1. %2.")
            .arg(SpokenDice(),
                 roller_.RollsLeft == 0
                     ? tr("No rolls left")
                     : Counted(roller_.RollsLeft, tr("roll left"),
                               tr("rolls left"))));
}

void FrmRoller::RollClicked(int index)
{
    roller_.RollDie(index + 1);
    cmdRoll_[index]->setText(RollButtonCaption(roller_, index + 1));
    DrawDieAt(index);
    if (!roller_.RollButtonShown(index + 1))
        cmdRoll_[index]->hide();

    NameRollControls();
    const int left = roller_.DieRollsLeft[index];
    announcer_->Announce(
        tr("Die %1 rolled %2, %3. Dice: %4.")
            .arg(index + 1)
            .arg(roller_.Dice[index])
            .arg(left == 0 ? tr("no rolls left")
                           : Counted(left, tr("roll left"), tr("rolls left")),
                 SpokenDice()));
}

void FrmRoller::HoldChanged(int index, bool held) { roller_.SetHold(index + 1, held); }

// A click on a die works its hold box, once the die shows a face: only in
// collective mode, where the boxes are shown, and only after the turn's first
// roll. The box stays the one place the hold is kept.
void FrmRoller::DieClicked(int index)
{
    if (roller_.HoldShown() && roller_.Dice[index] != 0)
        chkHold_[index]->click();
}

// Completes what is typed to an open category as the card spells it: the
// first one that begins with it, or else the first with a word that begins
// with it, so that the two categories whose names begin with a digit (which
// outside the box holds a die) are found by a letter: "k" offers 3 OF A
// KIND, and Down, as in any combo box, the next open one, 4 OF A KIND. The
// offered name becomes the list's current entry, and the part after what
// was typed is selected, so that typing on replaces it. Qt's own completer
// keeps the letters typed in their case ("cHANCE"), which a screen reader
// spells out, and completes only from the start; a deletion is left as it is.
//
// typed_ keeps the letters as the player typed them: a text that completes
// nothing more is shown as typed, not in the case of a completion that was
// offered on the way. kept_ is the text in front of the selection, which
// typing on extends.
void FrmRoller::CompleteCategory(const QString& text)
{
    QLineEdit* edit = combo1_->lineEdit();
    const bool typedOn = text.size() > kept_.size() && !kept_.isEmpty() &&
                         Folded(text).startsWith(Folded(kept_));
    // A deletion of the offered part leaves the letters as they were typed.
    if (deleting_ && text == kept_ && text != typed_ && Folded(text) == Folded(typed_)) {
        edit->setText(typed_);
        kept_ = typed_;
        return;
    }
    typed_ = typedOn ? typed_ + text.mid(kept_.size()) : text;
    kept_ = text;
    if (deleting_ || text.isEmpty() || edit->cursorPosition() != text.size())
        return;
    int found = -1;
    qsizetype at = -1;
    for (const bool inside : {false, true}) {
        for (int i = 0; i < combo1_->count() && found < 0; ++i) {
            const qsizetype match = MatchInName(typed_, combo1_->itemText(i));
            if (match == 0 || (inside && match > 0)) {
                found = i;
                at = match;
            }
        }
    }
    if (found < 0) {
        if (text != typed_)
            edit->setText(typed_);
        kept_ = typed_;
        if (typingAway_)
            announcer_->Announce(tr("%1, no open category").arg(typed_));
        return;
    }
    const QString name = combo1_->itemText(found);
    const bool changed = combo1_->currentIndex() != found;
    combo1_->setCurrentIndex(found);
    if (edit->text() != name)
        edit->setText(name);
    kept_ = name.left(at + typed_.size());
    if (!typingAway_)
        edit->setSelection(static_cast<int>(name.size()),
                           -static_cast<int>(name.size() - kept_.size()));
    // A category offered anew, or the first letter's, is said with what the
    // dice would score there.
    if ((changed || typed_.size() == 1) && AnyDieRolled())
        announcer_->Announce(SpokenScore(found));
}

// "FULL HOUSE, 25": the list entry item with what the dice would score in it.
QString FrmRoller::SpokenScore(int item) const
{
    const QString name = combo1_->itemText(item);
    const auto category = static_cast<Category>(combo1_->itemData(item).toInt());
    for (const CategoryScore& score : OpenScores(roller_.Dice, card_)) {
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
    for (const CategoryScore& score : OpenScores(roller_.Dice, card_))
        scores << QStringLiteral("%1 %2").arg(CategoryCaption(score.Which)).arg(score.Score);
    return scores.join(QStringLiteral(", ")) + QLatin1Char('.');
}

void FrmRoller::SayBestScores() { announcer_->Announce(BestScores()); }

void FrmRoller::TellKeysOnOpening()
{
    setAccessibleDescription(Translated(roller_.HoldShown() ? CollectiveKeysHelp
                                                            : IndividualKeysHelp));
}

// Notes whether the key about to change the category text deletes, which
// completes nothing.
bool FrmRoller::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == combo1_->lineEdit()) {
        deleting_ = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
    } else if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) &&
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
        ShowDice();
        ShowHoldsAndRolls();
        NameRollControls();
        // The focus goes back under the dice, where the quick keys work.
        RollFocus()->setFocus(Qt::OtherFocusReason);
        SayRefusal(result, combo1_->currentText(), roller_.Dice != before);
        break;
    }
}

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

TurnResult FrmRoller::Result() const
{
    return {scored_, roller_.Dice, roller_.BonusRoll, AnyDieRolled()};
}

void FrmRoller::closeEvent(QCloseEvent* event)
{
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

// No button here is a cancel button: Esc would close the window and cost the
// turn, so it does nothing once a die is rolled. Before that the turn has
// not begun, and Esc closes the window at no cost.
//
// The quick keys come here only when the focused control leaves them: the
// category box's text keeps every key typed into it.
void FrmRoller::keyPressEvent(QKeyEvent* event)
{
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
                const QString left = typed_.left(typed_.size() - 1);
                combo1_->lineEdit()->setText(left);
                typed_ = kept_ = left;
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
    QLineEdit* edit = combo1_->lineEdit();
    if (!typingOn_) {
        typed_.clear();
        kept_.clear();
    }
    typingOn_ = true;
    deleting_ = false;
    const QString text = kept_ + letter;
    typingAway_ = true;
    edit->setText(text);
    CompleteCategory(text);
    typingAway_ = false;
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

QString FrmRoller::Standing() const
{
    return SpokenStanding(state_.Game.CurrentPlayer(), card_);
}

void FrmRoller::SayStanding() { announcer_->Announce(Standing()); }

void FrmRoller::showEvent(QShowEvent* event)
{
    // QDialog centres itself over its owner when shown; this window leaves its
    // placement to the desktop instead.
    QWidget::showEvent(event);
}

}  // namespace quintok

#include "ui/infowindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdint>

#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/infoparts.h"
#include "ui/look.h"
#include "ui/optioncontrols.h"
#include "ui/speech.h"
#include "ui/storagewords.h"

namespace quintok {

using namespace infoparts;

// The options: the roll mode, the number of players, the three colours and
// Restore Defaults. Returns the note on restarting, which names Close.
QLabel* InfoWindow::CreateOptionsPage()
{
    fraOptions_ = MakeFrame(this, QStringLiteral("fraOptions"), TwipsRect(120, 600, 5532, 3012));
    QLabel* restart = MakeLabel(fraOptions_, QStringLiteral("lblRestart"),
              tr("You must restart the program for changes to take effect."),
              TwipsRect(240, 0, 4932, 252), Qt::AlignHCenter);
    // The two roll-mode buttons stand in a panel of their own, which names
    // their group to screen readers; it lies over the top of the options
    // with its corner on theirs, so the buttons keep their places.
    auto* rollMode = new Panel(fraOptions_);
    rollMode->setObjectName(QStringLiteral("rollMode"));
    rollMode->setGeometry(TwipsRect(0, 0, 5532, 732));
    rollMode->setAccessibleName(tr("Roll mode"));
    optHoldChecks_ = new QRadioButton(tr("Roll Dice Collectively"), rollMode);
    optHoldChecks_->setObjectName(QStringLiteral("optHoldChecks"));
    optHoldChecks_->setGeometry(TwipsRect(240, 480, 2172, 252));
    UseClearFocusMark(*optHoldChecks_);
    optHoldButtons_ = new QRadioButton(tr("Roll Dice Individually"), rollMode);
    optHoldButtons_->setObjectName(QStringLiteral("optHoldButtons"));
    optHoldButtons_->setGeometry(TwipsRect(3120, 480, 2172, 252));
    UseClearFocusMark(*optHoldButtons_);
    optHoldChecks_->installEventFilter(this);
    optHoldButtons_->installEventFilter(this);
    QLabel* numberOfPlayers = MakeLabel(fraOptions_, QStringLiteral("lblNumberOfPlayers"), tr("Number of Players"),
              TwipsRect(480, 960, 1812, 252));
    HScroll1_ = new PlayerCountBar(fraOptions_);
    HScroll1_->setObjectName(QStringLiteral("HScroll1"));
    HScroll1_->setGeometry(TwipsRect(2640, 960, 1452, 252));
    HScroll1_->setRange(1, 4);
    HScroll1_->setSingleStep(1);
    HScroll1_->setPageStep(1);
    HScroll1_->setValue(1);
    HScroll1_->setAccessibleName(tr("Number of Players"));
    numberOfPlayers->setBuddy(HScroll1_);
    connect(HScroll1_, &QScrollBar::valueChanged, this, &InfoWindow::PlayersChanged);
    lblPlayers_ = MakeLabel(fraOptions_, QStringLiteral("lblPlayers"), QStringLiteral("0"),
                            TwipsRect(4440, 960, 372, 252));

    const QString colorNames[] = {QStringLiteral("lblMainColor"), QStringLiteral("lblTextBackColor"),
                                  QStringLiteral("lblTextForeColor")};
    const QString colorCaptions[] = {tr("Program Background"),
                                     tr("Dice Background"),
                                     tr("Text Foreground")};
    for (int i = 0; i < 3; ++i) {
        const int top = 1440 + 360 * i;
        MakeLabel(fraOptions_, colorNames[i], colorCaptions[i], TwipsRect(480, top, 2172, 252));
        auto* box = new ColorBox(fraOptions_);
        connect(box, &QAbstractButton::clicked, this, [this, i] { ColorClicked(i); });
        box->setObjectName(QStringLiteral("picColor(%1)").arg(i));
        box->setGeometry(TwipsRect(3120, top, 612, 252));
        box->setToolTip(tr("Click on box to change the color."));
        // Named by the colour it sets, which its label beside it shows.
        box->setAccessibleName(tr("%1 colour").arg(colorCaptions[i]));
        picColor_[i] = box;
    }
    cmdDefaults_ = MakeButton(fraOptions_, QStringLiteral("cmdDefaults"),
                              tr("Restore Defaults"), TwipsRect(1680, 2640, 2172, 372));
    connect(cmdDefaults_, &QPushButton::clicked, this, &InfoWindow::DefaultsClicked);
    return restart;
}

// Starts from the pending roll mode, player count and colours, so a second
// opening in the same run shows what the last Close saved.
void InfoWindow::LoadOptions()
{
    ShowView(tr("Quintok! Options"), tr("Quintok! Options"), fraOptions_);
    if (state_.Options.NewRollCollectively)
        optHoldChecks_->setChecked(true);
    else
        optHoldButtons_->setChecked(true);
    ShowPendingColors();
    HScroll1_->setValue(state_.Options.NewNumberOfPlayers);
    SetBackground(*fraOptions_, state_.Options.MainColor);
    cmdClearScores_->hide();
    PlayersChanged(HScroll1_->value());
}

void InfoWindow::ShowPendingColors()
{
    for (int i = 0; i < 3; ++i)
        picColor_[i]->SetColor(PendingColor(i));
}

Color& InfoWindow::PendingColor(int index)
{
    Settings& options = state_.Options;
    switch (index) {
    case 0: return options.NewMainColor;
    case 1: return options.NewDiceColor;
    default: return options.NewTextFGColor;
    }
}

// Only the count shown changes; the pending count keeps its value until
// Restore Defaults, and Close saves what is shown.
void InfoWindow::PlayersChanged(int value)
{
    SetCaption(lblPlayers_, QString::number(value));
    DescribeView();
}

void InfoWindow::ColorClicked(int index)
{
    ColorBox* box = picColor_[index];
    const Color old = box->GetColor();
    const Color chosen = state_.Dialogs.PickColor(old).value_or(old);
    if (chosen == old)
        return;
    box->SetColor(chosen);
    PendingColor(index) = chosen;
    DescribeView();
}

void InfoWindow::DefaultsClicked()
{
    optHoldChecks_->setChecked(true);
    Settings& options = state_.Options;
    options.NewMainColor = DefaultMainColor;
    options.NewDiceColor = DefaultDiceColor;
    options.NewTextFGColor = DefaultTextFGColor;
    HScroll1_->setValue(DefaultNumberOfPlayers);
    options.NewNumberOfPlayers = static_cast<std::int16_t>(HScroll1_->value());
    ShowPendingColors();
    DescribeView();
    // Nothing on the screen moves where the focus is: say what changed.
    announcer_->Announce(tr("Defaults restored: dice rolled collectively, %1 players, program "
                            "background %2, dice background %3, text %4. Close saves them.")
                             .arg(options.NewNumberOfPlayers)
                             .arg(ColorName(options.NewMainColor), ColorName(options.NewDiceColor),
                                  ColorName(options.NewTextFGColor)));
}

void InfoWindow::CloseClicked()
{
    if (state_.InfoMode == ShowOptions) {
        if (auto problem = state_.Options.SaveOptions(
                appPath_, optHoldChecks_->isChecked(), static_cast<std::int16_t>(HScroll1_->value()),
                state_.Dialogs.AskRetry))
            TellFileProblems(state_.Dialogs, {*problem});
    }
    accept();
}

// Up and Down move between the two roll modes, as Left and Right do: the
// buttons stand side by side, so Qt finds none above or below.
bool InfoWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress &&
        (watched == optHoldChecks_ || watched == optHoldButtons_)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            QRadioButton* other = watched == optHoldChecks_ ? optHoldButtons_ : optHoldChecks_;
            other->setFocus(Qt::TabFocusReason);
            other->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quintok

#include "ui/infowindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPushButton>
#include <QRadialGradient>
#include <QRadioButton>
#include <QScrollBar>
#include <qdrawutil.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "ui/controls.h"
#include "ui/keys.h"
#include "ui/look.h"
#include "ui/pips.h"
#include "ui/speech.h"
#include "ui/storagewords.h"
#include "ui/toptenlisting.h"
#include "ui/translate.h"

namespace quintok {

namespace {

// Design places in twips of the controls whose places the views change.
constexpr int TextLeft = 120;
constexpr int TextTop = 600;
constexpr int TextWidth = 5532;
constexpr int TextHeight = 3012;
constexpr int ClearScoresTop = 3360;

constexpr Color Black = 0x000000;
constexpr Color BrightWhite = 0xFFFFFF;

const QString RulesText = QStringLiteral(QT_TRANSLATE_NOOP(
    "quintok::Texts",
    "* This Quintok! game is a one- to four-player game where the players take turns based "
    "at their discretion. The player with the highest score wins.\r\n\r\n"
    "* You can submit to each category only once except for Quintok.  If you have rolled a "
    "Quintok once in the game, you can add an additional 100 points for any extra Quintoks "
    "rolled.  You will not lose a turn if you roll a second (third, etc.) Quintok.\r\n\r\n"
    "* Each player has 13 turns.  Exiting the Dice Roller without submitting the roll to a "
    "category will result in a lost turn.\r\n\r\n"
    "* Depending on the option selected, you can roll the dice collectively (roll dice that "
    "haven't been selected for holding again together) or separately (roll a particular die "
    "by itself).  Altogether you can roll the dice together or individually based on the "
    "option a total of three times."));

const QString ValuesText = QStringLiteral(QT_TRANSLATE_NOOP(
    "quintok::Texts",
    "UPPER Section:\r\n"
    "Point totals are the sum of specified dice times the value of dice (e.g. ONES = 4 for 4 "
    "dice with 1 on each die.)\r\n"
    "If one achieves 63 or more points in the UPPER section, a bonus of 35 points is "
    "awarded.\r\n\r\n"
    "LOWER Section:\r\n"
    "3(4) OF A KIND: sum total of dice if 3(4) dice match\r\n"
    "SMALL(LARGE) STRAIGHT: 30(40) points for 4(5) dice in sequence\r\n"
    "FULL HOUSE: 25 points for 3 similar dice && 2 similar dice (e.g. 4, 4, 4, 2, 2)\r\n"
    "QUINTOK!: 50 points for 5 identical numbers (Each additional Quintok! is 100 points)\r\n"
    "CHANCE: no regulations - sum total of dice"));

// The author's contact addresses, on domains reserved for examples.
const QString EmailAddress = QStringLiteral("quintok@example.org");
const QString WebSite1 = QStringLiteral("https://example.org/quintok");
const QString WebSite2 = QStringLiteral("https://example.net/quintok");

// Labels here treat "&" as an access-key marker: "&&" stands for one
// ampersand and a lone marker is not shown. None of them has an access key.
QString ShownCaption(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) {
            shown += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
            shown += QLatin1Char('&');
            ++i;
        }
    }
    return shown;
}

void SetCaption(QLabel* label, const QString& caption)
{
    label->setText(ShownCaption(caption));
}

// One die of the credits picture, centred on the origin of the painter.
void PaintDie(QPainter& painter, QPointF centre, qreal size, qreal angle, int face)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    const QRectF body(-size / 2, -size / 2, size, size);
    const qreal radius = size * 0.18;

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRoundedRect(body.translated(size * 0.07, size * 0.09), radius, radius);

    QLinearGradient ivory(body.topLeft(), body.bottomRight());
    ivory.setColorAt(0, QColor(255, 252, 240));
    ivory.setColorAt(1, QColor(214, 202, 178));
    painter.setBrush(ivory);
    painter.setPen(QPen(QColor(96, 84, 62), size * 0.03));
    painter.drawRoundedRect(body, radius, radius);

    const qreal d = size * 0.27;
    painter.setPen(Qt::NoPen);
    const qreal pip = size * 0.09;
    for (const PipSpot& spot : PipSpots(face)) {
        const QPointF at(d * spot.Column, d * spot.Row);
        QRadialGradient shade(at - QPointF(pip * 0.3, pip * 0.3), pip * 1.4);
        shade.setColorAt(0, QColor(70, 40, 60));
        shade.setColorAt(1, QColor(20, 10, 24));
        painter.setBrush(shade);
        painter.drawEllipse(at, pip, pip);
    }
    painter.restore();
}

// The credits picture: three dice tumbling onto a felt table under a night
// sky, with the game's name above them. Drawn in a 130 x 180 design space
// and scaled to the widget, so it stays sharp at any screen scale.
void PaintCreditsPicture(QPainter& painter, const QRectF& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    painter.scale(area.width() / 130.0, area.height() / 180.0);

    QLinearGradient sky(0, 0, 0, 180);
    sky.setColorAt(0, QColor(14, 20, 52));
    sky.setColorAt(0.6, QColor(22, 54, 78));
    sky.setColorAt(1, QColor(10, 44, 40));
    painter.fillRect(QRectF(0, 0, 130, 180), sky);

    painter.setPen(Qt::NoPen);
    const QPointF stars[] = {{12, 58}, {30, 70}, {108, 52}, {120, 78}, {96, 64},
                             {18, 88}, {64, 60}, {84, 84}, {44, 86}, {112, 96}};
    for (const QPointF& star : stars) {
        painter.setBrush(QColor(255, 246, 210, 150));
        painter.drawEllipse(star, 1.1, 1.1);
    }

    QRadialGradient felt(QPointF(65, 168), 90);
    felt.setColorAt(0, QColor(34, 128, 84));
    felt.setColorAt(1, QColor(12, 70, 48));
    painter.setBrush(felt);
    painter.drawEllipse(QPointF(65, 170), 92, 44);

    PaintDie(painter, QPointF(68, 100), 30, 8, 6);
    PaintDie(painter, QPointF(40, 140), 36, -16, 5);
    PaintDie(painter, QPointF(92, 146), 32, 21, 3);

    QFont title = WindowFont(15, true);
    title.setBold(true);
    title.setPixelSize(21);
    painter.setFont(title);
    const QRectF titleBox(0, 10, 130, 28);
    painter.setPen(QColor(0, 0, 0, 140));
    painter.drawText(titleBox.translated(1.2, 1.2), Qt::AlignCenter, QStringLiteral("Quintok!"));
    painter.setPen(QColor(242, 196, 84));
    painter.drawText(titleBox, Qt::AlignCenter, QStringLiteral("Quintok!"));

    QFont byline = WindowFont(8, true);
    byline.setPixelSize(10);
    painter.setFont(byline);
    painter.setPen(QColor(200, 214, 232));
    painter.drawText(QRectF(0, 36, 130, 14), Qt::AlignCenter, Translated(QT_TRANSLATE_NOOP("quintok::Texts", "by Orlethane")));

    painter.restore();
}

}  // namespace

// A still picture that paints the credits art over its whole area.
class PictureBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintCreditsPicture(painter, rect());
    }
};

// A colour swatch that opens the colour picker when clicked, or when Space
// or Enter is pressed while it has the focus: a button, to the keyboard and
// to screen readers, that shows its colour rather than a caption.
class ColorBox final : public QAbstractButton {
public:
    explicit ColorBox(QWidget* parent) : QAbstractButton(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        // Filled with its colour as a plain widget is, not with the button shade.
        setBackgroundRole(QPalette::Window);
        setAutoFillBackground(true);
        setCursor(Qt::PointingHandCursor);
        PressOnEnter(this);
    }

    Color GetColor() const { return color_; }
    void SetColor(Color color)
    {
        color_ = color;
        SetBackground(*this, color);
        // A screen reader cannot see the box; it tells the colour in words,
        // and how to change it.
        setAccessibleDescription(
            QCoreApplication::translate("quintok::ColorBox",
                                        "%1. Space or Enter opens the colour picker.")
                .arg(SpokenColor(color)));
        update();
    }

protected:
    // A sunken border in the standard shades, so that a box whose colour is
    // the window's own still stands out, and the focus mark.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), QApplication::palette(), true, 1);
        if (hasFocus()) {
            // Dotted, in black or white, whichever stands out on the colour.
            const bool light = ToQColor(color_).lightness() > 128;
            painter.setPen(QPen(light ? Qt::black : Qt::white, 1, Qt::DotLine));
            painter.drawRect(rect().adjusted(2, 2, -3, -3));
        }
    }

private:
    Color color_ = 0;
};

// The "Number of Players" bar. Right and Up raise the count and Left and Down
// lower it, as on a slider; a plain scroll bar turns them round. Home and End
// go to 1 and 4. The style draws no focus mark on a scroll bar, so the bar
// draws its own.
class PlayerCountBar final : public QScrollBar {
public:
    explicit PlayerCountBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_Left:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_PageUp:
            triggerAction(SliderPageStepAdd);
            break;
        case Qt::Key_PageDown:
            triggerAction(SliderPageStepSub);
            break;
        default:
            QScrollBar::keyPressEvent(event);
            return;
        }
        event->accept();
    }

    void paintEvent(QPaintEvent* event) override
    {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        // The ring the buttons show, inside the bar's edge line so that both
        // of its lines lie on the bar's face: one of them stands out from it
        // whatever the palette and the program's colours.
        QPainter painter(this);
        PaintFocusRing(painter, rect().adjusted(1, 1, -1, -1));
    }
};

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& place,
                  Qt::Alignment horizontal = Qt::AlignLeft)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setGeometry(place);
    SetCaption(label, caption);
    return label;
}

QFrame* MakeFrame(QWidget* parent, const QString& name, const QRect& place)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setGeometry(place);
    return frame;
}

}  // namespace

InfoWindow::InfoWindow(ProgramState& state, QWidget* owner) : QDialog(owner), state_(state)
{
    // Known by its form name, as the other windows are by theirs.
    setObjectName(QStringLiteral("Rules"));
    setWindowIcon(QApplication::windowIcon());
    setModal(true);
    setFont(WindowFont(8.25));
    resize(TwipsToPixels(5805), TwipsToPixels(4680));
    FollowScreenScale(*this, [this] { resize(TwipsToPixels(5805), TwipsToPixels(4680)); });
    CreateControls();
    SetFocusOrder();

    // The window's Load.
    ClearForm();
    appPath_ = state_.AppPath;
    LoadColorScheme();
    switch (state_.InfoMode) {
    case ShowRules: LoadRules(); break;
    case ShowValues: LoadValues(); break;
    case ShowCredits: LoadInfo(); break;
    case ShowHighScores: LoadScores(); break;
    case ShowOptions: LoadOptions(); break;
    default: break;
    }
    DescribeView();
    cmdClose_->setFocus();
}

void InfoWindow::CreateControls()
{
    lblTitle_ = MakeLabel(this, QStringLiteral("lblTitle"),
                          tr("Rules for Quintok! by Orlethane"),
                          TwipsRect(120, 120, 5532, 252), Qt::AlignHCenter);
    lblTitle_->setFont(WindowFont(9.75));
    // The rules, the values and the top ten are read a line at a time.
    lblText_ = new TopTenLabel(this);
    lblText_->setObjectName(QStringLiteral("lblText"));
    lblText_->setTextFormat(Qt::PlainText);
    lblText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblText_->setGeometry(TwipsRect(TextLeft, TextTop, TextWidth, TextHeight));
    SetCaption(lblText_, QStringLiteral("Label1"));
    lblText_->setWordWrap(true);
    lblText_->setFont(WindowFont(8.25, true));

    // Credits.
    fraAbout_ = MakeFrame(this, QStringLiteral("fraAbout"), TwipsRect(120, 600, 5532, 2772));
    fraAbout_->hide();
    Image1_ = new PictureBox(fraAbout_);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setGeometry(TwipsRect(0, 120, 1950, 2700));
    Image1_->setAccessibleName(tr("Three dice on a table under a night sky"));
    MakeLabel(fraAbout_, QStringLiteral("lblEmail"), tr("E-mail:"),
              TwipsRect(2040, 120, 3492, 252))
        ->setFont(WindowFont(9.75, true));
    MakeLabel(fraAbout_, QStringLiteral("lblEmail2"), EmailAddress,
              TwipsRect(2040, 480, 3495, 255));
    MakeLabel(fraAbout_, QStringLiteral("lblWebSites"), tr("Web Sites:"),
              TwipsRect(2040, 960, 3495, 255))
        ->setFont(WindowFont(9.75, true));
    MakeLabel(fraAbout_, QStringLiteral("lblWebSite1"), WebSite1,
              TwipsRect(2040, 1320, 3495, 255));
    MakeLabel(fraAbout_, QStringLiteral("lblWebSite2"), WebSite2,
              TwipsRect(2040, 1680, 3495, 255));
    lblVersion_ = MakeLabel(fraAbout_, QStringLiteral("lblVersion"),
                            tr("Program Version:"), TwipsRect(2040, 2160, 3255, 255));
    lblVersion2_ = MakeLabel(fraAbout_, QStringLiteral("lblVersion2"), QStringLiteral("2-0-0"),
                             TwipsRect(2040, 2520, 3135, 255));

    // Options.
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

    cmdClearScores_ = MakeButton(this, QStringLiteral("cmdClearScores"), tr("Clear Scores"),
                                 TwipsRect(1800, ClearScoresTop, 2172, 372));
    connect(cmdClearScores_, &QPushButton::clicked, this, &InfoWindow::ClearScoresClicked);
    cmdClose_ = MakeButton(this, QStringLiteral("cmdClose"), tr("Close"),
                           TwipsRect(1800, 3960, 2172, 372));
    connect(cmdClose_, &QPushButton::clicked, this, &InfoWindow::CloseClicked);

    announcer_ = new Announcer(this);
    // The note on restarting tells what Close's saving does.
    restart->setBuddy(cmdClose_);
}

// Close first, then the options from top to bottom, then Clear Scores;
// hidden controls are skipped, so every view starts on Close.
void InfoWindow::SetFocusOrder()
{
    const QList<QWidget*> order = {cmdClose_,    optHoldChecks_, optHoldButtons_,
                                   HScroll1_,    picColor_[0],   picColor_[1],
                                   picColor_[2], cmdDefaults_,   cmdClearScores_};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void InfoWindow::ClearForm()
{
    setWindowTitle(QString());
    SetCaption(lblTitle_, QString());
    SetCaption(lblText_, QString());
    lblText_->SetSpoken({});
    lblText_->SetRows({});
    fraAbout_->hide();
    lblText_->hide();
    lblText_->setFont(WindowFont(8, true));
    cmdClose_->setText(tr("Close"));
    fraOptions_->hide();
    cmdClearScores_->hide();
}

// The colours in force for this run, not the pending ones: the title and the
// text stay white on black whatever the settings.
void InfoWindow::LoadColorScheme()
{
    const Settings& options = state_.Options;
    for (QWidget* control : findChildren<QWidget*>()) {
        if (qobject_cast<QRadioButton*>(control)) {
            SetColors(*control, options.MainColor, options.TextFGColor);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            if (label == lblTitle_ || label == lblText_)
                SetColors(*label, Black, BrightWhite);
            else
                SetColors(*label, options.MainColor, options.TextFGColor);
        }
    }
    SetBackground(*this, options.MainColor);
}

void InfoWindow::LoadRules() { LoadText(ShowRules); }

void InfoWindow::LoadValues() { LoadText(ShowValues); }

// The two views that show one text: its window title, its heading and the text.
void InfoWindow::LoadText(InfoModeValue mode)
{
    struct TextView {
        InfoModeValue Mode;
        const char* Title;
        const char* Heading;
        const QString& Text;
    };
    static const TextView views[] = {
        {ShowRules, QT_TR_NOOP("Quintok! Rules"), QT_TR_NOOP("Rules for Quintok! by Orlethane"),
         RulesText},
        {ShowValues, QT_TR_NOOP("Quintok! Values"), QT_TR_NOOP("Values for Quintok! by Orlethane"),
         ValuesText},
    };
    for (const TextView& view : views) {
        if (view.Mode != mode)
            continue;
        ShowView(tr(view.Title), tr(view.Heading), lblText_);
        SetCaption(lblText_, Translated(view.Text));
        cmdClearScores_->hide();
    }
}

// The window's title, the heading, and the one part of the view shown below
// it (the text, the credits or the options), which the heading names for
// screen readers.
void InfoWindow::ShowView(const QString& title, const QString& heading, QWidget* part)
{
    setWindowTitle(title);
    SetCaption(lblTitle_, heading);
    lblTitle_->setBuddy(part);
    for (QWidget* each : std::initializer_list<QWidget*>{lblText_, fraAbout_, fraOptions_})
        each->setVisible(each == part);
}

void InfoWindow::LoadInfo()
{
    ShowView(tr("Quintok! Credits"), tr("Quintok! Written by Orlethane"), fraAbout_);
    SetBackground(*fraAbout_, state_.Options.MainColor);
    cmdClearScores_->hide();
    lblVersion_->setFont(WindowFont(10, true));
    SetCaption(lblVersion_, tr("Program Version: "));
    SetCaption(lblVersion2_, QStringLiteral(QUINTOK_VERSION));
}

void InfoWindow::LoadScores()
{
    ShowView(tr("Quintok! High Rollers"), tr("Quintok! Top 10 Rollers"), lblText_);
    lblText_->setFont(WindowFont(10, false));
    // The listing ends 120 above the Clear Scores button.
    lblText_->setGeometry(
        TwipsRect(TextLeft, TextTop, TextWidth, ClearScoresTop - TextTop - 120));
    cmdClearScores_->show();
    // A place that holds the entry of a fresh table is read as empty, not as
    // "0" and fifteen dashes.
    lblText_->SetSpoken([this](int paragraph, const QString& shown) {
        const auto& table = state_.HighScores.HighScores;
        if (paragraph >= 0 && paragraph < Places) {
            const HighScoreEntry& entry = table[static_cast<std::size_t>(paragraph)];
            const QString freshName = DefaultHighScores()[0].PlayerName;
            if (entry.Score == 0 && entry.PlayerName == freshName)
                return tr("Place %1, empty").arg(entry.Rank);
            // "Place 1, Robin, 186 points.", rather than the columns' "1 186 Robin".
            return tr("Place %1, %2, %3.")
                .arg(entry.Rank)
                .arg(entry.PlayerName.trimmed(),
                     Counted(entry.Score, tr("point"), tr("points")));
        }
        return shown;
    });
    state_.HighScores.LoadHighScores();
    TellFileProblems(state_.Dialogs, state_.HighScores.TakeProblems());
    ShowListing();
}

// The listing is shown as it stands: the names in it are what players typed,
// so an "&" in a name is a letter, not an access-key marker. Its text is
// what a screen reader reads; the label draws it in columns.
void InfoWindow::ShowListing()
{
    lblText_->setText(state_.HighScores.ListHighScores(QString()));
    std::vector<TopTenLabel::Row> rows;
    for (const HighScoreEntry& entry : state_.HighScores.HighScores)
        rows.push_back({QString::number(entry.Rank), QString::number(entry.Score), entry.PlayerName});
    lblText_->SetRows(std::move(rows));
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

// Yes leaves the fresh default table, which is listed anew. After No the
// table is as it was and the listing stays untouched, so that a screen
// reader does not read it all again; should the file have resisted deletion
// and the table been reread from it, the changed listing is shown.
void InfoWindow::ClearScoresClicked()
{
    state_.HighScores.ClearHighScores(
        [this] { return state_.Dialogs.AskYesNo && state_.Dialogs.AskYesNo(ClearScoresQuestion()); });
    TellFileProblems(state_.Dialogs, state_.HighScores.TakeProblems());
    if (state_.HighScores.ListHighScores(QString()) == lblText_->text())
        return;
    SetCaption(lblText_, QString());
    ShowListing();
    DescribeView();
}

// Esc closes the views that only show something; in the options view,
// where Close saves and the close box does not, it does nothing. The
// standard dialogs this window opens keep their own Esc.
void InfoWindow::keyPressEvent(QKeyEvent* event)
{
    if (TakeCancelKey(event)) {
        if (state_.InfoMode != ShowOptions)
            reject();
        return;
    }
    QDialog::keyPressEvent(event);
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

// A screen reader opening a window reads the texts in it of three words or
// more that label nothing, and skips the shorter ones ("UPPER Section:",
// "100 points)", an address, a version, a colour's caption). Every text of
// the view therefore labels something (the title its view, a caption its
// control, a line of the text what its title labels), and the window's
// description, which a screen reader reads when it finds no such text,
// holds all of them in reading order: the text a paragraph at a time, as
// its lines are said, and the colours in words.
void InfoWindow::DescribeView()
{
    QStringList texts = {lblTitle_->text()};
    if (lblText_->isVisibleTo(this)) {
        QString text = lblText_->text();
        text.remove(QLatin1Char('\r'));
        const QStringList paragraphs = text.split(QLatin1Char('\n'));
        for (int i = 0; i < paragraphs.size(); ++i) {
            if (!paragraphs[i].trimmed().isEmpty())
                texts << lblText_->Spoken(i, paragraphs[i].simplified());
        }
    }
    for (QFrame* frame : {fraAbout_, fraOptions_}) {
        if (!frame->isVisibleTo(this))
            continue;
        QList<QWidget*> shown;
        for (QWidget* control : frame->findChildren<QWidget*>()) {
            const auto* mode = qobject_cast<QRadioButton*>(control);
            if ((qobject_cast<QLabel*>(control) || dynamic_cast<ColorBox*>(control) ||
                 (mode != nullptr && mode->isChecked())) &&
                control->isVisibleTo(this))
                shown << control;
        }
        const auto place = [this](const QWidget* control) {
            return control->mapTo(this, QPoint(0, 0));
        };
        std::sort(shown.begin(), shown.end(), [&place](const QWidget* a, const QWidget* b) {
            const QPoint p = place(a);
            const QPoint q = place(b);
            return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x();
        });
        for (const QWidget* control : shown) {
            if (const auto* box = dynamic_cast<const ColorBox*>(control))
                texts << ColorName(box->GetColor());
            else if (const auto* mode = qobject_cast<const QRadioButton*>(control))
                texts << mode->text();  // the roll mode chosen
            else if (const auto* label = qobject_cast<const QLabel*>(control);
                     !label->text().trimmed().isEmpty())
                texts << label->text().trimmed();
        }
    }
    setAccessibleDescription(texts.join(QLatin1Char('\n')));
}

void OpenInfoWindow(ProgramState& state, QWidget* owner)
{
    InfoWindow window(state, owner);
    state.Dialogs.RunModal(window);
}

}  // namespace quintok

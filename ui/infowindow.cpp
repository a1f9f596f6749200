#include "ui/infowindow.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <initializer_list>

#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/infoparts.h"
#include "ui/keys.h"
#include "ui/look.h"
#include "ui/optioncontrols.h"
#include "ui/speech.h"
#include "ui/toptenlisting.h"

namespace quintok {

namespace infoparts {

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

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& place,
                  Qt::Alignment horizontal)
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

}  // namespace infoparts

using namespace infoparts;

namespace {

constexpr Color Black = 0x000000;
constexpr Color BrightWhite = 0xFFFFFF;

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

    CreateCreditsPage();
    QLabel* restart = CreateOptionsPage();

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

#include "ui/frmmain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStringList>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/card.h"
#include "game/match.h"
#include "ui/art.h"
#include "ui/controls.h"
#include "ui/frmroller.h"
#include "ui/keys.h"
#include "ui/look.h"
#include "ui/infowindow.h"
#include "ui/scorecard.h"
#include "ui/ruletexts.h"
#include "ui/speech.h"
#include "ui/storagewords.h"
#include "ui/translate.h"

namespace quintok {

namespace {

// The place a label was laid out at, kept so that a cell widened for a long
// score can shrink back to it.
constexpr const char* DesignPlace = "designPlace";

// ---------------------------------------------------------------------------
// Layout tables, in twips.

constexpr int ColumnStep = 600;      // distance between two players' columns
constexpr int HeaderLeft = 1200;     // lblPlayerUpper(0), lblPlayerLower(0)
constexpr int HeaderWidth = 492;
constexpr int CellLeft = 1320;       // first column of cells
constexpr int CellSide = 252;
constexpr int RollerStep = 960;      // distance between two roll buttons
constexpr int OuterHeight = 6525;    // the window's outer height
constexpr int FrameAllowance = 120;  // outer width minus client width
constexpr int MenuAllowance = 690;   // outer height minus client height

struct RowCaption {
    const char* Name;
    const char* Caption;
    int Top;
    int Width;
    int Height;
    bool Italic;
};

constexpr RowCaption UpperCaptions[] = {
    {"lblUpperSection", QT_TRANSLATE_NOOP("quintok::FrmMain", "UPPER Section"), 120, 852, 492, true},
    {"Label1", QT_TRANSLATE_NOOP("quintok::FrmMain", "ONES"), 720, 972, 252, false},
    {"Label3", QT_TRANSLATE_NOOP("quintok::FrmMain", "TWOS"), 1200, 972, 252, false},
    {"Label5", QT_TRANSLATE_NOOP("quintok::FrmMain", "THREES"), 1680, 972, 252, false},
    {"Label7", QT_TRANSLATE_NOOP("quintok::FrmMain", "FOURS"), 2160, 972, 252, false},
    {"Label9", QT_TRANSLATE_NOOP("quintok::FrmMain", "FIVES"), 2640, 972, 252, false},
    {"Label11", QT_TRANSLATE_NOOP("quintok::FrmMain", "SIXES"), 3120, 972, 252, false},
};

constexpr RowCaption TotalCaptions[] = {
    {"Label44", QT_TRANSLATE_NOOP("quintok::FrmMain", "TURNS LEFT"), 120, 972, 372, false},
    {"Label50", QT_TRANSLATE_NOOP("quintok::FrmMain", "UPPER SUBTOTAL"), 600, 972, 372, false},
    {"Label53", QT_TRANSLATE_NOOP("quintok::FrmMain", "LOWER SUBTOTAL"), 1080, 972, 372, false},
    {"Label47", QT_TRANSLATE_NOOP("quintok::FrmMain", "TOTAL SCORE"), 1560, 972, 372, false},
};

constexpr RowCaption LowerCaptions[] = {
    {"lblLowerSection", QT_TRANSLATE_NOOP("quintok::FrmMain", "LOWER Section"), 120, 972, 492, true},
    {"Label13", QT_TRANSLATE_NOOP("quintok::FrmMain", "SMALL STRAIGHT"), 720, 972, 372, false},
    {"Label15", QT_TRANSLATE_NOOP("quintok::FrmMain", "LARGE STRAIGHT"), 1320, 972, 372, false},
    {"Label17", QT_TRANSLATE_NOOP("quintok::FrmMain", "FULL HOUSE"), 1920, 972, 372, false},
    {"Label19", QT_TRANSLATE_NOOP("quintok::FrmMain", "3 OF A KIND"), 2520, 972, 252, false},
    {"Label21", QT_TRANSLATE_NOOP("quintok::FrmMain", "4 OF A KIND"), 3000, 972, 252, false},
    {"Label23", QT_TRANSLATE_NOOP("quintok::FrmMain", "QUINTOK!"), 3480, 972, 252, false},
    {"Label25", QT_TRANSLATE_NOOP("quintok::FrmMain", "CHANCE"), 3960, 972, 252, false},
};

// The cell label of each category: its name, its row in its frame and the
// caption label that names the row.
struct CellRow {
    const char* Name;
    int Top;
    bool Upper;  // in fraUpper, otherwise in fraLower
    const char* Caption;
};

constexpr std::array<CellRow, CategoryCount> CellRows = {{
    {"lblOnes", 720, true, "Label1"},
    {"lblTwos", 1200, true, "Label3"},
    {"lblThrees", 1680, true, "Label5"},
    {"lblFours", 2160, true, "Label7"},
    {"lblFives", 2640, true, "Label9"},
    {"lblSixes", 3120, true, "Label11"},
    {"lblSmallStraight", 720, false, "Label13"},
    {"lblLargeStraight", 1320, false, "Label15"},
    {"lblFullHouse", 1920, false, "Label17"},
    {"lblThreeOfAKind", 2520, false, "Label19"},
    {"lblFourOfAKind", 3000, false, "Label21"},
    {"lblQuintok", 3480, false, "Label23"},
    {"lblChance", 3960, false, "Label25"},
}};

// Right edges of the upper and lower tables and the width of the button row,
// by player count 1..4.
struct TableEdges {
    int Upper;
    int Lower;
    int Buttons;
};
constexpr std::array<TableEdges, MaxPlayers> EdgesByPlayers = {{
    {1932, 5532, 960},
    {2532, 6132, 1920},
    {3132, 6732, 2880},
    {3732, 7332, 3732},
}};

QFrame* NewFrame(const char* name, QWidget* parent)
{
    // A block of the table, not a window of its own: screen readers review
    // the whole table through it.
    auto* frame = new Panel(parent);
    frame->setObjectName(QLatin1String(name));
    return frame;
}

// The application's palette with every role set explicitly, so that a widget
// carrying it ignores the colours of the frame around it.
QPalette StandardPalette()
{
    QPalette palette = QGuiApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (r != QPalette::NoRole)
                palette.setBrush(g, r, palette.brush(g, r));
        }
    }
    return palette;
}

}  // namespace

// ---------------------------------------------------------------------------

OutlineShape::OutlineShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void OutlineShape::SetBorderColor(const QColor& color)
{
    borderColor_ = color;
    update();
}

void OutlineShape::paintEvent(QPaintEvent*)
{
    // The border is one pixel of the window's own units, filled as four
    // whole-pixel strips along the edges: on a screen scaled by two it is two
    // device pixels wide, so the table keeps its proportions at any scale, and
    // its edges stay sharp.
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), borderColor_);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), borderColor_);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), borderColor_);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), borderColor_);
}

// ---------------------------------------------------------------------------

PictureButton::PictureButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    PressOnEnter(this);
    UseClearFocusMark(*this);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // The caption sits at the bottom, wrapped; the picture fills the room above.
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int textFlags = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap;
    const QRect textRect = fontMetrics().boundingRect(contents, textFlags, text());
    const int gap = 2;
    const int pictureSide = std::min(contents.width(), textRect.top() - gap - contents.top());
    if (pictureSide > 0) {
        const QRectF pictureArea(contents.center().x() + 1 - pictureSide / 2.0,
                                 contents.top() + (textRect.top() - gap - contents.top() - pictureSide) / 2.0,
                                 pictureSide, pictureSide);
        PaintDicePair(painter, pictureArea);
    }
    style()->drawItemText(&painter, contents, textFlags, palette(), isEnabled(), text(),
                          QPalette::ButtonText);

    if (hasFocus()) {
        // The focus mark tells whose turn comes next, so it shows also when
        // the focus came there by a turn's end rather than by a key.
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.state |= QStyle::State_KeyboardFocusChange;
        // Just inside the button's outline, clear of the caption at the bottom.
        focus.rect = rect().adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// ---------------------------------------------------------------------------

FrmMain::FrmMain(ProgramState& state, QWidget* parent) : QMainWindow(parent), state_(state)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Quintok! Score Table -- Orlethane"));
    // The program's icon, unless the application already gives one to every
    // window: one icon serves them all, and each of its sizes is painted once.
    if (QApplication::windowIcon().isNull())
        setWindowIcon(WindowIcon());
    CreateMenus();
    CreateTable();

    startupProblems_ = std::exchange(state_.StartupProblems, {});
    if (auto problem = state_.Options.LoadOptionsFromFile(state_.AppPath))
        startupProblems_.push_back(*problem);
    LoadColorScheme();
    for (int index = 0; index < MaxPlayers; ++index)
        FormLabelsVisibility(index, false);
    MoveControls();
    state_.HighScores.LoadHighScores();
    for (FileProblem& problem : state_.HighScores.TakeProblems())
        startupProblems_.push_back(std::move(problem));
    InitializeGame();
    FollowScreenScale(*this, [this] { FitWindowToTable(); });
}

void FrmMain::PlaceOnScreen()
{
    // Centred on the screen. On a screen too small for the table the
    // window's top left corner, and so its title bar and menus, stays inside
    // the screen's free area; the desktop lets the player move the window
    // from there to reach the rest.
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        QPoint place = available.center() - QPoint(width() / 2, height() / 2);
        place.setX(std::max(place.x(), available.left()));
        place.setY(std::max(place.y(), available.top()));
        move(place);
    }
}

void FrmMain::CreateMenus()
{
    QMenuBar* bar = menuBar();
    const auto addAction = [this](QMenu* menu, const char* name, const QString& caption,
                                  auto handler) {
        auto* action = new QAction(caption, menu);
        action->setObjectName(QLatin1String(name));
        menu->addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    const auto addSeparator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QLatin1String(name));
    };

    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // A menu closed by Esc or by a click elsewhere leaves the focus nowhere
    // unless it is put back.
    connect(file, &QMenu::aboutToHide, this, &FrmMain::RestoreFocus, Qt::QueuedConnection);
    addAction(file, "mnuNewGame", tr("&New Game"), [this] {
        InitializeGame();
        // The first player's turn comes first.
        columns_.at(0).cmdRoller->setFocus(Qt::OtherFocusReason);
    });
    addSeparator(file, "mnuSeparator");
    addAction(file, "mnuBestScores", tr("&High Scores"),
              [this] { OpenInformation(ShowHighScores); });
    addAction(file, "mnuOptions", tr("&Options"),
              [this] { OpenInformation(ShowOptions); });
    addAction(file, "mnuExit", tr("E&xit"), [this] { close(); });

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(help, &QMenu::aboutToHide, this, &FrmMain::RestoreFocus, Qt::QueuedConnection);
    addAction(help, "mnuRules", tr("&Rules"), [this] { OpenInformation(ShowRules); });
    addAction(help, "mnuValues", tr("&Values"),
              [this] { OpenInformation(ShowValues); });
    addSeparator(help, "mnuSeparator2");
    addAction(help, "mnuAbout", tr("&About"), [this] { OpenInformation(ShowCredits); });
}

void FrmMain::CreateTable()
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFont(WindowFont(8.25));
    setCentralWidget(client_);

    fraUpper_ = NewFrame("fraUpper", client_);
    fraTotal_ = NewFrame("fraTotal", client_);
    fraLower_ = NewFrame("fraLower", client_);
    fraRollButtons_ = NewFrame("fraRollButtons", client_);

    // The outlines come first so that they lie beneath the labels.
    shape1_ = new OutlineShape(fraUpper_);
    shape1_->setObjectName(QStringLiteral("Shape1"));
    shape2_ = new OutlineShape(fraLower_);
    shape2_->setObjectName(QStringLiteral("Shape2"));
    shape3_ = new OutlineShape(fraTotal_);
    shape3_->setObjectName(QStringLiteral("Shape3"));

    const auto newLabel = [this](QWidget* parent, const QString& name, const QString& caption,
                                 Qt::Alignment alignment, const Twips& place) {
        auto* label = new QLabel(parent);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(alignment | Qt::AlignTop);
        label->setWordWrap(true);
        label->setFocusPolicy(Qt::NoFocus);
        label->setText(caption);
        Place(label, place);
        label->setProperty(DesignPlace, label->geometry());
        return label;
    };

    const auto addCaptions = [&](QWidget* frame, std::span<const RowCaption> captions) {
        for (const RowCaption& row : captions) {
            QLabel* label = newLabel(frame, QLatin1String(row.Name), tr(row.Caption),
                                     Qt::AlignLeft, {120, row.Top, row.Width, row.Height});
            if (row.Italic)
                label->setFont(WindowFont(8.25, true));
        }
    };
    addCaptions(fraUpper_, UpperCaptions);
    addCaptions(fraTotal_, TotalCaptions);
    addCaptions(fraLower_, LowerCaptions);

    // Screen readers name each cell by its player and its row, in the words
    // of the row's caption.
    const auto captionOf = [this](const char* name) {
        return client_->findChild<QLabel*>(QLatin1String(name))->text();
    };
    for (int c = 0; c < CategoryCount; ++c)
        rowCaptions_.Cells[c] = captionOf(CellRows[c].Caption);
    rowCaptions_.Turns = captionOf("Label44");
    rowCaptions_.Upper = captionOf("Label50");
    rowCaptions_.Lower = captionOf("Label53");
    rowCaptions_.Total = captionOf("Label47");

    for (int k = 0; k < MaxPlayers; ++k) {
        Column& column = columns_[k];
        const QString player = tr("Player %1").arg(k + 1);
        const int header = HeaderLeft + ColumnStep * k;
        const int cell = CellLeft + ColumnStep * k;

        column.lblPlayerUpper = newLabel(fraUpper_, Indexed("lblPlayerUpper", k), player,
                                         Qt::AlignHCenter, {header, 120, HeaderWidth, 372});
        for (int c = 0; c < CategoryCount; ++c) {
            const CellRow& row = CellRows[c];
            column.Cells[c] = newLabel(row.Upper ? fraUpper_ : fraLower_, Indexed(row.Name, k),
                                       QString(), Qt::AlignHCenter,
                                       {cell, row.Top, CellSide, CellSide});
        }
        column.lblTurns = newLabel(fraTotal_, Indexed("lblTurns", k), QStringLiteral("13"),
                                   Qt::AlignHCenter, {cell, 120, CellSide, CellSide});
        column.lblUpper = newLabel(fraTotal_, Indexed("lblUpper", k), QString(), Qt::AlignHCenter,
                                   {cell, 600, CellSide, CellSide});
        column.lblLower = newLabel(fraTotal_, Indexed("lblLower", k), QString(), Qt::AlignHCenter,
                                   {cell, 1080, CellSide, CellSide});
        column.lblTotal = newLabel(fraTotal_, Indexed("lblTotal", k), QString(), Qt::AlignHCenter,
                                   {cell, 1560, CellSide, CellSide});
        column.lblPlayerLower = newLabel(fraLower_, Indexed("lblPlayerLower", k), player,
                                         Qt::AlignHCenter, {header, 120, HeaderWidth, 372});

        column.cmdRoller = new PictureButton(tr("%1 Roll").arg(player), fraRollButtons_);
        column.cmdRoller->setObjectName(Indexed("cmdRoller", k));
        column.cmdRoller->setPalette(StandardPalette());
        Place(column.cmdRoller, {RollerStep * k, 0, 852, 1212});
        connect(column.cmdRoller, &QPushButton::clicked, this, [this, k] { RollerClicked(k); });

        // A total row outside the table: always hidden and never written.
        column.lblPlayerTotal = newLabel(client_, Indexed("lblPlayerTotal", k),
                                         tr("PL %1").arg(k + 1), Qt::AlignHCenter,
                                         {4440 + ColumnStep * k, 5760, HeaderWidth, 372});
        column.lblPlayerTotal->hide();
    }

    // Only the roll buttons take the focus, in player order.
    for (int k = 1; k < MaxPlayers; ++k)
        setTabOrder(columns_[k - 1].cmdRoller, columns_[k].cmdRoller);

    announcer_ = new Announcer(client_);
    CreateScoreCard();
}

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
    announcer_->Announce(SpokenStanding(index, state_.Game.Card(index)));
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

bool FrmMain::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // Back from a modal window or a message, the window may hold no focus.
    if (event->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(this, &FrmMain::RestoreFocus, Qt::QueuedConnection);
    return handled;
}

void FrmMain::RestoreFocus()
{
    // Not while another window of the program is active: a dialog of this
    // window shares its activation. With none active, the focus is put where
    // the table's activation will find it.
    const QWidget* active = QApplication::activeWindow();
    if ((active != nullptr && active != this) || QApplication::activePopupWidget() != nullptr ||
        QApplication::activeModalWidget() != nullptr)
        return;
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && focused->window() == this && focused->isVisible() &&
        focused != menuBar() && !menuBar()->isAncestorOf(focused))
        return;
    const int n = std::clamp<int>(state_.Options.NumberOfPlayers, 1, MaxPlayers);
    columns_.at(std::clamp(state_.Game.NextPlayer(), 0, n - 1))
        .cmdRoller->setFocus(Qt::OtherFocusReason);
}

void FrmMain::Place(QWidget* widget, const Twips& place) const
{
    widget->setGeometry(TwipsRect(place.Left, place.Top, place.Width, place.Height));
}

void FrmMain::LoadColorScheme()
{
    const QColor main = ToQColor(state_.Options.MainColor);
    const QColor text = ToQColor(state_.Options.TextFGColor);
    // The client area carries both colours and every control inside inherits
    // them; the roll buttons keep the standard palette they were given. One
    // palette change here costs a fraction of giving each of the hundred
    // labels a palette of its own, which was a noticeable share of start-up.
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, main);
    palette.setColor(QPalette::WindowText, text);
    client_->setPalette(palette);
    client_->setAutoFillBackground(true);
    for (QWidget* control : client_->findChildren<QWidget*>()) {
        if (auto* shape = qobject_cast<OutlineShape*>(control)) {
            shape->SetBorderColor(text);
        } else if (qobject_cast<QFrame*>(control) || qobject_cast<QCheckBox*>(control) ||
                   qobject_cast<QRadioButton*>(control)) {
            // Labels are frames too; each fills its place in the main colour.
            control->setAutoFillBackground(true);
        }
    }
}

void FrmMain::FormLabelsVisibility(int index, bool visible)
{
    Column& column = columns_.at(index);
    column.lblPlayerUpper->setVisible(visible);
    column.lblPlayerLower->setVisible(visible);
    for (const Category category :
         {Category::Ones, Category::Twos, Category::Threes, Category::Fours, Category::Fives,
          Category::Sixes, Category::ThreeOfAKind, Category::FourOfAKind, Category::FullHouse,
          Category::SmallStraight, Category::LargeStraight, Category::Quintok, Category::Chance}) {
        column.Cells[static_cast<int>(category)]->setVisible(visible);
    }
    column.lblTurns->setVisible(visible);
    column.lblUpper->setVisible(visible);
    column.lblLower->setVisible(visible);
    column.lblTotal->setVisible(visible);
    column.cmdRoller->setVisible(visible);
}

void FrmMain::MoveControls()
{
    const int n = std::clamp<int>(state_.Options.NumberOfPlayers, 1, MaxPlayers);
    const int last = n - 1;
    const int headerLeft = HeaderLeft + ColumnStep * last;
    const int cellLeft = CellLeft + ColumnStep * last;

    shape1Place_.Width = headerLeft + HeaderWidth + 120 - shape1Place_.Left;
    shape2Place_.Width = headerLeft + HeaderWidth + 120 - shape2Place_.Left;
    shape3Place_.Width = cellLeft + CellSide + 240 - shape3Place_.Left;

    const TableEdges& edges = EdgesByPlayers[last];
    fraUpperPlace_.Width = edges.Upper - fraUpperPlace_.Left;
    fraTotalPlace_.Width = edges.Upper - fraTotalPlace_.Left;
    fraLowerPlace_.Width = edges.Lower - fraLowerPlace_.Left;
    fraRollButtonsPlace_.Width = edges.Buttons;
    fraLowerPlace_.Left = fraUpperPlace_.Left + fraUpperPlace_.Width + 120;
    fraRollButtonsPlace_.Left = fraLowerPlace_.Left;

    Place(shape1_, shape1Place_);
    Place(shape2_, shape2Place_);
    Place(shape3_, shape3Place_);
    Place(fraUpper_, fraUpperPlace_);
    Place(fraTotal_, fraTotalPlace_);
    Place(fraLower_, fraLowerPlace_);
    Place(fraRollButtons_, fraRollButtonsPlace_);
    // The card lies over the three blocks of the table.
    card_->setGeometry(fraUpper_->geometry().united(fraLower_->geometry()).united(
        fraTotal_->geometry()));
    card_->SetColumnCount(n);
    card_->raise();

    FitWindowToTable();
}

void FrmMain::FitWindowToTable()
{
    // The outer size counts the desktop's frame and menu bar, which Qt leaves
    // to the desktop; size the client area below the menu bar instead.
    const int outerWidth = fraLowerPlace_.Left + fraLowerPlace_.Width + 360;
    const QSize clientSize(TwipsToPixels(outerWidth - FrameAllowance),
                           TwipsToPixels(OuterHeight - MenuAllowance));
    int menuHeight = menuBar()->heightForWidth(clientSize.width());
    if (menuHeight < 0)
        menuHeight = menuBar()->sizeHint().height();
    resize(clientSize.width(), clientSize.height() + menuHeight);
}

void FrmMain::UpdateMainForm(int index)
{
    Column& column = columns_.at(index);
    const PlayerCard& card = state_.Game.Card(index);
    const CardTotals totals = CalculateTotals(card);

    // Each text goes out with a spoken name: player, row and value, or
    // "open" for a category not scored yet.
    const QString player = tr("Player %1").arg(index + 1);
    const auto write = [&player](QLabel* label, const QString& row, const QString& text,
                                 bool open = false) {
        label->setText(text);
        // A score wider than its cell (four digits or more, after many extra
        // five-of-a-kinds) widens the cell about its centre into the space
        // between the columns instead of being cut off.
        // Two characters always fit, so the common short texts skip the
        // measuring, and a place that stays the same is not set again.
        const QRect design = label->property(DesignPlace).toRect();
        QRect place = design;
        if (text.size() > 2) {
            place.setWidth(std::clamp(label->fontMetrics().horizontalAdvance(text) + 2,
                                      design.width(), TwipsToPixels(ColumnStep) - 2));
            place.moveCenter(design.center());
        }
        if (label->geometry() != place)
            label->setGeometry(place);
        label->setAccessibleName(QStringLiteral("%1, %2, %3")
                                     .arg(player, row, open ? tr("open") : text));
    };
    const auto show = [&](Category category) {
        const int c = static_cast<int>(category);
        write(column.Cells[c], rowCaptions_.Cells[c],
              QString::fromStdString(CellOf(card, category)), IsOpen(card, category));
    };
    for (const Category category : {Category::Ones, Category::Twos, Category::Threes,
                                     Category::Fours, Category::Fives, Category::Sixes})
        show(category);
    write(column.lblUpper, rowCaptions_.Upper, QString::number(totals.UpperSubtotal));
    for (const Category category :
         {Category::SmallStraight, Category::LargeStraight, Category::FullHouse,
          Category::ThreeOfAKind, Category::FourOfAKind, Category::Quintok, Category::Chance})
        show(category);
    write(column.lblLower, rowCaptions_.Lower, QString::number(totals.LowerSubtotal));
    write(column.lblTotal, rowCaptions_.Total, QString::number(totals.TotalScore));
    write(column.lblTurns, rowCaptions_.Turns, QString::number(card.TurnsLeft));

    DescribeRollButton(index);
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
                              .arg(Counted(card.TurnsLeft, tr("turn left"), tr("turns left")));
    const int next = state_.Game.NextPlayer();
    if (state_.Game.NumberOfPlayers() > 1 && index != next && card.TurnsLeft > 0 &&
        state_.Game.Card(next).TurnsLeft > 0)
        description += QLatin1Char(' ') + tr("Player %1 plays next.").arg(next + 1);
    if (!tableKeysTold_)
        description += QLatin1Char(' ') + Translated(TableKeysHelp);
    column.cmdRoller->setAccessibleDescription(description);
}

void FrmMain::InitializeGame()
{
    // A new game tells the keys again, and the window's own title.
    tableKeysTold_ = false;
    rollerKeysTold_ = false;
    quietButton_ = -1;
    playerNames_ = {};
    setAccessibleName(QString());
    state_.Game.NewGame(state_.Options.NumberOfPlayers, [this](int index) {
        FormLabelsVisibility(index, true);
        UpdateMainForm(index);
    });
}

void FrmMain::RollerClicked(int index)
{
    if (!state_.Game.BeginTurn(index))
        return;
    const bool bonusBefore = UpperBonusShortfall(state_.Game.CurrentCard()) == 0;
    TurnResult turn;
    {
        FrmRoller roller(state_, this);
        if (!rollerKeysTold_)
            roller.TellKeysOnOpening();
        rollerKeysTold_ = true;
        state_.Dialogs.RunModal(roller);
        turn = roller.Result();
    }
    // However the roller closed, the game charges the turn once, unless it
    // ended with a bonus roll or before any die was rolled, and puts it into
    // the player's card.
    TurnReport report = state_.Game.EndTurn(turn);
    Q_ASSERT(report.Played);
    if (!report.Played)  // a result the card refuses: the turn ends with nothing scored
        report = state_.Game.EndTurn(TurnResult{std::nullopt, turn.Dice, false, turn.DiceRolled});
    const bool bonusWon = !bonusBefore && UpperBonusShortfall(state_.Game.Card(index)) == 0;
    tableKeysTold_ = true;
    quietButton_ = report.Next.value_or(-1);
    for (int k = 0; k < state_.Game.NumberOfPlayers(); ++k)
        UpdateMainForm(k);
    if (report.CardFinished)
        FinishCard(report, turn, bonusWon);
    else
        AnnounceTurn(report, turn, bonusWon);
    // The focus goes on to the roll button of whoever plays next, so its mark
    // shows whose turn it is and Space plays it. With every card finished it
    // stays where it is. The table is made the active window again: a
    // desktop does not always give it back when the roller closes after a
    // question.
    if (isVisible() && !isActiveWindow())
        activateWindow();
    if (report.Next)
        columns_.at(*report.Next).cmdRoller->setFocus(Qt::OtherFocusReason);
}

void FrmMain::FinishCard(const TurnReport& report, const TurnResult& turn, bool bonusWon)
{
    // A total that enters the top ten opens the name prompt at once; the
    // turn's result is then its description, heard as it opens and before
    // its prompt, rather than only as the score table becomes active again.
    const NamePrompt askName = [&](int playerIndex) {
        const QString prompt = NamePromptText(playerIndex);
        const QString result = report.GameOver ? tr("Player %1: %2. Total %3. Game over.")
                                               : tr("Player %1: %2. Total %3.");
        const QString name =
            state_.Dialogs.AskTextDescribed
                ? state_.Dialogs.AskTextDescribed(prompt, NamePromptTitle(), NamePromptDefault,
                                                  result.arg(report.Player + 1)
                                                      .arg(ResultText(report, turn))
                                                      .arg(report.Totals.TotalScore))
            : state_.Dialogs.AskText
                ? state_.Dialogs.AskText(prompt, NamePromptTitle(), NamePromptDefault)
                : QString();
        playerNames_.at(report.Player) = name.trimmed();
        return name;
    };
    const bool inserted = state_.HighScores.RecordHighScore(
        report.Player, report.Totals.TotalScore, askName, state_.Dialogs.AskRetry);
    // Said again as the table becomes active after the prompt and the top
    // ten, in place of the title.
    AnnounceTurn(report, turn, bonusWon);
    TellFileProblems(state_.Dialogs, state_.HighScores.TakeProblems());
    if (inserted)
        OpenInformation(ShowHighScores);

    // The last open card of a game of two or more: the players' places, by
    // the names typed at the name prompt where there are some.
    if (!report.GameOver || !state_.Dialogs.ShowMessage)
        return;
    const std::vector<RankedPlayer> ranking = state_.Game.FinalRanking();
    if (!ranking.empty())
        state_.Dialogs.ShowMessage(RankingText(ranking, playerNames_));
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
void FrmMain::AnnounceTurn(const TurnReport& report, const TurnResult& turn, bool bonusWon)
{
    QStringList said;
    said << ResultText(report, turn) + QLatin1Char('.');
    if (state_.Game.NumberOfPlayers() > 1)
        said.front() = tr("Player %1: %2").arg(report.Player + 1).arg(said.front());
    if (bonusWon)
        said << tr("Upper bonus: %1.").arg(UpperBonus);
    if (report.GameOver)
        said << tr("Total %1. Game over.").arg(report.Totals.TotalScore);
    else
        said << tr("Total %1, %2.")
                    .arg(report.Totals.TotalScore)
                    .arg(Counted(report.TurnsLeft, tr("turn left"), tr("turns left")));
    setAccessibleName(said.join(QLatin1Char(' ')));
}

void FrmMain::OpenInformation(InfoModeValue mode)
{
    state_.InfoMode = mode;
    OpenInfoWindow(state_, this);
    RestoreFocus();
}

void FrmMain::KeepTitleBarOnScreen()
{
    // The desktop frames the window only once it is shown and may then put
    // the title bar of a window taller than the screen above the screen's
    // top. Once the frame is known it is brought down, this once.
    if (titleBarChecked_ || frameGeometry() == geometry())
        return;
    titleBarChecked_ = true;
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        const QRect frame = frameGeometry();
        if (frame.top() < available.top() || frame.left() < available.left())
            move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
    }
}

void FrmMain::showEvent(QShowEvent* event)
{
    // Placed as it first opens, on the screen it opens on.
    if (!placed_) {
        placed_ = true;
        PlaceOnScreen();
        // The frame is known some moments after the window is shown.
        QTimer::singleShot(250, this, &FrmMain::KeepTitleBarOnScreen);
    }
    QMainWindow::showEvent(event);
    // Told from the event loop, so that the message opens over the shown window.
    if (!startupProblems_.empty())
        QMetaObject::invokeMethod(this, &FrmMain::TellStartupProblems, Qt::QueuedConnection);
}

void FrmMain::TellStartupProblems()
{
    TellFileProblems(state_.Dialogs, std::exchange(startupProblems_, {}));
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    // Closing the score table ends the program at once; every file has
    // already been written when its content changed.
    event->accept();
    QCoreApplication::quit();
}

}  // namespace quintok

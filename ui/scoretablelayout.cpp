#include "ui/frmmain.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <span>

#include "game/card.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/look.h"
#include "ui/scorecard.h"
#include "ui/scoretableplaces.h"
#include "ui/seatwords.h"

namespace quintok {

using namespace tableplaces;

namespace {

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

QLabel* FrmMain::NewLabel(QWidget* parent, const QString& name, const QString& caption,
                          Qt::Alignment alignment, const Twips& place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFocusPolicy(Qt::NoFocus);
    label->setText(caption);
    Place(label, place);
    designPlaces_.insert(label, label->geometry());
    return label;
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

    const auto addCaptions = [this](QWidget* frame, std::span<const RowCaption> captions) {
        for (const RowCaption& row : captions) {
            QLabel* label = NewLabel(frame, QLatin1String(row.Name), tr(row.Caption),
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

    for (int k = 0; k < MaxPlayers; ++k)
        CreateColumn(k);

    // Only the roll buttons take the focus, in player order.
    for (int k = 1; k < MaxPlayers; ++k)
        setTabOrder(columns_[k - 1].cmdRoller, columns_[k].cmdRoller);

    announcer_ = new Announcer(client_);
    CreateScoreCard();
}

// One player's column: its headers, cells and totals, its roll button and
// the total row kept outside the table.
void FrmMain::CreateColumn(int k)
{
    Column& column = columns_[k];
    const QString player = tr("Player %1").arg(k + 1);
    const int header = HeaderLeft + ColumnStep * k;
    const int cell = CellLeft + ColumnStep * k;

    column.lblPlayerUpper = NewLabel(fraUpper_, Indexed("lblPlayerUpper", k), player,
                                     Qt::AlignHCenter, {header, 120, HeaderWidth, 372});
    for (int c = 0; c < CategoryCount; ++c) {
        const CellRow& row = CellRows[c];
        column.Cells[c] = NewLabel(row.Upper ? fraUpper_ : fraLower_, Indexed(row.Name, k),
                                   QString(), Qt::AlignHCenter,
                                   {cell, row.Top, CellSide, CellSide});
    }
    column.lblTurns = NewLabel(fraTotal_, Indexed("lblTurns", k), QStringLiteral("13"),
                               Qt::AlignHCenter, {cell, 120, CellSide, CellSide});
    column.lblUpper = NewLabel(fraTotal_, Indexed("lblUpper", k), QString(), Qt::AlignHCenter,
                               {cell, 600, CellSide, CellSide});
    column.lblLower = NewLabel(fraTotal_, Indexed("lblLower", k), QString(), Qt::AlignHCenter,
                               {cell, 1080, CellSide, CellSide});
    column.lblTotal = NewLabel(fraTotal_, Indexed("lblTotal", k), QString(), Qt::AlignHCenter,
                               {cell, 1560, CellSide, CellSide});
    column.lblPlayerLower = NewLabel(fraLower_, Indexed("lblPlayerLower", k), player,
                                     Qt::AlignHCenter, {header, 120, HeaderWidth, 372});

    column.cmdRoller = new PictureButton(tr("%1 Roll").arg(player), fraRollButtons_);
    column.cmdRoller->setObjectName(Indexed("cmdRoller", k));
    column.cmdRoller->setPalette(StandardPalette());
    Place(column.cmdRoller, {RollerStep * k, 0, 852, 1212});
    connect(column.cmdRoller, &QPushButton::clicked, this, [this, k] { RollerClicked(k); });

    // A total row outside the table: always hidden and never written.
    column.lblPlayerTotal = NewLabel(client_, Indexed("lblPlayerTotal", k),
                                     tr("PL %1").arg(k + 1), Qt::AlignHCenter,
                                     {4440 + ColumnStep * k, 5760, HeaderWidth, 372});
    column.lblPlayerTotal->hide();
}

void FrmMain::ShowSeatNames()
{
    const SeatSetup& seats = state_.GameSeats;
    for (int k = 0; k < MaxPlayers; ++k) {
        Column& column = columns_[k];
        const bool named = HasName(seats, k);
        const bool computer = IsComputer(seats, k);
        const QString full = named ? PlayerName(seats, k) : tr("Player %1").arg(k + 1);
        // A name is drawn to fit its place, cut short with an ellipsis; the
        // tooltip and screen readers have it whole. A computer's column
        // heads and total are set in italics.
        const auto mark = [computer](QWidget* widget) {
            if (widget->font().italic() == computer)
                return;
            QFont font = widget->font();
            font.setItalic(computer);
            widget->setFont(font);
        };
        for (QLabel* header : {column.lblPlayerUpper, column.lblPlayerLower}) {
            mark(header);
            header->setText(named ? header->fontMetrics().elidedText(full, Qt::ElideRight,
                                                                     header->width())
                                  : full);
            header->setToolTip(named || computer ? MarkedName(seats, k) : QString());
            header->setAccessibleName(named || computer ? MarkedName(seats, k) : QString());
        }
        mark(column.lblTotal);
        PictureButton* button = column.cmdRoller;
        const int room = button->width() - 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
        button->setText(tr("%1 Roll").arg(
            named ? button->fontMetrics().elidedText(full, Qt::ElideRight, room) : full));
        button->setToolTip(named || computer ? tr("%1 Roll").arg(MarkedName(seats, k)) : QString());
        button->setAccessibleName(named || computer ? tr("%1 Roll").arg(MarkedName(seats, k))
                                                    : QString());
    }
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
    const QString player = HasName(state_.GameSeats, index) || IsComputer(state_.GameSeats, index)
                               ? MarkedName(state_.GameSeats, index)
                               : tr("Player %1").arg(index + 1);
    const auto write = [this, &player](QLabel* label, const QString& row, const QString& text,
                                       bool open = false) {
        label->setText(text);
        // A score wider than its cell (four digits or more, after many extra
        // five-of-a-kinds) widens the cell about its centre into the space
        // between the columns instead of being cut off.
        // Two characters always fit, so the common short texts skip the
        // measuring, and a place that stays the same is not set again.
        const QRect design = designPlaces_.value(label);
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

}  // namespace quintok

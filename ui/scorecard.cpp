/*
 * Lays a keyboard-walkable, screen-reader-readable table over the score labels and reads each
 * cell's figures from those labels. ScoreCard keeps the current row and column, moves them on
 * arrow, Home and End keys, and paints a focus ring around the label under that cell. On each move
 * it sends a Focus accessibility event whose child index is row times column count plus column.
 * CardAccessible answers Qt's table queries from the card's counts and headers and creates each
 * CellAccessible only when first asked, registering it with Qt and keeping its id so it can delete
 * it later. The factory that makes CardAccessible is installed once, by the first card
 * constructed.
 */
#include "ui/scorecard.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFocusRect>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "ui/accessibility.h"

namespace quintok {

namespace {

// One cell of the card. Qt has no widget for it, so it is an interface of its
// own, made on demand by the card's interface and kept in Qt's registry.
class CellAccessible final : public PartAccessible, public QAccessibleTableCellInterface {
public:
    CellAccessible(ScoreCard* card, int row, int column)
        : PartAccessible(card), card_(card), row_(row), column_(column)
    {
    }

    bool isValid() const override
    {
        // A cell stays valid only while its card exists and it still lies inside the current row
        // and column counts; after SetColumnCount(2), a cell made for column 3 turns invalid and
        // reports empty text and an empty rect.
        return !card_.isNull() && row_ < card_->RowCount() && column_ < card_->ColumnCount();
    }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return card_->SpokenCell(row_, column_);
        return {};
    }
    QRect rect() const override { return isValid() ? card_->CellRect(row_, column_) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.focusable = true;
        state.selectable = true;
        // An invalid cell, or any cell of a hidden card, reports itself invisible and nothing
        // more.
        if (!isValid() || !card_->isVisible()) {
            state.invisible = true;
            return state;
        }
        const bool current = card_->CurrentRow() == row_ && card_->CurrentColumn() == column_;
        // A cell is focused only when it is the current cell and the card holds the keyboard
        // focus; selection mirrors focus, so at most one cell is selected.
        state.focused = current && card_->hasFocus();
        state.selected = state.focused;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        if (!isValid())
            return {};
        return {QAccessible::queryAccessibleInterface(card_->ColumnHeaderLabel(column_))};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        if (!isValid())
            return {};
        return {QAccessible::queryAccessibleInterface(card_->RowHeaderLabel(row_))};
    }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<ScoreCard> card_;
    int row_;
    int column_;
};

// The card as a table: its children are the cells, row by row.
class CardAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CardAccessible(ScoreCard* card) : QAccessibleWidget(card, QAccessible::Table) {}
    // Deletes each cell interface this table registered; a slot still 0 was never made.
    ~CardAccessible() override
    {
        for (QAccessible::Id id : cells_) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        return state;
    }

    // Counts only the active columns; children run row by row, so with 3 columns index 7 is row 2,
    // column 1.
    int childCount() const override { return card()->RowCount() * card()->ColumnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int columns = card()->ColumnCount();
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr || child->role() != QAccessible::Cell)
            return -1;
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (cell == nullptr || cell->table() != this)
            return -1;
        // The inverse of child(): row 2, column 1 with 3 columns gives 7 again.
        return cell->rowIndex() * card()->ColumnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override { return ChildAtPoint(*this, x, y); }
    QAccessibleInterface* focusChild() const override
    {
        if (!card()->hasFocus())
            return nullptr;
        return cellAt(card()->CurrentRow(), card()->CurrentColumn());
    }

    // The table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= card()->RowCount() || column < 0 || column >= card()->ColumnCount())
            return nullptr;
        // Slots are spaced by MaxPlayers, not by the active column count, so a cell keeps the same
        // slot when the column count changes.
        const std::size_t slot = static_cast<std::size_t>(row * MaxPlayers + column);
        if (cells_.size() <= slot)
            cells_.resize(static_cast<std::size_t>(card()->RowCount() * MaxPlayers), 0);
        // Made and registered on the first request; later requests reuse the same registered
        // interface.
        if (cells_[slot] == 0)
            cells_[slot] = QAccessible::registerAccessibleInterface(
                new CellAccessible(card(), row, column));
        return QAccessible::accessibleInterface(cells_[slot]);
    }
    // Exactly one cell counts as selected while the card has focus, matching selectedCells.
    int selectedCellCount() const override { return card()->hasFocus() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        if (QAccessibleInterface* cell = focusChild())
            return {cell};
        return {};
    }
    QString columnDescription(int column) const override { return card()->ColumnHeader(column); }
    int columnCount() const override { return card()->ColumnCount(); }
    int rowCount() const override { return card()->RowCount(); }
    QString rowDescription(int row) const override { return card()->RowHeader(row); }
    // Whole rows and columns are never selected, so these queries report none and refuse changes.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    ScoreCard* card() const { return static_cast<ScoreCard*>(widget()); }

    mutable std::vector<QAccessible::Id> cells_;
};

// Qt asks each factory with the class name of the object; the card is known
// by its own.
QAccessibleInterface* MakeCardInterface(const QString& className, QObject* object)
{
    // Returning nullptr for any other class lets Qt try its other factories.
    if (className == QLatin1String(ScoreCard::staticMetaObject.className()))
        return new CardAccessible(static_cast<ScoreCard*>(object));
    return nullptr;
}

}  // namespace

ScoreCard::ScoreCard(std::vector<Row> rows, std::array<QLabel*, MaxPlayers> headers,
                     QWidget* parent)
    : QWidget(parent), rows_(std::move(rows)), headers_(headers)
{
    // The static initialiser runs once, on the first card constructed, so the factory is never
    // installed twice.
    static const bool installed = [] {
        QAccessible::installFactory(&MakeCardInterface);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("scoreCard"));
    setAccessibleName(tr("Score card"));
    // Reached from a roll button by the Up arrow, never by Tab or a click,
    // so the roll buttons keep the only places in the Tab order.
    setFocusPolicy(Qt::NoFocus);
    // Clicks pass through the card to the labels beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ScoreCard::SetColumnCount(int columns)
{
    // Keeps the count within 1..MaxPlayers and pulls the current column inside it: column 3 with a
    // new count of 2 becomes column 1.
    columns_ = std::clamp(columns, 1, MaxPlayers);
    column_ = std::min(column_, columns_ - 1);
}

QString ScoreCard::CellText(int row, int column) const
{
    const QString text = rows_.at(row).Cells.at(column)->text();
    // An empty label is read as "open".
    return text.isEmpty() ? tr("open") : text;
}

// "TWOS, Player 1, 4": screen readers read a focused cell by its name and
// pass over its headers, so the name carries them.
QString ScoreCard::SpokenCell(int row, int column) const
{
    return QStringLiteral("%1, %2, %3").arg(RowHeader(row), ColumnHeader(column),
                                            CellText(row, column));
}

QString ScoreCard::RowHeader(int row) const { return rows_.at(row).Caption->text(); }

// A name cut short to fit its head is read whole.
QString ScoreCard::ColumnHeader(int column) const
{
    const QLabel* header = headers_.at(column);
    // Falls back to the visible text when no accessible name is set, as for a seat that has
    // neither a name nor a computer player.
    return header->accessibleName().isEmpty() ? header->text() : header->accessibleName();
}

QRect ScoreCard::CellRect(int row, int column) const
{
    const QLabel* cell = rows_.at(row).Cells.at(column);
    // Screen coordinates, the frame accessibility rectangles are given in.
    return QRect(cell->mapToGlobal(QPoint(0, 0)), cell->size());
}

void ScoreCard::Enter(int row, int column)
{
    // If the card already has focus, no focus-in event will follow, so the cell is announced
    // directly; otherwise setFocus leads to focusInEvent, which queues the announcement.
    row_ = std::clamp(row, 0, RowCount() - 1);
    column_ = std::clamp(column, 0, columns_ - 1);
    if (hasFocus())
        TellFocus();
    else
        setFocus(Qt::OtherFocusReason);
    update();
}

void ScoreCard::MoveTo(int row, int column)
{
    row = std::clamp(row, 0, RowCount() - 1);
    column = std::clamp(column, 0, columns_ - 1);
    // At an edge the clamped cell equals the current one, so the method returns with no repaint
    // and no event; Up on the top row stays silent.
    if (row == row_ && column == column_)
        return;
    row_ = row;
    column_ = column;
    update();
    TellFocus();
}

// The cell under the focus is what a screen reader reads, with its headers.
void ScoreCard::TellFocus()
{
    if (!hasFocus())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    // The same row-by-row index CardAccessible::child decodes, so the event names the cell that
    // has just become current.
    event.setChild(row_ * columns_ + column_);
    QAccessible::updateAccessibility(&event);
}

void ScoreCard::keyPressEvent(QKeyEvent* event)
{
    // Any modifier other than the keypad flag passes the key on, so Shift+arrow and similar
    // combinations are not taken here.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up: MoveTo(row_ - 1, column_); break;
    case Qt::Key_Down: MoveTo(row_ + 1, column_); break;
    case Qt::Key_Left: MoveTo(row_, column_ - 1); break;
    case Qt::Key_Right: MoveTo(row_, column_ + 1); break;
    case Qt::Key_Home: MoveTo(0, column_); break;
    case Qt::Key_End: MoveTo(RowCount() - 1, column_); break;
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // The card does not move the focus itself; it only reports the current column to whoever
    // handles the signal.
    case Qt::Key_Space: emit LeaveWanted(column_); break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Only keys handled above are accepted; the default case returns before this line.
    event->accept();
}

void ScoreCard::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    // Qt tells of the card itself taking the focus after this handler; the
    // cell follows it, so that the cell is what the screen reader ends on.
    QMetaObject::invokeMethod(this, &ScoreCard::TellFocus, Qt::QueuedConnection);
}

void ScoreCard::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void ScoreCard::paintEvent(QPaintEvent*)
{
    // Without focus nothing is drawn, leaving the labels beneath fully visible.
    if (!hasFocus())
        return;
    const QLabel* cell = rows_.at(row_).Cells.at(column_);
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.state |= QStyle::State_KeyboardFocusChange;
    // The cell lives in another frame, so its top-left corner is mapped through screen coordinates
    // into the card's own, then the rect is grown by 2 pixels on each side.
    focus.rect = QRect(mapFromGlobal(cell->mapToGlobal(QPoint(0, 0))), cell->size())
                     .adjusted(-2, -2, 2, 2);
    // The mark in the text colour of the table, so it shows on its colours.
    focus.palette.setColor(QPalette::WindowText, cell->palette().color(QPalette::WindowText));
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    // A second, solid ring: the style's dotted mark is faint on dark colours.
    painter.setPen(cell->palette().color(QPalette::WindowText));
    // Trimmed by one pixel so the outline's right and bottom edges fall inside the focus rect.
    painter.drawRect(focus.rect.adjusted(0, 0, -1, -1));
}

}  // namespace quintok

#pragma once
// The score table read as one table: the rows of the categories and sums,
// a column for each active player, each cell with its row and column
// headers. It lies over the labels that show the figures, draws only the
// focus mark of the cell it stands on, and lets every mouse event through.

#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "game/card.h"

class QLabel;

namespace quintok {

class ScoreCard : public QWidget {
    Q_OBJECT
public:
    // One row: the caption that names it and the label of each player's cell.
    struct Row {
        QLabel* Caption = nullptr;
        std::array<QLabel*, MaxPlayers> Cells{};
    };

    ScoreCard(std::vector<Row> rows, std::array<QLabel*, MaxPlayers> headers, QWidget* parent);

    void SetColumnCount(int columns);
    int RowCount() const { return static_cast<int>(rows_.size()); }
    int ColumnCount() const { return columns_; }
    int CurrentRow() const { return row_; }
    int CurrentColumn() const { return column_; }

    // A cell as it is read: its text, or "open" for an empty cell.
    QString CellText(int row, int column) const;
    // The cell as it is spoken: its row, its column and its text.
    QString SpokenCell(int row, int column) const;
    QString RowHeader(int row) const;
    QString ColumnHeader(int column) const;
    QLabel* RowHeaderLabel(int row) const { return rows_.at(row).Caption; }
    QLabel* ColumnHeaderLabel(int column) const { return headers_.at(column); }
    // The cell's place on the screen.
    QRect CellRect(int row, int column) const;

    // Takes the focus on the given cell.
    void Enter(int row, int column);

signals:
    // Esc, Enter or Space: back to the roll button of that column.
    void LeaveWanted(int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void MoveTo(int row, int column);
    void TellFocus();

    std::vector<Row> rows_;
    std::array<QLabel*, MaxPlayers> headers_{};
    int columns_ = 1;
    int row_ = 0;
    int column_ = 0;
};

}  // namespace quintok

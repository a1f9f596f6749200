/*
 * Draws the top ten as three columns: place, score and name. SetRows stores the rows and schedules
 * a repaint. ColumnStarts measures the column widths in the label's font. paintEvent draws each
 * cell in its own rectangle, and with no rows it falls back to the base label's own painting.
 */
#include "ui/toptenlisting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace quintok {

namespace {

// The gaps of the listing's design, in spaces: after the widest place
// number ("10") and after the widest score of three digits.
constexpr int GapAfterPlace = 18;
// Each gap is a count of spaces and becomes a width when multiplied by the font's space advance.
constexpr int GapAfterScore = 16;

}  // namespace

void TopTenLabel::SetRows(std::vector<Row> rows)
{
    rows_ = std::move(rows);
    update();
}

std::array<qreal, 2> TopTenLabel::ColumnStarts() const
{
    const QFontMetricsF metrics(font());
    const qreal space = metrics.horizontalAdvance(QLatin1Char(' '));
    // "10" and "000" set the least widths, so the columns stay put whichever places are filled. A
    // wider cell in any row widens its column.
    qreal placeWidth = metrics.horizontalAdvance(QStringLiteral("10"));
    qreal scoreWidth = metrics.horizontalAdvance(QStringLiteral("000"));
    for (const Row& row : rows_) {
        placeWidth = std::max(placeWidth, metrics.horizontalAdvance(row[0]));
        scoreWidth = std::max(scoreWidth, metrics.horizontalAdvance(row[1]));
    }
    const qreal score = placeWidth + GapAfterPlace * space;
    return {score, score + scoreWidth + GapAfterScore * space};
}

void TopTenLabel::paintEvent(QPaintEvent* event)
{
    if (rows_.empty()) {
        LineByLineLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetricsF metrics(font());
    const QRectF area = contentsRect();
    const auto [scoreStart, nameStart] = ColumnStarts();
    const qreal starts[3] = {0, scoreStart, nameStart};
    qreal top = area.top();
    for (const Row& row : rows_) {
        for (int column = 0; column < 3; ++column) {
            const qreal left = area.left() + starts[column];
            // The name column runs to the right edge of the contents; the other two end where the
            // next column starts.
            const qreal right = column < 2 ? area.left() + starts[column + 1] : area.right();
            painter.drawText(QRectF(left, top, right - left, metrics.height()),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, row[column]);
        }
        // Rows advance by the font's line spacing, starting from the top of the contents.
        top += metrics.lineSpacing();
    }
}

}  // namespace quintok

#pragma once
// The label that shows the top ten in three columns.

#include <QString>
#include <array>
#include <vector>

#include "ui/speech.h"

namespace quintok {

// A line-by-line label that, while it shows the top ten, draws each place
// as three columns of its own: the place, the score and the name, each
// starting where its column starts whatever the widths of the font's
// digits and spaces. Its text stays the listing as a screen reader reads
// it. Each name is drawn as a text of its own, so that the direction
// marks in one name reach no other.
class TopTenLabel : public LineByLineLabel {
public:
    using LineByLineLabel::LineByLineLabel;

    // One place: its number, its score and its name, as shown.
    using Row = std::array<QString, 3>;
    // Shows rows in columns; no rows shows the label's text as it stands.
    void SetRows(std::vector<Row> rows);

    // Where the score and the name columns start, from the left edge of the
    // text, in the label's font.
    std::array<qreal, 2> ColumnStarts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Row> rows_;
};

}  // namespace quintok

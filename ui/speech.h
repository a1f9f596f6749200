#pragma once
// What screen readers are told beyond a control's own name: the role of a
// container, the value of the category box, a long text line by line, and
// spoken announcements of what just happened.

#include <QAccessible>
#include <QString>
#include <QWidget>

#include "game/card.h"

class QComboBox;
class QLabel;

namespace quintok {

// Tells screen readers that control is of role, in place of the one Qt
// gives its kind: a borderless frame is a plain panel, not a window frame,
// so that a screen reader's review of the window reads through it.
void SetAccessibleRole(QWidget& control, QAccessible::Role role);

// An editable combo box keeps the accessible name it was given; the text
// typed or picked is its value. Qt otherwise names the box by its text.
void KeepAccessibleName(QComboBox& box);

// A multi-line label is read line by line: each line it shows, as it wraps
// on the screen, is a text of its own at its own place.
void ReadLineByLine(QLabel& label);

// Says a message through the screen reader while the focus stays where it
// is. It is a notification that shows itself anew for each message; it has
// no size, so nothing is seen. A message given while its window is not the
// active one (a modal window has just closed over it) is said once the
// window is active again, after the screen reader has told of the focus.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void Announce(const QString& message);

signals:
    // A message has just been put before the screen reader.
    void Said(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Say();

    QWidget* owner_;  // the window whose messages these are
    bool pending_ = false;
};

// Where a player stands, as the standing key says it: "Player 1. Open: ONES,
// CHANCE. Upper subtotal 12, 51 short of the bonus. Lower subtotal 30.
// Total 42. 2 turns left."
QString SpokenStanding(int playerIndex, const PlayerCard& card);

// "1 roll left", "2 rolls left": a count with its noun, singular for one.
QString Counted(int count, const QString& singular, const QString& plural);

}  // namespace quintok

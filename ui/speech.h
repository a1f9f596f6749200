#pragma once
// What screen readers are told beyond a control's own name: the role of a
// container, the value of the category box, a long text line by line, and
// spoken announcements of what just happened.

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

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

// A part of a widget that screen readers read as an element of its own (a
// cell of the card, a line of a label): it has no object and no children,
// and its parent and window are those of the widget it is part of.
class PartAccessible : public QAccessibleInterface {
public:
    explicit PartAccessible(QWidget* owner) : owner_(owner) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return owner_ ? owner_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(owner_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

private:
    QPointer<QWidget> owner_;
};

// The child of parent whose place on the screen holds the point; none when
// no child's does. For interfaces whose children are parts they make.
QAccessibleInterface* ChildAtPoint(const QAccessibleInterface& parent, int x, int y);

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

#pragma once
// What screen readers are told beyond a control's own name: the role of a
// container, a long text line by line, and spoken announcements of what
// just happened. Each is a class of its own, whose accessible interface Qt
// takes from this file's factory.

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace quintok {

// A borderless block of controls. Qt tells screen readers that a QFrame is
// a window frame, which ends a screen reader's review of the window at its
// edge; this one is a plain panel, read through. A panel given a name (the
// roll-mode buttons') names the group of the controls in it.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent);
};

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

// A multi-line label read line by line: each line it shows, as it wraps on
// the screen, is a text of its own at its own place. A line is said as it
// is shown, or as SetSpoken words it.
class LineByLineLabel : public QLabel {
    Q_OBJECT
public:
    explicit LineByLineLabel(QWidget* parent);

    // What a screen reader says for a line shown of the paragraph-th line of
    // the text (counted from 0, empty lines included).
    using Speaker = std::function<QString(int paragraph, const QString& shown)>;
    void SetSpoken(Speaker speaker);
    QString Spoken(int paragraph, const QString& shown) const;

private:
    Speaker speaker_;
};

// The status bar an announcer's messages are given from (see accessibility.cpp).
class AnnouncerShelf : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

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

}  // namespace quintok

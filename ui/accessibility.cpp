#include "ui/accessibility.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

namespace quintok {

namespace {

// A widget exactly as Qt exposes it, but for its role.
class RoleAccessible final : public QAccessibleWidget {
public:
    RoleAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
};

// One line of a label as it is shown: its text and its place on the label.
struct ShownLine {
    QString Text;
    QRect Place;
    int Paragraph = 0;  // the line of the text it shows part of
};

// The lines of the label's text as it wraps on the screen, with their
// places. A line break in the text (CR LF or LF) starts a new line; empty
// lines take their room but are left out.
std::vector<ShownLine> ShownLines(const QLabel& label)
{
    std::vector<ShownLine> lines;
    const QRect area = label.contentsRect();
    const QFontMetrics metrics(label.font());
    QString text = label.text();
    text.remove(QLatin1Char('\r'));
    int top = area.top();
    int index = -1;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        ++index;
        if (paragraph.trimmed().isEmpty()) {
            top += metrics.lineSpacing();
            continue;
        }
        QTextLayout layout(paragraph, label.font());
        QTextOption option;
        option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            const QString shown = paragraph.mid(line.textStart(), line.textLength()).trimmed();
            if (!shown.isEmpty()) {
                const int width = std::min(area.width(), static_cast<int>(line.naturalTextWidth()) + 1);
                lines.push_back({shown, QRect(area.left(), top, width, metrics.height()), index});
            }
            top += metrics.lineSpacing();
        }
        layout.endLayout();
    }
    return lines;
}

// One shown line of a label read line by line.
class LineAccessible final : public PartAccessible {
public:
    LineAccessible(LineByLineLabel* label, ShownLine line)
        : PartAccessible(label), label_(label), line_(std::move(line))
    {
    }

    bool isValid() const override { return !label_.isNull(); }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !label_)
            return QString();
        return label_->Spoken(line_.Paragraph, line_.Text);
    }
    QRect rect() const override
    {
        if (!label_)
            return {};
        return QRect(label_->mapToGlobal(line_.Place.topLeft()), line_.Place.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    // A line is labelled by what labels its whole text, its heading.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        QAccessibleInterface* text = parent();
        if (text == nullptr || !(match & QAccessible::Label))
            return {};
        return text->relations(QAccessible::Label);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !label_ || !label_->isVisible();
        return state;
    }

private:
    QPointer<LineByLineLabel> label_;
    ShownLine line_;
};

// A label read line by line: a panel whose children are its shown lines.
// They are laid out again whenever the text, the size or the font changed
// since a screen reader last asked.
class LinesAccessible final : public QAccessibleWidget {
public:
    explicit LinesAccessible(LineByLineLabel* label)
        : QAccessibleWidget(label, QAccessible::Grouping) {}
    ~LinesAccessible() override { Forget(); }

    int childCount() const override
    {
        Update();
        return static_cast<int>(lines_.size());
    }
    QAccessibleInterface* child(int index) const override
    {
        Update();
        if (index < 0 || index >= static_cast<int>(lines_.size()))
            return nullptr;
        return QAccessible::accessibleInterface(lines_[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        Update();
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (QAccessible::accessibleInterface(lines_[i]) == child)
                return static_cast<int>(i);
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override { return ChildAtPoint(*this, x, y); }

private:
    LineByLineLabel* label() const { return static_cast<LineByLineLabel*>(widget()); }

    void Update() const
    {
        const QString key = label()->text() + QLatin1Char('\0') +
                            QString::number(label()->width()) + QLatin1Char('\0') +
                            label()->font().toString();
        if (key == key_)
            return;
        key_ = key;
        Forget();
        for (ShownLine& line : ShownLines(*label()))
            lines_.push_back(
                QAccessible::registerAccessibleInterface(new LineAccessible(label(), std::move(line))));
    }

    void Forget() const
    {
        for (QAccessible::Id id : lines_)
            QAccessible::deleteAccessibleInterface(id);
        lines_.clear();
    }

    mutable QString key_;
    mutable std::vector<QAccessible::Id> lines_;
};

// A notification that screen readers take for the application's own: they
// introduce a message from inside a window with that window's title and
// role, every time, which doubled the words of every roll. It stays a child
// widget, so that Qt tells of it coming into view.
// The announcer's notification hangs from a status bar of its own, which is
// in no window: a screen reader says a status bar's notification as its bare
// text, where it would put "notification" before every message.
class NotificationAccessible final : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(
            static_cast<Announcer*>(widget())->findChild<AnnouncerShelf*>());
    }
};

// That status bar: nothing to see, no children it tells of, the application
// above it.
class ShelfAccessible final : public QAccessibleObject {
public:
    explicit ShelfAccessible(QObject* shelf) : QAccessibleObject(shelf) {}

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(qApp);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
};

// Qt asks each factory with the class name of the object, then with those
// of its base classes; the classes of this file are known by their own.
QAccessibleInterface* MakeInterface(const QString& className, QObject* object)
{
    const auto is = [&className](const QMetaObject& meta) {
        return className == QLatin1String(meta.className());
    };
    if (is(AnnouncerShelf::staticMetaObject))
        return new ShelfAccessible(object);
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    if (is(Announcer::staticMetaObject))
        return new NotificationAccessible(widget);
    if (is(LineByLineLabel::staticMetaObject))
        return new LinesAccessible(static_cast<LineByLineLabel*>(widget));
    if (is(Panel::staticMetaObject))
        return new RoleAccessible(widget, QAccessible::Grouping);
    return nullptr;
}

// Installed once, before the first widget of these classes is made, so that
// Qt never makes an interface of its own for one of them.
void UseSpeechInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(&MakeInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace

QAccessibleInterface* ChildAtPoint(const QAccessibleInterface& parent, int x, int y)
{
    for (int i = 0; i < parent.childCount(); ++i) {
        QAccessibleInterface* child = parent.child(i);
        if (child != nullptr && child->rect().contains(x, y))
            return child;
    }
    return nullptr;
}

Panel::Panel(QWidget* parent) : QFrame((UseSpeechInterfaces(), parent))
{
    setFrameShape(QFrame::NoFrame);
}

LineByLineLabel::LineByLineLabel(QWidget* parent) : QLabel((UseSpeechInterfaces(), parent)) {}

void LineByLineLabel::SetSpoken(Speaker speaker) { speaker_ = std::move(speaker); }

QString LineByLineLabel::Spoken(int paragraph, const QString& shown) const
{
    return speaker_ ? speaker_(paragraph, shown) : shown;
}

// ---------------------------------------------------------------------------

Announcer::Announcer(QWidget* parent)
    : QWidget((UseSpeechInterfaces(), parent)), owner_(parent->window())
{
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
    new AnnouncerShelf(this);
    owner_->installEventFilter(this);
}

void Announcer::Announce(const QString& message)
{
    setAccessibleName(message);
    pending_ = true;
    if (owner_->isActiveWindow())
        Say();
}

// A screen reader speaks a notification when it comes into view.
void Announcer::Say()
{
    if (!pending_)
        return;
    pending_ = false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 and later carry the message itself to the screen reader.
    QAccessibleAnnouncementEvent event(owner_, accessibleName());
    QAccessible::updateAccessibility(&event);
#else
    hide();
    show();
#endif
    emit Said(accessibleName());
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    // Activation moves the focus, which the screen reader tells first; the
    // message follows once the activation has been handled.
    if (watched == owner_ && event->type() == QEvent::WindowActivate && pending_)
        QMetaObject::invokeMethod(this, &Announcer::Say, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

}  // namespace quintok

#include "ui/speech.h"

#include "game/scoring.h"
#include "ui/translate.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

namespace quintok {

namespace {

// Dynamic properties that mark a widget for one of the interfaces below.
constexpr const char* RoleProperty = "accessibleRoleOverride";
constexpr const char* KeepNameProperty = "accessibleKeepName";
constexpr const char* LineByLineProperty = "accessibleLineByLine";

// Every interface made here carries this mark, so that one Qt made before
// the widget was marked can be told apart and replaced.
struct OwnInterface {
    virtual ~OwnInterface() = default;
};

// A widget exactly as Qt exposes it, but for its role.
class RoleAccessible final : public QAccessibleWidget, public OwnInterface {
public:
    RoleAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
};

// An editable combo box named by its accessible name, whose text is its
// value; its children are, as Qt has them, the list and the text field.
class NamedComboAccessible final : public QAccessibleWidget, public OwnInterface {
public:
    explicit NamedComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return box()->lineEdit() != nullptr ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit() != nullptr)
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->lineEdit() != nullptr && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface* focusChild() const override
    {
        if (box()->lineEdit() != nullptr && box()->hasFocus())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return QAccessibleWidget::focusChild();
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// One line of a label as it is shown: its text and its place on the label.
struct ShownLine {
    QString Text;
    QRect Place;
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
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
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
                lines.push_back({shown, QRect(area.left(), top, width, metrics.height())});
            }
            top += metrics.lineSpacing();
        }
        layout.endLayout();
    }
    return lines;
}

// One shown line of a label read line by line.
class LineAccessible final : public PartAccessible, public OwnInterface {
public:
    LineAccessible(QLabel* label, ShownLine line)
        : PartAccessible(label), label_(label), line_(std::move(line))
    {
    }

    bool isValid() const override { return !label_.isNull(); }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? line_.Text : QString();
    }
    QRect rect() const override
    {
        if (!label_)
            return {};
        return QRect(label_->mapToGlobal(line_.Place.topLeft()), line_.Place.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !label_ || !label_->isVisible();
        return state;
    }

private:
    QPointer<QLabel> label_;
    ShownLine line_;
};

// A label read line by line: a panel whose children are its shown lines.
// They are laid out again whenever the text, the size or the font changed
// since a screen reader last asked.
class LinesAccessible final : public QAccessibleWidget, public OwnInterface {
public:
    explicit LinesAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Grouping) {}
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
    QLabel* label() const { return static_cast<QLabel*>(widget()); }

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
class NotificationAccessible final : public QAccessibleWidget, public OwnInterface {
public:
    explicit NotificationAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(qApp);
    }
};

QAccessibleInterface* MakeInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new NotificationAccessible(widget);
    if (widget->property(LineByLineProperty).toBool()) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            return new LinesAccessible(label);
    }
    if (widget->property(KeepNameProperty).toBool()) {
        if (auto* box = qobject_cast<QComboBox*>(widget))
            return new NamedComboAccessible(box);
    }
    const QVariant role = widget->property(RoleProperty);
    if (role.isValid())
        return new RoleAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}

// Makes sure the interface of widget comes from MakeInterface: one that Qt
// made and cached before the widget was marked is dropped.
void UseOwnInterface(QWidget& widget)
{
    QAccessible::installFactory(&MakeInterface);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    if (face != nullptr && dynamic_cast<OwnInterface*>(face) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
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

void SetAccessibleRole(QWidget& control, QAccessible::Role role)
{
    control.setProperty(RoleProperty, static_cast<int>(role));
    UseOwnInterface(control);
}

void KeepAccessibleName(QComboBox& box)
{
    box.setProperty(KeepNameProperty, true);
    UseOwnInterface(box);
}

void ReadLineByLine(QLabel& label)
{
    label.setProperty(LineByLineProperty, true);
    UseOwnInterface(label);
}

// ---------------------------------------------------------------------------

Announcer::Announcer(QWidget* parent) : QWidget(parent), owner_(parent->window())
{
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    UseOwnInterface(*this);
    hide();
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

QString SpokenStanding(int playerIndex, const PlayerCard& card)
{
    QStringList open;
    for (int c = 0; c < CategoryCount; ++c) {
        if (CellOf(card, static_cast<Category>(c)).empty())
            open << CategoryCaption(static_cast<Category>(c));
    }
    const CardTotals totals = CalculateTotals(card);
    const std::int32_t shortfall = UpperBonusShortfall(card);
    return Translated(QT_TRANSLATE_NOOP("quintok::Texts",
                                "Player %1. %2. Upper subtotal %3, %4. Lower subtotal %5. "
                                "Total %6. %7."))
        .arg(playerIndex + 1)
        .arg(open.isEmpty() ? Translated(QT_TRANSLATE_NOOP("quintok::Texts", "No category open"))
                            : Translated(QT_TRANSLATE_NOOP("quintok::Texts", "Open: "))
                                  + open.join(QStringLiteral(", ")))
        .arg(totals.UpperSubtotal)
        .arg(shortfall == 0 ? Translated(QT_TRANSLATE_NOOP("quintok::Texts", "bonus won"))
                            : Translated(QT_TRANSLATE_NOOP("quintok::Texts", "%1 short of the bonus"))
                                  .arg(shortfall))
        .arg(totals.LowerSubtotal)
        .arg(totals.TotalScore)
        .arg(Counted(card.TurnsLeft, Translated(QT_TRANSLATE_NOOP("quintok::Texts", "turn left")),
                     Translated(QT_TRANSLATE_NOOP("quintok::Texts", "turns left"))));
}

QString Counted(int count, const QString& singular, const QString& plural)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? singular : plural);
}

}  // namespace quintok

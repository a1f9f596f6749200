#include "ui/speech.h"

#include "game/scoring.h"
#include "ui/look.h"
#include "ui/translate.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QStringList>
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
class NotificationAccessible final : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(qApp);
    }
};

// Qt asks each factory with the class name of the object, then with those
// of its base classes; the classes of this file are known by their own.
QAccessibleInterface* MakeInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    const auto is = [&className](const QMetaObject& meta) {
        return className == QLatin1String(meta.className());
    };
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
        if (IsOpen(card, static_cast<Category>(c)))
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

namespace {

struct NamedColor {
    const char* Name;
    int Red, Green, Blue;
};

// Where each name stands among the colours; a colour takes the name of the
// nearest. The dark ones are placed so that the program's dark blue-green
// default reads as dark cyan rather than black.
constexpr NamedColor ColorNames[] = {
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "black"), 0, 0, 0},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "dark grey"), 80, 80, 80},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "grey"), 128, 128, 128},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "light grey"), 192, 192, 192},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "white"), 255, 255, 255},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "red"), 230, 0, 0},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "dark red"), 128, 0, 0},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "orange"), 255, 140, 0},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "brown"), 140, 80, 20},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "yellow"), 255, 255, 0},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "olive"), 128, 128, 0},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "light green"), 144, 238, 144},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "green"), 0, 200, 0},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "dark green"), 0, 100, 0},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "cyan"), 0, 255, 255},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "dark cyan"), 0, 100, 100},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "light blue"), 173, 216, 230},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "blue"), 0, 0, 255},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "navy"), 0, 0, 128},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "purple"), 128, 0, 128},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "magenta"), 255, 0, 255},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "pink"), 255, 182, 193},
};

}  // namespace

QString ColorName(Color color)
{
    const QColor shown = ToQColor(color);
    const NamedColor* nearest = nullptr;
    int best = 0;
    for (const NamedColor& named : ColorNames) {
        const int r = named.Red - shown.red();
        const int g = named.Green - shown.green();
        const int b = named.Blue - shown.blue();
        const int distance = r * r + g * g + b * b;
        if (nearest == nullptr || distance < best) {
            nearest = &named;
            best = distance;
        }
    }
    return QCoreApplication::translate("quintok::SpokenColor", nearest->Name);
}

QString SpokenColor(Color color)
{
    const QColor shown = ToQColor(color);
    return QCoreApplication::translate("quintok::SpokenColor", "%1, red %2, green %3, blue %4")
        .arg(ColorName(color))
        .arg(shown.red())
        .arg(shown.green())
        .arg(shown.blue());
}

QString Counted(int count, const QString& singular, const QString& plural)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? singular : plural);
}

}  // namespace quintok

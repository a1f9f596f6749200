#include "ui/look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QWindow>
#include <utility>

namespace quintok {

namespace {

// Liberation Sans has the widths of the classic Windows sans serif faces, so
// the captions wrap where the layout expects them to; DejaVu Sans stands in
// where it is missing.
const QString DesignFamily = QStringLiteral("Liberation Sans");

QStringList WindowFamilies()
{
    return {DesignFamily, QStringLiteral("DejaVu Sans")};
}

}  // namespace

QFont WindowFont(double pointSize, bool italic)
{
    QFont font;
    font.setFamilies(WindowFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setItalic(italic);
    return font;
}

void UseWindowFace()
{
    QFont font = QApplication::font();
    font.setFamilies(WindowFamilies());
    font.setStyleHint(QFont::SansSerif);
    // Without a class name this also drops the desktop's own fonts for
    // menus and message boxes, so they take this one too.
    QApplication::setFont(font);
}

// ---------------------------------------------------------------------------
// Fitting texts to their controls.

namespace {

// The font a control had before it was fitted, and the one it was given.
constexpr const char* DesignFontProperty = "quintokDesignFont";
constexpr const char* FittedFontProperty = "quintokFittedFont";

// The smallest size a text is shrunk to; below it a face is unreadable.
constexpr double SmallestPointSize = 5.0;

// A caption as shown: "&&" is one ampersand, a lone "&" marks an access key.
QString Shown(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            shown += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
            shown += caption[++i];
    }
    return shown;
}

// Whether the text of the control, drawn in font, fits the room the control
// gives it. Controls without text, or of other kinds, always fit.
bool TextFits(const QWidget& control, const QFont& font)
{
    const QFontMetricsF metrics(font, &control);
    const auto within = [](const QRectF& needed, const QRect& room) {
        // A fraction of a pixel of rounding is no cut.
        return needed.width() <= room.width() + 0.5 && needed.height() <= room.height() + 0.5;
    };
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty())
            return true;
        int flags = static_cast<int>(label->alignment());
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        const QRect room = label->contentsRect();
        return within(metrics.boundingRect(QRectF(room), flags, label->text()), room);
    }
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (button == nullptr || button->text().isEmpty())
        return true;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.fontMetrics = QFontMetrics(font, &control);
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    // A tall push button wraps its caption below a picture; the others keep
    // it on one line.
    const bool wraps = contents == QStyle::SE_PushButtonContents && room.height() > 3 * metrics.height();
    const int flags = Qt::AlignCenter | (wraps ? Qt::TextWordWrap : 0);
    return within(metrics.boundingRect(QRectF(room), flags, Shown(button->text())), room);
}

// The resolution at which the layout's twips and the fonts' points were
// measured together.
constexpr int DesignDotsPerInch = 96;

// Whether texts in the window are drawn as the layout was measured: the
// English texts as written (no translation installed; translators belong
// to the application), in the design face, installed, at the design
// resolution. Every text of the windows then fits as designed (the window
// tests check each one) and is not measured: measuring loads and lays out
// every face and size before the window can be shown.
bool DrawnAsDesigned(const QWidget& window)
{
    // The installed families are listed once: asking for one name would
    // have the system resolve it as an alias first.
    static const bool installed = QFontDatabase::families().contains(DesignFamily);
    return installed && window.logicalDpiY() == DesignDotsPerInch &&
           QCoreApplication::instance()
               ->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)
               .isEmpty();
}

bool InDesignFace(const QFont& font) { return font.families().value(0) == DesignFamily; }

// Set on a window once a control of it has been fitted: its controls then
// remember their design fonts.
constexpr const char* FittedWindowProperty = "quintokFitted";

}  // namespace

void FitTexts(QWidget& window)
{
    const bool asDesigned = DrawnAsDesigned(window);
    bool fittedBefore = window.property(FittedWindowProperty).isValid();
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(control) && !qobject_cast<QAbstractButton*>(control))
            continue;
        const QFont current = control->font();
        // In a window never fitted, a control drawn as designed keeps its
        // font, with nothing to remember.
        if (!fittedBefore && asDesigned && InDesignFace(current))
            continue;
        if (!fittedBefore) {
            window.setProperty(FittedWindowProperty, true);
            fittedBefore = true;
        }
        const QVariant fitted = control->property(FittedFontProperty);
        // A font set since the last fitting is the control's font from now on.
        const QFont design = fitted.isValid() && fitted.value<QFont>() == current
                                 ? control->property(DesignFontProperty).value<QFont>()
                                 : current;
        QFont best = design;
        if (!(asDesigned && InDesignFace(design)) && !TextFits(*control, design)) {
            for (double size = design.pointSizeF() - 0.25; size >= SmallestPointSize; size -= 0.25) {
                best.setPointSizeF(size);
                if (TextFits(*control, best))
                    break;
            }
        }
        control->setProperty(DesignFontProperty, design);
        if (!(best == current))
            control->setFont(best);
        control->setProperty(FittedFontProperty, control->font());
    }
}

// ---------------------------------------------------------------------------
// Following the scale of the screen.

namespace {

class ScaleFollower final : public QObject {
public:
    ScaleFollower(QWidget& window, std::function<void()> layOut)
        : QObject(&window), window_(window), layOut_(std::move(layOut))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show) {
            Watch();
            FitTexts(window_);
        }
        return false;
    }

private:
    // The native window exists from the first showing on.
    void Watch()
    {
        QWindow* handle = window_.windowHandle();
        if (handle == nullptr || handle == watched_)
            return;
        watched_ = handle;
        Remember();
        connect(handle, &QWindow::screenChanged, this, &ScaleFollower::ScreenChanged);
    }

    void Remember()
    {
        ratio_ = window_.devicePixelRatioF();
        dpi_ = window_.logicalDpiY();
    }

    void ScreenChanged()
    {
        if (window_.devicePixelRatioF() == ratio_ && window_.logicalDpiY() == dpi_)
            return;
        Remember();
        layOut_();
        FitTexts(window_);
    }

    QWidget& window_;
    std::function<void()> layOut_;
    QPointer<QWindow> watched_;
    qreal ratio_ = 0;
    int dpi_ = 0;
};

}  // namespace

void FollowScreenScale(QWidget& window, std::function<void()> layOut)
{
    new ScaleFollower(window, std::move(layOut));
}

// ---------------------------------------------------------------------------
// The focus mark.

void PaintFocusRing(QPainter& painter, const QRect& rect)
{
    const auto ring = [&painter](const QRect& r, const QColor& colour) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
    };
    ring(rect, QColor(0, 0, 0));
    ring(rect.adjusted(1, 1, -1, -1), QColor(255, 255, 255));
}

namespace {

// The application's style with the focus frame drawn as the two-line ring.
// Some styles mark a focused push button only by its outline colour; there
// the ring is drawn over the button instead.
class FocusMarkStyle final : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButton || button == nullptr || !(option->state & State_HasFocus) ||
            !(option->state & State_KeyboardFocusChange)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionButton plain(*button);
        plain.state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, &plain, painter, widget);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        PaintFocusRing(*painter, option->rect.adjusted(2, 2, -2, -2));
        painter->restore();
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // As the common desktop styles do, the mark shows once the keyboard
        // has moved the focus.
        if (!(option->state & State_KeyboardFocusChange))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        PaintFocusRing(*painter, option->rect);
        painter->restore();
    }
};

}  // namespace

void UseClearFocusMark(QWidget& control)
{
    // One style serves every control; it lives as long as the application.
    static QPointer<FocusMarkStyle> style;
    if (style.isNull()) {
        style = new FocusMarkStyle;
        style->setParent(QCoreApplication::instance());
    }
    control.setStyle(style);
}

}  // namespace quintok

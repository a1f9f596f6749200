#include "ui/keys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace quintok {

namespace {

// Watches the widget it belongs to and takes its Enter. The repeats of a key
// held down are taken too but run nothing: one stray key never plays twice.
class EnterAction final : public QObject {
public:
    EnterAction(QWidget* widget, std::function<void()> action)
        : QObject(widget), widget_(widget), action_(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != widget_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (!key->isAutoRepeat())
            action_();
        return true;
    }

private:
    QWidget* widget_;
    std::function<void()> action_;
};

}  // namespace

void OnEnter(QWidget* widget, std::function<void()> action)
{
    new EnterAction(widget, std::move(action));
}

void PressOnEnter(QAbstractButton* button)
{
    OnEnter(button, [button] { button->click(); });
}

bool TakeCancelKey(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Cancel))
        return false;
    event->accept();
    return true;
}

}  // namespace quintok

#pragma once
// Keys the windows share.

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace quintok {

// Runs action when Return or the keypad's Enter is pressed while widget has
// the keyboard focus; the key goes no further. A key held down runs it once.
void OnEnter(QWidget* widget, std::function<void()> action);

// Lets a button answer Return and the keypad's Enter while it has the
// keyboard focus, as it answers Space. The button does not become a default
// button: with the focus elsewhere, Enter presses nothing.
void PressOnEnter(QAbstractButton* button);

// True, with the key taken, when the key is Esc. The windows with no cancel
// button call it first in their key handlers: a dialog would otherwise close
// on Esc. An open drop-down list still closes on Esc; the list takes the key
// before the window sees it.
bool TakeCancelKey(QKeyEvent* event);

}  // namespace quintok

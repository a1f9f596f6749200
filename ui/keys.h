#pragma once
// Keys the windows share.

#include <functional>

class QAbstractButton;
class QWidget;

namespace quintok {

// Runs action when Return or the keypad's Enter is pressed while widget has
// the keyboard focus; the key goes no further. A key held down runs it once.
void OnEnter(QWidget* widget, std::function<void()> action);

// Lets a button answer Return and the keypad's Enter while it has the
// keyboard focus, as it answers Space. The button does not become a default
// button: with the focus elsewhere, Enter presses nothing.
void PressOnEnter(QAbstractButton* button);

}  // namespace quintok

#pragma once
// The information and options window.

#include <QWidget>

#include "ui/programstate.h"

namespace quintok {

// Opens the information window modally in the view state.InfoMode and returns
// when it has closed.
void OpenInfoWindow(ProgramState& state, QWidget* owner);

}  // namespace quintok

#include "ui/rules.h"

namespace quintok {

// The window itself is still being written; until then the menu entries that
// open it do nothing.
void OpenInfoWindow(ProgramState&, QWidget*) {}

}  // namespace quintok

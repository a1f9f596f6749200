#pragma once
// What the program settles before its window can open: the command line and
// the display to show the window on.

#include <QApplication>
#include <memory>
#include <optional>

namespace quintok {

// Answers the command line before any window exists. --help and --version
// print to standard output (status 0); an unknown option or any argument
// prints the usage to standard error (status 2); on an X11 or Wayland system
// with no graphical display to open the window on, one line on standard
// error says so (status 1). A Wayland session without an X display is shown
// through Qt's Wayland support. Returns
// that status when the program is to end here, nothing when the game starts.
// The toolkit's own options, such as -style and -platform, are let through.
std::optional<int> AnswerCommandLine(int argc, char** argv);

// The application object. When the toolkit cannot reach the display that
// the environment names (one that has gone away, say), the program ends with
// the same one line and status 1 rather than the toolkit's advice to
// reinstall and an abort; where Qt's Wayland support is missing in a Wayland
// session, the line names what to install.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

}  // namespace quintok

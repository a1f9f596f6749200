#pragma once
// The window-layer prompts, as callables so that tests can answer them.

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "storage/highscores.h"
#include "storage/settings.h"

namespace quintok {

// The caption of every message box that names none of its own.
inline const QString ProgramTitle = QStringLiteral("Quintok 2 -- Orlethane");

struct Prompts {
    TextPrompt AskText;                                  // modal input box
    YesNoPrompt AskYesNo;                                // modal Yes/No box, no icon
    std::function<void(const QString&)> ShowMessage;    // modal OK box, no icon
    std::function<std::optional<Color>(Color)> PickColor;  // colour picker; empty when cancelled
    std::function<void(QDialog&)> RunModal;             // shows a window modally until it closes
};

// Tells the player each problem through ShowMessage, when there is one.
void TellFileProblems(const Prompts& prompts, const std::vector<FileProblem>& problems);

// The real Qt dialogs, parented to whichever window is active when asked;
// RunModal is QDialog::exec.
Prompts DialogPrompts();

}  // namespace quintok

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
inline const QString ProgramTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("quintok::Texts", "Quintok 2 -- Orlethane"));

struct Prompts {
    TextPrompt AskText;                                  // modal input box
    YesNoPrompt AskYesNo;                                // modal Yes/No box, no icon
    std::function<void(const QString&)> ShowMessage;    // modal OK box, no icon
    std::function<std::optional<Color>(Color)> PickColor;  // colour picker; empty when cancelled
    std::function<void(QDialog&)> RunModal;             // shows a window modally until it closes
    RetryPrompt AskRetry;  // modal Retry/Cancel box, no icon; true for Retry
};

// Tells the player each problem through ShowMessage, when there is one.
void TellFileProblems(const Prompts& prompts, const std::vector<FileProblem>& problems);

// The real Qt dialogs, parented to whichever window is active when asked;
// RunModal is QDialog::exec.
Prompts DialogPrompts();

// Lets the desktop session's end (SIGTERM, SIGHUP) end the program. When the
// name prompt of DialogPrompts is open, it is first answered with the text
// typed so far ("-" when the box is empty), so that the entry is recorded
// and saved; end then runs once the event loop turns again. end(signal)
// ends the program; by default as the signal would have ended it. Called
// again, it replaces end.
void EndWithTheSession(std::function<void(int signal)> end = {});

}  // namespace quintok

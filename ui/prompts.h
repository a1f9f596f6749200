#pragma once
// The window-layer prompts, as callables so that tests can answer them.

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "game/color.h"
#include "storage/problem.h"

namespace quintok {

// The caption of every message box that names none of its own.
inline const QString ProgramTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("quintok::Texts", "Quintok 2 -- Orlethane"));

// A text prompt (AskText) takes a prompt, a title and a default text and
// returns the text entered, or the empty text when cancelled; a yes/no
// prompt (AskYesNo) returns true for Yes.
using TextPrompt = std::function<QString(const QString& prompt, const QString& title,
                                      const QString& defaultText)>;
using YesNoPrompt = std::function<bool(const QString& question)>;

// A text prompt whose box also tells screen readers a description: the
// prompt as AskText, with the description read as the box opens.
using DescribedTextPrompt =
    std::function<QString(const QString& prompt, const QString& title, const QString& defaultText,
                          const QString& description)>;

struct Prompts {
    TextPrompt AskText;                                  // modal input box
    DescribedTextPrompt AskTextDescribed;  // the same with a description; may be left empty
    YesNoPrompt AskYesNo;                                // modal Yes/No box, no icon
    // The same box with Yes as its default button, for a question whose
    // hasty Enter loses nothing. Left empty, nothing is asked and the
    // answer is No.
    YesNoPrompt AskYesNoDefaultYes;
    std::function<void(const QString&)> ShowMessage;    // modal OK box, no icon
    std::function<std::optional<Color>(Color)> PickColor;  // colour picker; empty when cancelled
    std::function<void(QDialog&)> RunModal;             // shows a window modally until it closes
    RetryPrompt AskRetry;  // modal Retry/Cancel box, no icon, for a held lock
};

// Tells the player each problem through ShowMessage, when there is one, in
// the words of FileProblemText.
void TellFileProblems(const Prompts& prompts, const std::vector<FileProblem>& problems);

// The real Qt dialogs, parented to whichever window is active when asked;
// RunModal is QDialog::exec.
Prompts DialogPrompts();

// Lets the desktop session's end (SIGTERM, SIGHUP) end the program. When the
// name prompt of DialogPrompts is open, it is first answered with the text
// typed so far ("-" when the box is empty), so that the entry is recorded
// and saved; when its Retry/Cancel box for a held lock is open, it is
// answered so that the save is tried once more. From then on a lock still
// held is answered KeepForLater without a box, so that the entry waits in
// the pending file for the next start. end then runs once the event loop
// turns again. end(signal) ends the program; by default as the signal
// would have ended it. Called again, it replaces end.
void EndWithTheSession(std::function<void(int signal)> end = {});

}  // namespace quintok

#pragma once
// The words for what the files report and ask: every text a player reads
// about the top ten and the two files, in the language shown.

#include <QString>

#include "storage/problem.h"

namespace quintok {

// The message that tells the player about a problem.
QString FileProblemText(const FileProblem& problem);

// The question the Retry/Cancel box asks when another copy of the game has
// kept a file locked past the wait.
QString LockRetryQuestion(const FileProblem& held);

// The name prompt of a player (index 0 to 3) whose total enters the top
// ten: its text, with a CR LF before its last line, its title and the name
// it starts with.
QString NamePromptText(int playerIndex);
// The same for a player whose seat has a name: "Your score, Robin, ...".
QString NamePromptText(const QString& playerName);
QString NamePromptTitle();
inline const QString NamePromptDefault = QStringLiteral("-");

// The question asked before the top ten is cleared.
QString ClearScoresQuestion();

// The question asked at the start when the game in progress of an earlier
// run was left unfinished.
QString ContinueGameQuestion();

}  // namespace quintok

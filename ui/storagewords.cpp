/*
 * Turns a FileProblem into the sentence the player reads, and supplies the fixed prompts about the
 * top ten and the saved game. FileProblemText picks a sentence frame by the problem's action and
 * fills in the clause that ReasonText makes from its reason. Detail carries the system's own
 * words, and Other carries a second path such as a lock file or a kept copy. Every text is
 * translated under the single context "quintok::Texts".
 */
#include "ui/storagewords.h"

#include <QCoreApplication>

namespace quintok {

namespace {

// Why a problem arose, as the part of its message after the colon.
QString ReasonText(const FileProblem& problem)
{
    using Reason = FileProblem::Reason;
    // Each reason maps to a translated clause. For example, LockHeld with Other "x.lock" gives
    // "another copy of Quintok kept the file locked (its lock file is "x.lock")". System returns
    // Detail untranslated, as the system worded it.
    switch (problem.Why) {
    case Reason::System:
        return problem.Detail;
    case Reason::NotRegularFile:
        return QCoreApplication::translate("quintok::Texts", "it is not a regular file");
    case Reason::ForeignLink:
        return QCoreApplication::translate(
            "quintok::Texts",
            "it is a link that another account made in a folder other accounts can write");
    case Reason::Unreadable:
        return QCoreApplication::translate("quintok::Texts",
                                           "the file cannot be read (%1) and is left as it is")
            .arg(problem.Detail);
    case Reason::ReadOnly:
        return QCoreApplication::translate("quintok::Texts", "the file is read-only");
    case Reason::DamagedCopyNotKept:
        return QCoreApplication::translate("quintok::Texts",
                                           "its damaged copy could not be kept (%1)")
            .arg(problem.Detail);
    case Reason::TooManyDamagedCopies:
        // Reuses the DamagedCopyNotKept sentence, with a translated cause where the system's
        // Detail would go, so that sentence is translated only once.
        return QCoreApplication::translate("quintok::Texts",
                                           "its damaged copy could not be kept (%1)")
            .arg(QCoreApplication::translate("quintok::Texts",
                                             "too many damaged copies are kept beside it"));
    case Reason::LockNotRegular:
        return QCoreApplication::translate("quintok::Texts",
                                           "its lock file \"%1\" is not a regular file")
            .arg(problem.Other);
    case Reason::LockNotOurs:
        return QCoreApplication::translate("quintok::Texts",
                                           "its lock file \"%1\" is not a lock file of Quintok")
            .arg(problem.Other);
    case Reason::LockStuck:
        return QCoreApplication::translate("quintok::Texts",
                                           "its lock file \"%1\", left by a copy of Quintok that "
                                           "has ended, cannot be removed (%2)")
            .arg(problem.Other, problem.Detail);
    case Reason::LockHeld:
        return QCoreApplication::translate(
                   "quintok::Texts",
                   "another copy of Quintok kept the file locked (its lock file is \"%1\")")
            .arg(problem.Other);
    case Reason::LockOfAnotherAccount:
        return QCoreApplication::translate("quintok::Texts",
                                           "it is held by another account's file \"%1\", which "
                                           "no running copy of Quintok holds; the game leaves "
                                           "another account's files alone")
            .arg(problem.Other);
    case Reason::FolderNotMade:
        return QCoreApplication::translate("quintok::Texts",
                                           "its folder \"%1\" cannot be made (%2)")
            .arg(problem.Other, problem.Detail);
    case Reason::NoHomeFolder:
        return QCoreApplication::translate(
            "quintok::Texts", "no home folder is known (HOME is not set and the account has "
                              "none), so the top ten and the options cannot be saved");
    case Reason::DamagedKeptAside:
        return QCoreApplication::translate("quintok::Texts",
                                           "it does not load whole and is kept as \"%1\"")
            .arg(problem.Other);
    case Reason::PlayedByAnotherCopy:
        return QCoreApplication::translate("quintok::Texts",
                                           "another copy of Quintok is playing the game kept there "
                                           "(its lock file is \"%1\")")
            .arg(problem.Other);
    case Reason::OwnedByAnotherAccount:
        return QCoreApplication::translate(
            "quintok::Texts", "the file belongs to another account and is left as it is");
    case Reason::FolderNameNotEncodable:
        return QCoreApplication::translate("quintok::Texts",
                                           "its name is not valid in this system's encoding, so "
                                           "the game keeps its files in \"%1\"")
            .arg(problem.Other);
    }
    // Reached only for a reason value outside the cases above, and then shows the bare detail.
    return problem.Detail;
}

}  // namespace

QString FileProblemText(const FileProblem& problem)
{
    // A damaged game that was kept aside gets a whole sentence of its own, whatever the action. It
    // names both the game's path and the copy's, and never goes through ReasonText.
    if (problem.Why == FileProblem::Reason::DamagedKeptAside) {
        return QCoreApplication::translate("quintok::Texts",
                                           "The unfinished game in \"%1\" could not be read "
                                           "whole. It is kept as \"%2\", and a new game begins.")
            .arg(problem.Path, problem.Other);
    }
    const QString why = ReasonText(problem);
    switch (problem.What) {
    case FileProblem::Action::KeepGame:
        return QCoreApplication::translate(
                   "quintok::Texts",
                   "Quintok cannot keep the game in progress in \"%1\": %2. You can play on, "
                   "but should Quintok end before the game does, the game cannot be continued.")
            .arg(problem.Path, why);
    case FileProblem::Action::Save:
        // With no earlier file, the promise that the earlier file is unchanged is left out.
        if (problem.NoEarlierFile) {
            return QCoreApplication::translate("quintok::Texts",
                                               "Quintok could not save \"%1\": %2.")
                .arg(problem.Path, why);
        }
        return QCoreApplication::translate(
                   "quintok::Texts",
                   "Quintok could not save \"%1\": %2. Your earlier file is unchanged.")
            .arg(problem.Path, why);
    case FileProblem::Action::Folder:
        // This frame takes Detail directly, because ReasonText's clause for FolderNotMade would
        // name the folder a second time.
        if (problem.Why == FileProblem::Reason::FolderNotMade) {
            return QCoreApplication::translate(
                       "quintok::Texts",
                       "Quintok cannot make the folder for your files \"%1\" (%2). The top ten "
                       "and the options cannot be saved until it can be made.")
                .arg(problem.Path, problem.Detail);
        }
        return QCoreApplication::translate("quintok::Texts",
                                           "Quintok cannot use its program folder \"%1\": %2.")
            .arg(problem.Path, why);
    // Read shares the sentence below with any action value outside the cases.
    case FileProblem::Action::Read:
        break;
    }
    return QCoreApplication::translate("quintok::Texts",
                                       "Quintok could not read \"%1\": %2. The game goes on with "
                                       "its default values and leaves the file as it is.")
        .arg(problem.Path, why);
}

QString LockRetryQuestion(const FileProblem& held)
{
    // Path is the locked file and Other is its lock file, as the LockHeld problem carries them.
    return QCoreApplication::translate(
               "quintok::Texts",
               "Another copy of Quintok has kept \"%1\" locked for a while (its lock file is "
               "\"%2\"). Retry to wait for it again, or Cancel to leave the file unsaved.")
        .arg(held.Path, held.Other);
}

QString NamePromptText(int playerIndex)
{
    // The index counts from 0 but the player is named from 1: index 0 reads "Player 1". The CR LF
    // belongs to the source text that the translation is looked up by.
    return QCoreApplication::translate("quintok::Texts",
                                       "Congratulations!  Your score, Player %1, is high enough "
                                       "to score in the Top 10.  Please enter your "
                                       "name.\r\n(15 Characters Maximum)")
        .arg(playerIndex + 1);
}

QString NamePromptText(const QString& playerName)
{
    return QCoreApplication::translate("quintok::Texts",
                                       "Congratulations!  Your score, %1, is high enough to score "
                                       "in the Top 10.  Please enter your name.\r\n(15 Characters "
                                       "Maximum)")
        .arg(playerName);
}

QString NamePromptTitle() { return QCoreApplication::translate("quintok::Texts", "High Score"); }

QString ContinueGameQuestion()
{
    return QCoreApplication::translate("quintok::Texts", "Continue the unfinished game?");
}

QString ClearScoresQuestion()
{
    return QCoreApplication::translate(
        "quintok::Texts", "This action will permanently delete the scores saved.  Continue?");
}

}  // namespace quintok

/*
 * Builds one sample FileProblem for each reason the storage code reports, paired with the exact
 * English message the windows are expected to make of it when no translation is loaded. Most
 * messages are put together from a start that names the action and the path, the wording the
 * reason adds, and an end that tells the player what follows. The folder problems and the damaged
 * game kept aside have messages written out whole. Each call builds a new vector, so a test may
 * change its copy freely.
 */
#pragma once
// One problem of each reason the files report, with the English message the
// windows make of it.

#include <QString>
#include <vector>

#include "storage/problem.h"

namespace quintok::testing {

// name tells the cases apart; problem is what the storage code would report, and english is the
// text expected for it.
struct FileProblemCase {
    const char* name;
    FileProblem problem;
    QString english;  // the message under no translation
};

// Each FileProblem is built in aggregate order: action, path, reason, the system's detail text,
// and a second path that the lock, kept-aside and folder cases fill. The FolderNotMade save case
// also sets a sixth member to true.
inline std::vector<FileProblemCase> FileProblemCases()
{
    using A = FileProblem::Action;
    using R = FileProblem::Reason;
    // The starts below repeat this path literally, so a change to it must be made in them too.
    const QString file = QStringLiteral("/games/High Scores.txt");
    // The path the lock cases put in their second member and quote in their messages.
    const QString lock = QStringLiteral("/games/High Scores.txt.lock");
    // Save messages end by saying the earlier file is unchanged; read messages end by saying the
    // defaults are used and the file is left as it is.
    const QString saveStart = QStringLiteral("Quintok could not save \"/games/High Scores.txt\": ");
    const QString saveEnd = QStringLiteral(". Your earlier file is unchanged.");
    const QString readStart = QStringLiteral("Quintok could not read \"/games/High Scores.txt\": ");
    const QString readEnd = QStringLiteral(
        ". The game goes on with its default values and leaves the file as it is.");
    // Keeping the game in progress has its own path, start and end, used by the three KeepGame
    // cases.
    const QString game = QStringLiteral("/games/Game in progress.json");
    const QString keepStart =
        QStringLiteral("Quintok cannot keep the game in progress in \"/games/Game in progress.json\": ");
    const QString keepEnd = QStringLiteral(
        ". You can play on, but should Quintok end before the game does, the game cannot be "
        "continued.");
    // System cases put Detail straight after the colon, while Unreadable, DamagedCopyNotKept and
    // LockStuck put it in parentheses after their own words. Cases with a second path quote it in
    // the message. The FolderNotMade save case, the only one with the sixth member set, ends
    // without the save end. Empty braces leave Detail or the second path empty where a reason has
    // no system text or no second file.
    return {
        {"SystemSave", {A::Save, file, R::System, QStringLiteral("No space left on device"), {}},
         saveStart + "No space left on device" + saveEnd},
        {"SystemRead", {A::Read, file, R::System, QStringLiteral("Permission denied"), {}},
         readStart + "Permission denied" + readEnd},
        {"NotRegularFile", {A::Read, file, R::NotRegularFile, {}, {}},
         readStart + "it is not a regular file" + readEnd},
        {"ForeignLink", {A::Save, file, R::ForeignLink, {}, {}},
         saveStart + "it is a link that another account made in a folder other accounts can write"
             + saveEnd},
        {"Unreadable", {A::Save, file, R::Unreadable, QStringLiteral("Permission denied"), {}},
         saveStart + "the file cannot be read (Permission denied) and is left as it is" + saveEnd},
        {"ReadOnly", {A::Save, file, R::ReadOnly, {}, {}},
         saveStart + "the file is read-only" + saveEnd},
        {"DamagedCopyNotKept",
         {A::Save, file, R::DamagedCopyNotKept, QStringLiteral("Permission denied"), {}},
         saveStart + "its damaged copy could not be kept (Permission denied)" + saveEnd},
        {"TooManyDamagedCopies", {A::Save, file, R::TooManyDamagedCopies, {}, {}},
         saveStart
             + "its damaged copy could not be kept (too many damaged copies are kept beside it)"
             + saveEnd},
        {"LockNotRegular", {A::Save, file, R::LockNotRegular, {}, lock},
         saveStart + "its lock file \"/games/High Scores.txt.lock\" is not a regular file"
             + saveEnd},
        {"LockNotOurs", {A::Save, file, R::LockNotOurs, {}, lock},
         saveStart + "its lock file \"/games/High Scores.txt.lock\" is not a lock file of Quintok"
             + saveEnd},
        {"LockStuck", {A::Save, file, R::LockStuck, QStringLiteral("Permission denied"), lock},
         saveStart
             + "its lock file \"/games/High Scores.txt.lock\", left by a copy of Quintok that has "
               "ended, cannot be removed (Permission denied)"
             + saveEnd},
        {"LockHeld", {A::Save, file, R::LockHeld, {}, lock},
         saveStart
             + "another copy of Quintok kept the file locked (its lock file is "
               "\"/games/High Scores.txt.lock\")"
             + saveEnd},
        {"LockOfAnotherAccount", {A::Save, file, R::LockOfAnotherAccount, {}, lock},
         saveStart
             + "it is held by another account's file \"/games/High Scores.txt.lock\", which no "
               "running copy of Quintok holds; the game leaves another account's files alone"
             + saveEnd},
        {"FolderNotMade",
         {A::Save, QStringLiteral("/home/ann/.local/share/quintok/High Scores.txt"),
          R::FolderNotMade, QStringLiteral("Not a directory"),
          QStringLiteral("/home/ann/.local/share/quintok/"), true},
         QStringLiteral("Quintok could not save \"/home/ann/.local/share/quintok/High Scores.txt\": "
                        "its folder \"/home/ann/.local/share/quintok/\" cannot be made (Not a "
                        "directory).")},
        {"FolderNotMadeAtTheStart",
         {A::Folder, QStringLiteral("/home/ann/.local/share/quintok/"), R::FolderNotMade,
          QStringLiteral("Permission denied"), {}},
         QStringLiteral("Quintok cannot make the folder for your files "
                        "\"/home/ann/.local/share/quintok/\" (Permission denied). The top ten and "
                        "the options cannot be saved until it can be made.")},
        {"NoHomeFolder", {A::Folder, QStringLiteral("/usr/lib/quintok/"), R::NoHomeFolder, {}, {}},
         QStringLiteral("Quintok cannot use its program folder \"/usr/lib/quintok/\": no home "
                        "folder is known (HOME is not set and the account has none), so the top "
                        "ten and the options cannot be saved.")},
        {"FolderNameNotEncodable",
         {A::Folder, QStringLiteral("/opt/Spi\uFFFDle/"), R::FolderNameNotEncodable, {},
          QStringLiteral("/home/ann/.local/share/quintok/")},
         QStringLiteral("Quintok cannot use its program folder \"/opt/Spi\uFFFDle/\": its name is "
                        "not valid in this system's encoding, so the game keeps its files in "
                        "\"/home/ann/.local/share/quintok/\".")},
        {"GameDamagedKeptAside",
         {A::Read, game, R::DamagedKeptAside, {}, QStringLiteral("/games/Game in progress (damaged).json")},
         QStringLiteral("The unfinished game in \"/games/Game in progress.json\" could not be read "
                        "whole. It is kept as \"/games/Game in progress (damaged).json\", and a new "
                        "game begins.")},
        {"GameNotKept", {A::KeepGame, game, R::System, QStringLiteral("No space left on device"), {}},
         keepStart + "No space left on device" + keepEnd},
        {"GamePlayedByAnotherCopy",
         {A::KeepGame, game, R::PlayedByAnotherCopy, {},
          QStringLiteral("/games/Game in progress.playing.lock")},
         keepStart
             + "another copy of Quintok is playing the game kept there (its lock file is "
               "\"/games/Game in progress.playing.lock\")"
             + keepEnd},
        {"GameOfAnotherAccount", {A::KeepGame, game, R::OwnedByAnotherAccount, {}, {}},
         keepStart + "the file belongs to another account and is left as it is" + keepEnd},
    };
}

}  // namespace quintok::testing

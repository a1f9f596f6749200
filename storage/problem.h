#pragma once
// What a file operation could not do, as a value: the windows put it in words.

#include <QString>
#include <functional>

namespace quintok {

struct FileProblem {
    // What was being done.
    enum class Action {
        Read,    // reading a file at start-up or when a view opens
        Save,    // replacing a file
        Folder,  // using the program's folder, or the player's; Path is that folder
        // keeping the game in progress in its file, Path: a save or a removal
        // that failed, or a file this copy must leave alone
        KeepGame,
    };
    // Why it could not be done: a closed list, each with what Detail and
    // Other hold for it.
    enum class Reason {
        // The system refused; Detail is its own text.
        System,
        // Something other than a regular file stands at Path.
        NotRegularFile,
        // Path is a link another account made in a folder other accounts can
        // write.
        ForeignLink,
        // The file is there but cannot be read (Detail) and is left alone.
        Unreadable,
        // The file may not be written.
        ReadOnly,
        // The damaged file's bytes could not be kept aside (Detail).
        DamagedCopyNotKept,
        // No damaged copy's name is left beside the file.
        TooManyDamagedCopies,
        // The lock file Other is not a regular file.
        LockNotRegular,
        // The lock file Other is not one the game makes.
        LockNotOurs,
        // The lock file Other, left by a copy that ended, cannot be removed
        // (Detail).
        LockStuck,
        // Another copy keeps the file locked; its lock file is Other.
        LockHeld,
        // The lock file Other belongs to another account and no running copy
        // holds it; the game leaves another account's file alone.
        LockOfAnotherAccount,
        // The program folder's name is not valid in the system's encoding;
        // the files are kept in Other.
        FolderNameNotEncodable,
        // The folder of the game's files cannot be made (Detail): Path for
        // the action Folder, Other for a save.
        FolderNotMade,
        // No home folder is known (HOME is unset and the account database
        // has none), so the player has no folder of their own; Path is the
        // program's folder, where the files cannot be replaced.
        NoHomeFolder,
        // The file did not load whole; its bytes are kept as Other and the
        // file is gone.
        DamagedKeptAside,
        // Another running copy of the game keeps its own game in the file;
        // its lock file is Other.
        PlayedByAnotherCopy,
        // The file belongs to another account and is left as it is.
        OwnedByAnotherAccount,
    };

    Action What = Action::Save;
    QString Path;             // the file's full path, or the folder's
    Reason Why = Reason::System;
    QString Detail;           // the system's own text, where the reason has one
    QString Other;            // the other file or folder the reason names
    // A save: no earlier file stands at Path, so none was kept unchanged.
    bool NoEarlierFile = false;

    bool operator==(const FileProblem&) const = default;
};

// The answers to a file that another copy of the game keeps locked.
enum class RetryAnswer {
    Cancel,  // go on without saving
    Retry,   // wait once more
    // The session is ending: try once more at once and, if the file is still
    // locked, keep what was to be saved for the next start without a word
    // (a top-ten entry goes to the pending file beside the table).
    KeepForLater,
};

// Asked when another copy of the game has kept a file locked past the wait
// (a problem of reason LockHeld).
using RetryPrompt = std::function<RetryAnswer(const FileProblem& held)>;

}  // namespace quintok

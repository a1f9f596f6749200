#pragma once
// Helpers shared by the readers and writers of the program's two text files.

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <functional>
#include <optional>

class QFile;
class QIODevice;

namespace quintok {

// No valid file of the program comes near these sizes; a larger file or a
// longer line is damaged, and is read no further than the limit.
inline constexpr qint64 MaxFileSize = 64 * 1024;
inline constexpr qsizetype MaxLineLength = 256;

// How long a save waits for another copy's lock before it asks the player.
inline constexpr int LockWaitMilliseconds = 3000;

// Something a file operation could not do, for the player to be told.
struct FileProblem {
    // Folder: the program's folder could not be used; Path is that folder
    // and Reason says where the files are kept instead.
    enum class Action { Read, Save, Folder };
    Action What = Action::Save;
    QString Path;    // the file's full path
    QString Reason;  // why, as the system gives it

    bool operator==(const FileProblem&) const = default;
};

// The message that tells the player about a problem.
QString FileProblemMessage(const FileProblem& problem);

// Asked when another copy of the game has kept a file locked past the wait:
// true to wait once more, false to go on without saving.
using RetryPrompt = std::function<bool(const QString& question)>;

// The question a RetryPrompt is asked for the file at path.
QString LockRetryQuestion(const QString& path);

// The file that path leads to. A symbolic link is followed only when the
// player owns it, or when the owner of its folder owns it and no other
// account can write that folder (the rule the kernel's protected_symlinks
// applies): any other link may have been planted by another account to make
// this program read or replace one of the player's own files. Such a link
// gives a refusal and is neither read nor replaced.
struct ResolvedFile {
    QString Target;                 // the file itself, no longer a link
    std::optional<QString> Refusal; // why path must not be used
};
ResolvedFile ResolveFile(const QString& path);

// The lock that every copy of the game takes beside a file ("<file>.lock")
// while it rewrites that file, so that two copies started from one folder
// never lose each other's changes. Reading needs no lock: every rewrite is
// one atomic rename. A lock left by a copy that is no longer running is
// removed whatever its mode; a lock that a running copy holds is waited for
// up to waitMilliseconds, then askRetry (when given) decides whether to wait
// again. An empty lock file, which a copy makes an instant before it locks
// it, is given a moment before it counts as abandoned. A lock file that is
// not a regular file (a FIFO, a folder, a link) is never opened.
class FileLock {
public:
    explicit FileLock(const QString& path, const RetryPrompt& askRetry = {},
                      int waitMilliseconds = LockWaitMilliseconds);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Locked() const { return locked_; }
    // Why a write must not go ahead, when it must not. When the lock file
    // cannot be made at all (a folder that takes no new files) nobody can
    // hold the lock, and whether a write works is up to the write.
    const std::optional<QString>& Refusal() const { return refusal_; }

private:
    QString lockPath_;
    QLockFile lock_;
    bool locked_ = false;
    std::optional<QString> refusal_;
};

// Replaces the file at path (or the file a link there leads to, under the
// rule of ResolveFile) with bytes, through QSaveFile: the new content is
// written to a temporary file, synced and renamed over the old file in one
// step, and the old file's permissions carry over. A file that cannot be
// read or written, or something other than a regular file, is never
// replaced. When keepOld is set, the old file's bytes are first kept under
// a name of their own beside it (see KeepDamagedCopy); the save does not go
// ahead when they cannot be kept. On any failure the old file stays as it
// was and the problem says why.
std::optional<FileProblem> ReplaceFileContents(const QString& path, const QByteArray& bytes,
                                               bool keepOld = false);

// The name a damaged copy of the file at path takes: "<name> (damaged).<ext>"
// for the first, "<name> (damaged 2).<ext>" and on for later ones.
QString DamagedCopyPath(const QString& path, int number);

// Keeps the bytes of the regular file at path under the first free damaged
// copy name beside it: a hard link where the file system allows one,
// otherwise a copy. Nothing is ever replaced. The reason when it fails.
std::optional<QString> KeepDamagedCopy(const QString& path);

// Removes what a save of path by an earlier version of the game left behind
// when it was cut short: files named after path followed by ".quintok-tmp-"
// and six letters or digits. No other name is touched.
void RemoveAbandonedTemporaries(const QString& path);

// True when something other than a regular file (or a link to one) stands
// at path: a folder, a FIFO, a device. Such a file is never opened, since a
// FIFO would block the read for good and a device might never end.
bool IsNonRegularFile(const QString& path);

// Opens an existing regular file for reading (following a link only under
// the rule of ResolveFile) and skips a UTF-8 byte-order mark at its start.
// The problem when it is a foreign link, not a regular file or cannot be
// opened.
std::optional<FileProblem> OpenForReading(QFile& file);

// The next line of an open file without its LF or CR LF; the last line may
// lack them. Empty at the end of the file. No value when the line is longer
// than MaxLineLength: it is then read no further.
std::optional<QByteArray> ReadTextLine(QIODevice& file);

// A decimal integer as the files write it: an optional "-" and digits.
// White space around it is ignored; anything else, or a value that does
// not fit in 64 bits, gives no value.
std::optional<long long> ParseInteger(const QByteArray& text);

}  // namespace quintok

#pragma once
// Helpers shared by the readers and writers of the program's two text files.

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <optional>

class QFile;
class QIODevice;

namespace quintok {

// No valid file of the program comes near these sizes; a larger file or a
// longer line is damaged, and is read no further than the limit.
inline constexpr qint64 MaxFileSize = 64 * 1024;
inline constexpr qsizetype MaxLineLength = 256;

// Something a file operation could not do, for the player to be told.
struct FileProblem {
    enum class Action { Read, Save };
    Action What = Action::Save;
    QString Path;    // the file's full path
    QString Reason;  // why, as the system gives it

    bool operator==(const FileProblem&) const = default;
};

// The message that tells the player about a problem.
QString FileProblemMessage(const FileProblem& problem);

// The lock that every copy of the game takes beside a file ("<file>.lock")
// while it reads or replaces that file, so that two copies started from one
// folder never interleave a read and a rewrite. A lock left by a copy that
// died is taken over: at once when its process is gone, otherwise once it
// is older than a few seconds.
class FileLock {
public:
    explicit FileLock(const QString& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Locked() const { return locked_; }
    // False only when another copy kept the lock past the wait. When the
    // lock file cannot be made at all (a folder that takes no new files)
    // nobody can hold the lock, and whether a write works is up to the write.
    bool MayWrite() const { return locked_ || lock_.error() != QLockFile::LockFailedError; }
    // Why a write was refused, for a FileProblem.
    static QString HeldElsewhereReason();

private:
    QLockFile lock_;
    bool locked_ = false;
};

// Replaces the file at path with bytes through a temporary file in the same
// folder that is renamed over the old one only once it is written whole. A
// link to a regular file is followed; anything else in the file's place
// (a folder, a FIFO, a device) is refused. When keepAsidePath is given, an
// existing old file is moved to that name (replacing an older one there)
// just before the new one takes its place. On any failure the old file stays
// as it was, no temporary file is left behind, and the problem says why.
std::optional<FileProblem> ReplaceFileContents(const QString& path, const QByteArray& bytes,
                                               const QString& keepAsidePath = QString());

// Removes what a save of path that was cut short (the process killed, the
// machine off) left behind: its temporary files, named after path followed
// by ".quintok-tmp-" and six letters or digits. No other name is touched.
void RemoveAbandonedTemporaries(const QString& path);

// True when something other than a regular file (or a link to one) stands
// at path: a folder, a FIFO, a device. Such a file is never opened, since a
// FIFO would block the read for good and a device might never end.
bool IsNonRegularFile(const QString& path);

// Opens an existing regular file for reading and skips a UTF-8 byte-order
// mark at its start. The problem when it is not a regular file or cannot be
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

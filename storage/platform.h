#pragma once
// Every call the game makes to the operating system beyond what Qt offers:
// what stands at a path and who owns it, opening a file that must be a
// regular one, links, the advisory lock and the process behind a lock file,
// the account's home folder, the session's end and a background thread's
// priority. platform_unix.cpp
// implements it for Unix-like systems; a build for another system replaces
// that one file.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace quintok::platform {

// What stands at a path.
struct Entry {
    enum class Kind { Regular, Folder, Link, Other };
    Kind Type = Kind::Other;
    std::uint32_t Owner = 0;  // the account that owns it
    std::uint32_t Group = 0;
    bool OthersMayWrite = false;  // its group or every account may write it
    std::int64_t Size = 0;
    std::int64_t ModifiedNanoseconds = 0;  // since the epoch
    std::uint64_t Device = 0;
    std::uint64_t Node = 0;

    bool SameFileAs(const Entry& other) const
    {
        return Device == other.Device && Node == other.Node;
    }
};

// What stands at path itself (a link is not followed); no value when
// nothing is there.
std::optional<Entry> LookAt(const QString& path);
// What path leads to, links followed.
std::optional<Entry> LookThrough(const QString& path);

// The account this program runs as.
std::uint32_t ThisAccount();

// The system's own text for one of its error numbers.
QString ErrorText(int error);
// The system's text for a path too long and for too many links in a row.
QString NameTooLongText();
QString TooManyLinksText();

// An open file of the system (-1 for none) and, when the call failed, its
// error number.
struct Handle {
    int Descriptor = -1;
    int Error = 0;
    bool NotRegular = false;  // something other than a regular file stands there

    bool IsOpen() const { return Descriptor >= 0; }
};

// Opens a regular file for reading without following a link and without
// blocking on a FIFO that took its place since it was looked at. For
// QFile::open(int) and the calls below; closed with Close.
Handle OpenRegularForReading(const QString& path);
void Close(Handle& handle);

// Takes the system's advisory lock on an open file without waiting; true
// when it was free. It goes with the handle.
bool TryExclusiveLock(const Handle& handle);
// Up to limit bytes from the start of an open file.
QByteArray ReadStart(const Handle& handle, std::int64_t limit);

// Where a link points, as it is written in the link.
struct LinkTarget {
    std::optional<QString> Target;
    QString Why;  // the system's text when it could not be read
};
LinkTarget ReadLink(const QString& path);

// A second name for the file at from (a hard link).
enum class LinkResult { Made, NameTaken, Refused };
LinkResult HardLink(const QString& from, const QString& to);

// Removes the name at path, whatever the file's own mode; the system's
// text when it cannot.
std::optional<QString> RemoveName(const QString& path);

// Makes the folder at path and any folder above it that is missing; the
// system's text when one cannot be made (a file in the way, a folder that
// takes no new names).
std::optional<QString> MakeFolders(const QString& path);

// Gives the file at path the group it had, where the account may.
void KeepGroup(const QString& path, std::uint32_t group);

// Whether a process of this machine with the number pid runs.
enum class ProcessState { Running, Gone, Unknown };
ProcessState ProcessOf(std::int64_t pid);

// What the system tells of a running process, where it tells it.
struct ProcessFacts {
    ProcessState State = ProcessState::Unknown;
    bool Zombie = false;  // it has ended and waits for its parent to reap it
    // The name of its program as the system keeps it (on Linux at most 15
    // bytes of the file's name); empty where the system does not tell.
    QByteArray Name;
    // How long ago it started, in milliseconds; no value where unknown.
    std::optional<std::int64_t> StartedMillisecondsAgo;
};
ProcessFacts FactsOf(std::int64_t pid);

// Whether some process holds the system's advisory lock on the file that
// entry describes, asked of the system's table of locks rather than of the
// file, which need not be readable.
enum class LockHolder { Some, None, Unknown };
LockHolder HolderOfLockOn(const Entry& entry);

// What stands behind an open file's descriptor.
std::optional<Entry> LookAtOpen(int descriptor);

// Appends bytes to the regular file at path without following a link,
// creating it (with the mode the umask leaves of 0666) when asked; true
// when all of them were written and synced.
bool AppendTo(const QString& path, const QByteArray& bytes, bool create = false);

// The whole of the regular file at the system's own name for it (which
// need not be valid UTF-8), when it is no larger than limit; no value
// otherwise. A link is not followed.
std::optional<QByteArray> ReadWholeFile(const QByteArray& nativePath, std::int64_t limit);

// The account's home folder from the account database; empty without one.
QString AccountHomeFolder();
// The running program's folder as the system holds it, possibly not valid
// UTF-8, ending in "/"; empty where the system cannot tell.
QByteArray ProgramFolderBytes();

// Lowers the calling thread's scheduling priority, and that of the threads
// it starts from then on, below the program's other work: for long
// computations in the background. Where the system sets priorities only for
// a whole process, nothing changes.
void LowerThisThreadsPriority();

// Lets the session's end (SIGTERM, SIGHUP where the system has them) run
// handler with the signal's number from the event loop, never from inside
// the signal. The first call sets it up; later calls change nothing.
void WhenTheSessionEnds(const std::function<void(int signal)>& handler);
// Ends the program as the signal would have ended it.
[[noreturn]] void EndAsBy(int signal);

}  // namespace quintok::platform

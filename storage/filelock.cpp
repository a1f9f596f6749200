#include "storage/filelock.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include "storage/atomicsave.h"
#include "storage/platform.h"

namespace quintok {

namespace {

using platform::Entry;

// An empty lock file is one whose copy was killed between making it and
// writing who holds it, or one that a copy is taking right now: it keeps
// its file empty and unlocked only for the instant between making it and
// locking it, and must not lose it to this clean-up.
constexpr int EmptyLockGraceMilliseconds = 250;
// A lock file the player may not even open (another account's, made under
// a strict umask) is taken for abandoned once it is this old: a save holds
// a lock for milliseconds.
constexpr int UnreadableLockStaleMilliseconds = 5000;
constexpr int LockPollMilliseconds = 10;
// The lock files QLockFile writes are a few short lines.
constexpr qint64 MaxLockFileSize = 4096;

qint64 AgeInMilliseconds(const QString& path)
{
    return QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime());
}

// What stands at a lock file's place once abandoned locks are cleared.
enum class LockState {
    Gone,   // no lock file (any abandoned one was removed)
    Young,  // an empty lock file a copy may be taking right now
    Held,   // the lock of a copy that runs
    Stuck,  // a lock of a copy that ended, which cannot be removed
};

// True when the lock file's content names a copy that no longer runs.
bool NamesAnEndedCopy(const QByteArray& content)
{
    // QLockFile writes the process id, the program and the host.
    const QList<QByteArray> lines = content.split('\n');
    bool isNumber = false;
    const qint64 pid = lines.value(0).toLongLong(&isNumber);
    const QByteArray host = lines.value(2);
    const bool thisMachine = host.isEmpty() || host == QSysInfo::machineHostName().toUtf8();
    return !isNumber || pid <= 0
           || (thisMachine && platform::ProcessOf(pid) == platform::ProcessState::Gone);
}

// Removes the lock file when the copy that made it is no longer running,
// with what a save of that copy left.
LockState RemoveAbandonedLock(const QString& lockPath, QString& removeError)
{
    const auto entry = platform::LookAt(lockPath);
    if (!entry)
        return LockState::Gone;
    if (entry->Type != Entry::Kind::Regular)
        return LockState::Held;
    const auto remove = [&] {
        RemoveCutShortSave(lockPath.chopped(5), entry->ModifiedNanoseconds);  // without ".lock"
        if (auto why = platform::RemoveName(lockPath)) {
            removeError = *why;
            return LockState::Stuck;
        }
        return LockState::Gone;
    };
    platform::Handle handle = platform::OpenRegularForReading(lockPath);
    if (!handle.IsOpen()) {
        // Unreadable: nothing tells whether its copy still runs but its age.
        // Removing needs only the folder's permission, whatever its mode.
        if (AgeInMilliseconds(lockPath) <= UnreadableLockStaleMilliseconds)
            return LockState::Held;
        return remove();
    }
    LockState state = LockState::Held;
    // A running copy holds the system lock on its lock file (QLockFile
    // takes one); while that lock is free nobody can be using the file.
    if (platform::TryExclusiveLock(handle)) {
        const QByteArray content = platform::ReadStart(handle, MaxLockFileSize);
        bool abandoned = false;
        if (content.isEmpty()) {
            abandoned = AgeInMilliseconds(lockPath) > EmptyLockGraceMilliseconds;
            if (!abandoned)
                state = LockState::Young;
        } else {
            abandoned = NamesAnEndedCopy(content);
        }
        // Removed while this process holds the system lock, so that no copy
        // can have taken it in between.
        if (abandoned)
            state = remove();
    }
    platform::Close(handle);
    return state;
}

// Why the lock file at lockPath cannot serve as a lock, if it cannot.
std::optional<FileProblem::Reason> UnusableLock(const QString& lockPath)
{
    const auto entry = platform::LookAt(lockPath);
    if (!entry)
        return std::nullopt;
    if (entry->Type != Entry::Kind::Regular)
        return FileProblem::Reason::LockNotRegular;
    if (entry->Size > MaxLockFileSize)
        return FileProblem::Reason::LockNotOurs;
    return std::nullopt;
}

}  // namespace

void FileLock::Refuse(FileProblem::Reason why, const QString& detail)
{
    refusal_ = FileProblem{FileProblem::Action::Save, path_, why, detail, lockPath_};
}

FileLock::FileLock(const QString& path, const RetryPrompt& askRetry, int waitMilliseconds)
    : path_(path), lockPath_(path + QStringLiteral(".lock")), lock_(lockPath_)
{
    // Age alone never makes a lock abandoned: a copy may hold it for long
    // on a slow disk or while suspended. Whether its copy still runs is
    // checked below.
    lock_.setStaleLockTime(0);
    for (;;) {
        const QDeadlineTimer deadline(waitMilliseconds);
        for (;;) {
            // QLockFile reads a lock file it finds to see whether it is
            // stale: a FIFO would block that read for good, a device might
            // never end. Such a file is left alone.
            if (const auto why = UnusableLock(lockPath_)) {
                Refuse(*why);
                return;
            }
            // Cleared before QLockFile would clear a dead copy's lock by
            // itself, so that what that copy's save left goes with it.
            QString removeError;
            const LockState state = RemoveAbandonedLock(lockPath_, removeError);
            if (state == LockState::Stuck) {
                Refuse(FileProblem::Reason::LockStuck, removeError);
                return;
            }
            if (state == LockState::Gone) {
                if ((locked_ = lock_.tryLock(0)))
                    return;
                if (lock_.error() != QLockFile::LockFailedError)
                    return;  // no lock file can be made here; the write tells why
                // Another copy took it in between: looked at again.
                continue;
            }
            // An empty lock is waited out for its moment of grace, however
            // short the wait: it is either taken or abandoned by then.
            if (state == LockState::Held && deadline.hasExpired())
                break;
            QThread::msleep(LockPollMilliseconds);
        }
        Refuse(FileProblem::Reason::LockHeld);
        if (!askRetry || !askRetry(*refusal_))
            return;
        refusal_.reset();
    }
}

}  // namespace quintok

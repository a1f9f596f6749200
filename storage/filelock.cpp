#include "storage/filelock.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <utility>
#include <vector>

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
constexpr int LockPollMilliseconds = 10;
// The last try of a save as the session ends: the session gives the
// program only a few seconds.
constexpr int LastTryMilliseconds = 500;
// The lock files QLockFile writes are a few short lines.
constexpr qint64 MaxLockFileSize = 4096;
// A process that started this much later than its number's lock was
// written cannot be the copy that wrote it: the number was given again.
// The system tells a process's start to a hundredth of a second and the
// boot's to a second; a copy starts well before it takes a lock.
constexpr qint64 LaterStartMilliseconds = 2000;
// The line a save adds to its lock file before it writes, naming its
// temporary file by device and node: "quintok-save DEVICE NODE".
const QByteArray TemporaryRecord = "quintok-save ";

qint64 AgeInMilliseconds(const Entry& entry)
{
    return QDateTime::currentMSecsSinceEpoch() - entry.ModifiedNanoseconds / 1'000'000;
}

// What stands at a lock file's place once abandoned locks are cleared.
enum class LockState {
    Gone,   // no lock file (any abandoned one was removed)
    Young,  // an empty lock file a copy may be taking right now
    Held,   // the lock of a copy that runs, or may run
    Stuck,  // a lock of a copy that ended, which cannot be removed
    Foreign,  // another account's lock file that no running copy holds
};

// True when the lock file's content (as QLockFile writes it: the process
// number, the program's name, the host, the machine and the boot) names a
// copy that no longer runs: its process is gone or a zombie, the machine
// has booted since, or its number now belongs to another program or to a
// process started after the lock was written. A copy on another host is
// never judged from here.
bool NamesAnEndedCopy(const QByteArray& content, const Entry& lock)
{
    const QList<QByteArray> lines = content.split('\n');
    bool isNumber = false;
    const qint64 pid = lines.value(0).toLongLong(&isNumber);
    if (!isNumber || pid <= 0)
        return true;
    const QByteArray host = lines.value(2);
    if (!host.isEmpty() && host != QSysInfo::machineHostName().toUtf8())
        return false;
    const QByteArray boot = lines.value(4).trimmed();
    if (!boot.isEmpty() && !QSysInfo::bootUniqueId().isEmpty()
        && boot != QSysInfo::bootUniqueId())
        return true;
    const platform::ProcessFacts process = platform::FactsOf(pid);
    if (process.State == platform::ProcessState::Gone || process.Zombie)
        return true;
    if (process.State != platform::ProcessState::Running)
        return false;
    // The system keeps the first 15 bytes of a program's name.
    const QByteArray program = lines.value(1).left(15);
    if (!program.isEmpty() && !process.Name.isEmpty() && process.Name != program)
        return true;
    return process.StartedMillisecondsAgo
           && *process.StartedMillisecondsAgo + LaterStartMilliseconds < AgeInMilliseconds(lock);
}

// The temporary files that the saves recorded in a lock file's content
// name, by device and node.
std::vector<std::pair<std::uint64_t, std::uint64_t>> RecordedTemporaries(const QByteArray& content)
{
    std::vector<std::pair<std::uint64_t, std::uint64_t>> files;
    for (const QByteArray& line : content.split('\n')) {
        if (!line.startsWith(TemporaryRecord))
            continue;
        const QList<QByteArray> numbers = line.mid(TemporaryRecord.size()).split(' ');
        bool deviceRead = false;
        bool nodeRead = false;
        const std::uint64_t device = numbers.value(0).toULongLong(&deviceRead);
        const std::uint64_t node = numbers.value(1).toULongLong(&nodeRead);
        if (numbers.size() == 2 && deviceRead && nodeRead)
            files.emplace_back(device, node);
    }
    return files;
}

// Removes the lock file when the copy that made it is no longer running,
// with the temporary file its save recorded. Only this account's lock
// files are ever removed; another account's is left as it is.
LockState RemoveAbandonedLock(const QString& lockPath, QString& removeError)
{
    const auto entry = platform::LookAt(lockPath);
    if (!entry)
        return LockState::Gone;
    if (entry->Type != Entry::Kind::Regular)
        return LockState::Held;
    const bool ours = entry->Owner == platform::ThisAccount();
    const auto remove = [&](const QByteArray& content) {
        for (const auto& [device, node] : RecordedTemporaries(content))
            RemoveCutShortSave(lockPath.chopped(5), device, node);  // without ".lock"
        if (auto why = platform::RemoveName(lockPath)) {
            removeError = *why;
            return LockState::Stuck;
        }
        return LockState::Gone;
    };
    const bool young = entry->Size == 0 && AgeInMilliseconds(*entry) <= EmptyLockGraceMilliseconds;
    platform::Handle handle = platform::OpenRegularForReading(lockPath);
    if (!handle.IsOpen()) {
        // Unreadable (another account's, made under a strict umask): its
        // content cannot tell whether its copy runs, but the system's table
        // of locks can, since a running copy holds the system lock on its
        // lock file. Where the system does not tell, it is never broken.
        switch (platform::HolderOfLockOn(*entry)) {
        case platform::LockHolder::None:
            if (young)
                return LockState::Young;
            return ours ? remove(QByteArray()) : LockState::Foreign;
        case platform::LockHolder::Some:
        case platform::LockHolder::Unknown:
            break;
        }
        return LockState::Held;
    }
    LockState state = LockState::Held;
    // A running copy holds the system lock on its lock file (QLockFile
    // takes one); while that lock is free nobody can be using the file.
    if (platform::TryExclusiveLock(handle)) {
        const QByteArray content = platform::ReadStart(handle, MaxLockFileSize);
        bool abandoned = false;
        if (content.isEmpty()) {
            abandoned = !young;
            if (young)
                state = LockState::Young;
        } else {
            abandoned = NamesAnEndedCopy(content, *entry);
        }
        // Removed while this process holds the system lock, so that no copy
        // can have taken it in between.
        if (abandoned)
            state = ours ? remove(content) : LockState::Foreign;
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
    refusal_ = FileProblem{FileProblem::Action::Save, path_, why, detail, lockPath_,
                           !platform::LookThrough(path_).has_value()};
}

FileLock::FileLock(const QString& path, const RetryPrompt& askRetry, int waitMilliseconds)
    : path_(path), lockPath_(path + QStringLiteral(".lock")), lock_(lockPath_)
{
    // Age alone never makes a lock abandoned: a copy may hold it for long
    // on a slow disk or while suspended. Whether its copy still runs is
    // checked below.
    lock_.setStaleLockTime(0);
    bool lastTry = false;
    for (;;) {
        const QDeadlineTimer deadline(lastTry ? LastTryMilliseconds : waitMilliseconds);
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
            if (state == LockState::Foreign) {
                Refuse(FileProblem::Reason::LockOfAnotherAccount);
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
        if (lastTry) {
            keptForLater_ = true;
            return;
        }
        const RetryAnswer answer = askRetry ? askRetry(*refusal_) : RetryAnswer::Cancel;
        if (answer == RetryAnswer::Cancel)
            return;
        lastTry = answer == RetryAnswer::KeepForLater;
        refusal_.reset();
    }
}

bool FileLock::RecordTemporary(int descriptor) const
{
    if (!locked_)
        return false;
    const auto file = platform::LookAtOpen(descriptor);
    return file
           && platform::AppendTo(lockPath_, TemporaryRecord + QByteArray::number(file->Device)
                                                + ' ' + QByteArray::number(file->Node) + '\n');
}

}  // namespace quintok

#include "storage/textfile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QSysInfo>
#include <QThread>
#include <charconv>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quintok {

namespace {

// The temporary files of earlier versions' saves: "<file>.quintok-tmp-XXXXXX".
const QString TemporaryInfix = QStringLiteral(".quintok-tmp-");
constexpr qsizetype TemporarySuffixLength = 6;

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
// Links followed one after another before the path counts as a loop.
constexpr int MaxLinkDepth = 16;
// The damaged copies of one file that are kept at most.
constexpr int MaxDamagedCopies = 999;

const QByteArray ByteOrderMark = "\xEF\xBB\xBF";

const QString NotRegularReason = QStringLiteral("it is not a regular file");

bool IsAlphanumeric(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// True for "<base>.quintok-tmp-XXXXXX" with six ASCII letters or digits.
bool IsTemporaryOf(const QString& name, const QString& base)
{
    const qsizetype prefixLength = base.size() + TemporaryInfix.size();
    if (name.size() != prefixLength + TemporarySuffixLength || !name.startsWith(base)
        || QStringView(name).mid(base.size(), TemporaryInfix.size()) != TemporaryInfix)
        return false;
    for (qsizetype i = prefixLength; i < name.size(); ++i) {
        if (!IsAlphanumeric(name.at(i).unicode()))
            return false;
    }
    return true;
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

qint64 AgeInMilliseconds(const QString& path)
{
    return QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime());
}

// The raw lstat of a path; no value when nothing is there.
std::optional<struct stat> LinkStatus(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

// Opens a regular file for reading without following a link and without
// blocking on a FIFO that took its place since it was looked at; -1 and
// errno set otherwise (EINVAL for something that is not a regular file).
int OpenRegularFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool NewerOrSame(const timespec& a, const timespec& b)
{
    return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec >= b.tv_nsec);
}

// Removes what a save cut short under the lock at lockPath left: QSaveFile
// names its file "<file>.XXXXXX" for the instant between writing it and
// renaming it over the old one (and for the whole write where the system
// has no unnamed files). A player's own file of such a name (a
// "<file>.backup") was there before that copy took its lock, and stays.
void RemoveCutShortSave(const QString& lockPath, const timespec& lockedAt)
{
    const QFileInfo target(lockPath.chopped(5));  // without ".lock"
    const QString base = target.fileName() + QLatin1Char('.');
    QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.size() != base.size() + TemporarySuffixLength || !name.startsWith(base))
            continue;
        bool generated = true;
        for (qsizetype i = base.size(); i < name.size(); ++i)
            generated = generated && IsAlphanumeric(name.at(i).unicode());
        const auto status = LinkStatus(folder.filePath(name));
        if (generated && status && S_ISREG(status->st_mode)
            && NewerOrSame(status->st_mtim, lockedAt))
            folder.remove(name);
    }
}

// What stands at a lock file's place once abandoned locks are cleared.
enum class LockState {
    Gone,   // no lock file (any abandoned one was removed)
    Young,  // an empty lock file a copy may be taking right now
    Held,   // the lock of a copy that runs
    Stuck,  // a lock of a copy that ended, which cannot be removed
};

// Removes the lock file when the copy that made it is no longer running,
// with what a save of that copy left.
LockState RemoveAbandonedLock(const QString& lockPath, int& unlinkError)
{
    const auto status = LinkStatus(lockPath);
    if (!status)
        return LockState::Gone;
    if (!S_ISREG(status->st_mode))
        return LockState::Held;
    const QByteArray nativePath = QFile::encodeName(lockPath);
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // Unreadable: nothing tells whether its copy still runs but its age.
        // Removing needs only the folder's permission, whatever its mode.
        if (AgeInMilliseconds(lockPath) <= UnreadableLockStaleMilliseconds)
            return LockState::Held;
        RemoveCutShortSave(lockPath, status->st_mtim);
        if (::unlink(nativePath.constData()) == 0)
            return LockState::Gone;
        unlinkError = errno;
        return LockState::Stuck;
    }
    LockState state = LockState::Held;
    // A running copy holds the system lock on its lock file (QLockFile
    // takes one); while that lock is free nobody can be using the file.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        char buffer[MaxLockFileSize];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        bool abandoned = false;
        if (count == 0) {
            abandoned = AgeInMilliseconds(lockPath) > EmptyLockGraceMilliseconds;
            if (!abandoned)
                state = LockState::Young;
        } else if (count > 0) {
            // QLockFile writes the process id, the program and the host.
            const QList<QByteArray> lines = QByteArray(buffer, qsizetype(count)).split('\n');
            bool isNumber = false;
            const qint64 pid = lines.value(0).toLongLong(&isNumber);
            const QByteArray host = lines.value(2);
            const bool thisMachine =
                host.isEmpty() || host == QSysInfo::machineHostName().toUtf8();
            abandoned = !isNumber || pid <= 0
                        || (thisMachine && ::kill(static_cast<pid_t>(pid), 0) != 0
                            && errno == ESRCH);
        }
        // Removed while this process holds the system lock, so that no copy
        // can have taken it in between; removing needs only the folder's
        // permission, whatever the lock file's own mode.
        if (abandoned) {
            RemoveCutShortSave(lockPath, status->st_mtim);
            state = LockState::Gone;
            if (::unlink(nativePath.constData()) != 0) {
                unlinkError = errno;
                state = LockState::Stuck;
            }
        }
    }
    ::close(fd);
    return state;
}

// Why the lock file at lockPath cannot serve as a lock, if it cannot.
std::optional<QString> UnusableLockReason(const QString& lockPath)
{
    const auto status = LinkStatus(lockPath);
    if (!status)
        return std::nullopt;
    if (!S_ISREG(status->st_mode))
        return QStringLiteral("its lock file \"%1\" is not a regular file").arg(lockPath);
    if (status->st_size > MaxLockFileSize)
        return QStringLiteral("its lock file \"%1\" is not a lock file of Quintok").arg(lockPath);
    return std::nullopt;
}

// Streams the regular file at from into a new file at to; the reason when
// it fails.
std::optional<QString> CopyFile(const QString& from, const QString& to)
{
    QFile source(from);
    const int fd = OpenRegularFile(from);
    if (fd < 0)
        return SystemReason(errno);
    if (!source.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return source.errorString();
    }
    QSaveFile copy(to);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return copy.errorString();
    QByteArray chunk;
    while (!(chunk = source.read(1 << 16)).isEmpty()) {
        if (copy.write(chunk) != chunk.size()) {
            const QString reason = copy.errorString();
            copy.cancelWriting();
            return reason;
        }
    }
    if (source.error() != QFileDevice::NoError)
        return source.errorString();
    if (!copy.commit())
        return copy.errorString();
    return std::nullopt;
}

}  // namespace

QString FileProblemMessage(const FileProblem& problem)
{
    switch (problem.What) {
    case FileProblem::Action::Save:
        return QStringLiteral("Quintok could not save \"%1\": %2. Your earlier file is unchanged.")
            .arg(problem.Path, problem.Reason);
    case FileProblem::Action::Folder:
        return QStringLiteral("Quintok cannot use its program folder \"%1\": %2.")
            .arg(problem.Path, problem.Reason);
    case FileProblem::Action::Read:
        break;
    }
    return QStringLiteral("Quintok could not read \"%1\": %2. The game goes on with its default "
                          "values and leaves the file as it is.")
        .arg(problem.Path, problem.Reason);
}

QString LockRetryQuestion(const QString& path)
{
    return QStringLiteral("Another copy of Quintok has kept \"%1\" locked for a while (its lock "
                          "file is \"%1.lock\"). Retry to wait for it again, or Cancel to leave "
                          "the file unsaved.")
        .arg(path);
}

ResolvedFile ResolveFile(const QString& path)
{
    QString current = path;
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        const auto link = LinkStatus(current);
        if (!link || !S_ISLNK(link->st_mode))
            return {current, std::nullopt};
        const QString folder = QFileInfo(current).absolutePath();
        struct stat folderStatus {};
        const bool folderKnown =
            ::stat(QFile::encodeName(folder).constData(), &folderStatus) == 0;
        const bool mine = link->st_uid == ::geteuid();
        const bool folderOwners = folderKnown && link->st_uid == folderStatus.st_uid
                                  && (folderStatus.st_mode & (S_IWGRP | S_IWOTH)) == 0;
        if (!mine && !folderOwners)
            return {current, QStringLiteral("it is a link that another account made in a folder "
                                            "other accounts can write")};
        char target[4096];
        const ssize_t length =
            ::readlink(QFile::encodeName(current).constData(), target, sizeof target);
        if (length < 0 || length == qsizetype(sizeof target))
            return {current, SystemReason(length < 0 ? errno : ENAMETOOLONG)};
        const QString next = QFile::decodeName(QByteArray(target, qsizetype(length)));
        current = QDir::isAbsolutePath(next) ? next : folder + QLatin1Char('/') + next;
    }
    return {current, SystemReason(ELOOP)};
}

FileLock::FileLock(const QString& path, const RetryPrompt& askRetry, int waitMilliseconds)
    : lockPath_(path + QStringLiteral(".lock")), lock_(lockPath_)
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
            if (auto reason = UnusableLockReason(lockPath_)) {
                refusal_ = std::move(reason);
                return;
            }
            // Cleared before QLockFile would clear a dead copy's lock by
            // itself, so that what that copy's save left goes with it.
            int unlinkError = 0;
            const LockState state = RemoveAbandonedLock(lockPath_, unlinkError);
            if (state == LockState::Stuck) {
                refusal_ = QStringLiteral("its lock file \"%1\", left by a copy of Quintok that "
                                          "has ended, cannot be removed (%2)")
                               .arg(lockPath_, SystemReason(unlinkError));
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
        if (!askRetry || !askRetry(LockRetryQuestion(path))) {
            refusal_ = QStringLiteral("another copy of Quintok kept the file locked (its lock "
                                      "file is \"%1\")")
                           .arg(lockPath_);
            return;
        }
    }
}

QString DamagedCopyPath(const QString& path, int number)
{
    const QFileInfo file(path);
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    const QString mark = number <= 1 ? QStringLiteral(" (damaged)")
                                     : QStringLiteral(" (damaged %1)").arg(number);
    const QString base = file.suffix().isEmpty() ? file.fileName() : file.completeBaseName();
    return file.absolutePath() + QLatin1Char('/') + base + mark + suffix;
}

std::optional<QString> KeepDamagedCopy(const QString& path)
{
    const QByteArray from = QFile::encodeName(path);
    const auto original = LinkStatus(path);
    for (int number = 1; number <= MaxDamagedCopies; ++number) {
        const QString name = DamagedCopyPath(path, number);
        if (const auto kept = LinkStatus(name)) {
            // Kept already, by a save that failed after keeping it.
            if (original && kept->st_dev == original->st_dev && kept->st_ino == original->st_ino)
                return std::nullopt;
            continue;
        }
        // A hard link keeps the bytes at no cost and leaves the file in
        // place; Qt has no call for one. Where the file system refuses it
        // (no hard links, another account's file), the bytes are copied.
        if (::link(from.constData(), QFile::encodeName(name).constData()) == 0)
            return std::nullopt;
        if (errno == EEXIST)
            continue;
        return CopyFile(path, name);
    }
    return QStringLiteral("too many damaged copies are kept beside it");
}

std::optional<FileProblem> ReplaceFileContents(const QString& path, const QByteArray& bytes,
                                               bool keepOld)
{
    const auto failure = [&path](const QString& reason) {
        return FileProblem{FileProblem::Action::Save, path, reason};
    };

    const ResolvedFile resolved = ResolveFile(path);
    if (resolved.Refusal)
        return failure(*resolved.Refusal);
    const QString& target = resolved.Target;
    const auto status = LinkStatus(target);
    if (status) {
        if (!S_ISREG(status->st_mode))
            return failure(NotRegularReason);
        // A file this program cannot read holds what it never saw: it is
        // left as it is rather than replaced.
        const int fd = OpenRegularFile(target);
        if (fd < 0)
            return failure(QStringLiteral("the file cannot be read (%1) and is left as it is")
                               .arg(SystemReason(errno)));
        ::close(fd);
        if (!QFileInfo(target).isWritable())
            return failure(QStringLiteral("the file is read-only"));
        if (keepOld) {
            if (const auto reason = KeepDamagedCopy(target))
                return failure(QStringLiteral("its damaged copy could not be kept (%1)").arg(*reason));
        }
    }

    // QSaveFile writes into a temporary file beside the target, syncs it and
    // renames it over the old file only on commit; the old file's
    // permissions carry over. It is given the link's target: it would
    // follow any link by itself.
    // Unbuffered: a buffered QSaveFile flushes only while it commits, and a
    // write that fails there (a full disk) would not stop the commit.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(file.errorString());
    // A write that stops short is tried again for the rest, which fails with
    // the system's reason; the temporary file is then dropped unnamed.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + done, bytes.size() - done);
        if (count <= 0)
            break;
        done += count;
    }
    if (done != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(reason);
    }
    if (!file.commit())
        return failure(file.errorString());
    // QSaveFile carries the mode over but not the group: in a folder a group
    // shares without the set-group-ID bit, the new file would otherwise
    // belong to this player's own group, and the group write in its mode
    // would let no one else write it. Where the player may not give it that
    // group, it keeps the one it has.
    if (status) {
        const QByteArray native = QFile::encodeName(target);
        struct stat replaced {};
        if (::stat(native.constData(), &replaced) == 0 && replaced.st_gid != status->st_gid) {
            [[maybe_unused]] const int changed =
                ::chown(native.constData(), uid_t(-1), status->st_gid);
        }
    }
    return std::nullopt;
}

void RemoveAbandonedTemporaries(const QString& path)
{
    const QFileInfo target(path);
    QDir folder = target.absoluteDir();
    // The names are compared by hand: this runs at every save, and a
    // wildcard and a regular expression for each call cost more than the
    // whole folder listing.
    const QString base = target.fileName();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (IsTemporaryOf(name, base))
            folder.remove(name);
    }
}

bool IsNonRegularFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

std::optional<FileProblem> OpenForReading(QFile& file)
{
    const QString path = file.fileName();
    const auto failure = [&path](const QString& reason) {
        return FileProblem{FileProblem::Action::Read, path, reason};
    };
    const ResolvedFile resolved = ResolveFile(path);
    if (resolved.Refusal)
        return failure(*resolved.Refusal);
    file.close();
    const int fd = OpenRegularFile(resolved.Target);
    if (fd < 0)
        return failure(errno == EINVAL ? NotRegularReason : SystemReason(errno));
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failure(file.errorString());
    }
    // Editors put a byte-order mark before the first record.
    if (file.peek(ByteOrderMark.size()) == ByteOrderMark)
        file.skip(ByteOrderMark.size());
    return std::nullopt;
}

std::optional<QByteArray> ReadTextLine(QIODevice& file)
{
    // readLine(n) reads at most n - 1 bytes: room for the longest line
    // allowed and its CR LF, and no more.
    QByteArray line = file.readLine(MaxLineLength + 3);
    const bool ended = line.endsWith('\n');
    if (ended)
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.size() > MaxLineLength || (!ended && !file.atEnd()))
        return std::nullopt;
    return line;
}

std::optional<long long> ParseInteger(const QByteArray& text)
{
    const QByteArray digits = text.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    const char* const end = digits.constData() + digits.size();
    long long value = 0;
    // from_chars takes exactly an optional "-" followed by digits.
    const auto [stop, error] = std::from_chars(digits.constData(), end, value);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace quintok

// The system calls of platform.h on Unix-like systems.
#include "storage/platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <ctime>
#include <unistd.h>

namespace quintok::platform {

namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

Entry FromStatus(const struct stat& status)
{
    Entry entry;
    if (S_ISREG(status.st_mode))
        entry.Type = Entry::Kind::Regular;
    else if (S_ISDIR(status.st_mode))
        entry.Type = Entry::Kind::Folder;
    else if (S_ISLNK(status.st_mode))
        entry.Type = Entry::Kind::Link;
    entry.Owner = status.st_uid;
    entry.Group = status.st_gid;
    // Either write bit counts: mode 0664 gives true through the group bit, and 0644 gives false.
    entry.OthersMayWrite = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    entry.Size = status.st_size;
    entry.ModifiedNanoseconds =
        std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    entry.Device = status.st_dev;
    entry.Node = status.st_ino;
    return entry;
}

// The signal handler only writes the signal's number into this socket pair;
// the event loop reads it (the usual way to bring a Unix signal into Qt).
int SignalSockets[2] = {-1, -1};

// This runs inside the signal, so it only writes the number as one byte and then puts back errno,
// which write may change under the interrupted code.
void OnSessionSignal(int signal)
{
    const int saved = errno;
    const char number = static_cast<char>(signal);
    [[maybe_unused]] const auto written = ::write(SignalSockets[0], &number, 1);
    errno = saved;
}

}  // namespace

// Any failure of lstat gives no value, not only a missing name.
std::optional<Entry> LookAt(const QString& path)
{
    struct stat status {};
    if (::lstat(Native(path).constData(), &status) != 0)
        return std::nullopt;
    return FromStatus(status);
}

std::optional<Entry> LookThrough(const QString& path)
{
    struct stat status {};
    if (::stat(Native(path).constData(), &status) != 0)
        return std::nullopt;
    return FromStatus(status);
}

std::uint32_t ThisAccount() { return ::geteuid(); }

QString ErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
QString NameTooLongText() { return ErrorText(ENAMETOOLONG); }
QString TooManyLinksText() { return ErrorText(ELOOP); }

// O_NOFOLLOW fails the open on a link, and O_NONBLOCK keeps the open from waiting on a FIFO. fstat
// then checks what was really opened, and only a regular file has O_NONBLOCK cleared, so its reads
// wait as usual.
Handle OpenRegularForReading(const QString& path)
{
    Handle handle;
    const int fd =
        ::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        handle.Error = errno;
        return handle;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        handle.Error = EINVAL;
        handle.NotRegular = true;
        ::close(fd);
        return handle;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    handle.Descriptor = fd;
    return handle;
}

void Close(Handle& handle)
{
    if (handle.IsOpen())
        ::close(handle.Descriptor);
    handle.Descriptor = -1;
}

bool TryExclusiveLock(const Handle& handle)
{
    return handle.IsOpen() && ::flock(handle.Descriptor, LOCK_EX | LOCK_NB) == 0;
}

QByteArray ReadStart(const Handle& handle, std::int64_t limit)
{
    QByteArray bytes(qsizetype(limit), Qt::Uninitialized);
    // pread reads from offset 0 in a single call without moving the file's position, so fewer than
    // limit bytes can come back. A failure or a closed handle gives an empty array.
    const ssize_t count = handle.IsOpen() ? ::pread(handle.Descriptor, bytes.data(), limit, 0) : -1;
    bytes.resize(count > 0 ? qsizetype(count) : 0);
    return bytes;
}

LinkTarget ReadLink(const QString& path)
{
    char target[4096];
    const ssize_t length = ::readlink(Native(path).constData(), target, sizeof target);
    if (length < 0)
        return {std::nullopt, ErrorText(errno)};
    // readlink does not say when it cut the target short, so a target that fills all 4096 bytes is
    // taken as too long.
    if (length == qsizetype(sizeof target))
        return {std::nullopt, NameTooLongText()};
    return {QFile::decodeName(QByteArray(target, qsizetype(length))), QString()};
}

LinkResult HardLink(const QString& from, const QString& to)
{
    if (::link(Native(from).constData(), Native(to).constData()) == 0)
        return LinkResult::Made;
    return errno == EEXIST ? LinkResult::NameTaken : LinkResult::Refused;
}

std::optional<QString> RemoveName(const QString& path)
{
    if (::unlink(Native(path).constData()) == 0)
        return std::nullopt;
    return ErrorText(errno);
}

std::optional<QString> MakeFolders(const QString& path)
{
    const QByteArray native = Native(path);
    // Each folder from the top down: "/a", "/a/b", ...
    for (qsizetype end = 1; end <= native.size(); ++end) {
        // Only prefixes that end just before a slash or at the end are tried: for "/a/b" they are
        // "/a" and "/a/b". A prefix ending in a slash, such as "/" or the "/a/" of "/a//b", is
        // skipped.
        if (end < native.size() && native.at(end) != '/')
            continue;
        const QByteArray folder = native.left(end);
        if (folder.endsWith('/'))
            continue;
        if (::mkdir(folder.constData(), 0777) == 0)
            continue;
        const int error = errno;
        struct stat status {};
        // An existing name passes only where stat, following links, finds a folder there. A file
        // in the way gives ENOTDIR's text, and a name whose stat fails gives the EEXIST text.
        if (error == EEXIST && ::stat(folder.constData(), &status) == 0) {
            if (S_ISDIR(status.st_mode))
                continue;
            return ErrorText(ENOTDIR);
        }
        return ErrorText(error);
    }
    return std::nullopt;
}

void KeepGroup(const QString& path, std::uint32_t group)
{
    const QByteArray native = Native(path);
    struct stat status {};
    // chown with uid -1 changes only the group. Where the account may not give that group, the
    // failure is ignored.
    if (::stat(native.constData(), &status) == 0 && status.st_gid != group)
        [[maybe_unused]] const int changed = ::chown(native.constData(), uid_t(-1), gid_t(group));
}

ProcessState ProcessOf(std::int64_t pid)
{
    // A pid of zero or less, or one that does not fit pid_t, counts as gone. kill with 0 or a
    // negative number would address a process group rather than one process.
    if (pid <= 0 || pid != std::int64_t(pid_t(pid)))
        return ProcessState::Gone;
    if (::kill(pid_t(pid), 0) == 0)
        return ProcessState::Running;
    // Another account's process answers EPERM: it runs.
    return errno == ESRCH ? ProcessState::Gone
           : errno == EPERM ? ProcessState::Running
                            : ProcessState::Unknown;
}

ProcessFacts FactsOf(std::int64_t pid)
{
    ProcessFacts facts;
    facts.State = ProcessOf(pid);
    if (facts.State != ProcessState::Running)
        return facts;
#ifdef Q_OS_LINUX
    // /proc/<pid>/stat is readable whoever owns the process: "pid (name)
    // state ..." with the start time, in clock ticks after the boot, as the
    // 22nd field.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return facts;
    const QByteArray line = stat.readAll();
    const qsizetype open = line.indexOf('(');
    // The name may hold spaces and parentheses, so it runs to the last ')': the line "7 (a) b) S
    // ..." gives the name "a) b".
    const qsizetype close = line.lastIndexOf(')');
    if (open < 0 || close < open)
        return facts;
    facts.Name = line.mid(open + 1, close - open - 1);
    // The fields start past the ") " that closes the name. A state of Z or X counts as a process
    // that has ended.
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // fields[0] is the state (the 3rd field), so the 22nd is fields[19].
    facts.Zombie = fields.value(0) == "Z" || fields.value(0) == "X";
    bool known = false;
    const qint64 startTicks = fields.value(19).toLongLong(&known);
    timespec sinceBoot {};
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    // A start field that is not a number, or no tick rate, leaves the age unknown. Both times
    // count from boot: 250 ticks at 100 per second are 2500 ms, so with the clock at 10000 ms the
    // process started 7500 ms ago.
    if (known && ticksPerSecond > 0 && ::clock_gettime(CLOCK_BOOTTIME, &sinceBoot) == 0) {
        const std::int64_t now =
            std::int64_t(sinceBoot.tv_sec) * 1000 + sinceBoot.tv_nsec / 1'000'000;
        facts.StartedMillisecondsAgo = now - startTicks * 1000 / ticksPerSecond;
    }
#endif
    return facts;
}

LockHolder HolderOfLockOn(const Entry& entry)
{
#ifdef Q_OS_LINUX
    // Each line of /proc/locks names a lock and its file as
    // "MAJOR:MINOR:INODE". Only the inode is compared: layered file systems
    // may report another device for the same file, and a match of another
    // device's file only makes the lock count as held.
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return LockHolder::Unknown;
    // The leading colon keeps a longer inode from matching: for inode 5678 the field "08:01:5678"
    // matches and "08:01:15678" does not. A match also needs the two colons of MAJOR:MINOR:INODE.
    const QByteArray node = ':' + QByteArray::number(quint64(entry.Node));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A waiting lock ("1: -> FLOCK ...") is held by nobody yet.
        if (fields.value(1) == "->")
            continue;
        for (const QByteArray& field : fields) {
            if (field.endsWith(node) && field.count(':') == 2)
                return LockHolder::Some;
        }
    }
    return LockHolder::None;
#else
    Q_UNUSED(entry);
    return LockHolder::Unknown;
#endif
}

std::optional<Entry> LookAtOpen(int descriptor)
{
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return std::nullopt;
    return FromStatus(status);
}

bool AppendTo(const QString& path, const QByteArray& bytes, bool create)
{
    const int fd = ::open(Native(path).constData(),
                          O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC
                              | (create ? O_CREAT : 0),
                          0666);
    if (fd < 0)
        return false;
    struct stat status {};
    // Only a regular file is written. A short write goes on from where it stopped, and a write
    // that returns zero or an error makes the result false.
    bool done = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    qsizetype written = 0;
    while (done && written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (count <= 0)
            done = false;
        else
            written += count;
    }
    done = done && ::fsync(fd) == 0;
    ::close(fd);
    return done;
}

std::optional<QByteArray> ReadWholeFile(const QByteArray& nativePath, std::int64_t limit)
{
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= limit) {
        // One byte more than limit is asked for, so a file that grew past limit after fstat is
        // caught: with limit 100 and 101 bytes there now, done reaches 101 and no value comes
        // back.
        QByteArray content(qsizetype(limit) + 1, Qt::Uninitialized);
        qsizetype done = 0;
        ssize_t count = 0;
        while (done < content.size()
               && (count = ::read(fd, content.data() + done, size_t(content.size() - done))) > 0)
            done += count;
        if (count >= 0 && done <= limit) {
            content.resize(done);
            bytes = content;
        }
    }
    ::close(fd);
    return bytes;
}

QString AccountHomeFolder()
{
    if (const passwd* account = ::getpwuid(::geteuid()); account && account->pw_dir)
        return QFile::decodeName(account->pw_dir);
    return QString();
}

QByteArray ProgramFolderBytes()
{
#ifdef Q_OS_LINUX
    char target[4096];
    const ssize_t length = ::readlink("/proc/self/exe", target, sizeof target);
    // A path that fills the whole buffer may have been cut short and gives nothing. Otherwise
    // "/usr/bin/game" becomes "/usr/bin/", with the slash kept.
    if (length > 0 && length < qsizetype(sizeof target)) {
        QByteArray path(target, qsizetype(length));
        path.truncate(path.lastIndexOf('/') + 1);
        return path;
    }
#endif
    return QByteArray();
}

void LowerThisThreadsPriority()
{
#ifdef __linux__
    // Linux keeps a nice value for each thread, which the threads it starts
    // inherit; other systems keep one for the whole process, window included.
    constexpr int Lower = 10;
    // On Linux, PRIO_PROCESS with the id from gettid reaches one thread only.
    const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
    // getpriority may return -1 as a real value, so errno is cleared first and checked afterwards.
    errno = 0;
    // The nice value rises by 10 and stops at 19, the lowest priority: 5 becomes 15, and 15
    // becomes 19.
    const int now = ::getpriority(PRIO_PROCESS, thread);
    if (errno == 0)
        ::setpriority(PRIO_PROCESS, thread, std::min(now + Lower, 19));
#endif
}

void WhenTheSessionEnds(const std::function<void(int signal)>& handler)
{
    if (SignalSockets[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalSockets) != 0)
        return;
    // The notifier belongs to qApp, which must already exist by the first call. The handler is
    // copied into the connection.
    auto* notifier = new QSocketNotifier(SignalSockets[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [handler] {
        char number = 0;
        if (::read(SignalSockets[1], &number, 1) == 1)
            handler(number);
    });
    struct sigaction action {};
    action.sa_handler = OnSessionSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

void EndAsBy(int signal)
{
    // The default action is restored and the signal raised again, so the parent sees the program
    // ended by that signal. Should raise return, _Exit gives the shell's code for it, such as 143
    // for SIGTERM's 15.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
}

}  // namespace quintok::platform

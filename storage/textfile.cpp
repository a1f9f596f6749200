#include "storage/textfile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <QThread>
#include <charconv>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace quintok {

namespace {

// A temporary file of a save is "<file>.quintok-tmp-XXXXXX": a name that
// nobody but this program makes, so the clean-up after a killed save never
// takes a player's own "<file>.backup" or the like for one of its own.
const QString TemporaryInfix = QStringLiteral(".quintok-tmp-");
constexpr qsizetype TemporarySuffixLength = 6;
constexpr int TemporaryNameAttempts = 16;

// A copy holds a lock for the milliseconds of one read or save; a lock older
// than this belongs to a copy that hangs or died before its process ended.
constexpr int StaleLockMilliseconds = 5000;
constexpr int LockWaitMilliseconds = 10000;
constexpr int EmptyLockGraceMilliseconds = 250;
constexpr int LockPollMilliseconds = 10;

// Tries at opening a file before the read gives up like any other failure.
constexpr int OpenAttempts = 3;

const QByteArray ByteOrderMark = "\xEF\xBB\xBF";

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

QString RandomSuffix()
{
    static const char characters[] =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString suffix;
    for (qsizetype i = 0; i < TemporarySuffixLength; ++i)
        suffix += QLatin1Char(characters[QRandomGenerator::global()->bounded(62)]);
    return suffix;
}

std::filesystem::path NativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Renames from over to, replacing a file there; the system's reason when it
// fails.
std::optional<QString> RenameOver(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(NativePath(from), NativePath(to), error);
    if (!error)
        return std::nullopt;
    return QString::fromLocal8Bit(error.message());
}

const QString NotRegularReason = QStringLiteral("it is not a regular file");

// Closes and deletes a temporary file. QFile::remove() would keep the file
// when closing it fails, as it does after a write that did not reach the disk.
void Discard(QFile& file)
{
    const QString name = file.fileName();
    file.close();
    QFile::remove(name);
}

}  // namespace

QString FileProblemMessage(const FileProblem& problem)
{
    if (problem.What == FileProblem::Action::Save)
        return QStringLiteral("Quintok could not save \"%1\": %2. Your earlier file is unchanged.")
            .arg(problem.Path, problem.Reason);
    return QStringLiteral("Quintok could not read \"%1\": %2. The game goes on with its default "
                          "values and leaves the file as it is.")
        .arg(problem.Path, problem.Reason);
}

FileLock::FileLock(const QString& path) : lock_(path + QStringLiteral(".lock"))
{
    lock_.setStaleLockTime(StaleLockMilliseconds);
    const QString lockPath = path + QStringLiteral(".lock");
    const QDeadlineTimer deadline(LockWaitMilliseconds);
    // Each try also clears a lock whose process is gone or that has grown
    // old. An empty lock file is one whose copy was killed between making it
    // and writing who holds it; Qt would wait for it to grow old. It is
    // removed once it has stayed empty for a moment and no live process
    // holds the system lock on it: a copy that is taking the lock right now
    // keeps its file empty only for the instant between making it and
    // locking it, and must not lose it to this clean-up.
    while (!(locked_ = lock_.tryLock(0))) {
        if (lock_.error() != QLockFile::LockFailedError || deadline.hasExpired())
            break;
        const QFileInfo lockFile(lockPath);
        if (lockFile.exists() && lockFile.size() == 0
            && lockFile.lastModified().msecsTo(QDateTime::currentDateTime())
                   > EmptyLockGraceMilliseconds)
            lock_.removeStaleLockFile();
        QThread::msleep(LockPollMilliseconds);
    }
}

QString FileLock::HeldElsewhereReason()
{
    return QStringLiteral("another copy of Quintok kept the file locked");
}

void RemoveAbandonedTemporaries(const QString& path)
{
    const QFileInfo target(path);
    QDir folder = target.absoluteDir();
    // The names are compared by hand: this runs at every load and save, the
    // first ones during start-up, where building a wildcard and a regular
    // expression for each call cost more than the whole folder listing.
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

std::optional<FileProblem> ReplaceFileContents(const QString& path, const QByteArray& bytes,
                                               const QString& keepAsidePath)
{
    const auto failure = [&path](const QString& reason) {
        return FileProblem{FileProblem::Action::Save, path, reason};
    };

    // A link is followed: the file it names is the one replaced.
    const QFileInfo given(path);
    const QString target = given.isSymLink() ? given.symLinkTarget() : path;
    const QFileInfo old(target);
    if (old.exists() && !old.isFile())
        return failure(NotRegularReason);
    if (old.exists() && !old.isWritable())
        return failure(QStringLiteral("the file is read-only"));
    RemoveAbandonedTemporaries(target);

    // The new content goes into a fresh file beside the old one, created
    // with the permissions a new file gets (or the old file's).
    QFile temporary;
    const QFileDevice::Permissions permissions =
        old.exists() ? old.permissions()
                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                           | QFileDevice::WriteGroup | QFileDevice::ReadOther
                           | QFileDevice::WriteOther;
    bool created = false;
    for (int attempt = 0; attempt < TemporaryNameAttempts && !created; ++attempt) {
        temporary.setFileName(target + TemporaryInfix + RandomSuffix());
        created = temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                                 permissions);
        if (!created && !temporary.exists())
            return failure(temporary.errorString());
    }
    if (!created)
        return failure(temporary.errorString());

    // A write that stops short (a full disk) is tried again for the rest,
    // which fails with the system's reason.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 count = temporary.write(bytes.constData() + done, bytes.size() - done);
        if (count <= 0)
            break;
        done += count;
    }
    const bool written = done == bytes.size();
#ifdef Q_OS_UNIX
    const bool synced = written && ::fsync(temporary.handle()) == 0;
#else
    const bool synced = written;
#endif
    if (!synced) {
        const QString reason = temporary.errorString();
        Discard(temporary);
        return failure(reason);
    }
    temporary.close();

    const bool keepAside = !keepAsidePath.isEmpty() && old.exists();
    if (keepAside) {
        if (const auto reason = RenameOver(target, keepAsidePath)) {
            Discard(temporary);
            return failure(*reason);
        }
    }
    if (const auto reason = RenameOver(temporary.fileName(), target)) {
        if (keepAside)
            RenameOver(keepAsidePath, target);
        Discard(temporary);
        return failure(*reason);
    }
    return std::nullopt;
}

std::optional<FileProblem> OpenForReading(QFile& file)
{
    if (IsNonRegularFile(file.fileName()))
        return FileProblem{FileProblem::Action::Read, file.fileName(), NotRegularReason};
    bool opened = false;
    for (int attempt = 0; attempt < OpenAttempts && !opened; ++attempt) {
        file.close();
        opened = file.open(QIODevice::ReadOnly);
    }
    if (!opened)
        return FileProblem{FileProblem::Action::Read, file.fileName(), file.errorString()};
    // Editors put a byte-order mark before the first record.
    if (file.peek(ByteOrderMark.size()) == ByteOrderMark)
        file.skip(ByteOrderMark.size());
    return std::nullopt;
}

std::optional<QByteArray> ReadTextLine(QIODevice& file)
{
    // Room for the longest line allowed and its CR LF, and no more.
    QByteArray line = file.readLine(MaxLineLength + 2);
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

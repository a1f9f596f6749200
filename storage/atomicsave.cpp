#include "storage/atomicsave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "storage/filelock.h"
#include "storage/links.h"
#include "storage/platform.h"

namespace quintok {

namespace {

// The temporary files of earlier versions' saves: "<file>.quintok-tmp-XXXXXX".
const QString TemporaryInfix = QStringLiteral(".quintok-tmp-");
// QSaveFile's own: "<file>." and six letters or digits.
constexpr qsizetype TemporarySuffixLength = 6;
// The damaged copies of one file that are kept at most.
constexpr int MaxDamagedCopies = 999;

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

FileProblem SaveProblem(const QString& path, FileProblem::Reason why,
                        const QString& detail = QString(), const QString& other = QString())
{
    return {FileProblem::Action::Save, path, why, detail, other,
            !platform::LookThrough(path).has_value()};
}

// Streams the regular file at from into a new file at to; the system's
// text when it fails.
std::optional<QString> CopyFile(const QString& from, const QString& to)
{
    QFile source(from);
    platform::Handle handle = platform::OpenRegularForReading(from);
    if (!handle.IsOpen())
        return platform::ErrorText(handle.Error);
    if (!source.open(handle.Descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        platform::Close(handle);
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

QString DamagedCopyPath(const QString& path, int number)
{
    const QFileInfo file(path);
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    const QString mark = number <= 1 ? QStringLiteral(" (damaged)")
                                     : QStringLiteral(" (damaged %1)").arg(number);
    const QString base = file.suffix().isEmpty() ? file.fileName() : file.completeBaseName();
    return file.absolutePath() + QLatin1Char('/') + base + mark + suffix;
}

std::optional<FileProblem> KeepDamagedCopy(const QString& path, QString* keptAs)
{
    const auto original = platform::LookAt(path);
    for (int number = 1; number <= MaxDamagedCopies; ++number) {
        const QString name = DamagedCopyPath(path, number);
        if (const auto kept = platform::LookAt(name)) {
            // Kept already, by a save that failed after keeping it.
            if (original && kept->SameFileAs(*original)) {
                if (keptAs)
                    *keptAs = name;
                return std::nullopt;
            }
            continue;
        }
        // A hard link keeps the bytes at no cost and leaves the file in
        // place; Qt has no call for one. Where the file system refuses it
        // (no hard links, another account's file), the bytes are copied.
        switch (platform::HardLink(path, name)) {
        case platform::LinkResult::Made:
            if (keptAs)
                *keptAs = name;
            return std::nullopt;
        case platform::LinkResult::NameTaken:
            continue;
        case platform::LinkResult::Refused:
            break;
        }
        if (const auto why = CopyFile(path, name))
            return SaveProblem(path, FileProblem::Reason::DamagedCopyNotKept, *why);
        if (keptAs)
            *keptAs = name;
        return std::nullopt;
    }
    return SaveProblem(path, FileProblem::Reason::TooManyDamagedCopies);
}

std::optional<FileProblem> ReplaceFileContents(const QString& path, const QByteArray& bytes,
                                               bool keepOld, const FileLock* lock)
{
    const auto failure = [&path](FileProblem::Reason why, const QString& detail = QString()) {
        return SaveProblem(path, why, detail);
    };

    const ResolvedFile resolved = ResolveFile(path);
    if (resolved.Refusal)
        return failure(*resolved.Refusal, resolved.Detail);
    const QString& target = resolved.Target;
    // A folder that is missing (the player's, which could not be made at the
    // start) is made now; if it still cannot be, the problem names it.
    const QString folder = QFileInfo(target).absolutePath();
    if (!platform::LookThrough(folder)) {
        if (const auto failed = platform::MakeFolders(folder))
            return SaveProblem(path, FileProblem::Reason::FolderNotMade, *failed,
                               folder + QLatin1Char('/'));
    }
    const auto before = platform::LookAt(target);
    if (before) {
        if (before->Type != platform::Entry::Kind::Regular)
            return failure(FileProblem::Reason::NotRegularFile);
        // A file this program cannot read holds what it never saw: it is
        // left as it is rather than replaced.
        platform::Handle handle = platform::OpenRegularForReading(target);
        if (!handle.IsOpen())
            return failure(FileProblem::Reason::Unreadable, platform::ErrorText(handle.Error));
        platform::Close(handle);
        if (!QFileInfo(target).isWritable())
            return failure(FileProblem::Reason::ReadOnly);
        if (keepOld) {
            if (auto problem = KeepDamagedCopy(target)) {
                problem->Path = path;
                return problem;
            }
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
        return failure(FileProblem::Reason::System, file.errorString());
    if (lock)
        lock->RecordTemporary(file.handle());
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
        return failure(FileProblem::Reason::System, reason);
    }
    if (!file.commit())
        return failure(FileProblem::Reason::System, file.errorString());
    // QSaveFile carries the mode over but not the group: in a folder a group
    // shares without the set-group-ID bit, the new file would otherwise
    // belong to this player's own group, and the group write in its mode
    // would let no one else write it. Where the player may not give it that
    // group, it keeps the one it has.
    if (before)
        platform::KeepGroup(target, before->Group);
    return std::nullopt;
}

void RemoveCutShortSave(const QString& path, std::uint64_t device, std::uint64_t node)
{
    const QFileInfo target(path);
    const QString base = target.fileName() + QLatin1Char('.');
    QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.size() != base.size() + TemporarySuffixLength || !name.startsWith(base))
            continue;
        bool generated = true;
        for (qsizetype i = base.size(); i < name.size(); ++i)
            generated = generated && IsAlphanumeric(name.at(i).unicode());
        const auto entry = platform::LookAt(folder.filePath(name));
        if (generated && entry && entry->Type == platform::Entry::Kind::Regular
            && entry->Owner == platform::ThisAccount() && entry->Device == device
            && entry->Node == node)
            platform::RemoveName(folder.filePath(name));
    }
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
        if (!IsTemporaryOf(name, base))
            continue;
        // Only this account's own regular files of that name.
        const auto entry = platform::LookAt(folder.filePath(name));
        if (entry && entry->Type == platform::Entry::Kind::Regular
            && entry->Owner == platform::ThisAccount())
            platform::RemoveName(folder.filePath(name));
    }
}

}  // namespace quintok

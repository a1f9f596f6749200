#include "storage/apppath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSaveFile>

#include "storage/highscores.h"
#include "storage/settings.h"
#include "storage/atomicsave.h"
#include "storage/platform.h"
#include "storage/textformat.h"

namespace quintok {

namespace {

// The player's home folder: HOME, or without it the account database's;
// empty when neither names one.
QString HomeFolder()
{
    if (qEnvironmentVariableIsEmpty("HOME"))
        return platform::AccountHomeFolder();
    return QDir::homePath();
}

// The program's folder as the system holds it, with what is not valid UTF-8
// shown as replacement characters: only for telling the player.
QString ProgramFolderName()
{
    const QByteArray folder = platform::ProgramFolderBytes();
    return folder.isEmpty() ? QStringLiteral("?") : QString::fromUtf8(folder);
}

// A copy of the program folder's file for the player's folder, when it is a
// regular file within the size limit that can be read; a larger one is
// damaged and not worth copying.
std::optional<QByteArray> SeedBytes(const QString& source)
{
    QFile file(source);
    if (OpenForReading(file) || file.size() > MaxFileSize)
        return std::nullopt;
    file.seek(0);
    QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

void EndWithSeparator(QString& folder)
{
    const QString separator = PathSeparator();
    if (!folder.endsWith(separator))
        folder += separator;
}

}  // namespace

QString PathSeparator()
{
    return QString(QDir::separator());
}

void FixPath(QString& folder)
{
    // Only spaces are trimmed; other white space is part of the folder name.
    qsizetype first = 0;
    qsizetype last = folder.size();
    while (first < last && folder.at(first) == u' ')
        ++first;
    while (last > first && folder.at(last - 1) == u' ')
        --last;
    folder = folder.mid(first, last - first);
    EndWithSeparator(folder);
}

QString GetAppPath()
{
    // The executable's own folder, never the current directory. It is not
    // trimmed: a folder name that ends in a space is the folder's real name.
    QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    // Qt gives no name for a folder whose name is not valid in the system's
    // encoding; "/" must not stand in for it.
    if (folder.isEmpty())
        return folder;
    EndWithSeparator(folder);
    return folder;
}

bool CanReplaceFilesIn(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // The saves' own machinery makes its temporary file there; it is
    // dropped unnamed.
    QSaveFile probe(folder + QStringLiteral(".quintok-probe"));
    const bool opened = probe.open(QIODevice::WriteOnly);
    probe.cancelWriting();
    return opened;
}

QString PlayerDataFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (base.isEmpty() || QDir::isRelativePath(base)) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
        const QString home = HomeFolder();
        if (home.isEmpty())
            return QString();
        base = home + QStringLiteral("/.local/share");
#else
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    }
    QString folder = QDir::toNativeSeparators(QDir::cleanPath(base + QStringLiteral("/quintok")));
    EndWithSeparator(folder);
    return folder;
}

QString ChooseDataFolder(const QString& programFolder, std::optional<FileProblem>* why)
{
    return ChooseDataFolder(programFolder, PlayerDataFolder(), CanReplaceFilesIn, why);
}

QString ChooseDataFolder(const QString& programFolder, const QString& playerFolder,
                         const std::function<bool(const QString& folder)>& canReplaceFiles,
                         std::optional<FileProblem>* why)
{
    if (programFolder.isEmpty()) {
        if (why) {
            *why = FileProblem{FileProblem::Action::Folder, ProgramFolderName(),
                               FileProblem::Reason::FolderNameNotEncodable, QString(),
                               playerFolder};
        }
    } else if (canReplaceFiles(programFolder)) {
        return programFolder;
    } else if (playerFolder.isEmpty()) {
        // No folder of the player's own: the program's is kept, and the
        // start says why its files cannot be saved.
        if (why) {
            *why = FileProblem{FileProblem::Action::Folder, programFolder,
                               FileProblem::Reason::NoHomeFolder, QString(), QString()};
        }
        return programFolder;
    }
    if (QFileInfo(playerFolder).isDir())
        return playerFolder;
    // A player's folder that cannot be made is still the one used: the
    // player is told why at the start, and each save that fails names it
    // and the reason, rather than the program's folder nobody may write.
    if (const auto failed = platform::MakeFolders(playerFolder)) {
        if (why) {
            *why = FileProblem{FileProblem::Action::Folder, playerFolder,
                               FileProblem::Reason::FolderNotMade, *failed, QString()};
        }
        return playerFolder;
    }
    // A program folder whose name Qt cannot give seeds the player's folder
    // all the same, through the system's own name for it.
    const QByteArray unnamedFolder =
        programFolder.isEmpty() ? platform::ProgramFolderBytes() : QByteArray();
    if (programFolder.isEmpty() && unnamedFolder.isEmpty())
        return playerFolder;
    for (const QString& name : {OptionsFileName, HighScoresFileName}) {
        const auto bytes = programFolder.isEmpty()
                               ? platform::ReadWholeFile(unnamedFolder + QFile::encodeName(name),
                                                         MaxFileSize)
                               : SeedBytes(programFolder + name);
        if (bytes)
            ReplaceFileContents(playerFolder + name, *bytes);
    }
    return playerFolder;
}

}  // namespace quintok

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

// The player's home folder: HOME, or without it the account database's.
QString HomeFolder()
{
    if (qEnvironmentVariableIsEmpty("HOME")) {
        if (QString home = platform::AccountHomeFolder(); !home.isEmpty())
            return home;
    }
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
        base = HomeFolder() + QStringLiteral("/.local/share");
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
    }
    if (QFileInfo(playerFolder).isDir())
        return playerFolder;
    if (!QDir().mkpath(playerFolder))
        return programFolder.isEmpty() ? playerFolder : programFolder;
    if (programFolder.isEmpty())
        return playerFolder;
    for (const QString& name : {OptionsFileName, HighScoresFileName}) {
        if (const auto bytes = SeedBytes(programFolder + name))
            ReplaceFileContents(playerFolder + name, *bytes);
    }
    return playerFolder;
}

}  // namespace quintok

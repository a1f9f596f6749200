#include "storage/apppath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "storage/highscores.h"
#include "storage/settings.h"

namespace quintok {

namespace {

// A seeded copy belongs to the player, whatever the installed file allowed.
constexpr QFileDevice::Permissions SeededPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
    | QFileDevice::ReadOther;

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
    EndWithSeparator(folder);
    return folder;
}

bool CanReplaceFilesIn(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(folder + QStringLiteral(".quintok-probe-XXXXXX"));
    return probe.open();  // removed again as it goes
}

QString PlayerDataFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (base.isEmpty() || QDir::isRelativePath(base)) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
        base = QDir::homePath() + QStringLiteral("/.local/share");
#else
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    }
    QString folder = QDir::toNativeSeparators(QDir::cleanPath(base + QStringLiteral("/quintok")));
    EndWithSeparator(folder);
    return folder;
}

QString ChooseDataFolder(const QString& programFolder)
{
    return ChooseDataFolder(programFolder, PlayerDataFolder(), CanReplaceFilesIn);
}

QString ChooseDataFolder(const QString& programFolder, const QString& playerFolder,
                         const std::function<bool(const QString& folder)>& canReplaceFiles)
{
    if (canReplaceFiles(programFolder))
        return programFolder;
    if (QFileInfo(playerFolder).isDir())
        return playerFolder;
    if (!QDir().mkpath(playerFolder))
        return programFolder;
    for (const QString& name : {OptionsFileName, HighScoresFileName}) {
        const QString source = programFolder + name;
        if (QFileInfo(source).isFile() && QFile::copy(source, playerFolder + name))
            QFile::setPermissions(playerFolder + name, SeededPermissions);
    }
    return playerFolder;
}

}  // namespace quintok

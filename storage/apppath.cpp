#include "storage/apppath.h"

#include <QCoreApplication>
#include <QDir>

namespace quintok {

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

    const QString separator = PathSeparator();
    if (!folder.endsWith(separator))
        folder += separator;
}

QString GetAppPath()
{
    // The executable's own folder, never the current directory.
    QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    FixPath(folder);
    return folder;
}

}  // namespace quintok

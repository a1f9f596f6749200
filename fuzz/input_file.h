#pragma once
// The fuzz targets' one step in common: the input becomes the file under test.

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Writes the input as fileName into a temporary folder that lasts the run
// and returns that folder, ending in "/"; a file that cannot be written ends
// the run, since nothing would be tested.
inline QString WriteInputFile(const QString& fileName, const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/");
    QFile file(path + fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    return path;
}

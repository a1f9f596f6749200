#include "storage/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QSaveFile>
#include <charconv>

namespace quintok {

void RemoveAbandonedTemporaries(const QString& path)
{
    const QFileInfo target(path);
    QDir folder = target.absoluteDir();
    // QSaveFile writes into "<name>.XXXXXX" and renames it over the file on
    // commit; a kill before the rename leaves that temporary file behind.
    const QRegularExpression temporary(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(target.fileName())
                                            + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QStringList candidates = folder.entryList(
        {target.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
    for (const QString& name : candidates) {
        if (temporary.match(name).hasMatch())
            folder.remove(name);
    }
}

bool ReplaceFileContents(const QString& path, const QByteArray& bytes)
{
    RemoveAbandonedTemporaries(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The explicit flush matters: commit() does not notice when the buffered
    // bytes fail to reach the disk, and would rename a cut-off file over the
    // old one. After cancelWriting() commit() discards the temporary file.
    if (file.write(bytes) != bytes.size() || !file.flush())
        file.cancelWriting();
    return file.commit();
}

QByteArray ReadTextLine(QIODevice& file)
{
    QByteArray line = file.readLine();
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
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

#include "storage/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <charconv>

namespace quintok {

namespace {

// True for "<base>.XXXXXX" with six ASCII letters or digits: the name QSaveFile
// gives its temporary file.
bool IsTemporaryOf(const QString& name, const QString& base)
{
    constexpr qsizetype SuffixLength = 6;
    if (name.size() != base.size() + 1 + SuffixLength || !name.startsWith(base) ||
        name.at(base.size()) != u'.')
        return false;
    for (qsizetype i = base.size() + 1; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool alphanumeric =
            (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if (!alphanumeric)
            return false;
    }
    return true;
}

}  // namespace

void RemoveAbandonedTemporaries(const QString& path)
{
    const QFileInfo target(path);
    QDir folder = target.absoluteDir();
    // QSaveFile writes into "<name>.XXXXXX" and renames it over the file on
    // commit; a kill before the rename leaves that temporary file behind.
    // The names are compared by hand: this runs at every load and save, the
    // first ones during start-up, where building a wildcard and a regular
    // expression for each call cost more than the whole folder listing.
    const QString base = target.fileName();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (IsTemporaryOf(name, base))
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

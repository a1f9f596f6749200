/*
 * Reads the program's text files. It checks what stands at a path, opens a file through its
 * resolved target while refusing foreign links and anything but a regular file, splits the content
 * into lines of bounded length and parses decimal integers. OpenForReading has to run before
 * ReadTextLine: it leaves the QFile reading from a descriptor that the platform layer opened,
 * positioned after any byte-order mark.
 */
#include "storage/textformat.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <charconv>

#include "storage/links.h"
#include "storage/platform.h"

namespace quintok {

namespace {

const QByteArray ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool IsNonRegularFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

std::optional<FileProblem> OpenForReading(QFile& file)
{
    const QString path = file.fileName();
    // Every problem reports the name the QFile was given, not the resolved target.
    const auto failure = [&path](FileProblem::Reason why, const QString& detail = QString()) {
        return FileProblem{FileProblem::Action::Read, path, why, detail, QString()};
    };
    const ResolvedFile resolved = ResolveFile(path);
    if (resolved.Refusal)
        return failure(*resolved.Refusal, resolved.Detail);
    // The QFile is reopened on a new descriptor below, and a QFile that is already open refuses
    // another open.
    file.close();
    platform::Handle handle = platform::OpenRegularForReading(resolved.Target);
    if (!handle.IsOpen()) {
        return handle.NotRegular ? failure(FileProblem::Reason::NotRegularFile)
                                 : failure(FileProblem::Reason::System,
                                           platform::ErrorText(handle.Error));
    }
    // AutoCloseHandle hands the descriptor to the QFile, which closes it when it closes; when the
    // open fails the QFile has not taken it, so it is closed here.
    if (!file.open(handle.Descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        platform::Close(handle);
        return failure(FileProblem::Reason::System, file.errorString());
    }
    // Editors put a byte-order mark before the first record.
    if (file.peek(ByteOrderMark.size()) == ByteOrderMark)
        file.skip(ByteOrderMark.size());
    return std::nullopt;
}

std::optional<QByteArray> ReadTextLine(QIODevice& file)
{
    // readLine(n) reads at most n - 1 bytes: room for the longest line
    // allowed and its CR LF, and no more.
    QByteArray line = file.readLine(MaxLineLength + 3);
    // At the end of the file readLine gives an empty array, which is neither ended nor too long
    // and comes back as the empty line.
    const bool ended = line.endsWith('\n');
    if (ended)
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    // A 257-character line with LF reads as 258 bytes without LF while bytes remain, so it fails;
    // the same line last in the file and without LF fails on its size.
    if (line.size() > MaxLineLength || (!ended && !file.atEnd()))
        return std::nullopt;
    return line;
}

std::optional<long long> ParseInteger(const QByteArray& text)
{
    // from_chars accepts neither leading white space nor "+", so " -12\n" parses to -12 while "+5"
    // gives no value; "12x" stops before the end and an overflowing value reports out of range.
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

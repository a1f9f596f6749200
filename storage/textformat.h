#pragma once
// Reading the program's two text files: opening one safely, its lines and
// its numbers.

#include <QByteArray>
#include <QString>
#include <optional>

#include "storage/problem.h"

class QFile;
class QIODevice;

namespace quintok {

// No valid file of the program comes near these sizes; a larger file or a
// longer line is damaged, and is read no further than the limit.
inline constexpr qint64 MaxFileSize = 64 * 1024;
inline constexpr qsizetype MaxLineLength = 256;

// True when something other than a regular file (or a link to one) stands
// at path: a folder, a FIFO, a device. Such a file is never opened, since a
// FIFO would block the read for good and a device might never end.
bool IsNonRegularFile(const QString& path);

// Opens an existing regular file for reading (following a link only under
// the rule of ResolveFile) and skips a UTF-8 byte-order mark at its start.
// The problem when it is a foreign link, not a regular file or cannot be
// opened.
std::optional<FileProblem> OpenForReading(QFile& file);

// The next line of an open file without its LF or CR LF; the last line may
// lack them. Empty at the end of the file. No value when the line is longer
// than MaxLineLength: it is then read no further.
std::optional<QByteArray> ReadTextLine(QIODevice& file);

// A decimal integer as the files write it: an optional "-" and digits.
// White space around it is ignored; anything else, or a value that does
// not fit in 64 bits, gives no value.
std::optional<long long> ParseInteger(const QByteArray& text);

}  // namespace quintok

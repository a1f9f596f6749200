#pragma once
// Helpers shared by the readers and writers of the program's two text files.

#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

namespace quintok {

// Replaces the file at path with bytes through a temporary file in the same
// folder that is renamed over the old one only once it is written whole.
// On any failure the old file stays as it was, no temporary file is left
// behind and the result is false.
bool ReplaceFileContents(const QString& path, const QByteArray& bytes);

// Removes what a save of path that was cut short (the process killed, the
// machine off) left behind: its temporary files, named after path followed
// by a dot and six letters or digits. The saves and loads call it first.
void RemoveAbandonedTemporaries(const QString& path);

// The next line of an open file without its LF or CR LF; the last line may
// lack them. Empty at the end of the file.
QByteArray ReadTextLine(QIODevice& file);

// A decimal integer as the files write it: an optional "-" and digits.
// White space around it is ignored; anything else, or a value that does
// not fit in 64 bits, gives no value.
std::optional<long long> ParseInteger(const QByteArray& text);

}  // namespace quintok

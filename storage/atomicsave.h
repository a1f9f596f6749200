#pragma once
// Replacing a file in one step, keeping a damaged one's bytes aside first.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "storage/problem.h"

namespace quintok {

class FileLock;

// Replaces the file at path (or the file a link there leads to, under the
// rule of ResolveFile) with bytes, through QSaveFile: the new content is
// written to a temporary file, synced and renamed over the old file in one
// step, and the old file's permissions carry over. A file that cannot be
// read or written, or something other than a regular file, is never
// replaced. When keepOld is set, the old file's bytes are first kept under
// a name of their own beside it (see KeepDamagedCopy); the save does not go
// ahead when they cannot be kept. On any failure the old file stays as it
// was and the problem says why.
// When lock (the file's, held) is given, the temporary file is recorded in
// it before anything is written.
std::optional<FileProblem> ReplaceFileContents(const QString& path, const QByteArray& bytes,
                                               bool keepOld = false,
                                               const FileLock* lock = nullptr);

// The name a damaged copy of the file at path takes: "<name> (damaged).<ext>"
// for the first, "<name> (damaged 2).<ext>" and on for later ones.
QString DamagedCopyPath(const QString& path, int number);

// Keeps the bytes of the regular file at path under the first free damaged
// copy name beside it: a hard link where the file system allows one,
// otherwise a copy. Nothing is ever replaced. The problem (a save's, of
// path) when it fails; otherwise keptAs, when given, is set to the copy's
// path.
std::optional<FileProblem> KeepDamagedCopy(const QString& path, QString* keptAs = nullptr);

// Removes what a save of path cut short left: QSaveFile names its file
// "<file>.XXXXXX" for the instant between writing it and renaming it over
// the old one (and for the whole write where the system has no unnamed
// files). Only the one such file that the save recorded in its lock goes
// (see FileLock::RecordTemporary), found by its device and node, and only
// when it is a regular file of this account: a player's own
// "<file>.backup" stays whenever it was made.
void RemoveCutShortSave(const QString& path, std::uint64_t device, std::uint64_t node);

// Removes what a save of path by an earlier version of the game left behind
// when it was cut short: files named after path followed by ".quintok-tmp-"
// and six letters or digits. No other name is touched.
void RemoveAbandonedTemporaries(const QString& path);

}  // namespace quintok

#pragma once
// The lock that copies of the game sharing a folder take to rewrite a file.

#include <QLockFile>
#include <QString>
#include <optional>

#include "storage/problem.h"

namespace quintok {

// How long a save waits for another copy's lock before it asks the player.
inline constexpr int LockWaitMilliseconds = 3000;

// The lock that every copy of the game takes beside a file ("<file>.lock")
// while it rewrites that file, so that two copies started from one folder
// never lose each other's changes. Reading needs no lock: every rewrite is
// one atomic rename. A lock of this account whose copy no longer runs is
// removed whatever its mode: its process is gone or a zombie, the machine
// booted since, or its process number now belongs to another program or to
// a later process. A lock that a running copy holds (or may hold: one the
// system tells nothing of) is never broken; it is waited for up to
// waitMilliseconds, then askRetry (when given) decides whether to wait
// again, give up, or try once more at once before the session ends.
// Another account's lock file is never removed: when no running copy holds
// it, the save is refused and the problem names it. An empty lock file,
// which a copy makes an instant before it locks it, is given a moment
// before it counts as abandoned. A lock file that is not a regular file (a
// FIFO, a folder, a link) is never opened.
class FileLock {
public:
    explicit FileLock(const QString& path, const RetryPrompt& askRetry = {},
                      int waitMilliseconds = LockWaitMilliseconds);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Locked() const { return locked_; }
    // Why a save must not go ahead, when it must not. When the lock file
    // cannot be made at all (a folder that takes no new files) nobody can
    // hold the lock, and whether a write works is up to the write.
    const std::optional<FileProblem>& Refusal() const { return refusal_; }
    // Writes into the lock file, before a save writes anything, which
    // temporary file (an open descriptor) the save writes: should the copy
    // be killed before it renames the file into place, the copy that next
    // finds the lock abandoned removes that file and no other. True when
    // recorded; only a lock this copy holds records anything.
    bool RecordTemporary(int descriptor) const;
    // True when the lock was still held after the last try that the answer
    // KeepForLater asked for: what was to be saved is kept for later.
    bool KeptForLater() const { return keptForLater_; }

private:
    void Refuse(FileProblem::Reason why, const QString& detail = QString());

    QString path_;
    QString lockPath_;
    QLockFile lock_;
    bool locked_ = false;
    bool keptForLater_ = false;
    std::optional<FileProblem> refusal_;
};

}  // namespace quintok

#pragma once
// Which links in a file's place the game follows.

#include <QString>
#include <optional>

#include "storage/problem.h"

namespace quintok {

// The file that path leads to. A symbolic link is followed only when the
// player owns it, or when the owner of its folder owns it and no other
// account can write that folder (the rule the kernel's protected_symlinks
// applies): any other link may have been planted by another account to make
// this program read or replace one of the player's own files. Such a link
// gives a refusal and is neither read nor replaced.
struct ResolvedFile {
    QString Target;  // the file itself, no longer a link
    // Why path must not be used: ForeignLink, or System with the system's
    // text (a loop, a name too long).
    std::optional<FileProblem::Reason> Refusal;
    QString Detail;
};
ResolvedFile ResolveFile(const QString& path);

}  // namespace quintok

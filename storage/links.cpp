/*
 * Follows symbolic links from path one at a time and returns, as the target, the first entry that
 * is not a link or cannot be looked at. Each link is read only when this account owns it, or when
 * the owner of a folder no other account may write owns it. Any other link stops the walk with
 * ForeignLink.
 */
#include "storage/links.h"

#include <QDir>
#include <QFileInfo>

#include "storage/platform.h"

namespace quintok {

namespace {

// Links followed one after another before the path counts as a loop.
constexpr int MaxLinkDepth = 16;

}  // namespace

ResolvedFile ResolveFile(const QString& path)
{
    QString current = path;
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        const auto link = platform::LookAt(current);
        if (!link || link->Type != platform::Entry::Kind::Link)
            return {current, std::nullopt, QString()};
        const QString folder = QFileInfo(current).absolutePath();
        const auto folderEntry = platform::LookThrough(folder);
        const bool mine = link->Owner == platform::ThisAccount();
        const bool folderOwners =
            folderEntry && link->Owner == folderEntry->Owner && !folderEntry->OthersMayWrite;
        if (!mine && !folderOwners)
            return {current, FileProblem::Reason::ForeignLink, QString()};
        const platform::LinkTarget next = platform::ReadLink(current);
        if (!next.Target)
            return {current, FileProblem::Reason::System, next.Why};
        current = QDir::isAbsolutePath(*next.Target) ? *next.Target
                                                     : folder + QLatin1Char('/') + *next.Target;
    }
    // After sixteen links have been followed the walk refuses, whatever stands at the end.
    return {current, FileProblem::Reason::System, platform::TooManyLinksText()};
}

}  // namespace quintok

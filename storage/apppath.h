#pragma once
// The program's folder, and the folder where both of its files live.

#include <QString>
#include <functional>
#include <optional>

#include "storage/problem.h"

namespace quintok {

// The platform's directory separator: "/" here, "\" on Windows.
QString PathSeparator();

// Trims spaces from both ends, then appends the separator unless the text
// already ends in one (an empty text becomes the separator alone).
void FixPath(QString& folder);

// The folder of the running executable as the system names it (a name may
// end in a space), ending in the separator; empty when Qt cannot name it (a
// folder name that is not valid in the system's encoding).
QString GetAppPath();

// True when files can be created and replaced in the folder: a probe file is
// made there and removed again.
bool CanReplaceFilesIn(const QString& folder);

// The player's own folder for the game's files: $XDG_DATA_HOME/quintok/, by
// default ~/.local/share/quintok/, ending in the separator. Without HOME the
// home folder comes from the account database; empty when it has none
// either.
QString PlayerDataFolder();

// The folder the game keeps its two files in for the whole run: the program's
// folder when files can be created and replaced there (a portable copy),
// otherwise the player's own folder (an installed copy that players cannot
// write), created when needed. When it is created, copies of the program
// folder's "System.txt" and "High Scores.txt", where present and within the
// size limit, seed it. When it cannot be created it is used all the same
// and why is set to the problem to tell; each save then says why it fails.
// An empty programFolder (one Qt cannot name) is never used: the player's
// folder is, seeded from the running program's folder through the system's
// own name for it, and why is set to the problem to tell. Both folders end in the
// separator. Without a player's folder (an empty playerFolder) a program
// folder that cannot take the files is kept and why says there is no home
// folder.
QString ChooseDataFolder(const QString& programFolder, std::optional<FileProblem>* why = nullptr);
QString ChooseDataFolder(const QString& programFolder, const QString& playerFolder,
                         const std::function<bool(const QString& folder)>& canReplaceFiles,
                         std::optional<FileProblem>* why = nullptr);

}  // namespace quintok

#pragma once
// The expert's tables, kept in the player's cache folder so that each is
// computed once per machine.

#include <QString>
#include <functional>
#include <optional>

#include "game/expert/expert.h"
#include "storage/problem.h"

namespace quintok {

// The file that keeps the table of a roll mode, in Qt's cache location.
QString ExpertCachePath(expert::RollMode mode);

// What was found in a cache file.
enum class ExpertCacheState {
    Current,  // a table for this mode and these rules, intact
    Missing,  // no file, or one that cannot be read
    Stale,    // a table of another format, rules version or roll mode
    Damaged,  // wrong size or checksum
};

struct CachedExpertTable {
    ExpertCacheState State = ExpertCacheState::Missing;
    std::optional<expert::Table> Table;  // set when Current
};

// Reads the table kept at path for a roll mode.
CachedExpertTable LoadExpertTable(const QString& path, expert::RollMode mode);

// Keeps a table at path through the storage layer's atomic save, making the
// folder when needed: a header naming the format, the rules version, the
// roll mode and the number of values, then the values, then a checksum of
// everything before it.
std::optional<FileProblem> SaveExpertTable(const QString& path, const expert::Table& table);

// The table of a roll mode: the one kept at path when it is current;
// otherwise computed (reporting progress) and kept there. A cache that
// cannot be written only means the next run computes it again.
expert::Table ExpertTableFor(expert::RollMode mode, const expert::Progress& progress = {},
                             const QString& path = {});

// The same with the computation given, which runs only when the file at
// path does not hold a current table.
expert::Table ExpertTableFor(expert::RollMode mode, const QString& path,
                             const std::function<expert::Table()>& compute);

}  // namespace quintok

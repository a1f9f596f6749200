/*
 * Saves a table solved from a small root into the on-disk cache and loads it back, then rewrites
 * the saved bytes one way at a time to show how a load grades each file: current, stale when the
 * header's format, rules version or roll mode differs, or damaged when values, checksum, length or
 * content are wrong. A file that is absent loads as missing. The second test drives ExpertTableFor
 * with a compute function that counts its calls. A current file is taken without computing, while
 * a damaged or stale one is computed again and written back in the file's place.
 */
#include "storage/expertcache.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <vector>

namespace quintok {
namespace {

using expert::CardPosition;
using expert::QuintokCell;
using expert::RollMode;

// A few positions' worth of table, quick to compute; the rest of its
// values are unsolved.
const CardPosition Root{1u << static_cast<int>(Category::Chance) | 1u << static_cast<int>(Category::FullHouse),
                        QuintokCell::Scored, 2, 0};

// Each call runs the solve again. The second test counts these calls to tell a table taken from
// the file from one computed anew.
expert::Table SmallTable() {
    expert::SolveOptions options;
    options.Root = Root;
    return expert::Solve(RollMode::Collective, options);
}

// An unopenable or missing file yields an empty array, the same as an empty file.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT macros return only from this void helper, not from the calling test, so a failed
// write is reported but the caller goes on.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(ExpertCache, KeepsATableAndTellsAStaleOrDamagedOneApart) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cache/expert.table"));
    const expert::Table table = SmallTable();
    // A false result means a save without a problem. The cache subfolder does not exist before
    // this call.
    ASSERT_FALSE(SaveExpertTable(path, table));  // the folder is made too
    const QByteArray saved = ReadAll(path);

    const CachedExpertTable loaded = LoadExpertTable(path, RollMode::Collective);
    ASSERT_EQ(loaded.State, ExpertCacheState::Current);
    ASSERT_TRUE(loaded.Table);
    // The root is one of the positions the solve filled, so this compares a real value, and the
    // NaN check below confirms that.
    EXPECT_EQ(loaded.Table->Value(Root), table.Value(Root));
    EXPECT_FALSE(std::isnan(loaded.Table->Value(Root)));

    // The header: 8 bytes of name, then the format, the rules version and
    // the roll mode as 32-bit numbers.
    struct Case {
        const char* what;
        std::function<QByteArray(QByteArray)> change;
        RollMode mode;
        ExpertCacheState state;
    };
    // Builds a change that overwrites the one byte at offset with value. The inner lambda takes
    // its array by value, so saved itself is never altered.
    const auto at = [](qsizetype offset, char value) {
        return [offset, value](QByteArray bytes) {
            bytes[offset] = value;
            return bytes;
        };
    };
    // With the header layout above, offset 8 is the first byte of the format and offset 12 the
    // first byte of the rules version, so those cases grade stale. Offset 1000 lies among the
    // values and the last byte in the checksum, so those grade damaged. The unchanged file loaded
    // for Individual is stale because its header records Collective.
    const Case cases[] = {
        {"as saved", [](QByteArray b) { return b; }, RollMode::Collective, ExpertCacheState::Current},
        {"another roll mode", [](QByteArray b) { return b; }, RollMode::Individual, ExpertCacheState::Stale},
        {"another format", at(8, 9), RollMode::Collective, ExpertCacheState::Stale},
        {"other rules", at(12, 99), RollMode::Collective, ExpertCacheState::Stale},
        {"a value changed", at(1000, static_cast<char>(saved[1000] ^ 1)), RollMode::Collective,
         ExpertCacheState::Damaged},
        {"the checksum changed", at(saved.size() - 1, static_cast<char>(saved[saved.size() - 1] ^ 1)),
         RollMode::Collective, ExpertCacheState::Damaged},
        {"cut short", [](QByteArray b) { return b.left(b.size() - 8); }, RollMode::Collective,
         ExpertCacheState::Damaged},
        {"not a table", [](QByteArray) { return QByteArray("\"MainColor\",255\r\n"); }, RollMode::Collective,
         ExpertCacheState::Damaged},
        {"empty", [](QByteArray) { return QByteArray(); }, RollMode::Collective, ExpertCacheState::Damaged},
    };
    // Every case rewrites the file from saved, so no case sees an earlier case's change.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(path, c.change(saved));
        const CachedExpertTable result = LoadExpertTable(path, c.mode);
        EXPECT_EQ(result.State, c.state);
        // A table comes back only for a current file. Stale and damaged loads carry none.
        EXPECT_EQ(result.Table.has_value(), c.state == ExpertCacheState::Current);
    }
    // Once the file is gone the state is Missing, which the empty file above, graded Damaged, is
    // not.
    QFile::remove(path);
    EXPECT_EQ(LoadExpertTable(path, RollMode::Collective).State, ExpertCacheState::Missing);
}

TEST(ExpertCache, ACurrentTableIsTakenAndADamagedOneComputedAgainAndKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("expert.table"));
    int computed = 0;
    // The count shows on each call whether ExpertTableFor took the kept file or solved again.
    const auto compute = [&] {
        ++computed;
        return SmallTable();
    };
    // The path holds no file yet, so compute runs and its table is written there.
    const expert::Table first = ExpertTableFor(RollMode::Collective, path, compute);
    EXPECT_EQ(computed, 1);  // nothing kept yet
    const expert::Table second = ExpertTableFor(RollMode::Collective, path, compute);
    EXPECT_EQ(computed, 1);  // the kept table
    EXPECT_EQ(second.Value(Root), first.Value(Root));

    // One byte of the values damaged: the file is not taken, the table is
    // computed again and kept in its place.
    QByteArray bytes = ReadAll(path);
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x40);
    WriteAll(path, bytes);
    // The damaged file is rejected, compute runs a second time, and the new table replaces the
    // file.
    const expert::Table third = ExpertTableFor(RollMode::Collective, path, compute);
    EXPECT_EQ(computed, 2);
    EXPECT_EQ(third.Value(Root), first.Value(Root));
    const CachedExpertTable kept = LoadExpertTable(path, RollMode::Collective);
    ASSERT_EQ(kept.State, ExpertCacheState::Current);
    // The rewritten file has the size of the damaged one, since the damage changed a byte's value
    // and not the length.
    EXPECT_EQ(ReadAll(path).size(), bytes.size());
    EXPECT_EQ(kept.Table->Value(Root), first.Value(Root));

    // A table kept for the other roll mode is stale for this one.
    ExpertTableFor(RollMode::Individual, path, [&] {
        ++computed;
        // A table of ValueCount ones for Individual, built without a solve, is enough to fill the
        // file for the other mode.
        return *expert::Table::FromValues(RollMode::Individual, std::vector<double>(expert::Table::ValueCount(), 1.0));
    });
    // The Collective file was stale for Individual, so compute ran and its table replaced the
    // file. One path holds one roll mode's table at a time, as the two loads below show.
    EXPECT_EQ(computed, 3);
    EXPECT_EQ(LoadExpertTable(path, RollMode::Collective).State, ExpertCacheState::Stale);
    EXPECT_EQ(LoadExpertTable(path, RollMode::Individual).State, ExpertCacheState::Current);
}

}  // namespace
}  // namespace quintok

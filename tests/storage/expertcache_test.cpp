#include "storage/expertcache.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

namespace quintok {
namespace {

using expert::CardPosition;
using expert::QuintokCell;
using expert::RollMode;

// A few positions' worth of table, quick to compute; the rest of its
// values are unsolved.
const CardPosition Root{1u << static_cast<int>(Category::Chance) | 1u << static_cast<int>(Category::FullHouse),
                        QuintokCell::Scored, 2, 0};

expert::Table SmallTable() {
    expert::SolveOptions options;
    options.Root = Root;
    return expert::Solve(RollMode::Collective, options);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(ExpertCache, KeepsATableAndTellsAStaleOrDamagedOneApart) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cache/expert.table"));
    const expert::Table table = SmallTable();
    ASSERT_FALSE(SaveExpertTable(path, table));  // the folder is made too
    const QByteArray saved = ReadAll(path);

    const CachedExpertTable loaded = LoadExpertTable(path, RollMode::Collective);
    ASSERT_EQ(loaded.State, ExpertCacheState::Current);
    ASSERT_TRUE(loaded.Table);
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
    const auto at = [](qsizetype offset, char value) {
        return [offset, value](QByteArray bytes) {
            bytes[offset] = value;
            return bytes;
        };
    };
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(path, c.change(saved));
        const CachedExpertTable result = LoadExpertTable(path, c.mode);
        EXPECT_EQ(result.State, c.state);
        EXPECT_EQ(result.Table.has_value(), c.state == ExpertCacheState::Current);
    }
    QFile::remove(path);
    EXPECT_EQ(LoadExpertTable(path, RollMode::Collective).State, ExpertCacheState::Missing);
}

TEST(ExpertCache, ADamagedCacheIsComputedAgainAndKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("expert.table"));
    // A table of part of the game, saved and then damaged: it must not be
    // taken, and the whole table is computed in its place.
    ASSERT_FALSE(SaveExpertTable(path, SmallTable()));
    QByteArray bytes = ReadAll(path);
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x40);
    WriteAll(path, bytes);

    double lastProgress = -1;
    bool rising = true;
    const expert::Table table = ExpertTableFor(
        RollMode::Collective,
        [&](double done) {
            rising = rising && done >= lastProgress;
            lastProgress = done;
        },
        path);
    EXPECT_TRUE(rising);
    EXPECT_EQ(lastProgress, 1.0);
    const double start = table.Value(expert::StartPosition());
    EXPECT_FALSE(std::isnan(start));

    const CachedExpertTable kept = LoadExpertTable(path, RollMode::Collective);
    ASSERT_EQ(kept.State, ExpertCacheState::Current);
    EXPECT_EQ(kept.Table->Value(expert::StartPosition()), start);
    EXPECT_EQ(kept.Table->Values().size(), table.Values().size());
    EXPECT_TRUE(std::equal(table.Values().begin(), table.Values().end(), kept.Table->Values().begin(),
                           [](double a, double b) { return a == b; }));
}

}  // namespace
}  // namespace quintok

// The expert's tables for the windows: handed in, taken from the cache,
// computed in the background when the cache holds none, and stopped cleanly.
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "storage/expertcache.h"
#include "ui/experttables.h"

namespace quintok {
namespace {

using expert::CardPosition;
using expert::QuintokCell;
using expert::RollMode;

// Every test keeps its cache in a folder of its own, never the account's.
class ExpertTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cache.isValid());
        previous = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_CACHE_HOME", previous); }

    QTemporaryDir cache;
    QByteArray previous;
};

TEST_F(ExpertTablesTest, ATableHandedInIsReadyAtOnceAndNothingIsComputed)
{
    const CardPosition root{1u << static_cast<int>(Category::Chance), QuintokCell::Scratched, 1,
                            63};
    expert::SolveOptions options;
    options.Root = root;
    ExpertTables tables;
    QSignalSpy ready(&tables, &ExpertTables::Ready);
    tables.Provide(expert::Solve(RollMode::Collective, options));
    ASSERT_EQ(ready.count(), 1);
    EXPECT_EQ(ready.at(0).at(0).value<RollMode>(), RollMode::Collective);
    const expert::Table* table = tables.Table(RollMode::Collective);
    ASSERT_NE(table, nullptr);
    // CHANCE alone on the last turn: keep fives and sixes, 23.33 on average.
    EXPECT_NEAR(table->Value(root), 23.33, 0.01);
    EXPECT_EQ(tables.Progress(RollMode::Collective), 1.0);
    EXPECT_EQ(tables.Progress(RollMode::Individual), 0.0);
    EXPECT_FALSE(QFile::exists(ExpertCachePath(RollMode::Collective)));
}

// A damaged file is computed again in the background, with its progress
// told on the way, and kept; the next run then takes it from the cache.
TEST_F(ExpertTablesTest, ADamagedCacheIsComputedAgainAndKept)
{
    const QString path = ExpertCachePath(RollMode::Collective);
    ASSERT_TRUE(path.startsWith(cache.path()));
    ASSERT_FALSE(SaveExpertTable(path, expert::Table()));  // a file of the wrong size
    ASSERT_EQ(LoadExpertTable(path, RollMode::Collective).State, ExpertCacheState::Damaged);

    double start = 0;
    {
        ExpertTables tables;
        QSignalSpy progress(&tables, &ExpertTables::ProgressChanged);
        QSignalSpy ready(&tables, &ExpertTables::Ready);
        EXPECT_EQ(tables.Table(RollMode::Collective), nullptr);
        EXPECT_EQ(tables.Progress(RollMode::Collective), 0.0);
        ASSERT_TRUE(ready.wait(240000));
        const expert::Table* table = tables.Table(RollMode::Collective);
        ASSERT_NE(table, nullptr);
        start = table->Value(expert::StartPosition());
        EXPECT_GT(start, 240);
        EXPECT_LT(start, 260);
        ASSERT_GE(progress.count(), 2);
        double before = 0;
        for (const QList<QVariant>& told : progress) {
            EXPECT_EQ(told.at(0).value<RollMode>(), RollMode::Collective);
            EXPECT_GT(told.at(1).toDouble(), before);
            before = told.at(1).toDouble();
        }
        EXPECT_EQ(before, 1.0);
    }
    const CachedExpertTable kept = LoadExpertTable(path, RollMode::Collective);
    ASSERT_EQ(kept.State, ExpertCacheState::Current);
    EXPECT_EQ(kept.Table->Value(expert::StartPosition()), start);

    ExpertTables again;
    QSignalSpy progress(&again, &ExpertTables::ProgressChanged);
    QSignalSpy ready(&again, &ExpertTables::Ready);
    EXPECT_EQ(again.Table(RollMode::Collective), nullptr);
    ASSERT_TRUE(ready.wait(60000));
    // Read, not computed: no progress but the end.
    ASSERT_EQ(progress.count(), 1);
    EXPECT_EQ(progress.at(0).at(1).toDouble(), 1.0);
    EXPECT_EQ(again.Table(RollMode::Collective)->Value(expert::StartPosition()), start);
}

// Closing the game while a table is being computed ends the computation
// soon, and keeps nothing of it.
TEST_F(ExpertTablesTest, GoingAwayDuringAComputationStopsItAndKeepsNothing)
{
    auto tables = std::make_unique<ExpertTables>();
    QSignalSpy progress(tables.get(), &ExpertTables::ProgressChanged);
    EXPECT_EQ(tables->Table(RollMode::Individual), nullptr);
    ASSERT_TRUE(progress.wait(120000));
    EXPECT_GT(tables->Progress(RollMode::Individual), 0.0);
    EXPECT_LT(tables->Progress(RollMode::Individual), 1.0);
    QElapsedTimer clock;
    clock.start();
    tables.reset();
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(QFile::exists(ExpertCachePath(RollMode::Individual)));
}

}  // namespace
}  // namespace quintok

// Copies of the game started from one folder, each a process of its own,
// finishing their games at the same moment.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "storage/highscores.h"
#include "storagetest.h"

namespace quintok::test {
namespace {

TEST(CopiesAtOnce, EveryEntryOfEveryCopyIsKeptInScoreOrder)
{
    TempFolder folder;
    const QStringList names = {"Ann", "Bob", "Cy", "Dee"};
    // Copy c records 100 + c and 50 + c: eight entries, all in the top ten.
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int c = 0; c < names.size(); ++c) {
        auto copy = std::make_unique<QProcess>();
        copy->start(QStringLiteral(SAVE_LOOP_PATH),
                    {folder.Path(), "record", names[c], QString::number(100 + c),
                     QString::number(50 + c)});
        ASSERT_TRUE(copy->waitForStarted(5000));
        ASSERT_TRUE(copy->waitForReadyRead(5000)) << "copy " << c << " never loaded";
        copies.push_back(std::move(copy));
    }
    // All of them loaded the same table; now they finish together.
    for (auto& copy : copies)
        copy->write("go\n");
    for (auto& copy : copies)
        ASSERT_TRUE(copy->waitForBytesWritten(5000));
    for (auto& copy : copies) {
        ASSERT_TRUE(copy->waitForFinished(20000));
        EXPECT_EQ(copy->exitCode(), 0) << copy->readAllStandardError().toStdString();
    }

    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    const int expectedScores[] = {103, 102, 101, 100, 53, 52, 51, 50, 0, 0};
    for (int place = 0; place < Places; ++place) {
        SCOPED_TRACE(place + 1);
        EXPECT_EQ(table.HighScores[place].Rank, place + 1);
        EXPECT_EQ(table.HighScores[place].Score, expectedScores[place]);
        if (place < 8) {
            EXPECT_EQ(table.HighScores[place].PlayerName,
                      FitName(names[expectedScores[place] % 50]));
        }
    }
    EXPECT_EQ(folder.Entries(), QStringList{HighScoresFileName});
}

TEST(CopiesAtOnce, ALockFileLeftEmptyByAKilledCopyHoldsUpNoSave)
{
    TempFolder folder;
    // A copy killed between making its lock file and writing into it leaves
    // an empty file that no process holds.
    const QString lockPath = folder.File(HighScoresFileName + QStringLiteral(".lock"));
    ASSERT_TRUE(WriteBytes(lockPath, QByteArray()));

    QElapsedTimer clock;
    clock.start();
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    EXPECT_TRUE(table.RecordHighScore(0, 120, [](auto&&...) { return QStringLiteral("Ann"); }));
    // Far below the five seconds after which any lock counts as abandoned.
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(table.TakeProblems().empty());
    EXPECT_EQ(table.HighScores[0].Score, 120);
    EXPECT_FALSE(QFile::exists(lockPath));
}

}  // namespace
}  // namespace quintok::test

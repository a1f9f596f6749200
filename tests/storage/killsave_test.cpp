// A save cut short by SIGKILL at any moment leaves the file either as it was
// or as it was meant to be, and the next start finds nothing else in the
// folder.
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>
#include <random>
#include <vector>

#include "save_contents.h"
#include "storagetest.h"

namespace quintok::test {
namespace {


class KillDuringSave : public ::testing::TestWithParam<const char*> {};

// 200 kills per file, as many as fit in the time below; SAVE_KILLS asks for
// more, all of them, for a longer trial.
constexpr int DefaultKills = 200;
// A third of the case's time limit: a machine that delivers less makes
// fewer kills rather than failing.
constexpr auto KillTime = std::chrono::seconds(30);
// The fewest kills, however slow the machine, on top of one kill seen at
// each step of a save.
constexpr int FewestKills = 20;

struct KillPlan {
    int Kills;
    bool Timed;  // whether the kills stop once their time is up
};

KillPlan Plan()
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("SAVE_KILLS", &ok);
    return ok ? KillPlan{std::max(asked, DefaultKills), false} : KillPlan{DefaultKills, true};
}

// How long one save takes on this machine now, in microseconds: the middle
// one of a few, made here with the same code the saver runs.
int SaveMicroseconds(const QString& folder, bool scores)
{
    std::vector<qint64> times;
    for (int round = 0; round < 7; ++round) {
        QElapsedTimer clock;
        clock.start();
        if (scores)
            ScoresContent(folder, round % 2 == 0).SaveHighScores();
        else
            OptionsContent(round % 2 == 0).SaveOptions(folder, true, 4);
        times.push_back(clock.nsecsElapsed() / 1000);
    }
    std::nth_element(times.begin(), times.begin() + 3, times.end());
    return static_cast<int>(times[3]);
}

// What a kill cut short, as the folder shows it before the next start
// clears it: a save under way holds the lock file.
enum Step { BetweenSaves, SavingFirstOnDisk, SavingSecondOnDisk, StepCount };

TEST_P(KillDuringSave, LeavesTheOldOrTheNewFileWholeAndNoTemporaryFile)
{
    const bool scores = std::string(GetParam()) == "scores";
    const QString fileName = scores ? HighScoresFileName : OptionsFileName;
    const QByteArray first = scores ? ScoresBytes(true) : OptionsBytes(true);
    const QByteArray second = scores ? ScoresBytes(false) : OptionsBytes(false);
    ASSERT_NE(first, second);

    TempFolder folder;
    // Microseconds after "ready": saves follow one another without a break,
    // and a pause of up to three saves' time lands at any moment of one,
    // however long a save takes on this machine at this moment.
    const int saveTime = SaveMicroseconds(folder.Path(), scores);
    ASSERT_TRUE(QFile::remove(folder.File(fileName)));
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> pause(0, std::max(3 * saveTime, 2000));
    std::array<int, StepCount> seen{};
    const KillPlan plan = Plan();
    const auto started = std::chrono::steady_clock::now();
    int kill = 0;
    for (; kill < plan.Kills; ++kill) {
        const bool everyStep = std::find(seen.begin(), seen.end(), 0) == seen.end();
        if (plan.Timed && kill >= FewestKills && everyStep &&
            std::chrono::steady_clock::now() - started > KillTime)
            break;
        QProcess saver;
        saver.start(QStringLiteral(SAVE_LOOP_PATH), {folder.Path(), GetParam()});
        ASSERT_TRUE(saver.waitForStarted(5000));
        ASSERT_TRUE(saver.waitForReadyRead(5000)) << "the saver never reported ready";
        QThread::usleep(pause(random));
        saver.kill();  // SIGKILL
        ASSERT_TRUE(saver.waitForFinished(5000));

        SCOPED_TRACE(kill);
        const QByteArray bytes = ReadBytes(folder.File(fileName));
        ASSERT_TRUE(bytes == first || bytes == second) << bytes.toStdString();
        const bool saving = QFileInfo::exists(folder.File(fileName + ".lock"));
        ++seen[!saving ? BetweenSaves : bytes == first ? SavingFirstOnDisk : SavingSecondOnDisk];

        // What the next start does: load the file. It reads the content
        // that was on disk and clears away the killed save's temporary file.
        if (scores) {
            HighScoreTable table(folder.Path());
            table.LoadHighScores();
            EXPECT_EQ(HighScoresFileBytes(table.HighScores), bytes);
        } else {
            Settings settings;
            settings.LoadOptionsFromFile(folder.Path());
            EXPECT_EQ(OptionsFileBytes(settings.RollCollectively, settings.NumberOfPlayers,
                                       settings.MainColor, settings.DiceColor,
                                       settings.TextFGColor),
                      bytes);
        }
        ASSERT_EQ(folder.Entries(), QStringList{fileName}) << folder.Entries().join(", ").toStdString();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::cout << kill << " kills in " << took.count() << " s, a save taking "
              << saveTime << " us: " << seen[BetweenSaves] << " between saves, "
              << seen[SavingFirstOnDisk] << " and " << seen[SavingSecondOnDisk]
              << " in a save with the first and the second content on disk" << std::endl;
    // The kills landed at each step: between saves, and in saves both
    // before and after the content they write is in place.
    EXPECT_GT(seen[BetweenSaves], 0);
    EXPECT_GT(seen[SavingFirstOnDisk], 0);
    EXPECT_GT(seen[SavingSecondOnDisk], 0);
}

INSTANTIATE_TEST_SUITE_P(BothFiles, KillDuringSave, ::testing::Values("options", "scores"));

}  // namespace
}  // namespace quintok::test

// A game killed by SIGKILL at any moment, between two steps or in the middle
// of keeping one, is continued at the next start from the last step kept:
// the step last reported saved, or the one whose save the kill cut short
// after it was in place. Nothing else is left in the folder.
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game_steps.h"
#include "storagetest.h"

namespace quintok::test {
namespace {

class KillDuringGame : public ::testing::TestWithParam<const char*> {};

constexpr int MostGameKills = 200;
constexpr int FewestGameKills = 20;
constexpr auto GameKillTime = std::chrono::seconds(15);

// How long the saver takes to keep one step on this machine now, in
// microseconds: a whole game's time shared out over its steps.
int StepMicroseconds(const QString& folder, const std::vector<SavedGame>& steps)
{
    GameInProgressFile file(folder);
    file.Open();
    QElapsedTimer clock;
    clock.start();
    for (const SavedGame& step : steps)
        file.Save(step);
    return static_cast<int>(clock.nsecsElapsed() / 1000 / static_cast<qint64>(steps.size()));
}

// The step of the last complete line "ROUND STEP" of the saver's output.
std::optional<std::size_t> LastStepSaved(const QByteArray& output)
{
    const qsizetype end = output.lastIndexOf('\n');
    if (end < 0)
        return std::nullopt;
    const qsizetype start = output.lastIndexOf('\n', end - 1) + 1;
    const QList<QByteArray> fields = output.mid(start, end - start).split(' ');
    bool ok = false;
    const std::size_t step = fields.value(1).toULongLong(&ok);
    return ok ? std::optional<std::size_t>(step) : std::nullopt;
}

TEST_P(KillDuringGame, TheNextStartContinuesFromTheLastStepKept)
{
    const bool collective = std::string(GetParam()) == "collective";
    const std::vector<SavedGame> steps = GameSteps(collective, 2);
    const std::size_t last = steps.size() - 1;
    // What the file gives after step k: the game, or nothing once it is over.
    const auto kept = [&](std::size_t k) {
        return k == last ? std::nullopt : std::optional<SavedGame>(steps[k]);
    };

    TempFolder folder;
    const int stepTime = StepMicroseconds(folder.Path(), steps);
    std::mt19937 random(20261213);
    // Each saver starts at a step of its own and is killed a moment later:
    // up to three steps' time, which lands at any moment of a save, or
    // between two, however long a save takes on this machine now.
    std::uniform_int_distribution<std::size_t> firstStep(0, last);
    std::uniform_int_distribution<int> pause(0, std::max(3 * stepTime, 2000));
    int inTurn = 0;
    int betweenTurns = 0;
    int cutShort = 0;  // the kill came after a step was in place but before it was reported
    const auto started = std::chrono::steady_clock::now();
    int kill = 0;
    for (; kill < MostGameKills; ++kill) {
        if (kill >= FewestGameKills && inTurn > 0 && betweenTurns > 0
            && std::chrono::steady_clock::now() - started > GameKillTime)
            break;
        QProcess saver;
        saver.start(QStringLiteral(SAVE_LOOP_PATH),
                    {folder.Path(), QStringLiteral("game"), QString::fromLatin1(GetParam()),
                     QString::number(firstStep(random))});
        ASSERT_TRUE(saver.waitForStarted(5000));
        ASSERT_TRUE(saver.waitForReadyRead(5000)) << "the saver never saved a step";
        QThread::usleep(pause(random));
        saver.kill();  // SIGKILL
        ASSERT_TRUE(saver.waitForFinished(5000));
        SCOPED_TRACE(kill);
        const auto reported = LastStepSaved(saver.readAllStandardOutput());
        ASSERT_TRUE(reported.has_value());

        // The next start.
        std::optional<SavedGame> restored;
        {
            GameInProgressFile next(folder.Path());
            restored = next.Open();
            EXPECT_TRUE(next.TakeProblems().empty());
        }
        const std::size_t following = (*reported + 1) % steps.size();
        const bool asReported = restored == kept(*reported);
        ASSERT_TRUE(asReported || restored == kept(following))
            << "step " << *reported << " of " << steps.size() << " was reported saved";
        cutShort += !asReported;
        if (restored)
            ++(restored->Turn ? inTurn : betweenTurns);
        ASSERT_EQ(folder.Entries(),
                  restored ? QStringList{GameInProgressFileName} : QStringList{})
            << folder.Entries().join(", ").toStdString();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::cout << kill << " kills in " << took.count() << " s, a step taking " << stepTime
              << " us: " << inTurn << " restored in a turn, " << betweenTurns
              << " between turns, " << cutShort << " a step past the last reported" << std::endl;
    EXPECT_GT(inTurn, 0);
    EXPECT_GT(betweenTurns, 0);
}

INSTANTIATE_TEST_SUITE_P(BothRollModes, KillDuringGame,
                         ::testing::Values("collective", "individual"));

}  // namespace
}  // namespace quintok::test

// A save cut short by SIGKILL at any moment leaves the file either as it was
// or as it was meant to be, and the next start finds nothing else in the
// folder.
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <algorithm>
#include <random>

#include "save_contents.h"
#include "storagetest.h"

namespace quintok::test {
namespace {


class KillDuringSave : public ::testing::TestWithParam<const char*> {};

// 200 kills per file by default; SAVE_KILLS raises the count for a longer trial.
int Kills()
{
    constexpr int Default = 200;
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("SAVE_KILLS", &ok);
    return ok ? std::max(asked, Default) : Default;
}

TEST_P(KillDuringSave, LeavesTheOldOrTheNewFileWholeAndNoTemporaryFile)
{
    const bool scores = std::string(GetParam()) == "scores";
    const QString fileName = scores ? HighScoresFileName : OptionsFileName;
    const QByteArray first = scores ? ScoresBytes(true) : OptionsBytes(true);
    const QByteArray second = scores ? ScoresBytes(false) : OptionsBytes(false);
    ASSERT_NE(first, second);

    TempFolder folder;
    std::mt19937 random(20261212);
    // Microseconds after "ready": saves follow one another without a break,
    // so every moment falls inside one, and a save of a sanitizer build on a
    // busy machine takes several milliseconds.
    std::uniform_int_distribution<int> pause(0, 12000);
    int sawFirst = 0;
    int sawSecond = 0;
    const int kills = Kills();
    for (int kill = 0; kill < kills; ++kill) {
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
        (bytes == first ? sawFirst : sawSecond)++;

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
    // The kills really landed between saves of both contents.
    EXPECT_GT(sawFirst, 0);
    EXPECT_GT(sawSecond, 0);
}

INSTANTIATE_TEST_SUITE_P(BothFiles, KillDuringSave, ::testing::Values("options", "scores"));

}  // namespace
}  // namespace quintok::test

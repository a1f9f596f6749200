// The built game, copied into a fresh folder and started as a process.
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

TEST(Game, FirstStartCreatesTheDefaultTopTenBesideTheProgramAndNoSettingsFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("quintok"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUINTOK_GAME_EXECUTABLE), program));

    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(QStringLiteral("/"));  // the folder must come from the program's path
    game.start(program, {});
    ASSERT_TRUE(game.waitForStarted(10000)) << game.errorString().toStdString();

    const QFileInfo topTen(folder.filePath(QStringLiteral("High Scores.txt")));
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && game.state() == QProcess::Running) {
        QFileInfo current(topTen.filePath());
        if (current.exists() && current.size() == 231)
            break;
        QThread::msleep(50);
    }

    EXPECT_EQ(game.state(), QProcess::Running) << game.readAllStandardError().toStdString();
    QFile file(topTen.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.size(), 231);
    EXPECT_TRUE(bytes.startsWith("1,0,\"---------------\"\r\n"));
    EXPECT_TRUE(bytes.endsWith("10,0,\"---------------\"\r\n"));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("System.txt"))));

    game.kill();
    game.waitForFinished(10000);
}

}  // namespace

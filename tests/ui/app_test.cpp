// The built game, copied into a fresh folder and started as a process.
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The environment of a session without any graphical display.
QProcessEnvironment NoDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

class Game : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUINTOK_GAME_EXECUTABLE), program));
    }

    // Starts the game and waits until its default top ten has been written
    // beside it; the game must still be running then.
    void ExpectStartWritingTheTopTen(const QStringList& arguments,
                                     const QProcessEnvironment& environment)
    {
        QProcess game;
        game.setProcessEnvironment(environment);
        game.setWorkingDirectory(QStringLiteral("/"));  // the folder must come from the program's path
        game.start(program, arguments);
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
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(bytes.size(), 231);
        EXPECT_TRUE(bytes.startsWith("1,0,\"---------------\"\r\n"));
        EXPECT_TRUE(bytes.endsWith("10,0,\"---------------\"\r\n"));
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("System.txt"))));

        game.kill();
        game.waitForFinished(10000);
    }

    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("quintok"));
};

TEST_F(Game, FirstStartCreatesTheDefaultTopTenBesideTheProgramAndNoSettingsFile)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ExpectStartWritingTheTopTen({}, environment);
}

TEST_F(Game, TheToolkitsPlatformOptionStartsTheGameWithoutADisplay)
{
    ExpectStartWritingTheTopTen({QStringLiteral("-platform"), QStringLiteral("offscreen")},
                                NoDisplay());
}

// ----- the command line, and a start with no display -----

const QByteArray NoDisplayLine =
    "quintok needs a graphical display: start it from a desktop session, "
    "or with DISPLAY or WAYLAND_DISPLAY naming one\n";

struct CommandLineCase {
    const char* name;
    std::vector<const char*> arguments;
    const char* display;  // DISPLAY for the run; none when null
    int status;
    QByteArray out;  // the whole standard output; "Usage" for the usage
    QByteArray err;  // the whole standard error; "Usage" for a complaint and the usage
    const char* complaint = "";  // the first line of a complaint
};

void PrintTo(const CommandLineCase& c, std::ostream* out) { *out << c.name; }

QByteArray Version()
{
    return QStringLiteral("quintok %1.%2.%3\n")
        .arg(QUINTOK_VERSION_MAJOR)
        .arg(QUINTOK_VERSION_MINOR)
        .arg(QUINTOK_VERSION_PATCH)
        .toUtf8();
}

class CommandLine : public Game, public ::testing::WithParamInterface<CommandLineCase> {};

TEST_P(CommandLine, AnswersAndEndsWithoutOpeningAWindow)
{
    const CommandLineCase& c = GetParam();
    QProcessEnvironment environment = NoDisplay();
    if (c.display != nullptr)
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
    QStringList arguments;
    for (const char* argument : c.arguments)
        arguments << QString::fromLatin1(argument);

    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(program, arguments);
    ASSERT_TRUE(game.waitForStarted(10000)) << game.errorString().toStdString();
    if (!game.waitForFinished(20000)) {
        game.kill();
        game.waitForFinished(10000);
        FAIL() << "the game kept running";
    }
    const QByteArray out = game.readAllStandardOutput();
    const QByteArray err = game.readAllStandardError();

    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(game.exitCode(), c.status) << err.toStdString();
    const QByteArray usage = "Usage: " + program.toUtf8() + " [options]\n";
    const auto expectUsage = [&usage](const QByteArray& text) {
        EXPECT_TRUE(text.startsWith(usage)) << text.toStdString();
        EXPECT_TRUE(text.contains("  -h, --help ")) << text.toStdString();
        EXPECT_TRUE(text.contains("  -v, --version ")) << text.toStdString();
        EXPECT_FALSE(text.contains("platform")) << "the toolkit's options stay out of the usage";
    };
    if (c.out == "Usage")
        expectUsage(out);
    else
        EXPECT_EQ(out, c.out);
    if (c.err == "Usage") {
        const QByteArray complaint = "quintok: " + QByteArray(c.complaint) + "\n\n";
        ASSERT_TRUE(err.startsWith(complaint)) << err.toStdString();
        expectUsage(err.mid(complaint.size()));
    } else if (c.display != nullptr) {
        // The toolkit may name the display it could not reach first; the
        // game's own line comes last and ends the output.
        EXPECT_TRUE(err.endsWith(NoDisplayLine)) << err.toStdString();
        EXPECT_FALSE(err.contains("einstall")) << err.toStdString();
    } else {
        EXPECT_EQ(err, c.err);
    }
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("High Scores.txt"))));
}

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    ::testing::Values(
        CommandLineCase{"help", {"--help"}, nullptr, 0, "Usage", ""},
        CommandLineCase{"short help", {"-h"}, nullptr, 0, "Usage", ""},
        CommandLineCase{"version", {"--version"}, nullptr, 0, Version(), ""},
        CommandLineCase{"short version", {"-v"}, nullptr, 0, Version(), ""},
        CommandLineCase{"version after a toolkit option",
                        {"-style", "Fusion", "--version"}, nullptr, 0, Version(), ""},
        CommandLineCase{"unknown option", {"--colour=red"}, nullptr, 2, "", "Usage",
                        "Unknown option 'colour'."},
        CommandLineCase{"unknown short option", {"-x"}, nullptr, 2, "", "Usage",
                        "Unknown option 'x'."},
        CommandLineCase{"an argument", {"scores.txt"}, nullptr, 2, "", "Usage",
                        "Unexpected argument 'scores.txt'."},
        CommandLineCase{"no display", {}, nullptr, 1, "", NoDisplayLine},
        CommandLineCase{"a display that is not there", {}, ":32761", 1, "", ""}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == ' ')
                c = '_';
        }
        return name;
    });

}  // namespace

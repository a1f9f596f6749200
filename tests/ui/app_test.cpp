// The built game, copied into a fresh folder and started as a process.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <unistd.h>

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
    // The English texts below are the ones the game speaks without a
    // language of its own, whatever the language of the machine running it.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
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

// ----- a display named only by a Wayland session or the command line -----

// A display server of the test's own: a headless Wayland compositor, or a
// virtual X server whose free display number it picks itself.
class DisplayServer {
public:
    enum Kind { Wayland, X11 };

    explicit DisplayServer(Kind kind)
    {
        if (kind == Wayland) {
            name_ = QStringLiteral("quintok-test-%1").arg(QCoreApplication::applicationPid());
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
            server_.setProcessEnvironment(environment);
            server_.start(QStringLiteral("weston"),
                          {QStringLiteral("--backend=headless-backend.so"),
                           QStringLiteral("--socket=") + name_, QStringLiteral("--idle-time=0")});
            QDeadlineTimer deadline(20000);
            while (!deadline.hasExpired() && server_.state() != QProcess::NotRunning &&
                   !QFileInfo::exists(runtime_.filePath(name_)))
                QThread::msleep(50);
            ready_ = QFileInfo::exists(runtime_.filePath(name_));
        } else {
            // -displayfd 1: the server writes the number it took to its output.
            server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                   QStringLiteral("-screen"), QStringLiteral("0"),
                                                   QStringLiteral("800x600x24"),
                                                   QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            QDeadlineTimer deadline(20000);
            QByteArray number;
            while (!deadline.hasExpired() && !number.endsWith('\n') &&
                   server_.state() != QProcess::NotRunning) {
                server_.waitForReadyRead(100);
                number += server_.readAllStandardOutput();
            }
            name_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
            ready_ = number.endsWith('\n');
        }
    }

    ~DisplayServer()
    {
        server_.kill();
        server_.waitForFinished(10000);
    }

    bool Ready() const { return ready_; }
    // The socket's name for WAYLAND_DISPLAY, or ":N" for an X display.
    const QString& Name() const { return name_; }
    const QString RuntimeFolder() const { return runtime_.path(); }

private:
    QTemporaryDir runtime_;
    QProcess server_;
    QString name_;
    bool ready_ = false;
};

struct NamedDisplayCase {
    const char* name;
    DisplayServer::Kind server;
    bool onCommandLine;  // -display NAME; otherwise WAYLAND_DISPLAY names it
};

void PrintTo(const NamedDisplayCase& c, std::ostream* out) { *out << c.name; }

class NamedDisplay : public Game, public ::testing::WithParamInterface<NamedDisplayCase> {};

TEST_P(NamedDisplay, StartsTheGameOnIt)
{
    const NamedDisplayCase& c = GetParam();
    const DisplayServer server(c.server);
    ASSERT_TRUE(server.Ready()) << "the display server did not start";

    // Nothing else names a display, neither DISPLAY nor a platform.
    QProcessEnvironment environment = NoDisplay();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), server.RuntimeFolder());
    QStringList arguments;
    if (c.onCommandLine)
        arguments << QStringLiteral("-display") << server.Name();
    else
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), server.Name());
    // Under AddressSanitizer: the X keyboard library copies names with
    // strndup from buffers that end without a terminating zero, which strict
    // string checks take for an overflow although no byte past n is read.
    if (environment.contains(QStringLiteral("ASAN_OPTIONS"))) {
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":strict_string_checks=0"));
    }
    ExpectStartWritingTheTopTen(arguments, environment);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, NamedDisplay,
    ::testing::Values(NamedDisplayCase{"WaylandSessionWithoutX", DisplayServer::Wayland, false},
                      NamedDisplayCase{"DisplayOptionWithoutDISPLAY", DisplayServer::X11, true}),
    [](const ::testing::TestParamInfo<NamedDisplayCase>& info) { return info.param.name; });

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
    return QByteArrayLiteral("quintok " QUINTOK_VERSION "\n");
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

// ----- the folder of the files -----

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Waits while the game runs until the file holds the default top ten.
bool WaitForDefaultTopTen(QProcess& game, const QString& path)
{
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && game.state() == QProcess::Running) {
        if (QFileInfo(path).size() == 231)
            return true;
        QThread::msleep(50);
    }
    return QFileInfo(path).size() == 231;
}

// The game's environment, with a home of its own so that nothing it does
// reaches the real player's data folder.
QProcessEnvironment GameEnvironment(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    return environment;
}

TEST(GameFolder, ANameEndingInASpaceIsTheFolderTheGameKeepsItsFilesIn)
{
    // The space is part of the folder's name, not to be trimmed away.
    for (const QString& subfolder : {QStringLiteral("My Games "), QStringLiteral(" Games")}) {
        SCOPED_TRACE(subfolder.toStdString());
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkdir(subfolder));
        const QString folder = root.filePath(subfolder);
        const QString program = folder + QStringLiteral("/quintok");
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUINTOK_GAME_EXECUTABLE), program));

        QProcess game;
        game.setProcessEnvironment(GameEnvironment(root.filePath(QStringLiteral("home"))));
        game.setWorkingDirectory(QStringLiteral("/"));  // the folder must come from the program's path
        game.start(program, {});
        ASSERT_TRUE(game.waitForStarted(10000)) << game.errorString().toStdString();

        const QString topTen = folder + QStringLiteral("/High Scores.txt");
        EXPECT_TRUE(WaitForDefaultTopTen(game, topTen));
        EXPECT_EQ(game.state(), QProcess::Running) << game.readAllStandardError().toStdString();
        const QByteArray bytes = ReadAll(topTen);
        EXPECT_EQ(bytes.size(), 231);
        EXPECT_TRUE(bytes.startsWith("1,0,\"---------------\"\r\n"));
        EXPECT_TRUE(bytes.endsWith("10,0,\"---------------\"\r\n"));
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/System.txt")));
        EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("home"))));

        game.kill();
        game.waitForFinished(10000);
    }
}

TEST(GameFolder, InstalledWhereThePlayerCannotWriteItKeepsItsFilesInThePlayersDataFolder)
{
    // The player is "nobody"; a test run by root starts the game as that user.
    constexpr uid_t Nobody = 65534;
    const bool root = geteuid() == 0;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (root && setpriv.isEmpty())
        GTEST_SKIP() << "setpriv is needed to start the game as another user";
    const auto giveToPlayer = [root](const QString& path) {
        return !root || chown(QFile::encodeName(path).constData(), Nobody, Nobody) == 0;
    };

    QTemporaryDir root_;
    ASSERT_TRUE(root_.isValid());
    ASSERT_TRUE(QFile::setPermissions(root_.path(), QFile::ReadOwner | QFile::WriteOwner
                                                        | QFile::ExeOwner | QFile::ReadOther
                                                        | QFile::ExeOther));
    QDir top(root_.path());
    ASSERT_TRUE(top.mkdir(QStringLiteral("lib")) && top.mkdir(QStringLiteral("home")));
    const QString installed = root_.filePath(QStringLiteral("lib"));
    const QString home = root_.filePath(QStringLiteral("home"));
    ASSERT_TRUE(giveToPlayer(home));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUINTOK_GAME_EXECUTABLE), installed + "/quintok"));
    const QByteArray options = "\"RollCollectively\",#FALSE#\r\n\"NumberOfPlayers\",2\r\n"
                               "\"MainColor\",255\r\n\"DiceColor\",0\r\n\"TextFGColor\",0\r\n";
    {
        QFile file(installed + "/System.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(options), options.size());
    }
    // Read-only for everyone, as a package installs it.
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                          | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(installed, readOnly));

    QProcess game;
    game.setProcessEnvironment(GameEnvironment(home));
    game.setWorkingDirectory(QStringLiteral("/"));
    if (root) {
        game.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                             QStringLiteral("--clear-groups"), installed + "/quintok"});
    } else {
        game.start(installed + "/quintok", {});
    }
    ASSERT_TRUE(game.waitForStarted(10000)) << game.errorString().toStdString();

    const QString data = home + QStringLiteral("/data/quintok/");
    EXPECT_TRUE(WaitForDefaultTopTen(game, data + "High Scores.txt"));
    EXPECT_EQ(game.state(), QProcess::Running) << game.readAllStandardError().toStdString();
    EXPECT_EQ(ReadAll(data + "System.txt"), options);
    EXPECT_FALSE(QFileInfo::exists(installed + "/High Scores.txt"));

    game.kill();
    game.waitForFinished(10000);
    QFile::setPermissions(installed, readOnly | QFile::WriteOwner);
}

}  // namespace

#include "storage/apppath.h"
#include "storage/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <functional>
#include <utility>
#include <gtest/gtest.h>
#include <unistd.h>

#include "storagetest.h"

namespace quintok {
namespace {

TEST(FixPath, TrimsSpacesFromBothEndsThenEndsInExactlyOneSeparator)
{
    const QString sep = QDir::separator();
    const struct {
        QString given;
        QString expected;
    } cases[] = {
        {"", sep},
        {"   ", sep},
        {sep, sep},
        {sep + "games" + sep + "quintok", sep + "games" + sep + "quintok" + sep},
        {sep + "games" + sep, sep + "games" + sep},
        {"  " + sep + "games" + sep + "   ", sep + "games" + sep},
        {"  my games  ", "my games" + sep},
        {"games\t", "games\t" + sep},  // only spaces are trimmed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(("given \"" + c.given + "\"").toStdString());
        QString folder = c.given;
        FixPath(folder);
        EXPECT_EQ(folder, c.expected);
    }
}

TEST(GetAppPath, NamesTheExecutablesFolderWhateverTheCurrentDirectory)
{
    test::TempFolder elsewhere;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.Path()));
    const QString appPath = GetAppPath();
    QDir::setCurrent(previous);

    EXPECT_TRUE(appPath.endsWith(PathSeparator()));
    EXPECT_FALSE(appPath.endsWith(PathSeparator() + PathSeparator()));
    const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_TRUE(QFileInfo(appPath + executable).isFile()) << appPath.toStdString();
    EXPECT_NE(QDir(appPath).canonicalPath(), QDir(elsewhere.Path()).canonicalPath());
}

// The files a portable copy left in its folder.
const QByteArray ProgramOptions = "\"RollCollectively\",#FALSE#\r\n\"NumberOfPlayers\",2\r\n"
                                  "\"MainColor\",255\r\n\"DiceColor\",0\r\n\"TextFGColor\",0\r\n";
const QByteArray ProgramScores = "1,300,\"Ann            \"\r\n";

TEST(CanReplaceFilesIn, IsTrueOnlyForAFolderThatTakesNewFilesAndLeavesNothingBehind)
{
    test::TempFolder folder;
    ASSERT_TRUE(test::WriteBytes(folder.File("file"), "x"));
    EXPECT_TRUE(CanReplaceFilesIn(folder.Path()));
    EXPECT_EQ(folder.Entries(), QStringList{"file"});
    // Below a regular file nothing can be made, whoever asks, root too.
    EXPECT_FALSE(CanReplaceFilesIn(folder.File("file") + PathSeparator()));
    EXPECT_FALSE(CanReplaceFilesIn(folder.File("missing") + PathSeparator()));
}

TEST(ChooseDataFolder, KeepsAProgramFolderThatTakesFilesAndMakesNoPlayerFolder)
{
    test::TempFolder program;
    test::TempFolder home;
    const QString player = home.File("data") + PathSeparator();
    EXPECT_EQ(ChooseDataFolder(program.Path(), player, CanReplaceFilesIn), program.Path());
    EXPECT_FALSE(QFileInfo::exists(player));
}

TEST(ChooseDataFolder, TakesThePlayersFolderWhenTheProgramFolderTakesNoFiles)
{
    // A program folder path below a regular file fails the check for root
    // too; the player's folder is made with its missing parents.
    test::TempFolder place;
    ASSERT_TRUE(test::WriteBytes(place.File("file"), "x"));
    const QString program = place.File("file") + PathSeparator() + "bin" + PathSeparator();
    const QString player = place.File("share") + PathSeparator() + "quintok" + PathSeparator();
    EXPECT_EQ(ChooseDataFolder(program, player, CanReplaceFilesIn), player);
    EXPECT_TRUE(QFileInfo(player).isDir());
    EXPECT_TRUE(QDir(player).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// The program's files seed a new player's folder on its first use only, and
// the copies are the player's to rewrite, though the installed files are
// read-only. Permission bits do not bind root: the seeding and its checks
// run as an account they bind.
TEST(ChooseDataFolder, SeedsANewPlayersFolderOnceWithCopiesThePlayerMayRewrite)
{
    const struct {
        const char* What;
        bool ProgramWritable;  // whether the player may write in the program's folder
        bool UseRealCheck;     // whether the game tries the folder, or is told it takes no files
    } cases[] = {
        {"a program folder that takes no files", true, false},
        {"a program folder without write permission", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        test::TempFolder place;
        const QString program = place.File("program") + PathSeparator();
        const QString player = place.File("home") + PathSeparator() + "quintok" + PathSeparator();
        ASSERT_TRUE(QDir().mkpath(program));
        ASSERT_TRUE(QDir().mkpath(place.File("home")));
        for (const auto& [name, bytes] : {std::pair{"System.txt", ProgramOptions},
                                          std::pair{"High Scores.txt", ProgramScores}}) {
            ASSERT_TRUE(test::WriteBytes(program + name, bytes));
            ASSERT_TRUE(QFile::setPermissions(program + name, QFile::ReadOwner | QFile::ReadGroup
                                                                  | QFile::ReadOther));
        }
        QString asked;
        const auto check = [&](const QString& folder) {
            asked = folder;
            return c.UseRealCheck && CanReplaceFilesIn(folder);
        };
        const auto asThePlayer = [&] {
            if (!c.ProgramWritable)
                PLAYER_CHECK(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
            PLAYER_CHECK(ChooseDataFolder(program, player, check) == player);
            PLAYER_CHECK(asked == program);
            PLAYER_CHECK(test::ReadBytes(player + "System.txt") == ProgramOptions);
            PLAYER_CHECK(test::ReadBytes(player + "High Scores.txt") == ProgramScores);
            // The game's own save of the copy works, as does the player's.
            PLAYER_CHECK(Settings().SaveOptions(player, false, 3) == std::nullopt);
            PLAYER_CHECK(test::WriteBytes(player + "High Scores.txt", "the player's own"));

            // A later start seeds nothing, not even a file that has gone.
            PLAYER_CHECK(QFile::remove(player + "System.txt"));
            PLAYER_CHECK(ChooseDataFolder(program, player, check) == player);
            PLAYER_CHECK(test::ReadBytes(player + "High Scores.txt") == "the player's own");
            PLAYER_CHECK(!QFileInfo::exists(player + "System.txt"));
            return QFile::setPermissions(program,
                                         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        EXPECT_TRUE(test::RunAsPlayer(place.Path(), asThePlayer));
        EXPECT_EQ(test::ReadBytes(program + "High Scores.txt"), ProgramScores);
        EXPECT_EQ(test::ReadBytes(program + "System.txt"), ProgramOptions);
    }
}

TEST(PlayerDataFolder, IsQuintokInXdgDataHomeOrElseInTheLocalShareFolder)
{
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QString sep = PathSeparator();
    const QString fallback = QDir::toNativeSeparators(QDir::homePath()) + sep + ".local" + sep
                             + "share" + sep + "quintok" + sep;

    qputenv("XDG_DATA_HOME", "/srv/players/ann/data");
    EXPECT_EQ(PlayerDataFolder(), QDir::toNativeSeparators("/srv/players/ann/data/quintok/"));
    qputenv("XDG_DATA_HOME", "relative/data");  // invalid, so ignored
    EXPECT_EQ(PlayerDataFolder(), fallback);
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PlayerDataFolder(), fallback);

    if (wasSet)
        qputenv("XDG_DATA_HOME", previous);
}

}  // namespace
}  // namespace quintok

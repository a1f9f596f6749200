// What the two files' readers and writers do at the edges: links, modes,
// damaged versions, locks that are not locks, limits, and accounts that
// share a folder.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <ctime>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <algorithm>
#include <functional>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "storage/apppath.h"
#include "storage/atomicsave.h"
#include "storage/highscores.h"
#include "storage/settings.h"
#include "storage/textformat.h"
#include "storagetest.h"

namespace quintok {
namespace {

using test::Answer;
using test::OptionsFile;
using test::ScoresWithFirst;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// One of the two files, with a save of new content through the real code.
struct FileCase {
    const char* what;
    QString name;
    // Saves something new into the folder; the problem, if any.
    std::function<std::optional<FileProblem>(const QString& folder)> save;
    // Loads the folder's file; the problem, if any.
    std::function<std::optional<FileProblem>(const QString& folder)> load;
};

std::vector<FileCase> BothFiles()
{
    return {
        {"the options", OptionsFileName,
         [](const QString& folder) { return Settings().SaveOptions(folder, true, 3); },
         [](const QString& folder) { return Settings().LoadOptionsFromFile(folder); }},
        {"the top ten", HighScoresFileName,
         [](const QString& folder) {
             HighScoreTable table(folder);
             table.RecordHighScore(0, 250, Answer("Ann"));
             const auto problems = table.TakeProblems();
             return problems.empty() ? std::nullopt : std::optional<FileProblem>(problems.back());
         },
         [](const QString& folder) {
             HighScoreTable table(folder);
             table.LoadHighScores();
             const auto problems = table.TakeProblems();
             return problems.empty() ? std::nullopt : std::optional<FileProblem>(problems.back());
         }},
    };
}

QByteArray ValidContent(const QString& name)
{
    return name == OptionsFileName ? OptionsFile : ScoresWithFirst(100, "Old");
}

mode_t Mode(const QString& path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

TEST(Saves, KeepTheFilesModeWithGroupWriteWhateverTheUmask)
{
    const mode_t previous = ::umask(022);
    for (const FileCase& c : BothFiles()) {
        for (const mode_t mode : {mode_t(0664), mode_t(0660), mode_t(0600), mode_t(0644)}) {
            SCOPED_TRACE(std::string(c.what) + " mode " + std::to_string(mode));
            TempFolder folder;
            const QString path = folder.File(c.name);
            ASSERT_TRUE(WriteBytes(path, ValidContent(c.name)));
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
            EXPECT_EQ(c.save(folder.Path()), std::nullopt);
            EXPECT_NE(ReadBytes(path), ValidContent(c.name));
            EXPECT_EQ(Mode(path), mode);
        }
    }
    ::umask(previous);
}

// A group shared with other accounts, other than the saving account's own,
// that a file can be given: for root, nobody's; for an ordinary account,
// another group it belongs to stands in for it.
std::optional<gid_t> SharedGroup()
{
    if (::geteuid() == 0)
        return test::NobodyId;
    std::vector<gid_t> groups(std::max(::getgroups(0, nullptr), 0));
    groups.resize(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0));
    for (const gid_t group : groups) {
        if (group != ::getegid())
            return group;
    }
    return std::nullopt;
}

TEST(Saves, KeepTheFilesGroupInAFolderWithoutTheSetGroupIdBit)
{
    const std::optional<gid_t> shared = SharedGroup();
    if (!shared)
        GTEST_SKIP() << "the account belongs to no group but its own";
    for (const FileCase& c : BothFiles()) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const QString path = folder.File(c.name);
        ASSERT_TRUE(WriteBytes(path, ValidContent(c.name)));
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), uid_t(-1), *shared), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
        EXPECT_EQ(c.save(folder.Path()), std::nullopt);
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_gid, *shared);
        EXPECT_EQ(status.st_mode & 07777, 0664u);
    }
}

TEST(Saves, KeepADamagedFileInPlaceAndAsideWhenTheReplacementFailsAfterTheCopyIsKept)
{
    // The damaged file is kept before the one replacement: a save cut short
    // right after that still leaves the file, never a folder without it.
    for (const FileCase& c : BothFiles()) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const QByteArray damaged = "a player's own notes, not records\n";
        ASSERT_TRUE(WriteBytes(folder.File(c.name), damaged));
        std::optional<FileProblem> problem;
        {
            const test::FileSizeLimit fullDisk(16);
            problem = c.save(folder.Path());
        }
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(ReadBytes(folder.File(c.name)), damaged);
        EXPECT_EQ(ReadBytes(DamagedCopyPath(folder.File(c.name), 1)), damaged);
        // The next save that works keeps no second copy of the same file.
        EXPECT_EQ(c.save(folder.Path()), std::nullopt);
        EXPECT_NE(ReadBytes(folder.File(c.name)), damaged);
        EXPECT_EQ(folder.Entries().size(), 2);
    }
}

TEST(DamagedCopyPath, NamesEachDamagedVersionBesideTheFile)
{
    const struct {
        QString path;
        int number;
        QString expected;
    } cases[] = {
        {"/games/High Scores.txt", 1, "/games/High Scores (damaged).txt"},
        {"/games/High Scores.txt", 2, "/games/High Scores (damaged 2).txt"},
        {"/games/System.txt", 1, "/games/System (damaged).txt"},
        {"/home/ann/my.scores.txt", 12, "/home/ann/my.scores (damaged 12).txt"},
        {"/home/ann/scores", 1, "/home/ann/scores (damaged)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(DamagedCopyPath(c.path, c.number).toStdString(), c.expected.toStdString());
    }
}

TEST(SaveOptions, KeepsAFileThatDoesNotLoadWholeBeforeTheFirstRewriteAndEachVersionOnItsOwn)
{
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"a player's own text", "Shopping: milk, eggs\nCall Bo at 5\n"},
        {"four records", OptionsFile.left(OptionsFile.lastIndexOf("\"TextFG"))},
        {"a player count out of range", QByteArray(OptionsFile).replace("\",2\r", "\",9\r")},
        {"lines after the fifth record", OptionsFile + "\"Extra\",7\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        ASSERT_TRUE(WriteBytes(folder.File("System.txt"), c.file));
        Settings settings;
        settings.LoadOptionsFromFile(folder.Path());
        ASSERT_EQ(settings.SaveOptions(folder.Path(), true, 4), std::nullopt);
        EXPECT_EQ(ReadBytes(folder.File("System (damaged).txt")), c.file);
        // Whole now: the next Close keeps nothing more.
        ASSERT_EQ(settings.SaveOptions(folder.Path(), false, 2), std::nullopt);
        EXPECT_EQ(folder.Entries().size(), 2);

        // A second damaged version gets a name of its own.
        ASSERT_TRUE(WriteBytes(folder.File("System.txt"), "damaged again"));
        ASSERT_EQ(settings.SaveOptions(folder.Path(), true, 4), std::nullopt);
        EXPECT_EQ(ReadBytes(folder.File("System (damaged).txt")), c.file);
        EXPECT_EQ(ReadBytes(folder.File("System (damaged 2).txt")), QByteArray("damaged again"));
    }
    // A whole file is replaced without a copy.
    TempFolder folder;
    ASSERT_TRUE(WriteBytes(folder.File("System.txt"), OptionsFile));
    ASSERT_EQ(Settings().SaveOptions(folder.Path(), true, 4), std::nullopt);
    EXPECT_EQ(folder.Entries(), QStringList{"System.txt"});
}

TEST(SaveOptions, MakesTheSavedRollModeAndPlayerCountThePendingOnes)
{
    TempFolder folder;
    Settings settings;
    settings.LoadOptionsFromFile(folder.Path());
    ASSERT_EQ(settings.SaveOptions(folder.Path(), false, 2), std::nullopt);
    EXPECT_FALSE(settings.NewRollCollectively);
    EXPECT_EQ(settings.NewNumberOfPlayers, 2);
    // The active settings stay those of the start.
    EXPECT_TRUE(settings.RollCollectively);
    EXPECT_EQ(settings.NumberOfPlayers, 4);

    // A save that fails changes nothing pending.
    {
        const test::FileSizeLimit fullDisk(16);
        ASSERT_TRUE(settings.SaveOptions(folder.Path(), true, 3).has_value());
    }
    EXPECT_FALSE(settings.NewRollCollectively);
    EXPECT_EQ(settings.NewNumberOfPlayers, 2);
}

// Links: a folder that other accounts can write, with a link in the file's
// place that leads to one of the player's own files.
class Links : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "making a link that belongs to another account needs root";
    }
    // A folder of mode, owned by owner, inside the scratch folder.
    QString Folder(const QString& name, mode_t mode, uid_t owner)
    {
        const QString path = scratch_.File(name);
        EXPECT_TRUE(QDir().mkpath(path));
        EXPECT_EQ(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
        EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        return path + QLatin1Char('/');
    }
    static void Link(const QString& target, const QString& at, uid_t owner)
    {
        ASSERT_TRUE(QFile::link(target, at));
        ASSERT_EQ(::lchown(QFile::encodeName(at).constData(), owner, owner), 0);
    }
    TempFolder scratch_;
};

TEST_F(Links, PlantedByAnotherAccountAreNeitherReadNorReplacedAndTheProblemNamesThem)
{
    // The link is the other account's; the folder is the player's or, where
    // its group may write it, the other account's own.
    const struct {
        mode_t Mode;
        uid_t Owner;
    } folders[] = {
        {01777, 0}, {02775, 0}, {0777, 0}, {0775, test::NobodyId}, {02775, test::NobodyId},
    };
    for (const FileCase& c : BothFiles()) {
        for (const auto& f : folders) {
            SCOPED_TRACE(std::string(c.what) + " in a folder of mode 0" +
                         QString::number(f.Mode, 8).toStdString() + " owned by account " +
                         std::to_string(f.Owner));
            const QString tag = QStringLiteral("%1-%2-%3").arg(f.Mode).arg(f.Owner).arg(c.name);
            const QString home = Folder(QStringLiteral("home-") + tag, 0700, 0);
            const QString shared = Folder(QStringLiteral("shared-") + tag, f.Mode, f.Owner);
            const QByteArray notes = "the player's own notes\n";
            ASSERT_TRUE(WriteBytes(home + "notes.txt", notes));
            Link(home + "notes.txt", shared + c.name, test::NobodyId);

            const auto loaded = c.load(shared);
            ASSERT_TRUE(loaded.has_value());
            EXPECT_EQ(loaded->What, FileProblem::Action::Read);
            EXPECT_EQ(loaded->Why, FileProblem::Reason::ForeignLink);
            EXPECT_EQ(loaded->Path, shared + c.name);
            const auto saved = c.save(shared);
            ASSERT_TRUE(saved.has_value());
            EXPECT_EQ(saved->What, FileProblem::Action::Save);
            EXPECT_EQ(saved->Why, FileProblem::Reason::ForeignLink);
            EXPECT_EQ(saved->Path, shared + c.name);

            EXPECT_EQ(ReadBytes(home + "notes.txt"), notes);
            EXPECT_EQ(QDir(home).entryList(QDir::Files), QStringList{"notes.txt"});
            EXPECT_TRUE(QFileInfo(shared + c.name).isSymLink());
        }
    }
}

TEST_F(Links, ThePlayersOwnOrTheFolderOwnersAreFollowedAndTheirTargetsStayWhereTheyAre)
{
    for (const FileCase& c : BothFiles()) {
        const struct {
            const char* what;
            mode_t folderMode;
            uid_t folderOwner;
            uid_t linkOwner;
        } cases[] = {
            {"the player's own link in a shared folder", 01777, test::NobodyId, 0},
            {"the folder owner's link in a folder only that owner writes", 0755, test::NobodyId,
             test::NobodyId},
        };
        for (const auto& l : cases) {
            SCOPED_TRACE(std::string(c.what) + ": " + l.what);
            const QString elsewhere = Folder(QStringLiteral("usb-%1-%2").arg(l.linkOwner).arg(c.name), 0755, 0);
            const QString folder = Folder(QStringLiteral("game-%1-%2").arg(l.linkOwner).arg(c.name),
                                          l.folderMode, l.folderOwner);
            // A damaged file behind the link: its copy is kept beside it.
            const QByteArray damaged = "not a valid file\n";
            ASSERT_TRUE(WriteBytes(elsewhere + c.name, damaged));
            Link(elsewhere + c.name, folder + c.name, l.linkOwner);

            EXPECT_EQ(c.load(folder), std::nullopt);
            EXPECT_EQ(c.save(folder), std::nullopt);
            EXPECT_TRUE(QFileInfo(folder + c.name).isSymLink());
            EXPECT_NE(ReadBytes(elsewhere + c.name), damaged);
            EXPECT_EQ(ReadBytes(DamagedCopyPath(elsewhere + c.name, 1)), damaged);
            EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                             | QDir::NoDotAndDotDot),
                      QStringList{c.name});
        }
    }
}

TEST(Locks, ALockFileThatIsNoRegularFileNeitherHangsALoadNorLetsASaveGoAhead)
{
    for (const FileCase& c : BothFiles()) {
        for (const auto& maker : test::NonRegularFileMakers()) {
            SCOPED_TRACE(std::string(c.what) + ", lock file " + maker.what);
            TempFolder folder;
            const QByteArray content = ValidContent(c.name);
            ASSERT_TRUE(WriteBytes(folder.File(c.name), content));
            const QString lockPath = folder.File(c.name + ".lock");
            ASSERT_TRUE(maker.make(lockPath));

            QElapsedTimer clock;
            clock.start();
            EXPECT_EQ(c.load(folder.Path()), std::nullopt);
            const auto problem = c.save(folder.Path());
            EXPECT_LT(clock.elapsed(), 2000);
            ASSERT_TRUE(problem.has_value());
            EXPECT_EQ(problem->What, FileProblem::Action::Save);
            EXPECT_EQ(problem->Why, FileProblem::Reason::LockNotRegular);
            EXPECT_EQ(problem->Other, lockPath);
            EXPECT_EQ(ReadBytes(folder.File(c.name)), content);
            EXPECT_TRUE(QFileInfo::exists(lockPath) || QFileInfo(lockPath).isSymLink());
        }
    }
}

// A process id that no process has any longer.
qint64 EndedProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(Locks, ALockOfACopyThatEndedIsRemovedWhateverItsModeAndOnlyItsSavesLeftoversGo)
{
    for (const FileCase& c : BothFiles()) {
        for (const mode_t lockMode : {mode_t(0644), mode_t(0444), mode_t(0000)}) {
            SCOPED_TRACE(std::string(c.what) + ", lock mode " + std::to_string(lockMode));
            TempFolder folder;
            ASSERT_TRUE(WriteBytes(folder.File(c.name), ValidContent(c.name)));
            // A player's own file of a name like a save's leftover, made
            // before the copy took its lock, stays.
            ASSERT_TRUE(WriteBytes(folder.File(c.name + ".backup"), "kept"));
            const QString lockPath = folder.File(c.name + ".lock");
            ASSERT_TRUE(WriteBytes(lockPath, QByteArray::number(EndedProcessId()) + "\nquintok\n"
                                                 + QSysInfo::machineHostName().toUtf8() + "\n"));
            // What QSaveFile of the killed copy left between its two steps.
            ASSERT_TRUE(WriteBytes(folder.File(c.name + ".Xy12Zw"), "cut short"));
            ASSERT_EQ(::chmod(QFile::encodeName(lockPath).constData(), lockMode), 0);
            // An unreadable lock tells nothing but its age: it is made
            // old, and the player's file older still.
            if (lockMode == 0) {
                const auto age = [](const QString& path, int seconds) {
                    const timespec when = {time(nullptr) - seconds, 0};
                    const timespec times[2] = {when, when};
                    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
                };
                ASSERT_EQ(age(lockPath, 60), 0);
                ASSERT_EQ(age(folder.File(c.name + ".backup"), 120), 0);
            }
            const QString folderPath = folder.Path();
            const QString name = c.name;
            const auto save = c.save;
            // As an account the lock file's mode binds.
            EXPECT_TRUE(test::RunAsPlayer(folderPath, [&] {
                PLAYER_CHECK(save(folderPath) == std::nullopt);
                PLAYER_CHECK(!QFileInfo::exists(folderPath + name + ".lock"));
                PLAYER_CHECK(ReadBytes(folderPath + name + ".backup") == "kept");
                return true;
            }));
            QStringList expected = {c.name, c.name + ".backup"};
            expected.sort();
            QStringList entries = folder.Entries();
            entries.sort();
            EXPECT_EQ(entries, expected);
        }
    }
}

TEST(Locks, ALockOfACopyThatEndedInAFolderThatKeepsItIsNamedAsWhatBlocksTheSave)
{
    for (const FileCase& c : BothFiles()) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        ASSERT_TRUE(WriteBytes(folder.File(c.name), ValidContent(c.name)));
        const QString lockPath = folder.File(c.name + ".lock");
        ASSERT_TRUE(WriteBytes(lockPath, QByteArray::number(EndedProcessId()) + "\nquintok\n"
                                             + QSysInfo::machineHostName().toUtf8() + "\n"));
        const QString folderPath = folder.Path();
        const auto save = c.save;
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(test::RunAsPlayer(folderPath, [&] {
            PLAYER_CHECK(QFile::setPermissions(folderPath, QFileDevice::ReadOwner
                                                               | QFileDevice::ExeOwner));
            const auto problem = save(folderPath);
            QFile::setPermissions(folderPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner);
            PLAYER_CHECK(problem.has_value());
            PLAYER_CHECK(problem->Why == FileProblem::Reason::LockStuck);
            PLAYER_CHECK(problem->Other == lockPath);
            PLAYER_CHECK(problem->Detail == QString::fromLocal8Bit(std::strerror(EACCES)));
            return true;
        }));
        // Told at once, not after waiting for a copy that does not run.
        EXPECT_LT(clock.elapsed(), LockWaitMilliseconds);
    }
}

// The reasons a save is refused that the tests above do not meet, each
// through the real save of both files as the player's own account, with what
// the problem names; the file stays as it was.
struct RefusalCase {
    const char* name;
    // Sets the folder up for a save of the file named; true when done.
    std::function<bool(const QString& folder, const QString& name)> prepare;
    FileProblem::Reason why;
    bool hasDetail;  // the system's own text comes with it
    bool namesLock;  // the lock file is the other file it names
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheirReasonAndLeaveTheFileAsItWas)
{
    const RefusalCase& r = GetParam();
    for (const FileCase& c : BothFiles()) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const QString path = folder.File(c.name);
        ASSERT_TRUE(WriteBytes(path, "a file that does not load whole\n"));
        ASSERT_TRUE(r.prepare(folder.Path(), c.name));
        const QString folderPath = folder.Path();
        const auto save = c.save;
        EXPECT_TRUE(test::RunAsPlayer(folderPath, [&] {
            const auto problem = save(folderPath);
            PLAYER_CHECK(problem.has_value());
            PLAYER_CHECK(problem->What == FileProblem::Action::Save);
            PLAYER_CHECK(problem->Why == r.why);
            PLAYER_CHECK(problem->Path == path);
            PLAYER_CHECK(problem->Detail.isEmpty() != r.hasDetail);
            PLAYER_CHECK(problem->Other == (r.namesLock ? path + ".lock" : QString()));
            return true;
        }));
        QFile::setPermissions(folderPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(ReadBytes(path), QByteArray("a file that does not load whole\n"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, Refusals,
    ::testing::Values(
        RefusalCase{"ReadOnly",
                    [](const QString& folder, const QString& name) {
                        return QFile::setPermissions(folder + name, QFileDevice::ReadOwner);
                    },
                    FileProblem::Reason::ReadOnly, false, false},
        // The folder takes no new name: neither a link nor a copy of the
        // damaged file can be made beside it.
        RefusalCase{"DamagedCopyNotKept",
                    [](const QString& folder, const QString&) {
                        return QFile::setPermissions(folder, QFileDevice::ReadOwner
                                                                 | QFileDevice::ExeOwner);
                    },
                    FileProblem::Reason::DamagedCopyNotKept, true, false},
        RefusalCase{"TooManyDamagedCopies",
                    [](const QString& folder, const QString& name) {
                        for (int number = 1; number <= 999; ++number) {
                            if (!WriteBytes(DamagedCopyPath(folder + name, number), "kept"))
                                return false;
                        }
                        return true;
                    },
                    FileProblem::Reason::TooManyDamagedCopies, false, false},
        RefusalCase{"LockNotOurs",
                    [](const QString& folder, const QString& name) {
                        return WriteBytes(folder + name + ".lock", QByteArray(5000, 'x'));
                    },
                    FileProblem::Reason::LockNotOurs, false, true}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(Limits, AFileOfExactlyTheLimitIsWholeAndOneByteMoreIsDamaged)
{
    for (const qint64 size : {MaxFileSize, MaxFileSize + 1}) {
        SCOPED_TRACE(size);
        TempFolder folder;
        QByteArray file = ScoresWithFirst(300, "Ann");
        file += QByteArray(size - file.size(), '\n');
        ASSERT_EQ(file.size(), size);
        ASSERT_TRUE(WriteBytes(folder.File("High Scores.txt"), file));
        HighScoreTable table(folder.Path());
        table.LoadHighScores();
        EXPECT_EQ(table.HighScores[0].Score, 300);
        ASSERT_TRUE(table.RecordHighScore(0, 200, Answer("Bo")));
        EXPECT_EQ(QFileInfo::exists(folder.File("High Scores (damaged).txt")), size > MaxFileSize);
    }
}

TEST(Limits, ALineOfExactlyTheLimitReadsTheSameWithEitherLineEndAndOneMoreCharacterDoesNot)
{
    // A record padded with spaces after its closing quote to length
    // characters, then the other nine.
    const auto file = [](qsizetype length, const QByteArray& end) {
        QByteArray first = "1,300,\"Ann\"";
        first += QByteArray(length - first.size(), ' ');
        return first + end + ScoresWithFirst(0, "---------------").mid(23).replace("\r\n", end);
    };
    const struct {
        qsizetype length;
        const char* end;
        bool read;
    } cases[] = {
        {MaxLineLength, "\r\n", true},
        {MaxLineLength, "\n", true},
        {MaxLineLength + 1, "\r\n", false},
        {MaxLineLength + 1, "\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + (c.end[0] == '\r' ? " CR LF" : " LF"));
        TempFolder folder;
        ASSERT_TRUE(WriteBytes(folder.File("High Scores.txt"), file(c.length, c.end)));
        HighScoreTable table(folder.Path());
        table.LoadHighScores();
        EXPECT_EQ(table.HighScores[0].Score, c.read ? 300 : 0);
    }
}

TEST(LoadOptionsFromFile, ReadsNoRecordFromTheTailOfALineLongerThanTheLimit)
{
    // The third line's tail would read as a colour if the reading went on
    // after the cut; every record from that line on keeps its default.
    const QByteArray head = "\"RollCollectively\",#FALSE#\r\n\"NumberOfPlayers\",2\r\n";
    const QByteArray tail = "\"DiceColor\",65280\r\n\"TextFGColor\",0\r\n";
    for (const qsizetype length : {MaxLineLength + 1, MaxLineLength + 2, MaxLineLength + 5}) {
        for (const QByteArray& end : {QByteArray("\r\n"), QByteArray("\n")}) {
            SCOPED_TRACE(std::to_string(length) + (end.size() == 2 ? " CR LF" : " LF"));
            // The cut falls among the digits of ",255" at the line's end.
            QByteArray third = "\"MainColor\"" + QByteArray(length - 15, ' ') + ",255";
            ASSERT_EQ(third.size(), length);
            TempFolder folder;
            ASSERT_TRUE(WriteBytes(folder.File("System.txt"), head + third + end + tail));
            Settings settings;
            settings.LoadOptionsFromFile(folder.Path());
            EXPECT_FALSE(settings.RollCollectively);
            EXPECT_EQ(settings.NumberOfPlayers, 2);
            EXPECT_EQ(settings.MainColor, DefaultMainColor);
            EXPECT_EQ(settings.DiceColor, DefaultDiceColor);
            EXPECT_EQ(settings.TextFGColor, DefaultTextFGColor);
        }
    }
}

TEST(LoadOptionsFromFile, SkipsAByteOrderMarkBeforeAFirstLineOfExactlyTheLimit)
{
    // With the mark counted the line would be three bytes too long, and
    // every record would keep its default.
    QByteArray first = "\"RollCollectively\",";
    first += QByteArray(MaxLineLength - first.size() - 7, ' ') + "#FALSE#";
    ASSERT_EQ(first.size(), MaxLineLength);
    TempFolder folder;
    ASSERT_TRUE(WriteBytes(folder.File("System.txt"),
                           "\xEF\xBB\xBF" + first + "\r\n" + OptionsFile.mid(OptionsFile.indexOf('\n') + 1)));
    Settings settings;
    settings.LoadOptionsFromFile(folder.Path());
    EXPECT_FALSE(settings.RollCollectively);
    EXPECT_EQ(settings.NumberOfPlayers, 2);
    EXPECT_EQ(settings.MainColor, 255);
}

TEST(RecordHighScore, NeverReplacesOrMovesAFileItCannotReadAndSaysWhy)
{
    TempFolder folder;
    const QByteArray original = ScoresWithFirst(400, "Kept");
    const QString path = folder.File("High Scores.txt");
    ASSERT_TRUE(WriteBytes(path, original));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const QString folderPath = folder.Path();
    EXPECT_TRUE(test::RunAsPlayer(folderPath, [&] {
        HighScoreTable table(folderPath);
        table.LoadHighScores();
        const auto loadProblems = table.TakeProblems();
        PLAYER_CHECK(loadProblems.size() == 1);
        PLAYER_CHECK(loadProblems[0].What == FileProblem::Action::Read);
        for (int entry = 0; entry < 2; ++entry) {
            PLAYER_CHECK(table.RecordHighScore(0, 200 + entry, Answer("Ann")));
            const auto problems = table.TakeProblems();
            PLAYER_CHECK(problems.size() == 1);
            PLAYER_CHECK(problems[0].What == FileProblem::Action::Save);
            PLAYER_CHECK(problems[0].Path == path);
            PLAYER_CHECK(problems[0].Why == FileProblem::Reason::Unreadable);
        }
        return true;
    }));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_EQ(folder.Entries(), QStringList{"High Scores.txt"});
}

TEST(SaveOptions, NeverReplacesOrMovesAFileItCannotReadAndSaysWhy)
{
    TempFolder folder;
    const QString path = folder.File("System.txt");
    ASSERT_TRUE(WriteBytes(path, "the player's own, unreadable"));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const QString folderPath = folder.Path();
    EXPECT_TRUE(test::RunAsPlayer(folderPath, [&] {
        Settings settings;
        const auto loadProblem = settings.LoadOptionsFromFile(folderPath);
        PLAYER_CHECK(loadProblem.has_value());
        PLAYER_CHECK(loadProblem->What == FileProblem::Action::Read);
        const auto problem = settings.SaveOptions(folderPath, false, 2);
        PLAYER_CHECK(problem.has_value());
        PLAYER_CHECK(problem->Path == path);
        PLAYER_CHECK(problem->Why == FileProblem::Reason::Unreadable);
        return true;
    }));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(ReadBytes(path), QByteArray("the player's own, unreadable"));
    EXPECT_EQ(folder.Entries(), QStringList{"System.txt"});
}

TEST(RecordHighScore, StoresNamesOfAnyScriptInUtf8AndReadsEarlierLatin1FilesAsBefore)
{
    TempFolder folder;
    // An earlier version's file: a Latin-1 name.
    std::array<HighScoreEntry, Places> old = DefaultHighScores();
    QByteArray file = HighScoresFileBytes(old);
    file.replace(0, 23, "1,90,\"Zo\xEB            \"\r\n");
    ASSERT_TRUE(WriteBytes(folder.File("High Scores.txt"), file));
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    EXPECT_EQ(table.HighScores[0].PlayerName, QString::fromUtf8("Zoë            "));

    ASSERT_TRUE(table.RecordHighScore(0, 300, Answer(QString::fromUtf8("Şükrü Ağaoğlu"))));
    ASSERT_TRUE(table.RecordHighScore(1, 200, Answer(QString::fromUtf8("山田 太郎"))));
    const QList<QByteArray> lines = ReadBytes(folder.File("High Scores.txt")).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "1,300,\"" + QString::fromUtf8("Şükrü Ağaoğlu  ").toUtf8() + "\"\r");
    EXPECT_EQ(lines[1], "2,200,\"" + QString::fromUtf8("山田 太郎          ").toUtf8() + "\"\r");
    EXPECT_EQ(lines[2], "3,90,\"" + QString::fromUtf8("Zoë            ").toUtf8() + "\"\r");

    HighScoreTable reread(folder.Path());
    reread.LoadHighScores();
    EXPECT_EQ(reread.HighScores, table.HighScores);
    // The listing lines names up by character: each name starts after the
    // 40 characters of place, score and spaces, and fills 15 characters.
    const QStringList listing = reread.ListHighScores(QString()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(listing[0].indexOf(QString::fromUtf8("Ş")), 40);
    EXPECT_EQ(listing[0].size(), 55);
    EXPECT_EQ(listing[1].indexOf(QString::fromUtf8("山")), 40);
    EXPECT_EQ(listing[1].size(), 55);
}

TEST(ChooseDataFolder, UsesThePlayersFolderAndSaysWhyWhenTheProgramFolderHasNoName)
{
    TempFolder home;
    const QString player = home.File("quintok") + PathSeparator();
    std::optional<FileProblem> why;
    EXPECT_EQ(ChooseDataFolder(QString(), player, CanReplaceFilesIn, &why), player);
    EXPECT_TRUE(QFileInfo(player).isDir());
    ASSERT_TRUE(why.has_value());
    EXPECT_EQ(why->What, FileProblem::Action::Folder);
    EXPECT_EQ(why->Why, FileProblem::Reason::FolderNameNotEncodable);
    EXPECT_EQ(why->Other, player);

    // A folder with a name is used without a word.
    TempFolder program;
    std::optional<FileProblem> none;
    EXPECT_EQ(ChooseDataFolder(program.Path(), player, CanReplaceFilesIn, &none), program.Path());
    EXPECT_EQ(none, std::nullopt);
}

TEST(ChooseDataFolder, KeepsTheProgramFoldersFilesWhenThePlayersFolderCannotBeMade)
{
    TempFolder program;
    ASSERT_TRUE(WriteBytes(program.File("System.txt"), OptionsFile));
    ASSERT_TRUE(WriteBytes(program.File("High Scores.txt"), ScoresWithFirst(300, "Ann")));
    TempFolder place;
    ASSERT_TRUE(WriteBytes(place.File("file"), "x"));
    // Nothing can be made below a regular file, whoever asks.
    const QString player = place.File("file") + PathSeparator() + "quintok" + PathSeparator();
    const QString chosen =
        ChooseDataFolder(program.Path(), player, [](const QString&) { return false; });
    ASSERT_EQ(chosen, program.Path());
    Settings settings;
    EXPECT_EQ(settings.LoadOptionsFromFile(chosen), std::nullopt);
    EXPECT_EQ(settings.NumberOfPlayers, 2);
    HighScoreTable table(chosen);
    table.LoadHighScores();
    EXPECT_EQ(table.HighScores[0].Score, 300);
}

TEST(ChooseDataFolder, SeedsOnlyFilesWithinTheLimitAndLeavesTheCopiesThePlayersToRewrite)
{
    for (const qint64 size : {MaxFileSize, MaxFileSize + 1}) {
        SCOPED_TRACE(size);
        TempFolder program;
        TempFolder home;
        QByteArray scores = ScoresWithFirst(300, "Ann");
        scores += QByteArray(size - scores.size(), '\n');
        ASSERT_TRUE(WriteBytes(program.File("High Scores.txt"), scores));
        ASSERT_TRUE(WriteBytes(program.File("System.txt"), OptionsFile));
        // Installed files that nobody may write.
        for (const char* name : {"High Scores.txt", "System.txt"})
            ASSERT_TRUE(QFile::setPermissions(program.File(name), QFileDevice::ReadOwner
                                                                      | QFileDevice::ReadGroup
                                                                      | QFileDevice::ReadOther));
        const QString player = home.File("quintok") + PathSeparator();
        ASSERT_EQ(ChooseDataFolder(program.Path(), player, [](const QString&) { return false; }),
                  player);
        EXPECT_EQ(QFileInfo::exists(player + "High Scores.txt"), size <= MaxFileSize);
        if (size <= MaxFileSize) {
            EXPECT_EQ(ReadBytes(player + "High Scores.txt"), scores);
        }
        EXPECT_EQ(ReadBytes(player + "System.txt"), OptionsFile);
        // The bits themselves, which bind every account but root.
        for (const char* name : {"High Scores.txt", "System.txt"}) {
            if (QFileInfo::exists(player + name)) {
                EXPECT_TRUE(QFile::permissions(player + name) & QFileDevice::WriteOwner) << name;
            }
        }
        const QString playerPath = player;
        EXPECT_TRUE(test::RunAsPlayer(home.Path(), [&] {
            PLAYER_CHECK(Settings().SaveOptions(playerPath, true, 3) == std::nullopt);
            HighScoreTable table(playerPath);
            PLAYER_CHECK(table.RecordHighScore(0, 500, Answer("Bo")));
            PLAYER_CHECK(table.TakeProblems().empty());
            return true;
        }));
    }
}

TEST(PlayerDataFolder, ComesFromTheAccountDatabaseWhenHomeIsUnset)
{
    const QByteArray home = qgetenv("HOME");
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_DATA_HOME");
    const QString folder = PlayerDataFolder();
    qputenv("HOME", home);
    if (!data.isEmpty())
        qputenv("XDG_DATA_HOME", data);
    const passwd* account = ::getpwuid(::geteuid());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(folder.toStdString(),
              QDir::toNativeSeparators(QFile::decodeName(account->pw_dir) + "/.local/share/quintok/")
                  .toStdString());
}

}  // namespace
}  // namespace quintok

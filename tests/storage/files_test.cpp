// What the two files' readers and writers do at the edges: links, modes,
// damaged versions, locks that are not locks, limits, and accounts that
// share a folder.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QCoreApplication>
#include <memory>
#include <sys/file.h>
#include <sys/wait.h>
#include <csignal>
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
    // The file's name inside the folder, OptionsFileName or HighScoresFileName.
    QString name;
    // Saves something new into the folder; the problem, if any.
    std::function<std::optional<FileProblem>(const QString& folder)> save;
    // Loads the folder's file; the problem, if any.
    std::function<std::optional<FileProblem>(const QString& folder)> load;
};

// The options save writes roll mode true with three players. The top-ten save enters a score of
// 250 at place 0. When TakeProblems returns several problems, only the last is reported.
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
    // The content each test writes as an earlier file of that kind. A save of BothFiles always
    // writes something different from it.
    return name == OptionsFileName ? OptionsFile : ScoresWithFirst(100, "Old");
}

mode_t Mode(const QString& path)
{
    // lstat reads a link's own mode rather than its target's. The zeroed struct makes a failed
    // call give 0, and the mask keeps the permission, set-id and sticky bits.
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

TEST(Saves, KeepTheFilesModeWithGroupWriteWhateverTheUmask)
{
    // Umask 022 would clear group write on a newly made file. The modes 0664 and 0660 must come
    // through the save with group write intact, so the new file takes the old file's mode and not
    // the umask's.
    const mode_t previous = ::umask(022);
    for (const FileCase& c : BothFiles()) {
        for (const mode_t mode : {mode_t(0664), mode_t(0660), mode_t(0600), mode_t(0644)}) {
            SCOPED_TRACE(std::string(c.what) + " mode " + std::to_string(mode));
            TempFolder folder;
            const QString path = folder.File(c.name);
            ASSERT_TRUE(WriteBytes(path, ValidContent(c.name)));
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
            EXPECT_EQ(c.save(folder.Path()), std::nullopt);
            // The changed content shows the file really was replaced, so the mode check below is
            // on the new file.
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
    // Root may give a file any group, so nobody's id serves there.
    if (::geteuid() == 0)
        return test::NobodyId;
    // A first call with zero and a null list returns the count. The max with 0 turns a failed
    // call's -1 into an empty list, and the second call's return trims the list to the entries it
    // filled.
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
        // An owner of -1 leaves the owner as it is and changes only the group.
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), uid_t(-1), *shared), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
        EXPECT_EQ(c.save(folder.Path()), std::nullopt);
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        // Both the group and the 0664 mode of the old file must be carried to the replacement.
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
            // While this object lives the save fails after its copy of the damaged file is kept.
            // The braces end the limit before the checks and the next save.
            const test::FileSizeLimit fullDisk(16);
            problem = c.save(folder.Path());
        }
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(ReadBytes(folder.File(c.name)), damaged);
        // Number 1 names the first damaged copy beside the file, and it holds the same bytes as
        // the untouched original.
        EXPECT_EQ(ReadBytes(DamagedCopyPath(folder.File(c.name), 1)), damaged);
        // The next save that works keeps no second copy of the same file.
        EXPECT_EQ(c.save(folder.Path()), std::nullopt);
        EXPECT_NE(ReadBytes(folder.File(c.name)), damaged);
        // Two entries: the new file and the single damaged copy.
        EXPECT_EQ(folder.Entries().size(), 2);
    }
}

TEST(DamagedCopyPath, NamesEachDamagedVersionBesideTheFile)
{
    // The number goes before the last extension only. For example, number 1 adds " (damaged)" with
    // no number, "my.scores.txt" keeps its first dot in the stem, and a name without extension
    // gets the suffix at its end.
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
        // The first save after loading a damaged file keeps that file as "System (damaged).txt"
        // and then writes the new options.
        ASSERT_EQ(settings.SaveOptions(folder.Path(), true, 4), std::nullopt);
        EXPECT_EQ(ReadBytes(folder.File("System (damaged).txt")), c.file);
        // Whole now: the next Close keeps nothing more.
        ASSERT_EQ(settings.SaveOptions(folder.Path(), false, 2), std::nullopt);
        // Only System.txt and the one copy: the second save found a whole file and kept no copy.
        EXPECT_EQ(folder.Entries().size(), 2);

        // A second damaged version gets a name of its own.
        ASSERT_TRUE(WriteBytes(folder.File("System.txt"), "damaged again"));
        // The same Settings object, with no new load, still finds the overwritten file damaged on
        // this save. Number 1 is taken, so the copy is numbered 2.
        ASSERT_EQ(settings.SaveOptions(folder.Path(), true, 4), std::nullopt);
        EXPECT_EQ(ReadBytes(folder.File("System (damaged).txt")), c.file);
        EXPECT_EQ(ReadBytes(folder.File("System (damaged 2).txt")), QByteArray("damaged again"));
    }
    // A whole file is replaced without a copy.
    TempFolder folder;
    ASSERT_TRUE(WriteBytes(folder.File("System.txt"), OptionsFile));
    ASSERT_EQ(Settings().SaveOptions(folder.Path(), true, 4), std::nullopt);
    // With a whole file no copy is made and no temporary is left behind.
    EXPECT_EQ(folder.Entries(), QStringList{"System.txt"});
}

TEST(SaveOptions, MakesTheSavedRollModeAndPlayerCountThePendingOnes)
{
    TempFolder folder;
    Settings settings;
    // An empty folder loads the defaults, whose roll mode true and four players are asserted
    // below.
    settings.LoadOptionsFromFile(folder.Path());
    // A save sets only the New fields, the pending ones. RollCollectively and NumberOfPlayers stay
    // as loaded.
    ASSERT_EQ(settings.SaveOptions(folder.Path(), false, 2), std::nullopt);
    EXPECT_FALSE(settings.NewRollCollectively);
    EXPECT_EQ(settings.NewNumberOfPlayers, 2);
    // The active settings stay those of the start.
    EXPECT_TRUE(settings.RollCollectively);
    EXPECT_EQ(settings.NumberOfPlayers, 4);

    // A save that fails changes nothing pending.
    {
        const test::FileSizeLimit fullDisk(16);
        // The pending values stay those of the last save that worked, false and 2.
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
        // Changing a file's owner to another account, as Folder and Link do, needs root.
        if (::geteuid() != 0)
            GTEST_SKIP() << "making a link that belongs to another account needs root";
    }
    // A folder of mode, owned by owner, inside the scratch folder.
    QString Folder(const QString& name, mode_t mode, uid_t owner)
    {
        // The owner's id is also given as the group's. The returned path ends in a slash, so
        // callers append file names to it directly.
        const QString path = scratch_.File(name);
        EXPECT_TRUE(QDir().mkpath(path));
        EXPECT_EQ(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
        EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        return path + QLatin1Char('/');
    }
    static void Link(const QString& target, const QString& at, uid_t owner)
    {
        // QFile::link makes a symbolic link, and lchown sets the link's own owner, not its
        // target's.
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
            // The fixture's scratch folder serves every loop, so each combination of mode, owner
            // and file gets folders of its own name.
            const QString tag = QStringLiteral("%1-%2-%3").arg(f.Mode).arg(f.Owner).arg(c.name);
            // A root-owned 0700 folder holds the target, the player's own notes, where no other
            // account could put them.
            const QString home = Folder(QStringLiteral("home-") + tag, 0700, 0);
            const QString shared = Folder(QStringLiteral("shared-") + tag, f.Mode, f.Owner);
            const QByteArray notes = "the player's own notes\n";
            ASSERT_TRUE(WriteBytes(home + "notes.txt", notes));
            Link(home + "notes.txt", shared + c.name, test::NobodyId);

            // A load refuses the link and names the link's path, not its target.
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

            // Neither the load nor the save touched the target, and no copy or temporary appeared
            // beside it.
            EXPECT_EQ(ReadBytes(home + "notes.txt"), notes);
            EXPECT_EQ(QDir(home).entryList(QDir::Files), QStringList{"notes.txt"});
            // The link is still in place, neither removed nor replaced by a file.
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
            // A root-owned 0755 folder elsewhere holds the file the link leads to.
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
            // The save replaced the content of the target, not the link.
            EXPECT_NE(ReadBytes(elsewhere + c.name), damaged);
            // The damaged copy is kept beside the target, where the file really is, not beside the
            // link.
            EXPECT_EQ(ReadBytes(DamagedCopyPath(elsewhere + c.name, 1)), damaged);
            // Hidden and System entries are listed too, so a leftover lock, temporary or copy in
            // the folder would show. Only the link may remain.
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
            // Each maker puts an entry that is not a regular file at the lock's path.
            ASSERT_TRUE(maker.make(lockPath));

            QElapsedTimer clock;
            clock.start();
            // The load still reads the file with such an entry in the lock's place.
            EXPECT_EQ(c.load(folder.Path()), std::nullopt);
            const auto problem = c.save(folder.Path());
            // The load and the refused save together must finish within two seconds, so neither
            // waits on the odd entry.
            EXPECT_LT(clock.elapsed(), 2000);
            ASSERT_TRUE(problem.has_value());
            EXPECT_EQ(problem->What, FileProblem::Action::Save);
            EXPECT_EQ(problem->Why, FileProblem::Reason::LockNotRegular);
            EXPECT_EQ(problem->Other, lockPath);
            EXPECT_EQ(ReadBytes(folder.File(c.name)), content);
            // isSymLink covers a link whose target is missing, for which exists() is false.
            EXPECT_TRUE(QFileInfo::exists(lockPath) || QFileInfo(lockPath).isSymLink());
        }
    }
}

// A process id that no process has any longer.
qint64 EndedProcessId()
{
    // The child ends at once and is reaped below, so its id no longer names a running process.
    // _exit skips the test program's exit handlers in the child.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// The line a save writes into its lock naming its temporary file.
QByteArray TemporaryRecordOf(const QString& path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    // Names the temporary by its device and inode numbers, not by its name. A player's file of a
    // similar name but another inode does not match.
    return "quintok-save " + QByteArray::number(quint64(status.st_dev)) + ' '
           + QByteArray::number(quint64(status.st_ino)) + '\n';
}

TEST(Locks, ALockOfACopyThatEndedIsRemovedWhateverItsModeAndOnlyTheTemporaryItsSaveRecordedGoes)
{
    for (const FileCase& c : BothFiles()) {
        for (const mode_t lockMode : {mode_t(0644), mode_t(0444), mode_t(0000)}) {
            SCOPED_TRACE(std::string(c.what) + ", lock mode " + std::to_string(lockMode));
            TempFolder folder;
            ASSERT_TRUE(WriteBytes(folder.File(c.name), ValidContent(c.name)));
            const QString lockPath = folder.File(c.name + ".lock");
            // What QSaveFile of the killed copy left between its two steps,
            // recorded in its lock...
            const QString leftover = folder.File(c.name + ".Xy12Zw");
            // The suffix of six letters and digits gives this file a name like a save's temporary.
            ASSERT_TRUE(WriteBytes(leftover, "cut short"));
            // The lock names an ended process of "quintok" on this host. Its last line records the
            // leftover's device and inode as the temporary.
            ASSERT_TRUE(WriteBytes(lockPath, QByteArray::number(EndedProcessId()) + "\nquintok\n"
                                                 + QSysInfo::machineHostName().toUtf8() + "\n"
                                                 + TemporaryRecordOf(leftover)));
            // ...and the player's own files of names like it, made after the
            // crash, one of them also of six letters and digits.
            const QStringList own = {c.name + ".backup", c.name + ".v1orig", c.name + ".Ab12Cd"};
            for (const QString& name : own)
                ASSERT_TRUE(WriteBytes(folder.File(name), "kept"));
            // The mode is set after all writes, since 0444 and 0000 would block writing the lock.
            ASSERT_EQ(::chmod(QFile::encodeName(lockPath).constData(), lockMode), 0);
            const QString folderPath = folder.Path();
            const auto save = c.save;
            // As an account the lock file's mode binds.
            EXPECT_TRUE(test::RunAsPlayer(folderPath, [&] {
                PLAYER_CHECK(save(folderPath) == std::nullopt);
                // The lock goes even at mode 0000: removing a name needs write access to the
                // folder, not to the file.
                PLAYER_CHECK(!QFileInfo::exists(lockPath));
                return true;
            }));
            // Every own file and the saved file remain. The recorded leftover is gone unless the
            // lock could not be read.
            QStringList expected = own;
            expected << c.name;
            // A lock that cannot be read names no temporary: nothing but the
            // lock goes.
            if (lockMode == 0)
                expected << c.name + ".Xy12Zw";
            expected.sort();
            QStringList entries = folder.Entries();
            entries.sort();
            EXPECT_EQ(entries, expected);
            for (const QString& name : own)
                EXPECT_EQ(ReadBytes(folder.File(name)), "kept");
        }
    }
}

// Sets a file's times seconds into the past.
bool Age(const QString& path, int seconds)
{
    // Both the access and the modification time are set to the same whole second. Flags 0 follows
    // a link to its target.
    const timespec when = {time(nullptr) - seconds, 0};
    const timespec times[2] = {when, when};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// A process of this test, forked, that runs until the object goes: first
// ready() in the child (true when it did its part), then a wait.
class LiveProcess {
public:
    explicit LiveProcess(const std::function<bool()>& ready = {})
    {
        // The pipe carries one byte from the child: 1 when ready() did its part or none was given,
        // otherwise 0. If the pipe cannot be made, pid_ stays -1 and Ready() is false.
        int pipe[2];
        if (::pipe(pipe) != 0)
            return;
        // Flushing before the fork keeps output buffered in this process from being written a
        // second time by the child.
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            const char done = (!ready || ready()) ? 1 : 0;
            [[maybe_unused]] const auto written = ::write(pipe[1], &done, 1);
            // The child never returns into the test. It pauses until the destructor kills it, so
            // its id stays that of a live process.
            for (;;)
                ::pause();
        }
        char done = 0;
        // The read blocks until the child has written. Ready() is true only when the fork worked
        // and the byte was 1.
        ready_ = pid_ > 0 && ::read(pipe[0], &done, 1) == 1 && done == 1;
        ::close(pipe[0]);
        ::close(pipe[1]);
    }
    ~LiveProcess()
    {
        // SIGKILL ends a child paused in any state, and the wait reaps it so no zombie is left.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    LiveProcess(const LiveProcess&) = delete;
    LiveProcess& operator=(const LiveProcess&) = delete;
    bool Ready() const { return ready_; }
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    bool ready_ = false;
};

// A process of this test that has ended and is not yet reaped: a zombie.
class Zombie {
public:
    Zombie()
    {
        pid_ = ::fork();
        if (pid_ == 0)
            ::_exit(0);
        siginfo_t info {};
        // WNOWAIT waits until the child has ended but leaves it unreaped, so its id still names a
        // process, a zombie, until the destructor's waitpid.
        ended_ = ::waitid(P_PID, id_t(pid_), &info, WEXITED | WNOWAIT) == 0;
    }
    ~Zombie() { ::waitpid(pid_, nullptr, 0); }
    Zombie(const Zombie&) = delete;
    Zombie& operator=(const Zombie&) = delete;
    bool Ended() const { return ended_; }
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    bool ended_ = false;
};

// What QLockFile writes into a lock file: the process number, the program's
// name, the host, the machine and the boot.
QByteArray LockContent(qint64 pid, const QByteArray& program,
                       const QByteArray& boot = QSysInfo::bootUniqueId())
{
    // Five lines: the id, the program, the host, the machine's id and the boot's id, this boot's
    // unless another is passed.
    return QByteArray::number(pid) + '\n' + program + '\n' + QSysInfo::machineHostName().toUtf8()
           + '\n' + QSysInfo::machineUniqueId() + '\n' + boot + '\n';
}

// The name of this test's program as QLockFile writes it, which its forked
// processes share.
QByteArray ThisProgram()
{
    // Only the file name, without its folder. Forked children run the same program without exec,
    // so they share it.
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
}

// One state a lock file beside the top ten can be in, and what a save that
// meets it does.
struct LockStateCase {
    const char* name;
    enum class Outcome {
        Removed,       // the lock goes and the save goes ahead
        Held,          // waited for, then the save is refused as held
        AnotherAccount,  // left as it is and named as another account's file
    } outcome;
    // Sets the lock file up at lockPath; what must live while the save runs
    // (a holder), or nothing. A skip message instead when the case cannot
    // be set up by this account.
    std::function<std::shared_ptr<void>(const QString& lockPath, std::string& skip)> plant;
    // Paths that stay another account's while the player saves.
    bool lockIsAnotherAccounts = false;
};

// Lets gtest print a case by its name.
void PrintTo(const LockStateCase& c, std::ostream* out) { *out << c.name; }

class LockStates : public ::testing::TestWithParam<LockStateCase> {};

TEST_P(LockStates, AreToldApartThroughTheRealSave)
{
    // Each case plants one lock before a top-ten save, which runs as the player's account.
    const LockStateCase& c = GetParam();
    using Outcome = LockStateCase::Outcome;
    TempFolder folder;
    const QString path = folder.File(HighScoresFileName);
    const QString lockPath = path + ".lock";
    const QByteArray before = ScoresWithFirst(100, "Old");
    ASSERT_TRUE(WriteBytes(path, before));
    // A player's own file of a name like a save's temporary, made after the
    // lock, which a lock may name as its temporary file.
    const QString own = path + ".v1orig";
    // Only the PlantedByAnotherAccount lock records this file as its temporary. It must keep its
    // text in every case.
    ASSERT_TRUE(WriteBytes(own, "the player's notes"));
    std::string skip;
    // The holder stays alive to the test's end, so the live process or zombie whose id the lock
    // names exists while the save runs. shared_ptr<void> still runs the right destructor for
    // either.
    const std::shared_ptr<void> holder = c.plant(lockPath, skip);
    if (!skip.empty())
        GTEST_SKIP() << skip;
    ASSERT_TRUE(QFileInfo::exists(lockPath));

    const QString folderPath = folder.Path();
    const auto outcome = c.outcome;
    EXPECT_TRUE(test::RunAsPlayer(
        folderPath,
        [&] {
            HighScoreTable table(folderPath);
            // The score enters the table in memory in every outcome, even when the save is
            // refused.
            const bool inserted = table.RecordHighScore(0, 250, Answer("Ann"));
            const auto problems = table.TakeProblems();
            PLAYER_CHECK(inserted);
            if (outcome == Outcome::Removed) {
                PLAYER_CHECK(problems.empty());
                PLAYER_CHECK(!QFileInfo::exists(lockPath));
                // Exactly the bytes HighScoresFileBytes makes of the table, so the save went
                // ahead.
                PLAYER_CHECK(ReadBytes(path) == HighScoresFileBytes(table.HighScores));
            } else {
                PLAYER_CHECK(problems.size() == 1);
                PLAYER_CHECK(problems[0].Why == (outcome == Outcome::Held
                                                     ? FileProblem::Reason::LockHeld
                                                     : FileProblem::Reason::LockOfAnotherAccount));
                PLAYER_CHECK(problems[0].Other == lockPath);
                PLAYER_CHECK(QFileInfo::exists(lockPath));
                PLAYER_CHECK(ReadBytes(path) == before);
            }
            return true;
        },
        c.lockIsAnotherAccounts ? QStringList{lockPath} : QStringList{}));
    // Checked for every case, outside the player's run.
    EXPECT_EQ(ReadBytes(own), "the player's notes");
}

INSTANTIATE_TEST_SUITE_P(
    Table, LockStates,
    ::testing::Values(
        // Another account's lock under a strict umask cannot be read; its copy
        // is suspended in the middle of its save. Here the player's own lock
        // made unreadable stands in for it, so that any account can run this.
        LockStateCase{"UnreadableLockOfALiveCopy", LockStateCase::Outcome::Held,
                      [](const QString& lockPath, std::string&) -> std::shared_ptr<void> {
                          // The child makes the lock with O_EXCL and mode 0600 and takes an
                          // exclusive flock. It writes its own id and this program's name, then
                          // pauses with both held.
                          auto copy = std::make_shared<LiveProcess>([lockPath] {
                              const int fd = ::open(QFile::encodeName(lockPath).constData(),
                                                    O_RDWR | O_CREAT | O_EXCL, 0600);
                              const QByteArray content = LockContent(::getpid(), ThisProgram());
                              return fd >= 0 && ::flock(fd, LOCK_EX) == 0
                                     && ::write(fd, content.constData(), size_t(content.size()))
                                            == content.size();
                          });
                          // The mode 0 and an age of 60 seconds leave only the live process and
                          // its flock to show the lock is held.
                          if (!copy->Ready() || ::chmod(QFile::encodeName(lockPath).constData(), 0) != 0
                              || !Age(lockPath, 60))
                              return nullptr;
                          return copy;
                      }},
        // The number of a copy that ended now belongs to another program.
        LockStateCase{"ReusedNumberOfAnotherProgram", LockStateCase::Outcome::Removed,
                      [](const QString& lockPath, std::string&) -> std::shared_ptr<void> {
                          // A live process of this test program, while the lock names "quintok" as
                          // the program, so the id is taken as reused.
                          auto other = std::make_shared<LiveProcess>();
                          WriteBytes(lockPath, LockContent(other->Pid(), "quintok"));
                          return other;
                      }},
        // ...or to a process of the same program started after the lock.
        LockStateCase{"ReusedNumberOfALaterProcess", LockStateCase::Outcome::Removed,
                      [](const QString& lockPath, std::string&) -> std::shared_ptr<void> {
                          // The program matches, but the lock is aged 60 seconds before the
                          // process that now has the id started.
                          auto later = std::make_shared<LiveProcess>();
                          WriteBytes(lockPath, LockContent(later->Pid(), ThisProgram()));
                          Age(lockPath, 60);
                          return later;
                      }},
        // Written before the machine last booted, by a number that runs again.
        LockStateCase{"AnotherBoot", LockStateCase::Outcome::Removed,
                      [](const QString& lockPath, std::string&) -> std::shared_ptr<void> {
                          // The id and program are those of a live process, but the lock names a
                          // fixed boot id in place of this boot's.
                          auto running = std::make_shared<LiveProcess>();
                          WriteBytes(lockPath, LockContent(running->Pid(), ThisProgram(),
                                                           "0badb007-0000-4000-8000-000000000000"));
                          return running;
                      }},
        LockStateCase{"ZombieHolder", LockStateCase::Outcome::Removed,
                      [](const QString& lockPath, std::string&) -> std::shared_ptr<void> {
                          // A failed waitid returns no holder.
                          auto zombie = std::make_shared<Zombie>();
                          if (!zombie->Ended())
                              return nullptr;
                          WriteBytes(lockPath, LockContent(zombie->Pid(), ThisProgram()));
                          return zombie;
                      }},
        // Dated in the past and naming the player's own file as its save's
        // temporary file.
        LockStateCase{"PlantedByAnotherAccount", LockStateCase::Outcome::AnotherAccount,
                      [](const QString& lockPath, std::string& skip) -> std::shared_ptr<void> {
                          if (::geteuid() != 0) {
                              skip = "a file of another account needs root";
                              return nullptr;
                          }
                          // The lock names an ended process and records the device and inode of
                          // the scores path with ".v1orig", the own file made above, then is aged
                          // an hour. The lock stays root's while the player saves.
                          WriteBytes(lockPath, LockContent(EndedProcessId(), "quintok")
                                                   + TemporaryRecordOf(lockPath.chopped(5)
                                                                       + ".v1orig"));
                          Age(lockPath, 3600);
                          return nullptr;
                      },
                      true},
        LockStateCase{"StaleOfThisAccount", LockStateCase::Outcome::Removed,
                      [](const QString& lockPath, std::string&) -> std::shared_ptr<void> {
                          // An ended process of this program, with the lock's time left as now.
                          WriteBytes(lockPath, LockContent(EndedProcessId(), ThisProgram()));
                          return nullptr;
                      }}),
    [](const ::testing::TestParamInfo<LockStateCase>& info) { return std::string(info.param.name); });

TEST(Locks, ALockOfACopyThatEndedInAFolderThatKeepsItIsNamedAsWhatBlocksTheSave)
{
    for (const FileCase& c : BothFiles()) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        ASSERT_TRUE(WriteBytes(folder.File(c.name), ValidContent(c.name)));
        const QString lockPath = folder.File(c.name + ".lock");
        // Only the first three lines: the id of an ended process, the program and the host.
        ASSERT_TRUE(WriteBytes(lockPath, QByteArray::number(EndedProcessId()) + "\nquintok\n"
                                             + QSysInfo::machineHostName().toUtf8() + "\n"));
        const QString folderPath = folder.Path();
        const auto save = c.save;
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(test::RunAsPlayer(folderPath, [&] {
            // With the folder made read and search only, the stale lock cannot be removed.
            PLAYER_CHECK(QFile::setPermissions(folderPath, QFileDevice::ReadOwner
                                                               | QFileDevice::ExeOwner));
            const auto problem = save(folderPath);
            // Permissions are restored before any check, so a failed check still leaves a folder
            // the test can clean up.
            QFile::setPermissions(folderPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner);
            PLAYER_CHECK(problem.has_value());
            PLAYER_CHECK(problem->Why == FileProblem::Reason::LockStuck);
            PLAYER_CHECK(problem->Other == lockPath);
            // The detail carries the system's text for EACCES, the error removing the lock meets.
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
    // The reason the save must report.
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
        // Content that does not load whole, so a save must first keep a damaged copy.
        // DamagedCopyNotKept and TooManyDamagedCopies rest on this.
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
            // Detail is empty exactly when the case expects no system text.
            PLAYER_CHECK(problem->Detail.isEmpty() != r.hasDetail);
            // Other is empty unless the case names the lock.
            PLAYER_CHECK(problem->Other == (r.namesLock ? path + ".lock" : QString()));
            return true;
        }));
        // Restores the folder's and the file's modes so the content can be read back and the
        // folder removed.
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
                        // The file is readable but not writable by its owner.
                        return QFile::setPermissions(folder + name, QFileDevice::ReadOwner);
                    },
                    FileProblem::Reason::ReadOnly, false, false},
        // The folder takes no new name: neither a link nor a copy of the
        // damaged file can be made beside it.
        RefusalCase{"DamagedCopyNotKept",
                    [](const QString& folder, const QString&) {
                        // The folder is made read and search only, so it takes no new name.
                        return QFile::setPermissions(folder, QFileDevice::ReadOwner
                                                                 | QFileDevice::ExeOwner);
                    },
                    FileProblem::Reason::DamagedCopyNotKept, true, false},
        RefusalCase{"TooManyDamagedCopies",
                    [](const QString& folder, const QString& name) {
                        // Fills every number from 1 to 999, so no copy number is left free.
                        for (int number = 1; number <= 999; ++number) {
                            if (!WriteBytes(DamagedCopyPath(folder + name, number), "kept"))
                                return false;
                        }
                        return true;
                    },
                    FileProblem::Reason::TooManyDamagedCopies, false, false},
        RefusalCase{"LockNotOurs",
                    [](const QString& folder, const QString& name) {
                        // 5000 bytes of 'x' are no lock this program would write. The save is
                        // refused and names the lock.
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
        // Pads with newlines to the exact size, for example MaxFileSize minus the records' length
        // for the first pass and one more byte for the second.
        file += QByteArray(size - file.size(), '\n');
        ASSERT_EQ(file.size(), size);
        ASSERT_TRUE(WriteBytes(folder.File("High Scores.txt"), file));
        HighScoreTable table(folder.Path());
        table.LoadHighScores();
        // The first record reads as 300 at both sizes.
        EXPECT_EQ(table.HighScores[0].Score, 300);
        ASSERT_TRUE(table.RecordHighScore(0, 200, Answer("Bo")));
        // Only the file one byte over the limit is kept as a damaged copy when the score is
        // recorded.
        EXPECT_EQ(QFileInfo::exists(folder.File("High Scores (damaged).txt")), size > MaxFileSize);
    }
}

TEST(Limits, ALineOfExactlyTheLimitReadsTheSameWithEitherLineEndAndOneMoreCharacterDoesNot)
{
    // A record padded with spaces after its closing quote to length
    // characters, then the other nine.
    const auto file = [](qsizetype length, const QByteArray& end) {
        // This record is 11 bytes, so length minus 11 spaces follow the closing quote. The line
        // end is not counted in the length, so CRLF and LF files are measured alike.
        QByteArray first = "1,300,\"Ann\"";
        first += QByteArray(length - first.size(), ' ');
        // mid(23) drops the 23-byte first record of ScoresWithFirst, the 15-character name with
        // quotes, commas and CRLF. The other nine then take the case's line end.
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
        // A line one byte over the limit is not read, and the first place keeps a score of 0.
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
            // The two head records before the long line are still read.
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
    // 19 bytes of name and comma, spaces, then the 7 bytes "#FALSE#" make exactly MaxLineLength.
    first += QByteArray(MaxLineLength - first.size() - 7, ' ') + "#FALSE#";
    ASSERT_EQ(first.size(), MaxLineLength);
    TempFolder folder;
    ASSERT_TRUE(WriteBytes(folder.File("System.txt"),
                           "\xEF\xBB\xBF" + first + "\r\n" + OptionsFile.mid(OptionsFile.indexOf('\n') + 1)));
    Settings settings;
    settings.LoadOptionsFromFile(folder.Path());
    EXPECT_FALSE(settings.RollCollectively);
    EXPECT_EQ(settings.NumberOfPlayers, 2);
    // Records after the first line are read too, so the whole file loaded.
    EXPECT_EQ(settings.MainColor, 255);
}

TEST(RecordHighScore, NeverReplacesOrMovesAFileItCannotReadAndSaysWhy)
{
    TempFolder folder;
    const QByteArray original = ScoresWithFirst(400, "Kept");
    const QString path = folder.File("High Scores.txt");
    ASSERT_TRUE(WriteBytes(path, original));
    // With write-only for the owner, the player can write the file but not read it.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const QString folderPath = folder.Path();
    EXPECT_TRUE(test::RunAsPlayer(folderPath, [&] {
        HighScoreTable table(folderPath);
        table.LoadHighScores();
        const auto loadProblems = table.TakeProblems();
        // The load reports one read problem and leaves the file in place.
        PLAYER_CHECK(loadProblems.size() == 1);
        PLAYER_CHECK(loadProblems[0].What == FileProblem::Action::Read);
        // Two records in a row are each refused as Unreadable. The first refusal leaves nothing
        // that lets the second save go ahead.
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
    // Read access is restored so the test can compare the bytes.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(ReadBytes(path), original);
    // No copy, temporary or lock was left in the folder.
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
        // The unreadable file gives a read problem on load, and the save after it is refused
        // below.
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
    // Only the original file remains, with no copy, temporary or lock.
    EXPECT_EQ(folder.Entries(), QStringList{"System.txt"});
}

TEST(RecordHighScore, StoresNamesOfAnyScriptInUtf8AndReadsEarlierLatin1FilesAsBefore)
{
    TempFolder folder;
    // An earlier version's file: a Latin-1 name.
    std::array<HighScoreEntry, Places> old = DefaultHighScores();
    QByteArray file = HighScoresFileBytes(old);
    // Replaces the 23-byte first record with one whose name holds a byte that is not valid UTF-8,
    // as a file from an earlier version would.
    file.replace(0, 23, "1,90,\"Zo\xEB            \"\r\n");
    ASSERT_TRUE(WriteBytes(folder.File("High Scores.txt"), file));
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    EXPECT_EQ(table.HighScores[0].PlayerName, QString::fromUtf8("Zoë            "));

    // Names are padded to 15 characters, not bytes. This 13-character name gets the two trailing
    // spaces seen in the line checked below.
    ASSERT_TRUE(table.RecordHighScore(0, 300, Answer(QString::fromUtf8("Şükrü Ağaoğlu"))));
    // This five-character name gets ten spaces.
    ASSERT_TRUE(table.RecordHighScore(1, 200, Answer(QString::fromUtf8("山田 太郎"))));
    const QList<QByteArray> lines = ReadBytes(folder.File("High Scores.txt")).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "1,300,\"" + QString::fromUtf8("Şükrü Ağaoğlu  ").toUtf8() + "\"\r");
    EXPECT_EQ(lines[1], "2,200,\"" + QString::fromUtf8("山田 太郎          ").toUtf8() + "\"\r");
    // After two scores were entered above it, the old entry is third and is now written in UTF-8.
    EXPECT_EQ(lines[2], "3,90,\"" + QString::fromUtf8("Zoë            ").toUtf8() + "\"\r");

    HighScoreTable reread(folder.Path());
    reread.LoadHighScores();
    // The UTF-8 file reads back to the same entries.
    EXPECT_EQ(reread.HighScores, table.HighScores);
    // The listing lines names up by character: each name starts after the
    // 40 characters of place, score and spaces, and fills 15 characters.
    const QStringList listing = reread.ListHighScores(QString()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(listing[0].indexOf(QString::fromUtf8("Ş")), 40);
    // 55 is the 40 leading characters plus the 15 of the name.
    EXPECT_EQ(listing[0].size(), 55);
    EXPECT_EQ(listing[1].indexOf(QString::fromUtf8("山")), 40);
    EXPECT_EQ(listing[1].size(), 55);
}

TEST(RecordHighScore, ReadsEarlierWindows1252AndLatin1NamesAsTheyWereWrittenAndRewritesThemSo)
{
    TempFolder folder;
    // Windows-1252: a Euro sign, curly quotes, S with caron and a trade mark
    // sign, with a Latin-1 letter that both share; then Latin-1 alone.
    const QByteArray file = "1,90,\"\x80 \x93Zo\xEB\x94 \x8A\x99     \"\r\n"
                            "2,80,\"Jos\xE9 Mu\xF1oz     \"\r\n"
                            + HighScoresFileBytes(DefaultHighScores()).mid(2 * 23);
    ASSERT_TRUE(WriteBytes(folder.File("High Scores.txt"), file));
    HighScoreTable table(folder.Path());
    // Recording a score reads the file first, with no LoadHighScores call, and moves both old
    // names down one place.
    ASSERT_TRUE(table.RecordHighScore(0, 300, Answer("Ann")));
    const QString windows = QString::fromUtf8("€ “Zoë” Š™     ");
    const QString latin = QString::fromUtf8("José Muñoz     ");
    EXPECT_EQ(table.HighScores[1].PlayerName, windows);
    EXPECT_EQ(table.HighScores[2].PlayerName, latin);
    const QList<QByteArray> lines = ReadBytes(folder.File("High Scores.txt")).split('\n');
    ASSERT_GE(lines.size(), 3);
    // The rewritten lines carry the names as UTF-8 at their new places.
    EXPECT_EQ(lines[1], "2,90,\"" + windows.toUtf8() + "\"\r");
    EXPECT_EQ(lines[2], "3,80,\"" + latin.toUtf8() + "\"\r");
}

TEST(RecordHighScore, KeepsAFileWithAnythingAfterItsTenthRecordBeforeTheFirstRewrite)
{
    const QByteArray whole = HighScoresFileBytes(DefaultHighScores());
    const struct {
        const char* what;
        QByteArray after;
        bool kept;
    } cases[] = {
        {"an eleventh record", "11,5,\"Eve            \"\r\n", true},
        {"the player's notes", "Ann's best was 312, on the train\r\nand more\n", true},
        {"blank lines only", "\r\n  \r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        ASSERT_TRUE(WriteBytes(folder.File(HighScoresFileName), whole + c.after));
        HighScoreTable table(folder.Path());
        ASSERT_TRUE(table.RecordHighScore(0, 300, Answer("Ann")));
        EXPECT_TRUE(table.TakeProblems().empty());
        EXPECT_EQ(table.HighScores[0].Score, 300);
        // Anything but blank lines after the tenth record makes the file kept as a damaged copy
        // before the rewrite. No problem is reported either way.
        EXPECT_EQ(QFileInfo::exists(folder.File(DamagedHighScoresFileName)), c.kept);
        if (c.kept) {
            // The copy holds the whole original, with its ten records and what follows them.
            EXPECT_EQ(ReadBytes(folder.File(DamagedHighScoresFileName)), whole + c.after);
        }
    }
}

TEST(ChooseDataFolder, UsesThePlayersFolderAndSaysWhyWhenTheProgramFolderHasNoName)
{
    TempFolder home;
    const QString player = home.File("quintok") + PathSeparator();
    std::optional<FileProblem> why;
    // An empty name for the program folder: the player's folder is made and chosen, and the
    // problem names it.
    EXPECT_EQ(ChooseDataFolder(QString(), player, CanReplaceFilesIn, &why), player);
    EXPECT_TRUE(QFileInfo(player).isDir());
    ASSERT_TRUE(why.has_value());
    EXPECT_EQ(why->What, FileProblem::Action::Folder);
    EXPECT_EQ(why->Why, FileProblem::Reason::FolderNameNotEncodable);
    EXPECT_EQ(why->Other, player);

    // A folder with a name is used without a word.
    TempFolder program;
    std::optional<FileProblem> none;
    // A named, writable folder is chosen as it is, with no problem.
    EXPECT_EQ(ChooseDataFolder(program.Path(), player, CanReplaceFilesIn, &none), program.Path());
    EXPECT_EQ(none, std::nullopt);
}

TEST(ChooseDataFolder, APlayersFolderThatCannotBeMadeIsToldAtTheStartAndNamedByEachSave)
{
    const struct {
        const char* what;
        // Makes what stands in the way below place; the player's folder.
        std::function<QString(const QString& place)> prepare;
        // The error the failed attempt to make the player's folder must report.
        int error;
    } cases[] = {
        {"its parent is a file",
         [](const QString& place) {
             WriteBytes(place + "share", "x");
             return place + "share/quintok/";
         },
         ENOTDIR},
        {"its parent takes no new names",
         [](const QString& place) {
             QDir().mkdir(place + "share");
             QFile::setPermissions(place + "share",
                                   QFileDevice::ReadOwner | QFileDevice::ExeOwner);
             return place + "share/quintok/";
         },
         EACCES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder program;
        ASSERT_TRUE(WriteBytes(program.File("System.txt"), OptionsFile));
        TempFolder place;
        const QString player = c.prepare(place.Path());
        const QString programPath = program.Path();
        // The system's text for that error, expected in every problem below.
        const QString reason = QString::fromLocal8Bit(std::strerror(c.error));
        EXPECT_TRUE(test::RunAsPlayer(place.Path(), [&] {
            std::optional<FileProblem> why;
            const QString chosen = ChooseDataFolder(programPath, player,
                                                    [](const QString&) { return false; }, &why);
            // The player's path is still chosen although it could not be made.
            PLAYER_CHECK(chosen == player);
            PLAYER_CHECK(why.has_value());
            PLAYER_CHECK(why->What == FileProblem::Action::Folder);
            PLAYER_CHECK(why->Why == FileProblem::Reason::FolderNotMade);
            PLAYER_CHECK(why->Path == player);
            PLAYER_CHECK(why->Detail == reason);
            HighScoreTable table(chosen);
            table.LoadHighScores();
            PLAYER_CHECK(table.RecordHighScore(0, 300, Answer("Ann")));
            auto problems = table.TakeProblems();
            // The record goes into the table in memory, with one problem from its save.
            PLAYER_CHECK(problems.size() == 1);
            const auto options = Settings().SaveOptions(chosen, true, 3);
            PLAYER_CHECK(options.has_value());
            problems.push_back(*options);
            for (const FileProblem& problem : problems) {
                PLAYER_CHECK(problem.What == FileProblem::Action::Save);
                PLAYER_CHECK(problem.Path.startsWith(player));
                PLAYER_CHECK(problem.Why == FileProblem::Reason::FolderNotMade);
                PLAYER_CHECK(problem.Other == player);
                PLAYER_CHECK(problem.Detail == reason);
                // Both saves, of the scores and of the options, name the folder that could not be
                // made, with the same detail, and report that no earlier file existed.
                PLAYER_CHECK(problem.NoEarlierFile);
            }
            return true;
        }));
        QFile::setPermissions(place.File("share"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                       | QFileDevice::ExeOwner);
        // The program folder's options were neither changed nor replaced.
        EXPECT_EQ(ReadBytes(program.File("System.txt")), OptionsFile);
    }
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
        // The player's folder does not exist yet, and ChooseDataFolder makes it and seeds it from
        // the program folder.
        const QString player = home.File("quintok") + PathSeparator();
        ASSERT_EQ(ChooseDataFolder(program.Path(), player, [](const QString&) { return false; }),
                  player);
        // The scores are copied only at MaxFileSize or less. The options, within the limit, are
        // copied every time.
        EXPECT_EQ(QFileInfo::exists(player + "High Scores.txt"), size <= MaxFileSize);
        if (size <= MaxFileSize) {
            EXPECT_EQ(ReadBytes(player + "High Scores.txt"), scores);
        }
        EXPECT_EQ(ReadBytes(player + "System.txt"), OptionsFile);
        // The bits themselves, which bind every account but root.
        for (const char* name : {"High Scores.txt", "System.txt"}) {
            if (QFileInfo::exists(player + name)) {
                // The copies get owner write although their sources had none, so the player can
                // rewrite them.
                EXPECT_TRUE(QFile::permissions(player + name) & QFileDevice::WriteOwner) << name;
            }
        }
        const QString playerPath = player;
        EXPECT_TRUE(test::RunAsPlayer(home.Path(), [&] {
            // Both files save as the player with no problem.
            PLAYER_CHECK(Settings().SaveOptions(playerPath, true, 3) == std::nullopt);
            HighScoreTable table(playerPath);
            PLAYER_CHECK(table.RecordHighScore(0, 500, Answer("Bo")));
            PLAYER_CHECK(table.TakeProblems().empty());
            return true;
        }));
    }
}

TEST(ChooseDataFolder, AnAccountWithoutHomeFolderKeepsTheProgramsFolderAndIsToldWhy)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "an account without an entry in the account database needs root";
    TempFolder program;
    const QString programPath = program.Path();
    // An account the database does not know, without HOME.
    const pid_t child = ::fork();
    // The child changes its account, so the test process keeps root.
    if (child == 0) {
        qunsetenv("HOME");
        qunsetenv("XDG_DATA_HOME");
        const uid_t unknown = 54321;
        // The group is set before the user, since after setuid an account without root can no
        // longer change its group. Exit code 2 means the setup failed: the id is in the database
        // or a switch failed.
        if (::getpwuid(unknown) != nullptr || ::setgid(unknown) != 0 || ::setuid(unknown) != 0)
            ::_exit(2);
        const QString player = PlayerDataFolder();
        std::optional<FileProblem> why;
        const QString chosen = ChooseDataFolder(programPath, player,
                                                [](const QString&) { return false; }, &why);
        const bool told = why && why->What == FileProblem::Action::Folder
                          && why->Why == FileProblem::Reason::NoHomeFolder
                          && why->Path == programPath;
        ::_exit(player.isEmpty() && chosen == programPath && told ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Nothing was seeded or written into the program folder.
    EXPECT_TRUE(QDir(programPath).isEmpty());
}

TEST(PlayerDataFolder, ComesFromTheAccountDatabaseWhenHomeIsUnset)
{
    const QByteArray home = qgetenv("HOME");
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_DATA_HOME");
    // With both variables unset, the folder has to come from the account database.
    const QString folder = PlayerDataFolder();
    qputenv("HOME", home);
    // XDG_DATA_HOME is put back only if it had a value before.
    if (!data.isEmpty())
        qputenv("XDG_DATA_HOME", data);
    const passwd* account = ::getpwuid(::geteuid());
    ASSERT_NE(account, nullptr);
    // The account's home folder from the database with "/.local/share/quintok/" after it, in
    // native separators.
    EXPECT_EQ(folder.toStdString(),
              QDir::toNativeSeparators(QFile::decodeName(account->pw_dir) + "/.local/share/quintok/")
                  .toStdString());
}

}  // namespace
}  // namespace quintok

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
#include "storage/settings.h"
#include "storagetest.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <cstdio>
#include <thread>
#include <utility>
#include <unistd.h>

namespace quintok::test {
namespace {

// Four processes run the helper at SAVE_LOOP_PATH in "record" mode against one folder. Each loads
// the table and then waits for "go" before recording its two scores. The check is that none of the
// eight entries is lost when all the saves happen together.
TEST(CopiesAtOnce, EveryEntryOfEveryCopyIsKeptInScoreOrder)
{
    TempFolder folder;
    // Each name's index is the last digit of its scores, which the check below uses to find the
    // name again.
    const QStringList names = {"Ann", "Bob", "Cy", "Dee"};
    // Copy c records 100 + c and 50 + c: eight entries, all in the top ten.
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int c = 0; c < names.size(); ++c) {
        auto copy = std::make_unique<QProcess>();
        // The arguments are the folder, the mode, the player name and two scores. Copy 2, for
        // example, records 102 and 52 as "Cy".
        copy->start(QStringLiteral(SAVE_LOOP_PATH),
                    {folder.Path(), "record", names[c], QString::number(100 + c),
                     QString::number(50 + c)});
        ASSERT_TRUE(copy->waitForStarted(5000));
        // The helper's first output is taken as the sign that it has loaded the table. Without
        // this wait, one copy could load after another had already saved.
        ASSERT_TRUE(copy->waitForReadyRead(5000)) << "copy " << c << " never loaded";
        copies.push_back(std::move(copy));
    }
    // All of them loaded the same table; now they finish together.
    for (auto& copy : copies)
        copy->write("go\n");
    // "go" is written to every copy before any wait, so the copies start saving as close together
    // as the pipes allow.
    for (auto& copy : copies)
        ASSERT_TRUE(copy->waitForBytesWritten(5000));
    for (auto& copy : copies) {
        ASSERT_TRUE(copy->waitForFinished(20000));
        // The helper's stderr is shown on failure to explain a non-zero exit.
        EXPECT_EQ(copy->exitCode(), 0) << copy->readAllStandardError().toStdString();
    }

    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    // All four 100s rank above all four 50s, and the last two places stay at their default 0.
    const int expectedScores[] = {103, 102, 101, 100, 53, 52, 51, 50, 0, 0};
    for (int place = 0; place < Places; ++place) {
        SCOPED_TRACE(place + 1);
        EXPECT_EQ(table.HighScores[place].Rank, place + 1);
        EXPECT_EQ(table.HighScores[place].Score, expectedScores[place]);
        if (place < 8) {
            // The name comes back from the score: 103 % 50 = 3 gives "Dee", and 52 % 50 = 2 gives
            // "Cy". FitName makes it match the stored form of the name.
            EXPECT_EQ(table.HighScores[place].PlayerName,
                      FitName(names[expectedScores[place] % 50]));
        }
    }
    // Only the scores file may remain, so every lock file and other side file was removed.
    EXPECT_EQ(folder.Entries(), QStringList{HighScoresFileName});
}

// An empty lock file that no process holds must not delay the save until it counts as abandoned.
TEST(CopiesAtOnce, ALockFileLeftEmptyByAKilledCopyHoldsUpNoSave)
{
    TempFolder folder;
    // A copy killed between making its lock file and writing into it leaves
    // an empty file that no process holds.
    const QString lockPath = folder.File(HighScoresFileName + QStringLiteral(".lock"));
    // An empty file at the lock path is what a copy killed before writing its holder details would
    // leave behind.
    ASSERT_TRUE(WriteBytes(lockPath, QByteArray()));

    QElapsedTimer clock;
    clock.start();
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    // The name callback ignores its arguments and always answers "Ann". The call returns true
    // because 120 enters the empty table.
    EXPECT_TRUE(table.RecordHighScore(0, 120, [](auto&&...) { return QStringLiteral("Ann"); }));
    // Far below the five seconds after which any lock counts as abandoned.
    EXPECT_LT(clock.elapsed(), 2000);
    // No file problem may be reported, and the empty lock file must be gone once the save ends.
    EXPECT_TRUE(table.TakeProblems().empty());
    EXPECT_EQ(table.HighScores[0].Score, 120);
    EXPECT_FALSE(QFile::exists(lockPath));
}

// Another copy of the game that holds a file's lock as a save does, until
// it is stopped.
class LockHolder {
public:
    // Starts the helper in "hold" mode for the given file. Nothing waits here; Ready does the
    // waiting.
    LockHolder(const QString& folder, const QString& file)
    {
        process_.start(QStringLiteral(SAVE_LOOP_PATH), {folder, "hold", file});
    }
    // Stopping in the destructor means a test that fails early still leaves no process holding the
    // lock.
    ~LockHolder() { Stop(); }
    // Both the start and the helper's first output are awaited. The tests take that output as the
    // sign that the lock is held.
    bool Ready() { return process_.waitForStarted(5000) && process_.waitForReadyRead(5000); }
    // Kills the holder and waits for it to end. If the process has already stopped, nothing
    // happens, so a test's explicit Stop and the destructor can both run.
    void Stop()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

private:
    QProcess process_;
};

// Loading does not take the locks. Reading both files must finish quickly and without problems
// while another process holds both locks.
TEST(CopiesAtOnce, LoadsReadBothFilesAtOnceWhileAnotherCopyHoldsTheirLocks)
{
    TempFolder folder;
    ASSERT_TRUE(WriteBytes(folder.File(OptionsFileName), OptionsFile));
    ASSERT_TRUE(WriteBytes(folder.File(HighScoresFileName), ScoresWithFirst(100, "Ann")));
    LockHolder options(folder.Path(), OptionsFileName);
    LockHolder scores(folder.Path(), HighScoresFileName);
    ASSERT_TRUE(options.Ready());
    ASSERT_TRUE(scores.Ready());

    QElapsedTimer clock;
    clock.start();
    Settings settings;
    EXPECT_EQ(settings.LoadOptionsFromFile(folder.Path()), std::nullopt);
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    // Far below the wait of a save.
    EXPECT_LT(clock.elapsed(), LockWaitMilliseconds / 3);
    // The value 2 comes from OptionsFile, which proves the file itself was read and not a default.
    EXPECT_EQ(settings.NumberOfPlayers, 2);
    EXPECT_EQ(table.HighScores[0].Score, 100);
    EXPECT_TRUE(table.TakeProblems().empty());
}

// Runs each of the three answer cases for both the options file and the top ten. A save blocked
// past the wait must either ask or give up, and must never overwrite the file unasked.
TEST(CopiesAtOnce, ASaveWhileAnotherCopyHoldsTheLockPastTheWaitIsAskedAboutAndNeverGoesAheadUnasked)
{
    const struct {
        const char* what;
        bool prompt;  // whether there is a Retry/Cancel question to answer
        bool retry;   // the answer; the other copy finishes before a Retry
    } cases[] = {
        {"without a question", false, false},
        {"answered Cancel", true, false},
        {"answered Retry once the other copy is done", true, true},
    };
    // false saves the options and true saves the top ten.
    for (const bool scores : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(scores ? "the top ten " : "the options ") + c.what);
            TempFolder folder;
            const QString name = scores ? HighScoresFileName : OptionsFileName;
            const QByteArray before = scores ? ScoresWithFirst(100, "Old") : OptionsFile;
            ASSERT_TRUE(WriteBytes(folder.File(name), before));
            LockHolder other(folder.Path(), name);
            ASSERT_TRUE(other.Ready());

            int asked = 0;
            std::optional<FileProblem> held;
            // Left empty when there is no prompt. In that case the test expects no question and a
            // save that gives up.
            RetryPrompt askRetry;
            if (c.prompt) {
                // Counts the questions and keeps the problem it was shown. For Retry it stops the
                // other copy first, so the retry finds the lock free.
                askRetry = [&](const FileProblem& problem) {
                    ++asked;
                    held = problem;
                    if (c.retry)
                        other.Stop();
                    return c.retry ? RetryAnswer::Retry : RetryAnswer::Cancel;
                };
            }
            std::optional<FileProblem> problem;
            HighScoreTable table(folder.Path());
            // RecordHighScore reports a failed save through TakeProblems, not its return value.
            // The last problem is the one checked.
            if (scores) {
                EXPECT_TRUE(table.RecordHighScore(0, 250, [](auto&&...) { return QStringLiteral("Ann"); },
                                                  askRetry));
                const auto problems = table.TakeProblems();
                if (!problems.empty())
                    problem = problems.back();
                // The entry is kept in memory whatever the answer.
                EXPECT_EQ(table.HighScores[0].Score, 250);
            } else {
                // SaveOptions returns its problem directly, or nullopt on success.
                problem = Settings().SaveOptions(folder.Path(), true, 3, askRetry);
            }

            EXPECT_EQ(asked, c.prompt ? 1 : 0);
            if (c.prompt) {
                ASSERT_TRUE(held.has_value());
                EXPECT_EQ(held->Why, FileProblem::Reason::LockHeld);
                EXPECT_EQ(held->Path, folder.File(name));
                EXPECT_EQ(held->Other, folder.File(name + ".lock"));
            }
            // After a Retry the file must have changed. Otherwise it must still hold exactly the
            // bytes written before, and the problem must name the save, the held lock and the lock
            // file's path.
            if (c.retry) {
                EXPECT_EQ(problem, std::nullopt);
                EXPECT_NE(ReadBytes(folder.File(name)), before);
            } else {
                ASSERT_TRUE(problem.has_value());
                EXPECT_EQ(problem->What, FileProblem::Action::Save);
                EXPECT_EQ(problem->Why, FileProblem::Reason::LockHeld);
                EXPECT_EQ(problem->Other, folder.File(name + ".lock"));
                EXPECT_EQ(ReadBytes(folder.File(name)), before);
            }
        }
    }
}

// Simulates a race in which another copy has created an empty lock file but not yet locked it.
// RecordHighScore must wait for that copy rather than take the file as abandoned, and then save
// into what the other copy wrote. That keeps 150, 120 and 100.
TEST(CopiesAtOnce, AFreshEmptyLockFileIsLeftToTheCopyTakingItAndNeitherEntryIsLost)
{
    TempFolder folder;
    const QString path = folder.File(HighScoresFileName);
    const QString lockPath = path + ".lock";
    const QByteArray before = ScoresWithFirst(100, "Old");
    ASSERT_TRUE(WriteBytes(path, before));
    // The other copy has read the top ten and is taking the lock: it has
    // made its lock file, still empty, and not yet locked it.
    ASSERT_TRUE(WriteBytes(lockPath, QByteArray()));
    // The 20 ms delay lets RecordHighScore find the lock file while it is still empty.
    std::thread other([&] {
        QThread::msleep(20);
        // It locks the file and says who holds it, as QLockFile does...
        const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT, 0644);
        ::flock(fd, LOCK_EX);
        // The holder details are the process id, the program path and the host name, each on its
        // own line.
        const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + "\n"
                                  + QFile::encodeName(QCoreApplication::applicationFilePath())
                                  + "\n" + QSysInfo::machineHostName().toUtf8() + "\n";
        ::write(fd, holder.constData(), size_t(holder.size()));
        // Keeps the lock for 100 ms, so the other save has to wait for it.
        QThread::msleep(100);
        // ...saves its entry into what it read, and lets go.
        HighScoreTable itsTable(folder.Path());
        // Builds the table this other copy saves: Bo at 150 ahead of Old at 100.
        itsTable.HighScores = DefaultHighScores();
        itsTable.HighScores[0] = {1, 150, FitName("Bo")};
        itsTable.HighScores[1] = {2, 100, FitName("Old")};
        // The file is written before the lock file is removed and closed, so a waiting save reads
        // the new contents.
        WriteBytes(path, HighScoresFileBytes(itsTable.HighScores));
        ::unlink(QFile::encodeName(lockPath).constData());
        ::close(fd);
    });
    // No LoadHighScores here, so Ann's place can come only from what RecordHighScore reads once it
    // holds the lock.
    HighScoreTable table(folder.Path());
    const bool inserted =
        table.RecordHighScore(0, 120, [](auto&&...) { return QStringLiteral("Ann"); });
    other.join();
    EXPECT_TRUE(inserted);

    HighScoreTable reread(folder.Path());
    reread.LoadHighScores();
    EXPECT_EQ(reread.HighScores[0].Score, 150);
    EXPECT_EQ(reread.HighScores[1].Score, 120);
    EXPECT_EQ(reread.HighScores[1].PlayerName, FitName("Ann"));
    EXPECT_EQ(reread.HighScores[2].Score, 100);
}

// Runs the program at the raw path with args and the environment env;
// what it printed.
QByteArray RunRaw(const QByteArray& program, const std::vector<QByteArray>& args,
                  const std::vector<QByteArray>& env)
{
    // Stdout of the child goes into this pipe. If the pipe cannot be made, the result is empty
    // output.
    int output[2];
    if (::pipe(output) != 0)
        return {};
    // Flushing before fork stops output that is still buffered from being written by both
    // processes.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    // The child sends its stdout into the pipe and replaces itself with the program, using only
    // the given environment. If execve fails, it exits with 127.
    if (child == 0) {
        ::dup2(output[1], 1);
        ::close(output[0]);
        // argv[0] is the program path itself, and both lists end with nullptr as execve requires.
        std::vector<char*> argv = {const_cast<char*>(program.constData())};
        for (const QByteArray& arg : args)
            argv.push_back(const_cast<char*>(arg.constData()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const QByteArray& variable : env)
            envp.push_back(const_cast<char*>(variable.constData()));
        envp.push_back(nullptr);
        ::execve(program.constData(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(output[1]);
    QByteArray printed;
    char buffer[4096];
    ssize_t count = 0;
    // Reads until end of file, which arrives once the child and anything it started have closed
    // the pipe's write end.
    while ((count = ::read(output[0], buffer, sizeof buffer)) > 0)
        printed.append(buffer, qsizetype(count));
    ::close(output[0]);
    // The exit status is collected only to reap the child. The caller receives just the printed
    // output.
    int status = 0;
    ::waitpid(child, &status, 0);
    return printed;
}

// Copies the helper into a folder whose name is not valid UTF-8 and runs it with a UTF-8 locale, a
// given HOME and a given XDG_DATA_HOME. It must fall back to the player's folder, report why, seed
// that folder, and write nothing at the filesystem root.
TEST(ProgramFolder, ANameThatIsNotUtf8SendsTheFilesToThePlayersFolderAndIsToldAndNeverToTheRoot)
{
    TempFolder place;
    // Unpacked from an archive made elsewhere: a Latin-1 folder name.
    const QByteArray folder = QFile::encodeName(place.Path()) + "Spi\xE9le";
    // mkdir on raw bytes creates the folder without passing the name through QString.
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const QByteArray program = folder + "/save_loop";
    {
        QFile source(QStringLiteral(SAVE_LOOP_PATH));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        // O_EXCL makes the test fail instead of overwriting a file that is already there.
        const int fd = ::open(program.constData(), O_WRONLY | O_CREAT | O_EXCL, 0755);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(fd);
    }
    // Its files seed the player's folder as a read-only folder's do.
    for (const auto& [name, bytes] : {std::pair{QByteArray("System.txt"), OptionsFile},
                                      std::pair{QByteArray("High Scores.txt"),
                                                ScoresWithFirst(300, "Ann")}}) {
        const QByteArray at = folder + '/' + name;
        const int fd = ::open(at.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(fd);
    }
    const QString data = place.File("data");
    // The environment is exactly this list, so no HOME or XDG_DATA_HOME leaks in from the test
    // runner.
    const QByteArray printed =
        RunRaw(program, {"-", "folder"},
               {"HOME=" + QFile::encodeName(place.Path()), "XDG_DATA_HOME=" + QFile::encodeName(data),
                "LANG=C.UTF-8", "PATH=/usr/bin:/bin"});
    // The first line printed is the chosen data folder and the second is the problem reported
    // about the program folder.
    const QList<QByteArray> lines = printed.split('\n');
    ASSERT_GE(lines.size(), 2) << printed.toStdString();
    EXPECT_EQ(lines[0], QFile::encodeName(data) + "/quintok/");
    // The problem's action and reason as numbers, then the folder it names.
    EXPECT_EQ(lines[1], QByteArray::number(int(FileProblem::Action::Folder)) + ' '
                            + QByteArray::number(int(FileProblem::Reason::FolderNameNotEncodable))
                            + ' ' + QFile::encodeName(data) + "/quintok/")
        << printed.toStdString();
    // Both files were copied from the program folder into the player's folder unchanged.
    EXPECT_TRUE(QFileInfo(data + "/quintok").isDir());
    EXPECT_EQ(ReadBytes(data + "/quintok/System.txt"), OptionsFile);
    EXPECT_EQ(ReadBytes(data + "/quintok/High Scores.txt"), ScoresWithFirst(300, "Ann"));
    // The root must not have received the high scores file.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/High Scores.txt")));
}

}  // namespace
}  // namespace quintok::test

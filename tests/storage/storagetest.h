#pragma once
// Shared fixtures of the storage tests: a scratch folder, raw file access and
// a way to make writes fail even when the tests run as root.

#include "storage/highscores.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <cstdio>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <sys/resource.h>

namespace quintok::test {

// A valid options file whose values all differ from the defaults.
inline const QByteArray OptionsFile =
    "\"RollCollectively\",#FALSE#\r\n\"NumberOfPlayers\",2\r\n\"MainColor\",255\r\n"
    "\"DiceColor\",65280\r\n\"TextFGColor\",0\r\n";

// A top ten whose first place is name with score.
inline QByteArray ScoresWithFirst(int score, const QString& name)
{
    std::array<HighScoreEntry, Places> table = DefaultHighScores();
    table[0] = {1, static_cast<std::int16_t>(score), FitName(name)};
    return HighScoresFileBytes(table);
}

// A name prompt that answers name, whoever it asks.
inline NamePrompt Answer(const QString& name)
{
    return [name](int) { return name; };
}

// An empty folder that is removed afterwards. Path() ends in the separator,
// as the program's folder does.
class TempFolder {
public:
    QString Path() const { return QDir::toNativeSeparators(dir_.path()) + QDir::separator(); }
    QString File(const QString& name) const { return Path() + name; }
    // Every entry in the folder, hidden ones included.
    QStringList Entries() const
    {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                           | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir dir_;
};

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(bytes) == bytes.size();
}

// Things that can stand in a file's place without being a regular file,
// each with a way to make one at a path.
struct NonRegularFileMaker {
    const char* what;
    std::function<bool(const QString& path)> make;
};

inline std::vector<NonRegularFileMaker> NonRegularFileMakers()
{
    return {
        {"a folder", [](const QString& path) { return QDir().mkdir(path); }},
        {"a FIFO", [](const QString& path) {
             return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
         }},
        {"a link to an endless device",
         [](const QString& path) { return QFile::link("/dev/zero", path); }},
    };
}

// While it lives, no file of this process may grow beyond `bytes`: a write
// past that fails with EFBIG (SIGXFSZ is ignored), as on a full disk. File
// permissions cannot make a write fail for root; this can.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// The account permission bits bind: the tests' own, or "nobody" when the
// tests run as root, whom they do not bind.
inline constexpr uid_t NobodyId = 65534;

// Runs body in a child process as an account that permission bits bind: the
// tests' own, or nobody when they run as root, to whom folder and what is in
// it are handed first, all but the paths in othersFiles, which stay another
// account's. True when body returned true; body tells on stderr what went
// wrong.
inline bool RunAsPlayer(const QString& folder, const std::function<bool()>& body,
                        const QStringList& othersFiles = {})
{
    const bool root = ::geteuid() == 0;
    if (root) {
        if (::chown(QFile::encodeName(folder).constData(), NobodyId, NobodyId) != 0)
            return false;
        QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System
                                         | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString entry = QDir::cleanPath(entries.next());
            const bool others = std::any_of(othersFiles.begin(), othersFiles.end(),
                                            [&entry](const QString& path) {
                                                return QDir::cleanPath(path) == entry;
                                            });
            if (!others
                && ::lchown(QFile::encodeName(entry).constData(), NobodyId, NobodyId) != 0)
                return false;
        }
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0
                     || ::setuid(NobodyId) != 0))
            ::_exit(2);
        const bool passed = body();
        std::fflush(nullptr);
        ::_exit(passed ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return false;
    if (root)
        ::chown(QFile::encodeName(folder).constData(), 0, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A check inside RunAsPlayer's body: says what failed and fails the body.
#define PLAYER_CHECK(condition)                                                         \
    do {                                                                                \
        if (!(condition)) {                                                             \
            std::fprintf(stderr, "%s:%d: %s is false\n", __FILE__, __LINE__, #condition); \
            return false;                                                               \
        }                                                                               \
    } while (false)

}  // namespace quintok::test

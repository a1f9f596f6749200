// The Debian package that `cpack -G DEB` makes: its file list and control
// fields, what lintian says of it, and the game unpacked from it into a
// read-only root and started by a player who is not root, as it runs when
// installed under /usr for every account.
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "toolrun.h"

namespace quintok {
namespace {

using test::RunTool;
using test::ToolRun;

const QString Id = QStringLiteral(QUINTOK_DESKTOP_ID);
const QString Version = QStringLiteral(QUINTOK_VERSION);

// One line of `dpkg-deb -c`.
struct PackedEntry {
    QString Mode;    // as ls shows it, "-rw-r--r--"
    QString Owner;   // user/group
    QString Target;  // where a link points
};

// Each package test starts from the package the build's packaging step made.
class DebianPackage : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ToolRun arch = RunTool(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
        ASSERT_EQ(arch.ExitCode, 0) << arch.Output.toStdString();
        architecture_ = arch.Output.trimmed();
        package_ = QStringLiteral(QUINTOK_PACKAGE_DIR "/quintok_%1_%2.deb").arg(Version, architecture_);
        ASSERT_TRUE(QFileInfo(package_).isFile())
            << package_.toStdString() << " is missing: ctest makes it before these tests run";
    }

    QMap<QString, PackedEntry> FileList() const
    {
        const ToolRun list = RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), package_});
        EXPECT_EQ(list.ExitCode, 0) << list.Output.toStdString();
        // mode owner size date time path [-> target]
        static const QRegularExpression line(
            QStringLiteral("^(\\S+) (\\S+) +\\d+ \\S+ \\S+ (.+?)(?: -> (.+))?$"));
        QMap<QString, PackedEntry> entries;
        for (const QString& text : list.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch match = line.match(text);
            EXPECT_TRUE(match.hasMatch()) << text.toStdString();
            entries.insert(match.captured(3), {match.captured(1), match.captured(2), match.captured(4)});
        }
        return entries;
    }

    QString architecture_;
    QString package_;
};

TEST_F(DebianPackage, HoldsTheProgramItsGamesLinkMenuEntryIconsMetainfoManualPageAndDebianDocuments)
{
    const QString program = QStringLiteral("-rwxr-xr-x");
    const QString data = QStringLiteral("-rw-r--r--");
    const QString link = QStringLiteral("lrwxrwxrwx");
    struct Expected {
        QString Path;
        QString Mode;
        QString Target;
    };
    const QList<Expected> files = {
        {QStringLiteral("./usr/lib/quintok/quintok"), program, {}},
        {QStringLiteral("./usr/games/quintok"), link, QStringLiteral("../lib/quintok/quintok")},
        {QStringLiteral("./usr/lib/quintok/quintok-expert"), program, {}},
        {QStringLiteral("./usr/games/quintok-expert"), link, QStringLiteral("../lib/quintok/quintok-expert")},
        {QStringLiteral("./usr/lib/quintok/modules/quintok-history.so"), data, {}},
        {QStringLiteral("./usr/share/applications/%1.desktop").arg(Id), data, {}},
        {QStringLiteral("./usr/share/icons/hicolor/48x48/apps/%1.png").arg(Id), data, {}},
        {QStringLiteral("./usr/share/icons/hicolor/256x256/apps/%1.png").arg(Id), data, {}},
        {QStringLiteral("./usr/share/icons/hicolor/scalable/apps/%1.svg").arg(Id), data, {}},
        {QStringLiteral("./usr/share/metainfo/%1.metainfo.xml").arg(Id), data, {}},
        {QStringLiteral("./usr/share/doc/quintok/copyright"), data, {}},
        {QStringLiteral("./usr/share/doc/quintok/changelog.gz"), data, {}},
        {QStringLiteral("./usr/share/man/man6/quintok.6.gz"), data, {}},
        {QStringLiteral("./usr/share/man/man6/quintok-expert.6.gz"), data, {}},
    };

    const QMap<QString, PackedEntry> entries = FileList();
    QStringList expectedPaths;
    for (const Expected& file : files) {
        expectedPaths << file.Path;
        ASSERT_TRUE(entries.contains(file.Path)) << file.Path.toStdString();
        const PackedEntry& entry = entries.value(file.Path);
        EXPECT_EQ(entry.Mode, file.Mode) << file.Path.toStdString();
        EXPECT_EQ(entry.Target, file.Target) << file.Path.toStdString();
    }
    // Nothing else but the folders that hold these, all root's and open to
    // every account to read.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        EXPECT_EQ(it->Owner, QStringLiteral("root/root")) << it.key().toStdString();
        if (it.key().endsWith(QLatin1Char('/')))
            EXPECT_EQ(it->Mode, QStringLiteral("drwxr-xr-x")) << it.key().toStdString();
        else
            EXPECT_TRUE(expectedPaths.contains(it.key())) << "unexpected " << it.key().toStdString();
    }
}

TEST_F(DebianPackage, ControlFieldsNameTheGameAndDependOnWhatTheProgramLinks)
{
    const QStringList names = {QStringLiteral("Package"), QStringLiteral("Version"),
                               QStringLiteral("Architecture"), QStringLiteral("Section"),
                               QStringLiteral("Priority"), QStringLiteral("Maintainer"),
                               QStringLiteral("Depends"), QStringLiteral("Recommends")};
    const ToolRun control = RunTool(QStringLiteral("dpkg-deb"),
                                    QStringList{QStringLiteral("-f"), package_} + names);
    ASSERT_EQ(control.ExitCode, 0) << control.Output.toStdString();
    QMap<QString, QString> fields;
    for (const QString& line : control.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        ASSERT_GT(colon, 0) << line.toStdString();
        fields.insert(line.left(colon), line.mid(colon + 2));
    }

    EXPECT_EQ(fields.value(QStringLiteral("Package")), QStringLiteral("quintok"));
    EXPECT_EQ(fields.value(QStringLiteral("Version")), Version);
    EXPECT_EQ(fields.value(QStringLiteral("Architecture")), architecture_);
    EXPECT_EQ(fields.value(QStringLiteral("Section")), QStringLiteral("games"));
    EXPECT_EQ(fields.value(QStringLiteral("Priority")), QStringLiteral("optional"));
    const QString maintainer = fields.value(QStringLiteral("Maintainer"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[^<>]+ <[^@<> ]+@[^@<> ]+>$"))
                    .match(maintainer)
                    .hasMatch())
        << maintainer.toStdString();

    // The fonts the layout is measured with, and the libraries dpkg-shlibdeps
    // read from the program, each with the least version its symbols need.
    const QStringList depends =
        fields.value(QStringLiteral("Depends")).split(QStringLiteral(", "), Qt::SkipEmptyParts);
    EXPECT_TRUE(depends.contains(QStringLiteral("fonts-liberation"))) << control.Output.toStdString();
    // The history's database driver, which the program loads as a plugin.
    EXPECT_TRUE(depends.contains(QStringLiteral("libqt6sql6-sqlite"))) << control.Output.toStdString();
    // A Wayland session runs the game natively with Qt's Wayland support;
    // Qt's translations put its standard buttons in the player's language.
    EXPECT_EQ(fields.value(QStringLiteral("Recommends")),
              QStringLiteral("fonts-dejavu-core, qt6-translations-l10n, qt6-wayland"));
    for (const char* library :
         {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
          // linked by the history's part of the program
          "libqt6sql6", "libqt6charts6"}) {
        const QRegularExpression versioned(
            QStringLiteral("^%1 \\(>= [0-9][^)]*\\)$")
                .arg(QRegularExpression::escape(QLatin1String(library))));
        EXPECT_EQ(depends.filter(versioned).size(), 1)
            << library << " in " << control.Output.toStdString();
    }
}

TEST_F(DebianPackage, LintianReportsNoErrorAndNoWarning)
{
    const ToolRun lintian = RunTool(QStringLiteral("lintian"), {package_});
    const QStringList lines = lintian.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("^[EW]: "))).isEmpty())
        << lintian.Output.toStdString();
    EXPECT_EQ(lintian.ExitCode, 0) << lintian.Output.toStdString();
}

// Every file and folder under root, with its size, links not followed.
QStringList TreeListing(const QString& root)
{
    QStringList listing;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        listing << QStringLiteral("%1 %2").arg(it.filePath()).arg(it.fileInfo().size());
    }
    listing.sort();
    return listing;
}

// Sets or clears the write permission of everything under root, links aside.
void SetWritable(const QString& root, bool writable)
{
    QStringList paths = {root};
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    for (const QString& path : paths) {
        struct stat status {};
        const QByteArray name = QFile::encodeName(path);
        if (::lstat(name.constData(), &status) != 0 || S_ISLNK(status.st_mode))
            continue;
        const mode_t mode = writable ? (status.st_mode | S_IWUSR) : (status.st_mode & ~0222);
        ::chmod(name.constData(), mode & 07777);
    }
}

// Folder for the player's own use, as a login would give it: theirs and
// closed to the others.
::testing::AssertionResult MakePlayersFolder(const QString& path, uid_t uid, gid_t gid)
{
    const QByteArray name = QFile::encodeName(path);
    if (!QDir().mkpath(path) || ::chown(name.constData(), uid, gid) != 0 ||
        ::chmod(name.constData(), 0700) != 0)
        return ::testing::AssertionFailure() << "cannot make " << path.toStdString();
    return ::testing::AssertionSuccess();
}

TEST_F(DebianPackage, UnpackedReadOnlyGameKeepsAPlayersFilesInThatPlayersDataFolder)
{
    // The player is the test's own account, or nobody when the tests run as
    // root, as they do on a build machine.
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    const bool asNobody = uid == 0;
    if (asNobody) {
        const passwd* nobody = ::getpwnam("nobody");
        ASSERT_NE(nobody, nullptr) << "no account named nobody";
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
    }

    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    // The player has to reach the unpacked root and the home folder in it.
    ASSERT_EQ(::chmod(QFile::encodeName(work.path()).constData(), 0755), 0);
    const QString root = work.filePath(QStringLiteral("root"));
    const ToolRun unpack = RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), package_, root});
    ASSERT_EQ(unpack.ExitCode, 0) << unpack.Output.toStdString();
    ASSERT_TRUE(QFileInfo(root + QStringLiteral("/usr/lib/quintok/quintok")).isExecutable());
    SetWritable(root, false);
    // Writable again afterwards, so that the folder can be removed by an
    // account that is not root.
    const auto restore = qScopeGuard([&root] { SetWritable(root, true); });
    const QStringList before = TreeListing(root);

    const QString home = work.filePath(QStringLiteral("home"));
    const QString runtime = work.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(MakePlayersFolder(home, uid, gid));
    ASSERT_TRUE(MakePlayersFolder(runtime, uid, gid));

    // A login's bare environment: no data folder named, so the default one
    // under the home folder is the player's.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    // Started through the link the menu entry runs; setpriv becomes the
    // player and then is the game, so killing it ends the game.
    const QString link = root + QStringLiteral("/usr/games/quintok");
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(home);
    if (asNobody)
        game.start(QStringLiteral("setpriv"),
                   {QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
                    QStringLiteral("--clear-groups"), QStringLiteral("--"), link});
    else
        game.start(link, {});
    ASSERT_TRUE(game.waitForStarted(10000)) << game.errorString().toStdString();

    const QString dataFolder = home + QStringLiteral("/.local/share/quintok/");
    const QString topTen = dataFolder + QStringLiteral("High Scores.txt");
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && game.state() == QProcess::Running &&
           QFileInfo(topTen).size() != 231)
        QThread::msleep(50);

    EXPECT_EQ(game.state(), QProcess::Running) << game.readAll().toStdString();
    EXPECT_EQ(QFileInfo(topTen).size(), 231) << "no default top ten in the player's data folder";
    EXPECT_EQ(QFileInfo(topTen).ownerId(), uid);
    game.kill();
    game.waitForFinished(10000);

    EXPECT_EQ(TreeListing(root), before) << "the game wrote into the package's files";
}

}  // namespace
}  // namespace quintok

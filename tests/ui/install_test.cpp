// The game installed the way a freedesktop desktop expects it, with
// `cmake --install` into a fresh prefix, and packed by CPack into a portable
// archive: the files, the desktop's own validators, the icons against the
// window icon, the manual page, and the installed game started through its
// link.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibrary>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "toolrun.h"
#include "ui/art.h"
#include "ui/historywindows.h"

namespace quintok {
namespace {

const QString Id = QStringLiteral(QUINTOK_DESKTOP_ID);

using test::RunTool;
using test::ToolRun;

// Installs the build into prefix, as a player does into ~/.local.
::testing::AssertionResult Install(const QString& prefix)
{
    // Runs `cmake --install` on the build folder into prefix. Both the place of the build and the
    // cmake command are fixed at build time through the QUINTOK_ macros, so the test installs
    // exactly what was just built.
    const ToolRun run = RunTool(QStringLiteral(QUINTOK_CMAKE_COMMAND),
                                {QStringLiteral("--install"), QStringLiteral(QUINTOK_BUILD_DIR),
                                 QStringLiteral("--prefix"), prefix});
    // A failing install turns into a failed assertion that carries the tool's output, so a broken
    // install rule shows in the test log instead of as missing files later.
    if (run.ExitCode != 0)
        return ::testing::AssertionFailure() << "cmake --install: " << run.Output.toStdString();
    return ::testing::AssertionSuccess();
}

// These path helpers build the freedesktop layout under any root; both the temporary prefix and
// the unpacked archive are checked through them, so the two layouts must agree.
QString MenuEntry(const QString& root)
{
    return root + QStringLiteral("/share/applications/") + Id + QStringLiteral(".desktop");
}
QString Metainfo(const QString& root)
{
    return root + QStringLiteral("/share/metainfo/") + Id + QStringLiteral(".metainfo.xml");
}
// side fills both %1 markers, so 48 gives share/icons/hicolor/48x48/apps/<Id>.png.
QString PngIcon(const QString& root, int side)
{
    return root + QStringLiteral("/share/icons/hicolor/%1x%1/apps/").arg(side) + Id +
           QStringLiteral(".png");
}
QString SvgIcon(const QString& root)
{
    return root + QStringLiteral("/share/icons/hicolor/scalable/apps/") + Id +
           QStringLiteral(".svg");
}
QString ManualPage(const QString& root)
{
    // The man folder is a string literal joined by the preprocessor, so the path follows the
    // mandir the build was configured with, not a fixed share/man.
    return root + QStringLiteral("/" QUINTOK_INSTALL_MANDIR "/man6/quintok.6");
}

// Every file of an installed tree, whether installed or unpacked.
void ExpectInstalledTree(const QString& root)
{
    // The game and the expert's command in lib/quintok, each with bin/NAME
    // a relative link to it, so the tree can stand anywhere.
    for (const QString& name : {QStringLiteral("quintok"), QStringLiteral("quintok-expert")}) {
        // The program itself must be a regular file and not a link, so that the links in bin are
        // the only indirection in the tree.
        const QFileInfo program(root + QStringLiteral("/lib/quintok/") + name);
        EXPECT_TRUE(program.isFile() && !program.isSymLink()) << name.toStdString() << " in lib/quintok";
        EXPECT_TRUE(program.isExecutable()) << name.toStdString();
        const std::filesystem::path link = (root + QStringLiteral("/bin/") + name).toStdString();
        // ASSERT ends this function here, because std::filesystem::read_symlink on something that
        // is not a link throws.
        ASSERT_TRUE(std::filesystem::is_symlink(link)) << "bin/" << name.toStdString() << " is no link";
        // The link text must be exactly this relative path; an absolute target would still resolve
        // below, but would break once the tree is moved or unpacked elsewhere.
        EXPECT_EQ(std::filesystem::read_symlink(link), std::filesystem::path("../lib/quintok/" + name.toStdString()));
        // Comparing canonical paths proves the link resolves to the very file checked above.
        EXPECT_EQ(QFileInfo(QString::fromStdString(link.string())).canonicalFilePath(),
                  program.canonicalFilePath());
    }

    // The history's part of the program beside it, where the game looks for
    // it, and loadable.
    QLibrary history(root + QStringLiteral("/lib/quintok/modules/") + QLatin1String(HistoryModuleName));
    // resolve loads the library and looks up the entry symbol; on failure errorString says whether
    // the file or the symbol was missing.
    EXPECT_TRUE(history.resolve(HistoryModuleEntry)) << history.errorString().toStdString();

    EXPECT_TRUE(QFileInfo(MenuEntry(root)).isFile()) << "the menu entry";
    EXPECT_TRUE(QFileInfo(Metainfo(root)).isFile()) << "the metainfo";
    // A missing or unreadable PNG loads as a null image of size 0x0, so this check also catches
    // absent files.
    for (int side : {48, 256}) {
        const QImage icon(PngIcon(root, side));
        EXPECT_EQ(icon.size(), QSize(side, side)) << "the " << side << " pixel icon";
    }
    // isValid is false when the SVG cannot be read or parsed.
    QSvgRenderer svg(SvgIcon(root));
    EXPECT_TRUE(svg.isValid()) << "the scalable icon";
    EXPECT_TRUE(QFileInfo(ManualPage(root)).isFile()) << "the manual page";
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/" QUINTOK_INSTALL_MANDIR "/man6/quintok-expert.6")).isFile())
        << "the expert's manual page";

    // The Debian package's own files stay out of these trees.
    for (const char* debianOnly : {"/games", "/share/doc/quintok/copyright"})
        EXPECT_FALSE(QFileInfo::exists(root + QLatin1String(debianOnly))) << debianOnly;
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/share/doc/quintok/LICENSE")).isFile());
}

// Starts the game through root/bin/quintok from another folder and waits
// until its default top ten has been written.
void ExpectGameKeepsItsFilesBesideTheProgram(const QString& root)
{
    // The top ten is expected here, beside the real program, not beside the link in bin.
    const QString programFolder = root + QStringLiteral("/lib/quintok/");
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game.setProcessEnvironment(environment);
    // The working directory is the filesystem root, so the game cannot find its folder through the
    // working directory and must follow its own path through the link.
    game.setWorkingDirectory(QDir::rootPath());
    game.start(root + QStringLiteral("/bin/quintok"), {});
    ASSERT_TRUE(game.waitForStarted(10000)) << game.errorString().toStdString();

    const QString topTen = programFolder + QStringLiteral("High Scores.txt");
    // Polls every 50 ms for at most 30 seconds; the loop also stops as soon as the game exits, so
    // a crash does not cost the whole wait.
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && game.state() == QProcess::Running &&
           QFileInfo(topTen).size() != 231)
        QThread::msleep(50);

    // The game must still be running, so a top ten written by a process that then died does not
    // pass; its error output is shown on failure.
    EXPECT_EQ(game.state(), QProcess::Running) << game.readAllStandardError().toStdString();
    EXPECT_EQ(QFileInfo(topTen).size(), 231) << "no top ten beside the program";
    // The file would appear here if the game took its folder from the link's path without
    // resolving it.
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/bin/High Scores.txt")));
    game.kill();
    game.waitForFinished(10000);
}

// Returns an empty list when the file cannot be opened, so the contains checks fail instead of
// crashing. Lines are compared whole, so indentation counts, as in the two spaces expected before
// <id>.
QStringList Lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

TEST(Installed, PrefixHoldsTheProgramItsLinkMenuEntryIconsAndMetainfo)
{
    // Each test installs into its own temporary prefix, removed when prefix goes out of scope, so
    // no test depends on another's files.
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    ASSERT_TRUE(Install(prefix.path()));
    ExpectInstalledTree(prefix.path());
}

TEST(Installed, MenuEntryAndMetainfoPassTheDesktopsValidators)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    ASSERT_TRUE(Install(prefix.path()));

    // desktop-file-validate must both exit with 0 and print nothing, because hints alone do not
    // change its exit code.
    const ToolRun entry = RunTool(QStringLiteral("desktop-file-validate"), {MenuEntry(prefix.path())});
    EXPECT_EQ(entry.ExitCode, 0) << entry.Output.toStdString();
    EXPECT_EQ(entry.Output.trimmed(), QString()) << "no warning or hint either";

    const ToolRun metainfo = RunTool(QStringLiteral("appstreamcli"),
                                     {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                      Metainfo(prefix.path())});
    EXPECT_EQ(metainfo.ExitCode, 0) << metainfo.Output.toStdString();
    // appstreamcli marks warnings with W: and informational hints with I:; both are refused even
    // though the exit code is 0.
    EXPECT_FALSE(metainfo.Output.contains(QStringLiteral("W:"))) << metainfo.Output.toStdString();
    EXPECT_FALSE(metainfo.Output.contains(QStringLiteral("I:"))) << metainfo.Output.toStdString();

    // The entry starts the linked program and shows the installed icon in
    // the games of the menu; the metainfo points at the entry.
    const QStringList lines = Lines(MenuEntry(prefix.path()));
    for (const QString& line : {QStringLiteral("Categories=Game;BoardGame;"),
                                QStringLiteral("Exec=quintok"), QStringLiteral("Icon=") + Id})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    const QStringList meta = Lines(Metainfo(prefix.path()));
    EXPECT_TRUE(meta.contains(QStringLiteral("  <id>%1</id>").arg(Id)));
    EXPECT_TRUE(meta.contains(
        QStringLiteral("  <launchable type=\"desktop-id\">%1.desktop</launchable>").arg(Id)));

    // Each language the game speaks has its own words in the menu and the
    // software centres: a name, a kind of game and a comment in the entry,
    // a summary in the metainfo, none of them the English one.
    const auto value = [&lines](const QString& key) {
        for (const QString& line : lines) {
            if (line.startsWith(key + QLatin1Char('=')))
                return line.mid(key.size() + 1);
        }
        return QString();
    };
    const QString summary = QStringLiteral("  <summary>");
    // Only the untranslated summary starts with exactly "  <summary>"; the translated ones carry
    // an xml:lang attribute before the '>'.
    const auto englishSummary = std::find_if(meta.begin(), meta.end(), [&summary](const QString& line) {
        return line.startsWith(summary);
    });
    ASSERT_NE(englishSummary, meta.end());
    for (const char* language : {"de", "fr", "es"}) {
        SCOPED_TRACE(language);
        const QString suffix = QStringLiteral("[%1]").arg(QLatin1String(language));
        // The game's name stays the same in every language, unlike the other keys.
        EXPECT_EQ(value(QStringLiteral("Name") + suffix), value(QStringLiteral("Name")));
        for (const char* key : {"GenericName", "Comment", "Keywords"}) {
            const QString translated = value(QLatin1String(key) + suffix);
            // An absent key yields an empty string, so this fails when a translation is missing
            // rather than treating it as just "different".
            EXPECT_FALSE(translated.isEmpty()) << key;
            EXPECT_NE(translated, value(QLatin1String(key))) << key;
        }
        const QString tag = QStringLiteral("  <summary xml:lang=\"%1\">").arg(QLatin1String(language));
        const auto translated = std::find_if(meta.begin(), meta.end(), [&tag](const QString& line) {
            return line.startsWith(tag);
        });
        ASSERT_NE(translated, meta.end());
        // Both sides keep their closing tag, so equal summaries compare equal.
        EXPECT_NE(translated->mid(tag.size()), englishSummary->mid(summary.size()));
    }
}

TEST(Installed, ManualPageReadsWithoutWarningsAndDescribesTheOptionsAndFiles)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    ASSERT_TRUE(Install(prefix.path()));

    // LC_ALL=C and MANWIDTH=80 make the output English and of fixed width, so the heading and the
    // indentation checked below are stable. -l reads this file directly instead of searching the
    // manual path.
    const ToolRun page = RunTool(QStringLiteral("env"),
                                 {QStringLiteral("LC_ALL=C"), QStringLiteral("MANWIDTH=80"),
                                  QStringLiteral("man"), QStringLiteral("--warnings"),
                                  QStringLiteral("-l"), ManualPage(prefix.path())});
    ASSERT_EQ(page.ExitCode, 0) << page.Output.toStdString();
    const std::string text = page.Output.toStdString();
    EXPECT_FALSE(page.Output.contains(QStringLiteral("warning"), Qt::CaseInsensitive)) << text;
    EXPECT_TRUE(page.Output.startsWith(QStringLiteral("QUINTOK(6)"))) << text;
    for (const QString& words :
         {QStringLiteral("quintok - dice game"), QStringLiteral("High Scores.txt"),
          QStringLiteral("System.txt"), QStringLiteral("$XDG_DATA_HOME/quintok/"),
          QStringLiteral("~/.local/share/quintok/")})
        EXPECT_TRUE(page.Output.contains(words)) << words.toStdString() << " missing from\n" << text;

    // Every option the installed program's usage lists has its entry.
    const ToolRun usage =
        RunTool(prefix.path() + QStringLiteral("/bin/quintok"), {QStringLiteral("--help")});
    ASSERT_EQ(usage.ExitCode, 0) << usage.Output.toStdString();
    int options = 0;
    // Option lines of the usage start with two spaces and a dash. names is the text before the
    // first double space, so "  -h, --help  Shows help." gives "-h, --help". That text must then
    // stand on its own line in the page, indented by seven spaces.
    for (const QString& line : usage.Output.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QStringLiteral("  -")))
            continue;
        const QString names = line.trimmed().section(QStringLiteral("  "), 0, 0);
        EXPECT_TRUE(page.Output.contains(QStringLiteral("       ") + names + QLatin1Char('\n')))
            << names.toStdString() << " has no entry in\n" << text;
        ++options;
    }
    // At least two options must be found, so a changed usage format that matches no line cannot
    // pass by checking nothing.
    EXPECT_GE(options, 2) << usage.Output.toStdString();
}

TEST(Installed, IconsAreThePictureOfTheWindowIcon)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    ASSERT_TRUE(Install(prefix.path()));

    // Rendered at the exact size with a pixel ratio of 1, and converted to ARGB32 like the PNGs,
    // so == compares the same pixel format.
    const auto windowIcon = [](int side) {
        return WindowIcon().pixmap(QSize(side, side), 1.0).toImage().convertToFormat(
            QImage::Format_ARGB32);
    };
    for (int side : {48, 256}) {
        const QImage installed = QImage(PngIcon(prefix.path(), side))
                                     .convertToFormat(QImage::Format_ARGB32);
        EXPECT_TRUE(installed == windowIcon(side)) << side << " pixels";
    }

    // The scalable icon, drawn at 256 pixels, matches the window icon there
    // but for the rounding of antialiased edges.
    QSvgRenderer svg(SvgIcon(prefix.path()));
    ASSERT_TRUE(svg.isValid());
    // The image is filled with transparency first, so areas the SVG leaves empty compare with the
    // window icon's transparent pixels.
    QImage drawn(256, 256, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    svg.render(&painter, QRectF(0, 0, 256, 256));
    painter.end();
    drawn = drawn.convertToFormat(QImage::Format_ARGB32);
    const QImage expected = windowIcon(256);
    int differing = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QColor a = drawn.pixelColor(x, y);
            const QColor b = expected.pixelColor(x, y);
            // A pixel counts as differing when any of its four channels is off by more than 24.
            if (std::abs(a.red() - b.red()) > 24 || std::abs(a.green() - b.green()) > 24 ||
                std::abs(a.blue() - b.blue()) > 24 || std::abs(a.alpha() - b.alpha()) > 24)
                ++differing;
        }
    }
    // 256*256/100 is 655 in integer division, so at most 654 differing pixels pass.
    EXPECT_LT(differing, 256 * 256 / 100) << "more than 1% of the pixels differ";
}

TEST(Installed, GameStartedThroughTheLinkKeepsItsFilesInItsOwnFolder)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    ASSERT_TRUE(Install(prefix.path()));
    ExpectGameKeepsItsFilesBesideTheProgram(prefix.path());
}

TEST(PortableArchive, UnpacksToTheInstalledLayoutAndRunsWhereItIsUnpacked)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    // -B puts the archive into the temporary folder, so the build folder's own packages are left
    // alone.
    const ToolRun pack = RunTool(
        QStringLiteral(QUINTOK_CPACK_COMMAND),
        {QStringLiteral("--config"), QStringLiteral(QUINTOK_BUILD_DIR "/CPackConfig.cmake"),
         QStringLiteral("-G"), QStringLiteral("TGZ"), QStringLiteral("-B"), work.path()});
    ASSERT_EQ(pack.ExitCode, 0) << pack.Output.toStdString();

    const QStringList archives =
        QDir(work.path()).entryList({QStringLiteral("*.tar.gz")}, QDir::Files);
    // Exactly one archive is required, because archives.first() below relies on it.
    ASSERT_EQ(archives.size(), 1) << pack.Output.toStdString();
    const QString unpacked = work.filePath(QStringLiteral("unpacked"));
    ASSERT_TRUE(QDir().mkpath(unpacked));
    // Unpacks with cmake's own tar, so the test needs no system tar.
    const ToolRun unpack = RunTool(QStringLiteral(QUINTOK_CMAKE_COMMAND),
                                   {QStringLiteral("-E"), QStringLiteral("tar"),
                                    QStringLiteral("xzf"), work.filePath(archives.first())},
                                   unpacked);
    ASSERT_EQ(unpack.ExitCode, 0) << unpack.Output.toStdString();

    // One folder named after the game and its version holds the tree.
    const QStringList top = QDir(unpacked).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(top.size(), 1);
    // startsWith allows a suffix after the version in the folder name.
    EXPECT_TRUE(top.first().startsWith(QStringLiteral("quintok-" QUINTOK_VERSION)))
        << top.first().toStdString();
    const QString root = unpacked + QLatin1Char('/') + top.first();
    ExpectInstalledTree(root);
    // The same checks as for the installed prefix, showing that the relative links and the game's
    // program folder work wherever the archive is unpacked.
    ExpectGameKeepsItsFilesBesideTheProgram(root);
}

}  // namespace
}  // namespace quintok

/*
 * Tests how Settings reads and writes "System.txt" in a given folder: five records in a fixed
 * order, each a quoted key, a comma and a value, ended by CR LF. Each case makes a scratch
 * TempFolder and often starts from Scrambled(), so every field a load must set differs beforehand.
 * It calls LoadOptionsFromFile or SaveOptions with the folder's path and compares the whole
 * Settings, which PrintTo makes readable on failure. Saves are also checked byte for byte and read
 * back. test::FileSizeLimit makes a save fail partway, so the file left behind and the FileProblem
 * returned can be checked.
 */
#include "storage/settings.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "storagetest.h"

namespace quintok {

// Every value, so that a failed comparison shows which one differs.
void PrintTo(const Settings& s, std::ostream* out)
{
    *out << "{roll " << s.RollCollectively << ", players " << s.NumberOfPlayers << ", colours "
         << s.MainColor << ' ' << s.DiceColor << ' ' << s.TextFGColor << "; pending colours "
         << s.NewMainColor << ' ' << s.NewDiceColor << ' ' << s.NewTextFGColor << ", players "
         << s.NewNumberOfPlayers << ", roll " << s.NewRollCollectively << '}';
}

namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// The bytes a save of the defaults writes: 27 + 21 + 21 + 21 + 24 = 114, the size checked after
// saving. 4210688 is 0x404000 and 16777215 is 0xFFFFFF, the colours in Defaults. Booleans are
// written as #TRUE# or #FALSE#.
const QByteArray DefaultOptionsFile =
    "\"RollCollectively\",#TRUE#\r\n"
    "\"NumberOfPlayers\",4\r\n"
    "\"MainColor\",4210688\r\n"
    "\"DiceColor\",4210688\r\n"
    "\"TextFGColor\",16777215\r\n";

// Settings as a load leaves them: every pending value equal to its active one.
Settings Loaded(bool roll, std::int16_t players, Color main, Color dice, Color text)
{
    // Aggregate order follows the fields: the five active values, then the pending main, dice and
    // text colours, then the pending player count and the pending roll mode, the order PrintTo
    // prints them in.
    return {roll, players, main, dice, text, main, dice, text, players, roll};
}

// What a load leaves when the file is missing or empty, and, field by field, wherever a record is
// unusable.
const Settings Defaults = Loaded(true, 4, 0x404000, 0x404000, 0xFFFFFF);

// Settings far from the defaults, to see that a load replaces every value.
Settings Scrambled()
{
    // Each field differs from its value in Defaults, and the pending colours 4, 5, 6 differ from
    // the active 1, 2, 3, so a result equal to Defaults means the load set each of the ten fields.
    return {false, 2, 1, 2, 3, 4, 5, 6, 3, false};
}

TEST(LoadOptionsFromFile, PutsTheDefaultsInEffectAndCreatesNoFileWhenTheFileIsMissing)
{
    TempFolder folder;
    Settings settings = Scrambled();
    settings.LoadOptionsFromFile(folder.Path());
    EXPECT_EQ(settings, Defaults);
    EXPECT_TRUE(folder.Entries().isEmpty());
}

TEST(SaveOptions, WritesTheDefaultFileByteForByteAndItReadsBackAsTheDefaults)
{
    TempFolder folder;
    // A default-constructed Settings supplies the pending colours; the mode and the player count
    // come only from the arguments.
    Settings().SaveOptions(folder.Path(), true, 4);
    const QByteArray written = ReadBytes(folder.File("System.txt"));
    EXPECT_EQ(written, DefaultOptionsFile);
    EXPECT_EQ(written.size(), 114);

    // Reading back over Scrambled values shows the round trip sets every field, not only those
    // that already matched.
    Settings reread = Scrambled();
    reread.LoadOptionsFromFile(folder.Path());
    EXPECT_EQ(reread, Defaults);
}

TEST(SaveOptions, WritesTheGivenModeAndCountWithThePendingColoursAndTheyReadBack)
{
    // Each case gives the mode and count passed to SaveOptions, the pending colours set beforehand
    // and the exact bytes expected; colours are written in decimal, for example 0x123456 as
    // 1193046.
    const struct {
        bool roll;
        std::int16_t players;
        Color main, dice, text;
        QByteArray expectedFile;
    } cases[] = {
        {false, 1, 0, 0xFFFFFF, 0x0000FF,
         "\"RollCollectively\",#FALSE#\r\n\"NumberOfPlayers\",1\r\n\"MainColor\",0\r\n"
         "\"DiceColor\",16777215\r\n\"TextFGColor\",255\r\n"},
        {true, 3, 0x123456, 0xABCDEF, 0x010203,
         "\"RollCollectively\",#TRUE#\r\n\"NumberOfPlayers\",3\r\n\"MainColor\",1193046\r\n"
         "\"DiceColor\",11259375\r\n\"TextFGColor\",66051\r\n"},
        {false, 2, 0xFF0000, 0x00FF00, 0,
         "\"RollCollectively\",#FALSE#\r\n\"NumberOfPlayers\",2\r\n\"MainColor\",16711680\r\n"
         "\"DiceColor\",65280\r\n\"TextFGColor\",0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectedFile.toStdString());
        TempFolder folder;
        // The active values and the pending count differ from what is asked
        // for: only the arguments and the pending colours may reach the file.
        Settings settings;
        settings.NewMainColor = c.main;
        settings.NewDiceColor = c.dice;
        settings.NewTextFGColor = c.text;
        settings.RollCollectively = !c.roll;
        // Any count other than the one asked for: 2 when 1 is asked, else 1, so a save that wrote
        // NewNumberOfPlayers would show in the file.
        settings.NewNumberOfPlayers = static_cast<std::int16_t>(c.players == 1 ? 2 : 1);
        settings.SaveOptions(folder.Path(), c.roll, c.players);
        EXPECT_EQ(ReadBytes(folder.File("System.txt")), c.expectedFile);

        Settings reread;
        reread.LoadOptionsFromFile(folder.Path());
        EXPECT_EQ(reread, Loaded(c.roll, c.players, c.main, c.dice, c.text));
    }
}

TEST(LoadOptionsFromFile, TakesRecordsByPositionWhateverTheirKeys)
{
    const QByteArray files[] = {
        // keys of lines 1 and 2 and of lines 3 and 5 swapped
        "\"NumberOfPlayers\",#FALSE#\r\n\"RollCollectively\",2\r\n\"TextFGColor\",255\r\n"
        "\"DiceColor\",65280\r\n\"MainColor\",16711680\r\n",
        // misspelt keys
        "\"RolCollectivly\",#FALSE#\r\n\"Players\",2\r\n\"maincolor\",255\r\n"
        "\"\",65280\r\n\"Text,FG,Color\",16711680\r\n",
    };
    // Both files hold the same values in the same order, so both give the same Settings. The
    // second also has an empty key and a key with commas inside its quotes, and neither changes
    // which value is read.
    for (const QByteArray& file : files) {
        SCOPED_TRACE(file.toStdString());
        TempFolder folder;
        ASSERT_TRUE(WriteBytes(folder.File("System.txt"), file));
        Settings settings;
        settings.LoadOptionsFromFile(folder.Path());
        EXPECT_EQ(settings, Loaded(false, 2, 255, 65280, 16711680));
    }
}

TEST(LoadOptionsFromFile, KeepsTheDefaultForEveryMissingOrDamagedRecordAndClampsThePlayerCount)
{
    // Each record is judged on its own. One that is absent, fails to parse, has no comma or holds
    // a colour below 0 or above 16777215 keeps its default. A parsed player count ends within 1 to
    // 4: 9 ends as 4, and 0 or -3 as 1. One that overflows 64 bits keeps the default 4. A blank
    // line still takes a record's place, so MainColor is read from the third line. LF ends, spaces
    // around values, a missing final line end and lines after the fifth are all accepted.
    const struct {
        const char* what;
        QByteArray file;
        Settings expected;
    } cases[] = {
        {"an empty file", "", Defaults},
        {"three records only",
         "\"RollCollectively\",#FALSE#\r\n\"NumberOfPlayers\",2\r\n\"MainColor\",255\r\n",
         Loaded(false, 2, 255, 0x404000, 0xFFFFFF)},
        {"values that do not parse as their type",
         "\"RollCollectively\",#YES#\r\n\"NumberOfPlayers\",four\r\n\"MainColor\",0x404000\r\n"
         "\"DiceColor\",12ab\r\n\"TextFGColor\",\r\n",
         Defaults},
        {"lines without a comma",
         "RollCollectively #FALSE#\r\nNumberOfPlayers 2\r\n255\r\n65280\r\n0\r\n", Defaults},
        {"a player count above four, colours out of range",
         "\"RollCollectively\",#TRUE#\r\n\"NumberOfPlayers\",9\r\n\"MainColor\",-1\r\n"
         "\"DiceColor\",16777216\r\n\"TextFGColor\",2147483648\r\n",
         Defaults},
        {"a player count of zero", "\"RollCollectively\",#FALSE#\r\n\"NumberOfPlayers\",0\r\n",
         Loaded(false, 1, 0x404000, 0x404000, 0xFFFFFF)},
        {"a negative player count", "\"RollCollectively\",#TRUE#\r\n\"NumberOfPlayers\",-3\r\n",
         Loaded(true, 1, 0x404000, 0x404000, 0xFFFFFF)},
        {"a player count beyond 64 bits",
         "\"RollCollectively\",#TRUE#\r\n\"NumberOfPlayers\",99999999999999999999\r\n",
         Defaults},
        {"a blank line in place of a record",
         "\"RollCollectively\",#FALSE#\r\n\r\n\"MainColor\",255\r\n\"DiceColor\",0\r\n"
         "\"TextFGColor\",65280\r\n",
         Loaded(false, 4, 255, 0, 65280)},
        {"no CR LF after the last record",
         "\"RollCollectively\",#FALSE#\r\n\"NumberOfPlayers\",3\r\n\"MainColor\",1\r\n"
         "\"DiceColor\",2\r\n\"TextFGColor\",255",
         Loaded(false, 3, 1, 2, 255)},
        {"LF line ends and spaces around the values",
         "\"RollCollectively\", #FALSE# \n\"NumberOfPlayers\", 3\n\"MainColor\",1 \n"
         "\"DiceColor\",  2\n\"TextFGColor\",255\n",
         Loaded(false, 3, 1, 2, 255)},
        {"lines after the fifth",
         "\"RollCollectively\",#FALSE#\r\n\"NumberOfPlayers\",3\r\n\"MainColor\",1\r\n"
         "\"DiceColor\",2\r\n\"TextFGColor\",255\r\n\"Extra\",7\r\n",
         Loaded(false, 3, 1, 2, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        ASSERT_TRUE(WriteBytes(folder.File("System.txt"), c.file));
        Settings settings = Scrambled();
        settings.LoadOptionsFromFile(folder.Path());
        EXPECT_EQ(settings, c.expected);
    }
}

TEST(SaveOptions, LeavesThePreviousFileWholeAndNoTemporaryFileWhenTheWriteFails)
{
    const QByteArray previous =
        "\"RollCollectively\",#FALSE#\r\n\"NumberOfPlayers\",2\r\n\"MainColor\",255\r\n"
        "\"DiceColor\",65280\r\n\"TextFGColor\",0\r\n";
    // Runs once over an existing file and once over none. With 16 bytes allowed, the 114-byte save
    // must fail, and nothing it wrote may remain, neither a cut System.txt nor a temporary file.
    for (const bool hadFile : {true, false}) {
        SCOPED_TRACE(hadFile ? "with a previous file" : "without a previous file");
        TempFolder folder;
        if (hadFile) {
            ASSERT_TRUE(WriteBytes(folder.File("System.txt"), previous));
        }
        {
            // The limit lives only in this block, so it covers the save alone and is lifted before
            // the checks and before the next pass writes its file.
            const test::FileSizeLimit fullDisk(16);
            Settings().SaveOptions(folder.Path(), true, 4);
        }
        if (hadFile) {
            EXPECT_EQ(ReadBytes(folder.File("System.txt")), previous);
            EXPECT_EQ(folder.Entries(), QStringList{"System.txt"});
        } else {
            EXPECT_EQ(folder.Entries(), QStringList{});
        }
    }
}

TEST(LoadOptionsFromFile, ClearsOnlyTheTemporaryFilesOfAKilledSaveOfItsOwnFile)
{
    TempFolder folder;
    ASSERT_TRUE(WriteBytes(folder.File(QStringLiteral("System.txt")), DefaultOptionsFile));
    // A save killed before its rename leaves "System.txt.quintok-tmp-XXXXXX".
    ASSERT_TRUE(WriteBytes(folder.File(QStringLiteral("System.txt.quintok-tmp-Ab3dE9")), "cut"));
    // Look-alikes stay: a player's own backups (six characters after the
    // dot, as other programs' temporary files have too), a short, long or
    // non-alphanumeric suffix, another case, another file's temporary, a
    // hidden name, and a folder.
    const QStringList lookAlikes = {
        QStringLiteral("System.txt.backup"),
        QStringLiteral("System.txt.Ab3dE9"),
        QStringLiteral(".System.txt.quintok-tmp-Ab3dE9"),
        QStringLiteral("High Scores.txt.quintok-tmp-Ab3dE9"),
        QStringLiteral("System.txt.quintok-tmp-Ab3dE"),
        QStringLiteral("System.txt.quintok-tmp-Ab3dE9x"),
        QStringLiteral("System.txt.quintok-tmp-Ab3-E9"),
        QStringLiteral("System.txtXquintok-tmp-Ab3dE9"),
        QStringLiteral("system.txt.quintok-tmp-Ab3dE9"),
    };
    // Only a regular file named "System.txt.quintok-tmp-" plus exactly six letters or digits, with
    // the case matching, is removed. Each look-alike holds "kept", so one that is changed or
    // removed shows up, and the folder with such a name stays.
    for (const QString& name : lookAlikes)
        ASSERT_TRUE(WriteBytes(folder.File(name), "kept"));
    ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("System.txt.quintok-tmp-Folder")));

    Settings settings = Scrambled();
    settings.LoadOptionsFromFile(folder.Path());

    EXPECT_EQ(settings, Defaults);
    QStringList expected = lookAlikes;
    expected << QStringLiteral("System.txt") << QStringLiteral("System.txt.quintok-tmp-Folder");
    expected.sort();
    QStringList entries = folder.Entries();
    entries.sort();
    EXPECT_EQ(entries, expected);
    for (const QString& name : lookAlikes)
        EXPECT_EQ(ReadBytes(folder.File(name)), QByteArray("kept")) << name.toStdString();
}

TEST(LoadOptionsFromFile, SkipsAByteOrderMarkAndStopsAtALineLongerThanAnyRecord)
{
    const QByteArray mark = "\xEF\xBB\xBF";
    const QByteArray individual =
        "\"RollCollectively\",#FALSE#\r\n\"NumberOfPlayers\",2\r\n\"MainColor\",255\r\n"
        "\"DiceColor\",65280\r\n\"TextFGColor\",0\r\n";
    // Splitting at LF leaves each piece its CR. The third record is then replaced by a 100000-byte
    // line, and the two records after it, though valid, are not read.
    const QList<QByteArray> lines = individual.split('\n');
    const struct {
        const char* what;
        QByteArray file;
        Settings expected;
    } cases[] = {
        {"a byte-order mark", mark + individual, Loaded(false, 2, 255, 65280, 0)},
        {"a third line longer than any record",
         lines[0] + '\n' + lines[1] + '\n' + QByteArray(100000, '1') + "\r\n" + lines.mid(3).join('\n'),
         Loaded(false, 2, 0x404000, 0x404000, 0xFFFFFF)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        ASSERT_TRUE(WriteBytes(folder.File("System.txt"), c.file));
        Settings settings = Scrambled();
        // Neither a byte-order mark nor an overlong line counts as a problem: the load returns no
        // FileProblem.
        EXPECT_EQ(settings.LoadOptionsFromFile(folder.Path()), std::nullopt);
        EXPECT_EQ(settings, c.expected);
    }
}

TEST(LoadOptionsFromFile, ReadsNothingButARegularFileAndGivesTheDefaultsAndTheProblem)
{
    // Each maker puts a folder, a FIFO or a symbolic link to /dev/zero where System.txt belongs.
    // Opening the FIFO could block, and the link's target never ends, so the load must refuse
    // before reading.
    for (const auto& c : test::NonRegularFileMakers()) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const QString path = folder.File("System.txt");
        ASSERT_TRUE(c.make(path));
        Settings settings = Scrambled();
        const auto problem = settings.LoadOptionsFromFile(folder.Path());
        EXPECT_EQ(settings, Defaults);
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->What, FileProblem::Action::Read);
        EXPECT_EQ(problem->Path, path);

        // A save to the same path also refuses and reports that path, and it does not put a
        // regular file in place of what is there.
        const auto saveProblem = settings.SaveOptions(folder.Path(), true, 4);
        ASSERT_TRUE(saveProblem.has_value());
        EXPECT_EQ(saveProblem->What, FileProblem::Action::Save);
        EXPECT_EQ(saveProblem->Path, path);
        EXPECT_FALSE(QFileInfo(path).isFile());
    }
}

TEST(SaveOptions, AFailedSaveGivesTheFullPathAndTheSystemsReason)
{
    TempFolder folder;
    std::optional<FileProblem> problem;
    {
        // 16 bytes make the write fail with EFBIG, so Detail must be that error's system text,
        // decoded from the local encoding.
        const test::FileSizeLimit fullDisk(16);
        problem = Settings().SaveOptions(folder.Path(), true, 4);
    }
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->What, FileProblem::Action::Save);
    EXPECT_EQ(problem->Path, folder.File("System.txt"));
    EXPECT_EQ(problem->Why, FileProblem::Reason::System);
    EXPECT_EQ(problem->Detail, QString::fromLocal8Bit(std::strerror(EFBIG)));
    // With the limit lifted, the same save succeeds, so the failure came from the limit and left
    // nothing that blocks a later save.
    EXPECT_EQ(Settings().SaveOptions(folder.Path(), true, 4), std::nullopt);
}

}  // namespace
}  // namespace quintok

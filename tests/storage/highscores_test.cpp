/*
 * Checks a table of ten places, each a rank, a score and a name, kept in memory and in a
 * comma-separated file of CR LF lines in the folder given. LoadHighScores fills it from the file,
 * writing the default file when none exists and giving defaults for places it cannot read;
 * SaveHighScores writes it back, keeping a damaged file aside first and the old file whole when a
 * write fails. RecordHighScore weighs a total against the file, reread after asking for the name,
 * so two tables over one folder keep each other's entries. Problems met on the way are gathered
 * for TakeProblems.
 */
#include "storage/highscores.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

#include "storagetest.h"

namespace quintok {
namespace {

using test::Answer;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;
using Table = std::array<HighScoreEntry, Places>;

// Nine records of 23 bytes, each a rank, a 0, fifteen dashes in quotes and CR LF, and a tenth of
// 24 for its two-digit rank: 9 × 23 + 24 = 231 bytes, the size checked below; mid(23) and size() -
// 24 below cut off the first and the last record.
const QByteArray DefaultScoresFile =
    "1,0,\"---------------\"\r\n"
    "2,0,\"---------------\"\r\n"
    "3,0,\"---------------\"\r\n"
    "4,0,\"---------------\"\r\n"
    "5,0,\"---------------\"\r\n"
    "6,0,\"---------------\"\r\n"
    "7,0,\"---------------\"\r\n"
    "8,0,\"---------------\"\r\n"
    "9,0,\"---------------\"\r\n"
    "10,0,\"---------------\"\r\n";

// Lines for ranks 1 to 9 are 59 characters each: the rank, 20 spaces, the score 0, 20 spaces,
// fifteen dashes and CR LF; the tenth is 58, its two-digit rank followed by 18 spaces, so 9 × 59 +
// 58 = 589.
const QString DefaultListing = QString::fromLatin1(
    "1                    0                    ---------------\r\n"
    "2                    0                    ---------------\r\n"
    "3                    0                    ---------------\r\n"
    "4                    0                    ---------------\r\n"
    "5                    0                    ---------------\r\n"
    "6                    0                    ---------------\r\n"
    "7                    0                    ---------------\r\n"
    "8                    0                    ---------------\r\n"
    "9                    0                    ---------------\r\n"
    "10                  0                    ---------------\r\n");

// The name is padded with spaces to NameLength, and leftJustified leaves a longer name as it is;
// the casts fit rank and score into the 16 bits the table keeps.
HighScoreEntry Entry(int rank, int score, const QString& name)
{
    return {static_cast<std::int16_t>(rank), static_cast<std::int16_t>(score),
            name.leftJustified(NameLength, u' ')};
}

// The table a load gives for any place it cannot read: ranks 1 to 10, score 0, fifteen dashes.
Table DefaultTable()
{
    Table table;
    for (int place = 1; place <= Places; ++place)
        table[place - 1] = Entry(place, 0, "---------------");
    return table;
}

// Names are compared as std::string so that a mismatch prints the text; the trace names the place.
void ExpectTable(const Table& actual, const Table& expected)
{
    for (int i = 0; i < Places; ++i) {
        SCOPED_TRACE("place " + std::to_string(i + 1));
        EXPECT_EQ(actual[i].Rank, expected[i].Rank);
        EXPECT_EQ(actual[i].Score, expected[i].Score);
        EXPECT_EQ(actual[i].PlayerName.toStdString(), expected[i].PlayerName.toStdString());
    }
}

// The table as a fresh load of the folder's file gives it.
Table Reread(const QString& folder)
{
    // A new table over the same folder, so the result shows the file and not what the tested table
    // holds in memory.
    HighScoreTable fresh(folder);
    fresh.LoadHighScores();
    return fresh.HighScores;
}

TEST(HighScoreTable, HoldsZeroEntriesBeforeTheFirstLoad)
{
    // Nothing is loaded, so the folder is never touched.
    const HighScoreTable table(QStringLiteral("unused") + QDir::separator());
    for (const HighScoreEntry& entry : table.HighScores) {
        EXPECT_EQ(entry.Rank, 0);
        EXPECT_EQ(entry.Score, 0);
        // Before any load, each name is fifteen NUL characters, not the default dashes.
        EXPECT_EQ(entry.PlayerName, QString(15, QChar(0)));
    }
}

TEST(LoadHighScores, CreatesTheDefaultFileWhenMissingAndHoldsTheDefaults)
{
    TempFolder folder;
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    const QByteArray written = ReadBytes(folder.File("High Scores.txt"));
    EXPECT_EQ(written, DefaultScoresFile);
    EXPECT_EQ(written.size(), 231);
    // No temporary file is left beside the one written.
    EXPECT_EQ(folder.Entries(), QStringList{"High Scores.txt"});
    ExpectTable(table.HighScores, DefaultTable());
}

TEST(SaveHighScores, WritesAShortNameWithTwelveTrailingSpacesInsideTheQuotes)
{
    TempFolder folder;
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    // Entry pads "Ann" to fifteen characters, so twelve spaces follow it inside the quotes.
    table.HighScores[2] = Entry(3, 250, "Ann");
    table.SaveHighScores();
    EXPECT_EQ(ReadBytes(folder.File("High Scores.txt")),
              QByteArray("1,0,\"---------------\"\r\n"
                         "2,0,\"---------------\"\r\n"
                         "3,250,\"Ann            \"\r\n"
                         "4,0,\"---------------\"\r\n"
                         "5,0,\"---------------\"\r\n"
                         "6,0,\"---------------\"\r\n"
                         "7,0,\"---------------\"\r\n"
                         "8,0,\"---------------\"\r\n"
                         "9,0,\"---------------\"\r\n"
                         "10,0,\"---------------\"\r\n"));
}

TEST(SaveHighScores, WritesEveryValueSoThatItReadsBackTheSame)
{
    TempFolder folder;
    HighScoreTable table(folder.Path());
    // The values reach both ends of 16 bits for rank and score, and the names hold the commas and
    // quotes the file's own records use.
    table.HighScores = {
        Entry(1, 32767, "Smith, John"),
        Entry(2, 1000, "The \"Ace\""),
        Entry(3, 250, ",,\"\",,"),
        Entry(4, 0, "\""),
        Entry(5, 77, QString::fromUtf8("Zoë Ærø ñ¿ÿ")),
        Entry(-1, -5, "ABCDEFGHIJKLMNO"),
        Entry(0, -32768, ""),
        Entry(32767, 3, "-"),
        Entry(-32768, 2, " lead space"),
        Entry(10, 1, "x,y\"z"),
    };
    table.SaveHighScores();
    // The bytes are not compared here; only that every value reads back as written.
    ExpectTable(Reread(folder.Path()), table.HighScores);

    // Names are stored in UTF-8.
    const QList<QByteArray> lines = ReadBytes(folder.File("High Scores.txt")).split('\n');
    ASSERT_GE(lines.size(), 5);
    // The name has 11 characters, so 4 spaces pad it to fifteen, though its UTF-8 form has more
    // bytes than characters.
    EXPECT_EQ(lines[4], QByteArray("5,77,\"Zo\xC3\xAB \xC3\x86r\xC3\xB8 \xC3\xB1\xC2\xBF\xC3\xBF"
                                   "    \"\r"));
}

// Tab, CR and LF each become one space before padding: "a\tb\r\nc" turns into a, space, b, two
// spaces and c, six characters, and nine spaces then make fifteen.
TEST(FitName, MakesControlCharactersSpacesThenFitsToFifteenCharactersOfAnyScript)
{
    const struct {
        QString given;
        QString expected;
    } cases[] = {
        {"Ann", "Ann            "},
        {"", "               "},
        {"-", "-              "},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO"},
        {"a\tb\r\nc", "a b  c         "},
        {QString::fromUtf8("Zoë"), QString::fromUtf8("Zoë            ")},
        {QString::fromUtf8("Łódź"), QString::fromUtf8("Łódź           ")},
        {QString::fromUtf8("Şükrü Ağaoğlu"), QString::fromUtf8("Şükrü Ağaoğlu  ")},
        {QString::fromUtf8("山田 太郎"), QString::fromUtf8("山田 太郎          ")},
        // A character beyond the 16-bit range counts as one.
        {QString::fromUtf8("\U0001F3B2 dice"), QString::fromUtf8("\U0001F3B2 dice         ")},
        // DEL and the C1 controls are control characters too; a no-break
        // space is a printable character.
        {QString::fromUtf8("a\x7F" "b\u0085c\u009Fd\u00A0e"), QString::fromUtf8("a b c d\u00A0e      ")},
        // A base letter and a combining accent become the one letter where
        // Unicode has one; otherwise both are kept, as two characters.
        {QString::fromUtf8("Rene\u0301 A\u030Angstro\u0308m"), QString::fromUtf8("René Ångström  ")},
        {QString::fromUtf8("q\u0301"), QString::fromUtf8("q\u0301             ")},
        {QString::fromUtf8("\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2"
                           "\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2"
                           "\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2x"),
         QString::fromUtf8("\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2"
                           "\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2"
                           "\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2")},
        // An unpaired surrogate has no UTF-8 form.
        {QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"), "a b            "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        // Compared as std::string so that a failure prints the names.
        EXPECT_EQ(FitName(c.given).toStdString(), c.expected.toStdString());
    }
}

TEST(RecordHighScore, InsertsBelowEqualScoresShiftsTheLowerPlacesAndSavesTheFile)
{
    // Names before are "A" to "J" for places 1 to 10; the new entry's name
    // is the answer. Ranks before are place + 100, so that a rank an
    // insertion sets is told apart from one it leaves alone.
    const std::array<int, Places> tens = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
    const struct {
        const char* what;
        std::array<int, Places> scoresBefore;
        // The total is 32-bit, wider than the 16-bit score that is stored.
        std::int32_t total;
        const char* answer;
        int place;  // 0: nothing enters
        std::array<int, Places> scoresAfter;
        const char* namesAfter;
    } cases[] = {
        {"a total of 0 enters nowhere in the default list", {}, 0, "N", 0, {}, "ABCDEFGHIJ"},
        {"a total of 1 enters the default list at place 1", {}, 1, "N", 1,
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "NABCDEFGHI"},
        {"a total equal to the tenth does not enter", tens, 10, "N", 0, tens, "ABCDEFGHIJ"},
        {"a total above the tenth but not the ninth replaces the tenth", tens, 20, "N", 10,
         {100, 90, 80, 70, 60, 50, 40, 30, 20, 20}, "ABCDEFGHIN"},
        {"a total above every entry enters at place 1", tens, 500, "N", 1,
         {500, 100, 90, 80, 70, 60, 50, 40, 30, 20}, "NABCDEFGHI"},
        {"a total equal to two entries goes below both", {200, 150, 150, 100}, 150, "N", 4,
         {200, 150, 150, 150, 100, 0, 0, 0, 0, 0}, "ABCNDEFGHI"},
        {"an empty or cancelled answer stores fifteen spaces", tens, 95, "", 2,
         {100, 95, 90, 80, 70, 60, 50, 40, 30, 20}, "A BCDEFGHI"},
        {"a total above 32,767 enters as 32,767", tens, 40000, "N", 1,
         {32767, 100, 90, 80, 70, 60, 50, 40, 30, 20}, "NABCDEFGHI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        Table before;
        for (int i = 0; i < Places; ++i)
            before[i] = Entry(i + 101, c.scoresBefore[i], QString(QChar('A' + i)));
        // The starting table as the file holds it, written in the table's own format.
        const QByteArray fileBefore = HighScoresFileBytes(before);
        ASSERT_TRUE(WriteBytes(folder.File("High Scores.txt"), fileBefore));
        // The table weighs the total against the file, not against what it
        // held in memory.
        HighScoreTable table(folder.Path());
        table.HighScores = DefaultTable();

        // asked counts the calls for a name: one when the total enters, none when it does not.
        int asked = 0;
        const bool inserted = table.RecordHighScore(
            1, c.total, [&](int) {
                ++asked;
                return QString::fromLatin1(c.answer);
            });

        EXPECT_EQ(inserted, c.place != 0);
        EXPECT_EQ(asked, c.place != 0 ? 1 : 0);
        Table expected;
        for (int i = 0; i < Places; ++i) {
            // From the new place down, every rank is set to its place; above it, ranks keep their
            // + 100. For 150 among 200, 150, 150 and 100, the place is 4: places 1 to 3 keep ranks
            // 101 to 103, places 4 to 10 get ranks 4 to 10, and J drops out.
            const int rank = (c.place != 0 && i + 1 >= c.place) ? i + 1 : i + 101;
            // A space in namesAfter becomes, through Entry's padding, the fifteen spaces an empty
            // answer stores.
            expected[i] = Entry(rank, c.scoresAfter[i], QString(QChar(c.namesAfter[i])));
        }
        ExpectTable(table.HighScores, expected);
        // When nothing enters, the file is not rewritten: its bytes stay as they were.
        if (inserted)
            ExpectTable(Reread(folder.Path()), expected);
        else
            EXPECT_EQ(ReadBytes(folder.File("High Scores.txt")), fileBefore);
        EXPECT_TRUE(table.TakeProblems().empty());
    }
}

TEST(RecordHighScore, AsksThePlayerItWasGivenAndKeepsTheDefaultAnswer)
{
    TempFolder folder;
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    std::vector<int> asked;
    // The player index is handed to the callback unchanged, here 2.
    table.RecordHighScore(2, 300, [&](int playerIndex) {
        asked.push_back(playerIndex);
        return QStringLiteral("-");
    });
    EXPECT_EQ(asked, std::vector<int>{2});
    // 300 beats every default 0, so it takes place 1 and pushes the first default record to place
    // 2.
    EXPECT_TRUE(ReadBytes(folder.File("High Scores.txt")).startsWith("1,300,\"-              \"\r\n2,0,"));
}

TEST(RecordHighScore, StoresATypedNameSoThatTheFileReadsBackTheSameTable)
{
    TempFolder folder;
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    // A line break in the name must not split the record.
    ASSERT_TRUE(table.RecordHighScore(0, 120, Answer(QString::fromUtf8("Ł\tó\r\ndź\U0001F3B2"))));
    // Quotes and a comma in the name must not break the record either.
    ASSERT_TRUE(table.RecordHighScore(1, 90, Answer("say \"hi\", bye")));
    // Tab, CR and LF become one space each, giving eight characters with the die, which counts as
    // one, so seven spaces pad it to fifteen.
    EXPECT_EQ(table.HighScores[0].PlayerName.toStdString(), "Ł ó  dź\U0001F3B2       ");
    ExpectTable(Reread(folder.Path()), table.HighScores);
}

TEST(LoadHighScores, ReadsTheRecordsThereAreAndGivesThePlacesItCouldNotReadTheDefaults)
{
    // Well-formed lines "n,10n,"Name n"" for places first to last.
    const auto good = [](int first, int last, const char* lineEnd = "\r\n") {
        QByteArray lines;
        for (int n = first; n <= last; ++n)
            lines += QByteArray::number(n) + ',' + QByteArray::number(10 * n) + ",\"Name "
                     + QByteArray::number(n) + '"' + lineEnd;
        return lines;
    };
    const struct {
        const char* what;
        QByteArray file;
        // The count of leading places taken from the file; reading stops at the first bad record,
        // so good records after it are not read either.
        int placesRead;
    } cases[] = {
        {"a file with six records", good(1, 6), 6},
        {"an empty file", "", 0},
        {"a score that is not a number", good(1, 3) + "4,many,\"Name 4\"\r\n" + good(5, 10), 3},
        {"a rank beyond 16 bits", good(1, 1) + "40000,20,\"Name 2\"\r\n" + good(3, 10), 1},
        {"a record without quotes", good(1, 2) + "3,30,Name 3\r\n" + good(4, 10), 2},
        {"a record with one quote", "1,10,\"Name 1\r\n" + good(2, 10), 0},
        {"a first record ending in its only quote", "1,10,\"\r\n" + good(2, 10), 0},
        {"a record with one comma", "1,\"Name 1\"\r\n" + good(2, 10), 0},
        {"text after the closing quote", "1,10,\"Name 1\"x\r\n" + good(2, 10), 0},
        {"a blank line", good(1, 5) + "\r\n" + good(6, 10), 5},
        {"no CR LF after the last record", good(1, 10).chopped(2), 10},
        {"LF line ends", good(1, 10, "\n"), 10},
        {"more than ten records", good(1, 12), 10},
        {"a byte-order mark before the first record", "\xEF\xBB\xBF" + good(1, 10), 10},
        {"a byte-order mark before a later record", good(1, 2) + "\xEF\xBB\xBF" + good(3, 10), 2},
        {"a line longer than any record", good(1, 3) + QByteArray(300, 'x') + "\r\n" + good(4, 10),
         3},
        {"a record padded beyond any valid line",
         good(1, 1) + "2,20,\"Name 2\"" + QByteArray(300, ' ') + "\r\n" + good(3, 10), 1},
    };
    // A byte-order mark is skipped only at the file's start; before a later record it makes that
    // record bad, while LF line ends and a last line without CR LF still read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        ASSERT_TRUE(WriteBytes(folder.File("High Scores.txt"), c.file));
        HighScoreTable table(folder.Path());
        Table expected;
        for (int i = 0; i < Places; ++i) {
            // Every place is set to something no load gives, so each expected value must come from
            // the load.
            table.HighScores[i] = Entry(99, 99, "old");
            expected[i] = i < c.placesRead ? Entry(i + 1, 10 * (i + 1), "Name " + QString::number(i + 1))
                                           : DefaultTable()[i];
        }
        table.LoadHighScores();
        ExpectTable(table.HighScores, expected);
    }
}

TEST(LoadHighScores, ReadsNothingButARegularFileAndTellsOnceWhenItMeetsSomethingElse)
{
    // What stands in the file's place; each must neither block nor be
    // replaced, and the table holds the defaults.
    for (const auto& c : test::NonRegularFileMakers()) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const QString path = folder.File("High Scores.txt");
        ASSERT_TRUE(c.make(path));
        HighScoreTable table(folder.Path());
        // Set so that the defaults after the load must come from the load.
        table.HighScores[0] = Entry(7, 70, "kept");

        table.LoadHighScores();
        ExpectTable(table.HighScores, DefaultTable());
        const std::vector<FileProblem> problems = table.TakeProblems();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].What, FileProblem::Action::Read);
        EXPECT_EQ(problems[0].Path, path);
        EXPECT_EQ(problems[0].Why, FileProblem::Reason::NotRegularFile);

        // Told once: the next load says nothing more.
        table.LoadHighScores();
        EXPECT_TRUE(table.TakeProblems().empty());

        // An entry cannot be saved there; that is told, and the thing stays.
        EXPECT_TRUE(table.RecordHighScore(0, 300, Answer("Ann")));
        const std::vector<FileProblem> saveProblems = table.TakeProblems();
        ASSERT_EQ(saveProblems.size(), 1u);
        EXPECT_EQ(saveProblems[0].What, FileProblem::Action::Save);
        EXPECT_EQ(saveProblems[0].Path, path);
        // The thing at the path is still there and is still no regular file.
        EXPECT_FALSE(QFileInfo(path).isFile());
        EXPECT_TRUE(QFileInfo(path).exists());
    }
}

TEST(ListHighScores, ListsTheDefaultTableIn589Characters)
{
    TempFolder folder;
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    // An empty heading adds nothing before the ten lines.
    const QString listing = table.ListHighScores(QString());
    EXPECT_EQ(listing.toStdString(), DefaultListing.toStdString());
    EXPECT_EQ(listing.size(), 589);
    // A heading is put before the lines as given, CR LF included.
    EXPECT_EQ(table.ListHighScores("Top ten:\r\n").toStdString(),
              "Top ten:\r\n" + DefaultListing.toStdString());
}

TEST(ListHighScores, LinesUpNamesAfterScoresOfUpToThreeCharactersAndAddsNoSpacesAfterLonger)
{
    const struct {
        int score;
        int spacesAfterScore;
    } cases[] = {{5, 20}, {75, 18}, {250, 16}, {-5, 18}, {1000, 16}, {32767, 16}, {-32768, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        // The table is never loaded and its folder is empty; the listing comes from the entries
        // set in memory.
        HighScoreTable table(QString{});
        table.HighScores = DefaultTable();
        table.HighScores[0] = Entry(1, c.score, "Ann");
        // section keeps the line's CR, which is why the expected line ends with it.
        const QString firstLine = table.ListHighScores(QString()).section(u'\n', 0, 0);
        EXPECT_EQ(firstLine.toStdString(), "1" + std::string(20, ' ') + std::to_string(c.score)
                                               + std::string(c.spacesAfterScore, ' ')
                                               + "Ann            \r");
    }
}

TEST(ListHighScores, ShowsEachEntrysRankAsReadNotItsPlace)
{
    HighScoreTable table(QString{});
    for (int place = 1; place <= Places; ++place)
        table.HighScores[place - 1] = Entry(place + 40, 0, "---------------");
    const QStringList lines = table.ListHighScores(QString()).split(QStringLiteral("\r\n"));
    // The last CR LF leaves an empty eleventh part after the split.
    ASSERT_EQ(lines.size(), Places + 1);
    for (int place = 1; place <= Places; ++place) {
        SCOPED_TRACE(place);
        // Place 1 shows rank 41, followed by a space.
        EXPECT_TRUE(lines[place - 1].startsWith(QString::number(place + 40) + ' '))
            << lines[place - 1].toStdString();
    }
}

TEST(ListHighScores, ClosesTheDirectionMarksEachNameLeavesOpenAtTheEndOfItsLine)
{
    const struct {
        const char16_t* name;
        const char16_t* closers;
    } cases[] = {
        {u"\u202Eolleh", u"\u202C"},                 // a right-to-left override
        {u"\u2067Ann\u202Bx", u"\u202C\u2069"},       // an embedding inside an isolate
        {u"\u202Bx\u202C\u2068y\u2069", u""},          // closed by the player already
        {u"\u2067a\u202Eb\u2069c\u202D", u"\u202C"},  // the isolate closes what it holds
        {u"Ann", u""},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        HighScoreTable table(QString{});
        table.HighScores = DefaultTable();
        // The name is fitted as a record would store it; the closers come after its fifteen
        // characters.
        table.HighScores[0] = {1, 291, FitName(name)};
        const QStringList lines = table.ListHighScores(QString()).split(QStringLiteral("\r\n"));
        // For RLI, Ann, RLE and x, the embedding is closed with PDF before the isolate is closed
        // with PDI, innermost first; in the fourth case the PDI already closes the isolate and the
        // override within it, leaving only the later LRO for one PDF.
        EXPECT_EQ(lines[0], QStringLiteral("1") + QString(20, u' ') + QStringLiteral("291")
                                + QString(16, u' ') + FitName(name)
                                + QString::fromUtf16(c.closers));
        // The next line is the default second line, so no mark carries past the end of the line
        // before.
        EXPECT_EQ(lines[1], DefaultListing.split(QStringLiteral("\r\n"))[1]);
    }
}

TEST(ClearHighScores, AnsweredNoChangesNeitherFileNorTableNorListing)
{
    TempFolder folder;
    // mid(23) drops the first default record, 23 bytes, so Ann's record takes place 1.
    const QByteArray file = "1,300,\"Ann            \"\r\n" + DefaultScoresFile.mid(23);
    ASSERT_TRUE(WriteBytes(folder.File("High Scores.txt"), file));
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    const Table before = table.HighScores;
    const QString listingBefore = table.ListHighScores(QString());

    int asked = 0;
    // The answer false is asked for once, and nothing changes.
    EXPECT_FALSE(table.ClearHighScores([&] {
        ++asked;
        return false;
    }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ReadBytes(folder.File("High Scores.txt")), file);
    ExpectTable(table.HighScores, before);
    EXPECT_EQ(table.ListHighScores(QString()), listingBefore);
}

TEST(ClearHighScores, AnsweredYesLeavesTheDefaultFileAndListingEvenWhenTheFileWasAlreadyGone)
{
    for (const bool removedBefore : {false, true}) {
        SCOPED_TRACE(removedBefore ? "file removed by other means" : "file present");
        TempFolder folder;
        HighScoreTable table(folder.Path());
        table.LoadHighScores();
        ASSERT_TRUE(table.RecordHighScore(0, 300, Answer("Ann")));
        if (removedBefore) {
            // The file is gone before clearing; clearing still leaves the default file.
            ASSERT_TRUE(QFile::remove(folder.File("High Scores.txt")));
        }

        EXPECT_TRUE(table.ClearHighScores([] { return true; }));
        EXPECT_EQ(ReadBytes(folder.File("High Scores.txt")), DefaultScoresFile);
        ExpectTable(table.HighScores, DefaultTable());
        EXPECT_EQ(table.ListHighScores(QString()).toStdString(), DefaultListing.toStdString());
    }
}

TEST(ClearHighScores, AnsweredYesButUnableToDeleteShowsWhatTheFileStillHolds)
{
    TempFolder folder;
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    // The file changes behind the table's back; a failed clearing must show it.
    const QByteArray stillThere = "1,500,\"Bea            \"\r\n" + DefaultScoresFile.mid(23);
    // Written after the load, so the table in memory does not yet hold Bea.
    ASSERT_TRUE(WriteBytes(folder.File("High Scores.txt"), stillThere));

    QString removedPath;
    // The second callback receives the path to remove and answers false, a removal that failed.
    EXPECT_FALSE(table.ClearHighScores([] { return true; },
                                       [&](const QString& path) {
                                           removedPath = path;
                                           return false;
                                       }));
    EXPECT_EQ(removedPath, folder.File("High Scores.txt"));
    EXPECT_EQ(ReadBytes(folder.File("High Scores.txt")), stillThere);
    Table expected = DefaultTable();
    expected[0] = Entry(1, 500, "Bea");
    // After the failure the table holds what the file holds: Bea at place 1 and the defaults
    // below.
    ExpectTable(table.HighScores, expected);
}

TEST(ClearHighScores, AnsweredYesClaimsNoClearingWhenTheFileCannotBeRemoved)
{
    // A folder in place of the file is neither deleted nor read: the table
    // holds the defaults, as for any file that cannot be read.
    TempFolder folder;
    // mkpath makes a folder named like the file, with a folder inside it.
    ASSERT_TRUE(QDir(folder.Path()).mkpath("High Scores.txt/inside"));
    HighScoreTable table(folder.Path());
    table.HighScores[0] = Entry(1, 300, "Ann");
    EXPECT_FALSE(table.ClearHighScores([] { return true; }));
    ExpectTable(table.HighScores, DefaultTable());
    EXPECT_TRUE(QFileInfo(folder.File("High Scores.txt/inside")).isDir());
    // The failure is told as one problem.
    EXPECT_EQ(table.TakeProblems().size(), 1u);
}

TEST(ClearHighScores, NeverDeletesAFileItCannotReadAndClearsThePlayersLinkWhereItLeads)
{
    const QByteArray scores = "1,300,\"Ann            \"\r\n" + DefaultScoresFile.mid(23);
    {
        SCOPED_TRACE("a file the player cannot read");
        TempFolder folder;
        const QString path = folder.File("High Scores.txt");
        ASSERT_TRUE(WriteBytes(path, scores));
        // WriteOwner alone: the owner may write the file but not read it.
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
        const QString folderPath = folder.Path();
        EXPECT_TRUE(test::RunAsPlayer(folderPath, [&] {
            HighScoreTable table(folderPath);
            // A file that cannot be read is not removed: clearing fails and tells why, once.
            PLAYER_CHECK(!table.ClearHighScores([] { return true; }));
            const auto problems = table.TakeProblems();
            PLAYER_CHECK(problems.size() == 1);
            PLAYER_CHECK(problems[0].Why == FileProblem::Reason::Unreadable);
            PLAYER_CHECK(problems[0].Path == path);
            return true;
        }));
        // Read permission is given back so that the bytes can be checked unchanged.
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        EXPECT_EQ(ReadBytes(path), scores);
    }
    {
        SCOPED_TRACE("the player's own link to a file elsewhere");
        TempFolder folder;
        TempFolder elsewhere;
        ASSERT_TRUE(WriteBytes(elsewhere.File("scores.txt"), scores));
        // The path in the folder is a symbolic link to the other folder's file.
        ASSERT_TRUE(QFile::link(elsewhere.File("scores.txt"), folder.File("High Scores.txt")));
        HighScoreTable table(folder.Path());
        table.LoadHighScores();
        ASSERT_EQ(table.HighScores[0].Score, 300);
        EXPECT_TRUE(table.ClearHighScores([] { return true; }));
        EXPECT_TRUE(table.TakeProblems().empty());
        // The link stays a link; the default records are written to the file it leads to.
        EXPECT_TRUE(QFileInfo(folder.File("High Scores.txt")).isSymLink());
        EXPECT_EQ(ReadBytes(elsewhere.File("scores.txt")), DefaultScoresFile);
        ExpectTable(table.HighScores, DefaultTable());
    }
}

TEST(SaveHighScores, LeavesThePreviousFileWholeAndNoTemporaryFileWhenTheWriteFails)
{
    TempFolder folder;
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    {
        // FileSizeLimit(16) makes any write past 16 bytes fail, far short of any ten records, for
        // as long as the block lasts.
        const test::FileSizeLimit fullDisk(16);
        // The entry enters the table in memory, so RecordHighScore returns true though the save
        // fails.
        EXPECT_TRUE(table.RecordHighScore(0, 300, Answer("Ann")));
    }
    EXPECT_EQ(table.HighScores[0].Score, 300);
    // The old file stays whole, and no temporary file is left beside it.
    EXPECT_EQ(ReadBytes(folder.File("High Scores.txt")), DefaultScoresFile);
    EXPECT_EQ(folder.Entries(), QStringList{"High Scores.txt"});
}

TEST(ClearHighScores, AnsweredYesHoldsTheDefaultsWhenTheDefaultFileCannotBeWritten)
{
    TempFolder folder;
    ASSERT_TRUE(WriteBytes(folder.File("High Scores.txt"),
                           "1,300,\"Ann            \"\r\n" + DefaultScoresFile.mid(23)));
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    ASSERT_EQ(table.HighScores[0].Score, 300);
    {
        const test::FileSizeLimit fullDisk(16);
        // Clearing counts as done: the old file is gone even though the defaults could not be
        // written, which leaves the folder empty.
        EXPECT_TRUE(table.ClearHighScores([] { return true; }));
    }
    ExpectTable(table.HighScores, DefaultTable());
    EXPECT_EQ(table.ListHighScores(QString()).toStdString(), DefaultListing.toStdString());
    EXPECT_EQ(folder.Entries(), QStringList{});
}

TEST(SaveHighScores, AFailedSaveGivesTheFullPathAndTheSystemsReason)
{
    TempFolder folder;
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    {
        const test::FileSizeLimit fullDisk(16);
        EXPECT_TRUE(table.RecordHighScore(0, 300, Answer("Ann")));
    }
    const std::vector<FileProblem> problems = table.TakeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].What, FileProblem::Action::Save);
    EXPECT_EQ(problems[0].Path, folder.File("High Scores.txt"));
    EXPECT_EQ(problems[0].Why, FileProblem::Reason::System);
    // The Detail is the system's own text for EFBIG, the error a write past the size limit gives.
    EXPECT_EQ(problems[0].Detail, QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(ReadBytes(folder.File("High Scores.txt")), DefaultScoresFile);
    // TakeProblems hands each problem over once; a second call finds none.
    EXPECT_TRUE(table.TakeProblems().empty());
}

TEST(RecordHighScore, TwoTablesOverOneFolderKeepBothEntriesInScoreOrder)
{
    // Two copies of the game started from one folder: each loads at its
    // start, then each finishes a game.
    TempFolder folder;
    HighScoreTable first(folder.Path());
    HighScoreTable second(folder.Path());
    first.LoadHighScores();
    // Both load the empty folder, each seeing the default table.
    second.LoadHighScores();

    ASSERT_TRUE(first.RecordHighScore(0, 100, Answer("Ann")));
    // second's table in memory does not hold Ann, yet Ann's entry stays, since each record weighs
    // the total against the file.
    ASSERT_TRUE(second.RecordHighScore(0, 150, Answer("Bob")));
    ASSERT_TRUE(first.RecordHighScore(1, 120, Answer("Cy")));

    Table expected = DefaultTable();
    expected[0] = Entry(1, 150, "Bob");
    expected[1] = Entry(2, 120, "Cy");
    expected[2] = Entry(3, 100, "Ann");
    ExpectTable(Reread(folder.Path()), expected);
    // first's table after its last entry is the file, Bob from the other copy included.
    ExpectTable(first.HighScores, expected);
}

TEST(RecordHighScore, AClearingInOneCopyIsNotUndoneByTheOthersNextEntry)
{
    TempFolder folder;
    HighScoreTable first(folder.Path());
    HighScoreTable second(folder.Path());
    first.LoadHighScores();
    second.LoadHighScores();
    ASSERT_TRUE(first.RecordHighScore(0, 300, Answer("Ann")));
    second.LoadHighScores();  // its top-ten view shows Ann
    ASSERT_TRUE(first.ClearHighScores([] { return true; }));

    // Bob's 50 enters the cleared file at place 1, and Ann, still in second's memory, does not
    // come back.
    ASSERT_TRUE(second.RecordHighScore(0, 50, Answer("Bob")));
    Table expected = DefaultTable();
    expected[0] = Entry(1, 50, "Bob");
    ExpectTable(Reread(folder.Path()), expected);
}

TEST(RecordHighScore, AnEntryTheOtherCopyPushedOutWhileTheNameWasAskedForIsNotInserted)
{
    TempFolder folder;
    Table full;
    for (int i = 0; i < Places; ++i)
        full[i] = Entry(i + 1, 100 - i, "Old");
    ASSERT_TRUE(WriteBytes(folder.File("High Scores.txt"), HighScoresFileBytes(full)));
    HighScoreTable table(folder.Path());
    Table better = full;
    for (HighScoreEntry& entry : better)
        entry.Score = 500;
    // The file is read again after the name is given, so the total is weighed against what the
    // other copy wrote meanwhile.
    const bool inserted = table.RecordHighScore(0, 95, [&](int) {
        // Meanwhile the other copy fills the table with higher scores.
        EXPECT_TRUE(WriteBytes(folder.File("High Scores.txt"), HighScoresFileBytes(better)));
        return QStringLiteral("Ann");
    });
    EXPECT_FALSE(inserted);
    EXPECT_EQ(ReadBytes(folder.File("High Scores.txt")), HighScoresFileBytes(better));
    // The table then holds the file as it now is, and the file is not rewritten.
    ExpectTable(table.HighScores, better);
}

TEST(SaveHighScores, KeepsAFileThatDidNotLoadWholeAsideBeforeTheFirstRewrite)
{
    // Dropping the last 24 bytes removes the tenth record, leaving nine.
    const QByteArray nineRecords = DefaultScoresFile.left(DefaultScoresFile.size() - 24);
    const struct {
        const char* what;
        QByteArray damaged;
    } cases[] = {
        {"an unparsable record", "1,500,\"Bea            \"\r\n2,x,\"?\"\r\n"},
        {"nine records", nineRecords},
        {"an empty file", ""},
        {"a line longer than any record", QByteArray(1000, 'x')},
        {"ten good records and then more than any valid file holds",
         DefaultScoresFile + QByteArray(70 * 1024, '\n')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        ASSERT_TRUE(WriteBytes(folder.File("High Scores.txt"), c.damaged));
        // A damaged copy already kept from before, which must not be overwritten.
        ASSERT_TRUE(WriteBytes(folder.File("High Scores (damaged).txt"), "an older one"));
        HighScoreTable table(folder.Path());
        table.LoadHighScores();
        // Places not read from a damaged file get the defaults, never the NUL names of a table not
        // loaded.
        for (const HighScoreEntry& entry : table.HighScores)
            EXPECT_FALSE(entry.PlayerName.contains(QChar(0)));

        // An earlier damaged copy is kept too: this one takes the next name.
        ASSERT_TRUE(table.RecordHighScore(0, 700, Answer("Ann")));
        EXPECT_EQ(ReadBytes(folder.File("High Scores (damaged).txt")), QByteArray("an older one"));
        // The damaged file is kept whole under the next free name.
        EXPECT_EQ(ReadBytes(folder.File("High Scores (damaged 2).txt")), c.damaged);
        ExpectTable(Reread(folder.Path()), table.HighScores);
        EXPECT_EQ(table.HighScores[0].Score, 700);

        // The rewritten file is whole: the next save keeps nothing aside.
        ASSERT_TRUE(table.RecordHighScore(0, 800, Answer("Bo")));
        EXPECT_EQ(ReadBytes(folder.File("High Scores (damaged 2).txt")), c.damaged);
        // The file and the two damaged copies, and nothing more.
        EXPECT_EQ(folder.Entries().size(), 3);
        EXPECT_TRUE(table.TakeProblems().empty());
    }

    // A whole file is replaced without a copy.
    TempFolder folder;
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    ASSERT_TRUE(table.RecordHighScore(0, 700, Answer("Ann")));
    EXPECT_EQ(folder.Entries(), QStringList{"High Scores.txt"});
}

TEST(LoadHighScores, ReadsAHugeFileNoFurtherThanTheLimitAndKeepsItAsideWhole)
{
    TempFolder folder;
    const QString path = folder.File("High Scores.txt");
    {
        // A gigabyte of zero bytes without a line end, stored sparsely.
        QFile huge(path);
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // resize extends the file to 2^30 bytes, 1,073,741,824, without writing them.
        ASSERT_TRUE(huge.resize(qint64(1) << 30));
    }
    HighScoreTable table(folder.Path());
    // The load stops reading at its limit, and the table holds the defaults.
    table.LoadHighScores();
    ExpectTable(table.HighScores, DefaultTable());

    ASSERT_TRUE(table.RecordHighScore(0, 10, Answer("Ann")));
    // The copy kept aside is the whole gigabyte, not just what was read.
    EXPECT_EQ(QFileInfo(folder.File("High Scores (damaged).txt")).size(), qint64(1) << 30);
    EXPECT_EQ(table.HighScores[0].Score, 10);
    ExpectTable(Reread(folder.Path()), table.HighScores);
}

TEST(LoadHighScores, LeavesNoFileAndHoldsTheDefaultsWhenTheDefaultFileCannotBeWritten)
{
    TempFolder folder;
    HighScoreTable table(folder.Path());
    {
        const test::FileSizeLimit fullDisk(16);
        // Under the limit, the default file cannot be written during the load.
        table.LoadHighScores();
    }
    // Neither a partial file nor a temporary one is left.
    EXPECT_EQ(folder.Entries(), QStringList{});
    // Never the zero characters of a table that was never loaded.
    ExpectTable(table.HighScores, DefaultTable());
}

}  // namespace
}  // namespace quintok

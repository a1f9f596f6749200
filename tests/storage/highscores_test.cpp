#include "storage/highscores.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <vector>

#include "storagetest.h"

namespace quintok {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;
using Table = std::array<HighScoreEntry, Places>;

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

HighScoreEntry Entry(int rank, int score, const QString& name)
{
    return {static_cast<std::int16_t>(rank), static_cast<std::int16_t>(score),
            name.leftJustified(NameLength, u' ')};
}

Table DefaultTable()
{
    Table table;
    for (int place = 1; place <= Places; ++place)
        table[place - 1] = Entry(place, 0, "---------------");
    return table;
}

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
    HighScoreTable fresh(folder);
    fresh.LoadHighScores();
    return fresh.HighScores;
}

TextPrompt Answer(const QString& name)
{
    return [name](const QString&, const QString&, const QString&) { return name; };
}

TEST(HighScoreTable, HoldsZeroEntriesBeforeTheFirstLoad)
{
    const HighScoreTable table(QStringLiteral("unused") + QDir::separator());
    for (const HighScoreEntry& entry : table.HighScores) {
        EXPECT_EQ(entry.Rank, 0);
        EXPECT_EQ(entry.Score, 0);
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
    EXPECT_EQ(folder.Entries(), QStringList{"High Scores.txt"});
    ExpectTable(table.HighScores, DefaultTable());
}

TEST(SaveHighScores, WritesAShortNameWithTwelveTrailingSpacesInsideTheQuotes)
{
    TempFolder folder;
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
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
    ExpectTable(Reread(folder.Path()), table.HighScores);

    // Names are stored as one Latin-1 byte per character.
    const QList<QByteArray> lines = ReadBytes(folder.File("High Scores.txt")).split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[4], QByteArray("5,77,\"Zo\xEB \xC6r\xF8 \xF1\xBF\xFF" "    \"\r"));
}

TEST(FitName, MakesControlCharactersSpacesAndForeignCharactersQuestionMarksThenFits)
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
        {QString::fromUtf8("Łódź"), QString::fromUtf8("?ód?           ")},
        {QString::fromUtf8("\U0001F3B2 dice"), "? dice         "},
        {QString::fromUtf8("\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2"
                           "\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2"
                           "\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2x"),
         "???????????????"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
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
    const QByteArray untouched = "not rewritten";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        ASSERT_TRUE(WriteBytes(folder.File("High Scores.txt"), untouched));
        HighScoreTable table(folder.Path());
        for (int i = 0; i < Places; ++i)
            table.HighScores[i] = Entry(i + 101, c.scoresBefore[i], QString(QChar('A' + i)));

        int asked = 0;
        const bool inserted = table.RecordHighScore(
            1, c.total, [&](const QString&, const QString&, const QString&) {
                ++asked;
                return QString::fromLatin1(c.answer);
            });

        EXPECT_EQ(inserted, c.place != 0);
        EXPECT_EQ(asked, c.place != 0 ? 1 : 0);
        Table expected;
        for (int i = 0; i < Places; ++i) {
            const int rank = (c.place != 0 && i + 1 >= c.place) ? i + 1 : i + 101;
            expected[i] = Entry(rank, c.scoresAfter[i], QString(QChar(c.namesAfter[i])));
        }
        ExpectTable(table.HighScores, expected);
        if (inserted)
            ExpectTable(Reread(folder.Path()), expected);
        else
            EXPECT_EQ(ReadBytes(folder.File("High Scores.txt")), untouched);
    }
}

TEST(RecordHighScore, AsksWithTheExactPromptTitleAndDefaultAndKeepsTheDefaultAnswer)
{
    TempFolder folder;
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    QString prompt, title, defaultText;
    table.RecordHighScore(2, 300, [&](const QString& p, const QString& t, const QString& d) {
        prompt = p;
        title = t;
        defaultText = d;
        return d;
    });
    EXPECT_EQ(prompt.toStdString(),
              "Congratulations!  Your score, Player 3, is high enough to score in the Top 10.  "
              "Please enter your name.\r\n(15 Characters Maximum)");
    EXPECT_EQ(title.toStdString(), "High Score");
    EXPECT_EQ(defaultText.toStdString(), "-");
    EXPECT_TRUE(ReadBytes(folder.File("High Scores.txt")).startsWith("1,300,\"-              \"\r\n2,0,"));
}

TEST(RecordHighScore, StoresATypedNameSoThatTheFileReadsBackTheSameTable)
{
    TempFolder folder;
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    // A line break in the name must not split the record.
    ASSERT_TRUE(table.RecordHighScore(0, 120, Answer(QString::fromUtf8("Ł\tó\r\ndź\U0001F3B2"))));
    ASSERT_TRUE(table.RecordHighScore(1, 90, Answer("say \"hi\", bye")));
    EXPECT_EQ(table.HighScores[0].PlayerName.toStdString(), "? ó  d??       ");
    ExpectTable(Reread(folder.Path()), table.HighScores);
}

TEST(LoadHighScores, ReadsTheRecordsThereAreAndLeavesTheLaterPlacesAsTheyWere)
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
        int placesRead;
    } cases[] = {
        {"a file with six records", good(1, 6), 6},
        {"an empty file", "", 0},
        {"a score that is not a number", good(1, 3) + "4,many,\"Name 4\"\r\n" + good(5, 10), 3},
        {"a rank beyond 16 bits", good(1, 1) + "40000,20,\"Name 2\"\r\n" + good(3, 10), 1},
        {"a record without quotes", good(1, 2) + "3,30,Name 3\r\n" + good(4, 10), 2},
        {"a record with one quote", "1,10,\"Name 1\r\n" + good(2, 10), 0},
        {"a record with one comma", "1,\"Name 1\"\r\n" + good(2, 10), 0},
        {"text after the closing quote", "1,10,\"Name 1\"x\r\n" + good(2, 10), 0},
        {"a blank line", good(1, 5) + "\r\n" + good(6, 10), 5},
        {"no CR LF after the last record", good(1, 10).chopped(2), 10},
        {"LF line ends", good(1, 10, "\n"), 10},
        {"more than ten records", good(1, 12), 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        ASSERT_TRUE(WriteBytes(folder.File("High Scores.txt"), c.file));
        HighScoreTable table(folder.Path());
        Table expected;
        for (int i = 0; i < Places; ++i) {
            table.HighScores[i] = Entry(99, 99, "old");
            expected[i] = i < c.placesRead ? Entry(i + 1, 10 * (i + 1), "Name " + QString::number(i + 1))
                                           : Entry(99, 99, "old");
        }
        table.LoadHighScores();
        ExpectTable(table.HighScores, expected);
    }
}

TEST(LoadHighScores, EndsLeavingTheTableAsItWasWhenTheFileCannotBeOpened)
{
    TempFolder folder;
    ASSERT_TRUE(QDir(folder.Path()).mkdir("High Scores.txt"));
    HighScoreTable table(folder.Path());
    table.HighScores[0] = Entry(7, 70, "kept");
    const Table before = table.HighScores;
    table.LoadHighScores();
    ExpectTable(table.HighScores, before);
}

TEST(ListHighScores, ListsTheDefaultTableIn589Characters)
{
    TempFolder folder;
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    const QString listing = table.ListHighScores(QString());
    EXPECT_EQ(listing.toStdString(), DefaultListing.toStdString());
    EXPECT_EQ(listing.size(), 589);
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
        HighScoreTable table(QString{});
        table.HighScores = DefaultTable();
        table.HighScores[0] = Entry(1, c.score, "Ann");
        const QString firstLine = table.ListHighScores(QString()).section(u'\n', 0, 0);
        EXPECT_EQ(firstLine.toStdString(), "1" + std::string(20, ' ') + std::to_string(c.score)
                                               + std::string(c.spacesAfterScore, ' ')
                                               + "Ann            \r");
    }
}

TEST(ClearHighScores, AnsweredNoChangesNeitherFileNorTableNorListing)
{
    TempFolder folder;
    const QByteArray file = "1,300,\"Ann            \"\r\n" + DefaultScoresFile.mid(23);
    ASSERT_TRUE(WriteBytes(folder.File("High Scores.txt"), file));
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    const Table before = table.HighScores;
    const QString listingBefore = table.ListHighScores(QString());

    QString question;
    EXPECT_FALSE(table.ClearHighScores([&](const QString& q) {
        question = q;
        return false;
    }));
    EXPECT_EQ(question.toStdString(),
              "This action will permanently delete the scores saved.  Continue?");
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
            ASSERT_TRUE(QFile::remove(folder.File("High Scores.txt")));
        }

        EXPECT_TRUE(table.ClearHighScores([](const QString&) { return true; }));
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
    ASSERT_TRUE(WriteBytes(folder.File("High Scores.txt"), stillThere));

    QString removedPath;
    EXPECT_FALSE(table.ClearHighScores([](const QString&) { return true; },
                                       [&](const QString& path) {
                                           removedPath = path;
                                           return false;
                                       }));
    EXPECT_EQ(removedPath, folder.File("High Scores.txt"));
    EXPECT_EQ(ReadBytes(folder.File("High Scores.txt")), stillThere);
    Table expected = DefaultTable();
    expected[0] = Entry(1, 500, "Bea");
    ExpectTable(table.HighScores, expected);
}

TEST(ClearHighScores, AnsweredYesClaimsNoClearingWhenTheFileCannotBeRemoved)
{
    // A folder in place of the file can be neither deleted as a file nor read.
    TempFolder folder;
    ASSERT_TRUE(QDir(folder.Path()).mkpath("High Scores.txt/inside"));
    HighScoreTable table(folder.Path());
    table.HighScores[0] = Entry(1, 300, "Ann");
    const Table before = table.HighScores;
    EXPECT_FALSE(table.ClearHighScores([](const QString&) { return true; }));
    ExpectTable(table.HighScores, before);
    EXPECT_TRUE(QFileInfo(folder.File("High Scores.txt")).isDir());
}

TEST(SaveHighScores, LeavesThePreviousFileWholeAndNoTemporaryFileWhenTheWriteFails)
{
    TempFolder folder;
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    {
        const test::FileSizeLimit fullDisk(16);
        EXPECT_TRUE(table.RecordHighScore(0, 300, Answer("Ann")));
    }
    EXPECT_EQ(table.HighScores[0].Score, 300);
    EXPECT_EQ(ReadBytes(folder.File("High Scores.txt")), DefaultScoresFile);
    EXPECT_EQ(folder.Entries(), QStringList{"High Scores.txt"});
}

TEST(LoadHighScores, LeavesNoFileAndTheTableAsItWasWhenTheDefaultFileCannotBeWritten)
{
    TempFolder folder;
    HighScoreTable table(folder.Path());
    table.HighScores[0] = Entry(1, 300, "Ann");
    const Table before = table.HighScores;
    {
        const test::FileSizeLimit fullDisk(16);
        table.LoadHighScores();
    }
    EXPECT_EQ(folder.Entries(), QStringList{});
    ExpectTable(table.HighScores, before);
}

}  // namespace
}  // namespace quintok

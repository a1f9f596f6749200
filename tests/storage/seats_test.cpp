// The seats as the Players window keeps them: names cut as a reader counts
// characters, and a store that holds nonsense read as the defaults.
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "storage/seats.h"

namespace quintok {
namespace {

// Why labels a failing case, Typed is what goes in, and Kept is what SeatName must give back.
struct NameCase {
    const char* Why;
    QString Typed;
    QString Kept;
};

TEST(SeatNames, AreTrimmedCleanedAndCutAfterTheFifteenthCharacterAReaderSees)
{
    const QString accented = QStringLiteral("e\u0301");  // e and a combining acute
    const QString flag = QStringLiteral("\U0001F1EB\U0001F1F7");  // two code points, one flag
    // Length is counted in characters a reader sees, not code points: sixteen accented e's keep
    // fifteen (thirty code points), and twenty flags keep fifteen. In the space case, the
    // fifteenth character is the space, so it is trimmed and only fourteen letters are kept.
    const NameCase cases[] = {
        {"spaces at the ends", QStringLiteral("  Ann  "), QStringLiteral("Ann")},
        {"a line break", QStringLiteral("An\nn\t"), QStringLiteral("Ann")},
        {"sixteen letters", QStringLiteral("ABCDEFGHIJKLMNOP"), QStringLiteral("ABCDEFGHIJKLMNO")},
        {"fifteen letters of another script", QStringLiteral("Анастасия-Мария"),
         QStringLiteral("Анастасия-Мария")},
        {"accents that combine", accented.repeated(16), accented.repeated(15)},
        {"flags", flag.repeated(20), flag.repeated(15)},
        {"a space at the cut", QStringLiteral("ABCDEFGHIJKLMN OP"), QStringLiteral("ABCDEFGHIJKLMN")},
        {"nothing", QString(), QString()},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(SeatName(c.Typed), c.Kept) << c.Why;
}

TEST(SeatStore, KeepsWhatIsSavedAndReadsNonsenseAsTheDefaults)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("seats.conf"));
    SeatSetup setup;
    setup.Seats[0] = {QStringLiteral("Ann"), SeatPlayer::Person};
    setup.Seats[2] = {QStringLiteral("Robot"), SeatPlayer::ComputerCasual};
    setup.Seats[3] = {QString(), SeatPlayer::ComputerExpert};
    setup.Pace = ComputerPace::Slow;
    {
        // The block closes this store before a fresh QSettings reads the same file, so the
        // comparison below checks what reached the file.
        QSettings store(path, QSettings::IniFormat);
        EXPECT_FALSE(SaveSeats(store, setup));
    }
    QSettings store(path, QSettings::IniFormat);
    EXPECT_EQ(LoadSeats(store), setup);

    // Seat keys count from 1, so Seats/3 and Seats/1 land in Seats[2] and Seats[0]. An unknown
    // player reads as Person, a long name is cut to fifteen characters, and a pace out of range
    // reads as Normal.
    store.setValue(QStringLiteral("Seats/3/player"), QStringLiteral("robot overlord"));
    store.setValue(QStringLiteral("Seats/1/name"), QStringLiteral("An extraordinarily long name"));
    store.setValue(QStringLiteral("Seats/pace"), 17);
    const SeatSetup read = LoadSeats(store);
    EXPECT_EQ(read.Seats[2].Player, SeatPlayer::Person);
    EXPECT_EQ(read.Seats[0].Name, QStringLiteral("An extraordinar"));
    EXPECT_EQ(read.Pace, ComputerPace::Normal);
    // A store on a file that was never written reads as the default setup.
    EXPECT_EQ(LoadSeats(*std::make_unique<QSettings>(folder.filePath(QStringLiteral("none.conf")),
                                                     QSettings::IniFormat)),
              SeatSetup{});
}

}  // namespace
}  // namespace quintok

/*
 * Reads and writes the seat setup in the "Seats" group of a QSettings store: for seat k, the keys
 * "k/name" and "k/player" with k counted from 1, and one "pace" key for the whole group. Names
 * pass through SeatName on both load and save, so a hand-edited store cannot bring in an overlong
 * or multi-line name. Player and pace are kept as fixed words, and a word that matches none leaves
 * the default.
 */
#include "storage/seats.h"

#include <QFileInfo>
#include <QSettings>
#include <QTextBoundaryFinder>

namespace quintok {

namespace {

const QString Group = QStringLiteral("Seats");

QString PlayerKey(SeatPlayer player)
{
    // Person, and any value outside the enum, fall through to "person", which LoadSeats maps back
    // to Person.
    switch (player) {
    case SeatPlayer::ComputerExpert:
        return QStringLiteral("expert");
    case SeatPlayer::ComputerCasual:
        return QStringLiteral("casual");
    case SeatPlayer::Person:
        break;
    }
    return QStringLiteral("person");
}

QString PaceKey(ComputerPace pace)
{
    switch (pace) {
    case ComputerPace::Slow:
        return QStringLiteral("slow");
    case ComputerPace::Fast:
        return QStringLiteral("fast");
    case ComputerPace::Normal:
        break;
    }
    return QStringLiteral("normal");
}

}  // namespace

QString SeatName(const QString& typed)
{
    QString clean;
    for (const QChar c : typed) {
        if (c.category() != QChar::Other_Control && c != QChar::LineSeparator &&
            c != QChar::ParagraphSeparator)
            clean += c;
    }
    clean = clean.trimmed();
    // Cut after the fifteenth character as a reader counts them.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, clean);
    int count = 0;
    // Each boundary found ends one grapheme. With 20 plain letters, the fifteenth stop is at
    // position 15, so left(15) is kept. A name of fewer than 15 graphemes ends the loop at -1 and
    // stays whole. The cut is trimmed again, since it may end on a space.
    while (finder.toNextBoundary() >= 0) {
        if (++count == SeatNameLength)
            return clean.left(finder.position()).trimmed();
    }
    return clean;
}

SeatSetup LoadSeats(QSettings& store)
{
    SeatSetup setup;
    store.beginGroup(Group);
    for (int k = 0; k < MaxPlayers; ++k) {
        Seat& seat = setup.Seats[static_cast<std::size_t>(k)];
        const QString prefix = QStringLiteral("%1/").arg(k + 1);
        seat.Name = SeatName(store.value(prefix + QStringLiteral("name")).toString());
        const QString player = store.value(prefix + QStringLiteral("player")).toString();
        for (const SeatPlayer candidate :
             {SeatPlayer::Person, SeatPlayer::ComputerExpert, SeatPlayer::ComputerCasual}) {
            // No match, an empty value included, leaves the seat's default player.
            if (player == PlayerKey(candidate))
                seat.Player = candidate;
        }
    }
    const QString pace = store.value(QStringLiteral("pace")).toString();
    for (const ComputerPace candidate : {ComputerPace::Slow, ComputerPace::Normal, ComputerPace::Fast}) {
        if (pace == PaceKey(candidate))
            setup.Pace = candidate;
    }
    store.endGroup();
    return setup;
}

std::optional<FileProblem> SaveSeats(QSettings& store, const SeatSetup& setup)
{
    store.beginGroup(Group);
    for (int k = 0; k < MaxPlayers; ++k) {
        const Seat& seat = setup.Seats[static_cast<std::size_t>(k)];
        const QString prefix = QStringLiteral("%1/").arg(k + 1);
        store.setValue(prefix + QStringLiteral("name"), SeatName(seat.Name));
        store.setValue(prefix + QStringLiteral("player"), PlayerKey(seat.Player));
    }
    store.setValue(QStringLiteral("pace"), PaceKey(setup.Pace));
    store.endGroup();
    // Syncing here makes status() report this write's outcome before the problem is built.
    store.sync();
    if (store.status() == QSettings::NoError)
        return std::nullopt;
    FileProblem problem;
    problem.What = FileProblem::Action::Save;
    problem.Path = store.fileName();
    // The store writes through a temporary file: an earlier one stays as it was.
    problem.Why = FileProblem::Reason::ReadOnly;
    problem.NoEarlierFile = !QFileInfo::exists(problem.Path);
    return problem;
}

}  // namespace quintok

/*
 * Answers, by player index, what the game calls a seat and whether the computer plays it. Every
 * lookup goes through SeatOf, so an index outside the seats reads as a seat with no name that no
 * computer plays, and such a seat is still given a numbered name.
 */
#include "ui/seatwords.h"

#include "ui/translate.h"

namespace quintok {

namespace {

// Null for an index below 0 or at least MaxPlayers; HasName and IsComputer then answer false.
const Seat* SeatOf(const SeatSetup& seats, int p)
{
    if (p < 0 || p >= MaxPlayers)
        return nullptr;
    return &seats.Seats[static_cast<std::size_t>(p)];
}

}  // namespace

QString PlayerName(const SeatSetup& seats, int p)
{
    if (HasName(seats, p))
        return SeatOf(seats, p)->Name;
    // A seat without a name is numbered from one: index 2 becomes "Player 3".
    return Translated(QT_TRANSLATE_NOOP("quintok::Texts", "Player %1")).arg(p + 1);
}

bool HasName(const SeatSetup& seats, int p)
{
    const Seat* seat = SeatOf(seats, p);
    return seat != nullptr && !seat->Name.isEmpty();
}

bool IsComputer(const SeatSetup& seats, int p)
{
    const Seat* seat = SeatOf(seats, p);
    return seat != nullptr && seat->IsComputer();
}

QString SeatPlayerText(SeatPlayer player)
{
    switch (player) {
    case SeatPlayer::ComputerExpert:
        return Translated(QT_TRANSLATE_NOOP("quintok::Texts", "Computer, Expert"));
    case SeatPlayer::ComputerCasual:
        return Translated(QT_TRANSLATE_NOOP("quintok::Texts", "Computer, Casual"));
    case SeatPlayer::Person:
        break;
    }
    return Translated(QT_TRANSLATE_NOOP("quintok::Texts", "Person"));
}

QString MarkedName(const SeatSetup& seats, int p)
{
    // A person's seat gets its plain name, unmarked.
    if (!IsComputer(seats, p))
        return PlayerName(seats, p);
    return Translated(QT_TRANSLATE_NOOP("quintok::Texts", "%1 (computer)")).arg(PlayerName(seats, p));
}

}  // namespace quintok

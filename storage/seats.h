#pragma once
// Who sits at each of the four seats: a name and who plays it, and how fast
// the computer plays. Kept per account in the desktop's configuration
// (QSettings), apart from "System.txt", whose five lines stay as they are.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "game/card.h"
#include "storage/problem.h"

class QSettings;

namespace quintok {

// Who plays a seat.
enum class SeatPlayer : std::uint8_t { Person, ComputerExpert, ComputerCasual };

// How long the computer shows each step of its turn.
enum class ComputerPace : std::uint8_t { Slow, Normal, Fast };

// The longest name a seat takes, in characters (any script).
inline constexpr int SeatNameLength = 15;

struct Seat {
    QString Name;  // empty: the seat is called by its number
    SeatPlayer Player = SeatPlayer::Person;

    bool IsComputer() const { return Player != SeatPlayer::Person; }
    bool operator==(const Seat&) const = default;
};

struct SeatSetup {
    std::array<Seat, MaxPlayers> Seats{};
    ComputerPace Pace = ComputerPace::Normal;

    bool operator==(const SeatSetup&) const = default;
};

// A name as a seat keeps it: spaces trimmed from both ends, line breaks and
// other control characters dropped, cut to SeatNameLength characters (a
// character being what the reader sees as one: a letter with its accents,
// an emoji with its modifiers).
QString SeatName(const QString& typed);

// The setup kept in store; what is missing or not understood keeps its
// default.
SeatSetup LoadSeats(QSettings& store);
// Writes the setup to store and syncs it; the problem when it could not be
// written.
std::optional<FileProblem> SaveSeats(QSettings& store, const SeatSetup& setup);

}  // namespace quintok

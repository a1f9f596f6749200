#pragma once
// The words for the seats: what the game calls each player, and how it
// marks a seat the computer plays.

#include <QString>

#include "storage/seats.h"

namespace quintok {

// The name the game calls player index p by: the seat's name, or "Player
// N" for a seat without one.
QString PlayerName(const SeatSetup& seats, int p);
// Whether the seat of player index p has a name of its own.
bool HasName(const SeatSetup& seats, int p);
bool IsComputer(const SeatSetup& seats, int p);

// Who plays a seat, as the Players window offers it: "Person",
// "Computer, Expert", "Computer, Casual".
QString SeatPlayerText(SeatPlayer player);
// The name marked as a computer's where one plays the seat: "Robin
// (computer)"; the name alone otherwise.
QString MarkedName(const SeatSetup& seats, int p);

}  // namespace quintok

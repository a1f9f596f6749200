#!/usr/bin/python3
"""Plays a whole one-player game with the keyboard alone while Orca runs,
as a blind player would: the score card read cell by cell as a table (Up
from the roll button, Home, Down, Esc back), thirteen turns with the quick
keys (Space, R to roll, 3 to hold die 3, R to roll again, the category's letters, completed
as typed, and Return; the two categories that begin with a digit are
found by K, and Down for the second), the name prompt of the top ten and the top ten
read line by line with Orca's review keys. The keys of each turn are
counted and printed. Keys go in with xdotool; after each one the player waits, within a
deadline, to hear what Orca says before going on.

Started by orca_game.sh inside a private session with Orca running.
Usage: orca_game.py GAME_EXECUTABLE ORCA_DEBUG_LOG TRANSCRIPT
(TRANSCRIPT receives every line Orca said, one a line)
"""

import re
import subprocess
import sys
import tempfile
import time

from atspi_test import PLAY_ORDER, start_game

DEADLINE = 30  # seconds for Orca to say what is awaited


class Unheard(Exception):
    pass


class Orca:
    """What Orca has said so far, read from its debug log."""

    def __init__(self, log):
        self.log = log
        self.lines = []
        self.read = 0  # the lines already waited for

    def update(self):
        with open(self.log, errors="replace") as log:
            self.lines = [" ".join(m.group(1).split()) for m in
                          re.finditer(r"SPEECH OUTPUT: '(.*?)'(?: ?\[?\{'|None)", log.read(), re.S)]

    def mark(self):
        return self.read

    def hear(self, pattern, since=None):
        """Waits for a line matching pattern said after the last one heard,
        or after the mark since."""
        deadline = time.monotonic() + DEADLINE
        while True:
            self.update()
            for i in range(self.read if since is None else since, len(self.lines)):
                if re.search(pattern, self.lines[i]):
                    self.read = i + 1
                    return self.lines[i]
            if time.monotonic() > deadline:
                raise Unheard("Orca did not say %r; last said: %r" % (pattern, self.lines[-3:]))
            time.sleep(0.1)

    def hear_next(self):
        return self.hear(r".")


def words(lines):
    """The words of the lines, as a listener hears them: whatever holds a
    letter or a digit."""
    return sum(1 for line in lines for word in line.split()
               if any(c.isalnum() for c in word))


def settle(orca, quiet=1.5):
    """Waits until Orca has said nothing new for quiet seconds."""
    orca.update()
    count, since = len(orca.lines), time.monotonic()
    while time.monotonic() - since < quiet:
        time.sleep(0.1)
        orca.update()
        if len(orca.lines) != count:
            count, since = len(orca.lines), time.monotonic()


def key(orca, name, pattern):
    subprocess.run(["xdotool", "key", name], check=True)
    return orca.hear(pattern)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)


def read_all(orca, last):
    """Orca's say all over the window: KP_Add twice, quickly."""
    subprocess.run(["xdotool", "key", "--delay", "150", "KP_Add", "KP_Add"], check=True)
    return orca.hear(last)


def review(orca, lines):
    """Orca's flat review: to the top of the window, then line by line."""
    heard = [key(orca, "Insert+KP_Home", r".")]
    for _ in range(lines):
        heard.append(key(orca, "KP_Page_Up", r"."))
    return heard


def play(orca):
    orca.hear(r"^Player 1 Roll push button\.$")
    orca.hear(r"^Total 0, 13 turns left\. ")
    # The card, cell by cell, each cell with its row and its player.
    key(orca, "Up", r"^TURNS LEFT, Player 1, 13\.$")
    key(orca, "Home", r"^ONES, Player 1, open\.$")
    for row in ["TWOS", "THREES", "FOURS", "FIVES", "SIXES"]:
        key(orca, "Down", r"^%s, Player 1, open\.$" % row)
    key(orca, "Down", r"^UPPER SUBTOTAL, Player 1, 0\.$")
    key(orca, "Escape", r"^Player 1 Roll push button\.$")
    settle(orca)
    for turn, category in enumerate(PLAY_ORDER):
        keys = 0
        opened = len(orca.lines)

        def press(name, pattern):
            nonlocal keys
            keys += 1
            return key(orca, name, pattern)

        press("space", r"^Hold die 1 check box")
        print(press("r", r"^Dice: "))
        print(press("3", r"^Held die 3\b"))
        print(press("r", r"^Dice: "))
        # Each completion is said once, with what the dice would score.
        offered = r"^([A-Z0-9 ]+), [0-9]+\.?$"
        if category[0].isdigit():
            # Found by a word of its name: K offers the first open OF A
            # KIND, Down the next.
            if not press("k", offered).startswith(category + ","):
                press("Down", offered.replace("[A-Z0-9 ]+", re.escape(category)))
        else:
            # The letters up to where the completion has the category.
            for length in range(1, len(category) + 1):
                typed = orca.mark()
                press(category[length - 1].lower(), r".")
                settle(orca)
                if any(line.startswith(category + ",")
                       for line in orca.lines[typed:]):
                    orca.read = len(orca.lines)
                    break
        if turn < len(PLAY_ORDER) - 1:
            # The result first, in place of the table's title, then the button.
            print(press("Return", r"^%s [0-9]+\. (Upper bonus: 35\. )?Total [0-9]+, "
                                  r"([0-9]+ turns|1 turn) left\. frame\.$" % category))
            orca.hear(r"^Player 1 Roll push button\.$")
        else:
            # The last result is the name prompt's description, heard as it opens.
            print(press("Return", r"^High Score dialog Player 1: "))
            orca.hear(r"^Congratulations! ")
            type_text("Blind Player")
            key(orca, "Return", r"^Quintok! High Rollers dialog")
            orca.hear(r"^Close push button\.$")
            for line in review(orca, 12):
                print(line)
            key(orca, "space", r"^[A-Z0-9 ]+ [0-9]+\. Total [0-9]+\. Game over\. frame\.$")
            orca.hear(r"^Player 1 Roll push button\.$")
        if turn < len(PLAY_ORDER) - 1:
            settle(orca)
            print("Turn %d, %s: %d keys, %d words" % (
                turn + 1, category, keys, words(orca.lines[opened:])))
        else:
            print("Turn %d, %s: %d keys" % (turn + 1, category, keys))


def main():
    executable, log, transcript = sys.argv[1], sys.argv[2], sys.argv[3]
    orca = Orca(log)
    with tempfile.TemporaryDirectory() as folder:
        game = start_game(executable, folder)
        try:
            play(orca)
        except Unheard as unheard:
            print("FAILED:", unheard, file=sys.stderr)
            return 1
        finally:
            game.terminate()
            game.wait(timeout=30)
            orca.update()
            with open(transcript, "w") as spoken:
                spoken.writelines(line + "\n" for line in orca.lines)
    return 0


if __name__ == "__main__":
    sys.exit(main())

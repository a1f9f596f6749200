#!/usr/bin/python3
"""A whole one-player game played over the accessibility bus, the way a
screen reader sees it: the tree of the score table, the score card read as a
table (every cell with its row and column headers), the names of the roll
controls, the roller's quick keys (R rolls, 1 to 5 hold, a letter types the
category, Return submits), the notifications that a screen reader speaks
after every roll, hold and turn, the name prompt of the top ten and the top
ten place by place.

Started by run_atspi_test.sh inside a private desktop session; the game is
copied into a fresh folder, so it writes nothing beside the build.
Usage: atspi_test.py GAME_EXECUTABLE
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

CATEGORIES = ["ONES", "TWOS", "THREES", "FOURS", "FIVES", "SIXES",
              "SMALL STRAIGHT", "LARGE STRAIGHT", "FULL HOUSE", "3 OF A KIND",
              "4 OF A KIND", "QUINTOK", "CHANCE"]
# The order the categories are played in: 4 OF A KIND while 3 OF A KIND is
# still open, so that it is reached with K and Down, and 3 OF A KIND with K.
PLAY_ORDER = [c for c in CATEGORIES if c != "3 OF A KIND"]
PLAY_ORDER.insert(PLAY_ORDER.index("4 OF A KIND") + 1, "3 OF A KIND")
# The caption of each category's row in the score table.
ROW_CAPTIONS = dict(zip(CATEGORIES, CATEGORIES))
ROW_CAPTIONS["QUINTOK"] = "QUINTOK!"
ROWS = [ROW_CAPTIONS[c] for c in CATEGORIES] + [
    "TURNS LEFT", "UPPER SUBTOTAL", "LOWER SUBTOTAL", "TOTAL SCORE"]
# The rows of the score card's table, top to bottom.
CARD_ROWS = ([ROW_CAPTIONS[c] for c in CATEGORIES[:6]] + ["UPPER SUBTOTAL"]
             + [ROW_CAPTIONS[c] for c in CATEGORIES[6:]]
             + ["LOWER SUBTOTAL", "TOTAL SCORE", "TURNS LEFT"])

DEADLINE = 30  # seconds for any one thing to happen


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# ---------------------------------------------------------------------------
# The accessibility bus.

heard = []  # the names of the notifications that came into view, in order
# Everything a screen reader would speak, in order: each notification, the
# name of each window as it becomes active, and the name and description of
# each control as it takes the focus.
spoken = []


def on_showing(event):
    if event.detail1 != 1:
        return
    try:
        if event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            heard.append(event.source.name)
            spoken.append(event.source.name)
    except Exception:  # the source went away meanwhile
        pass


def on_focus(event):
    if event.detail1 != 1:
        return
    try:
        spoken.append(" ".join(filter(None, [event.source.name, event.source.description])))
    except Exception:
        pass


active = []  # the window last activated


def on_activate(event):
    # A window activated again without another in between is not told again.
    try:
        if active and active[0] == event.source:
            return
        active[:] = [event.source]
        spoken.append(" ".join(filter(None, [event.source.name, event.source.description])))
    except Exception:
        pass


def words(lines):
    return sum(1 for line in lines for word in line.split() if any(c.isalnum() for c in word))


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, seconds=DEADLINE):
    """Returns the first true answer of probe, within the deadline."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        try:
            answer = probe()
        except Exception:  # an object went away while it was looked at
            answer = None
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise Failure("gave up waiting for " + what)
        time.sleep(0.05)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name=None, pattern=None):
    """The showing descendants of root with the role and name."""
    return [node for node in descendants(root)
            if node.getRole() == role and showing(node)
            and (name is None or node.name == name)
            and (pattern is None or re.fullmatch(pattern, node.name))]


def only(root, role, name=None, pattern=None):
    found = find(root, role, name, pattern)
    check(len(found) == 1, "expected one %s named %r, found %d" % (role, name or pattern, len(found)))
    return found[0]


def labels_of(node):
    """The names of what labels node, as a screen reader finds its label."""
    return [relation.getTarget(i).name for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    raise Failure("%r cannot be pressed" % node.name)


def type_into(node, text):
    node.queryEditableText().setTextContents(text)


def text_of(node):
    accessible_text = node.queryText()
    return accessible_text.getText(0, accessible_text.characterCount)


def window(app, role, name):
    return wait_for("the window %r" % name,
                    lambda: next((w for w in app if w is not None and w.getRole() == role
                                  and w.name == name and showing(w)), None))


def gone(app, name):
    return not any(w is not None and w.name == name and showing(w) for w in app)


def next_message(count_before, what):
    wait_for(what, lambda: len(heard) > count_before)
    return heard[count_before]


# ---------------------------------------------------------------------------
# The game.

def start_game(executable, folder):
    program = os.path.join(folder, "quintok")
    shutil.copy(executable, program)
    # One player, the dice rolled together.
    with open(os.path.join(folder, "System.txt"), "wb") as settings:
        settings.write(b'"RollCollectively",#TRUE#\r\n"NumberOfPlayers",1\r\n'
                       b'"MainColor",4210688\r\n"DiceColor",4210688\r\n'
                       b'"TextFGColor",16777215\r\n')
    environment = dict(os.environ)
    environment["QT_QPA_PLATFORM"] = "xcb"
    environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    # Under AddressSanitizer: the X keyboard library copies names with
    # strndup from buffers that end without a terminating zero, which strict
    # string checks take for an overflow although no byte past n is read.
    if "ASAN_OPTIONS" in environment:
        environment["ASAN_OPTIONS"] += ":strict_string_checks=0"
    with open(os.path.join(folder, "game.log"), "wb") as log:
        return subprocess.Popen([program], cwd="/", env=environment,
                                stdout=log, stderr=subprocess.STDOUT)


def the_score_table_is_read_through_plain_panels(table):
    # Only the window itself is a frame: its blocks are panels, so a review
    # of the window reads on through them.
    frames = [node for node in descendants(table) if node.getRole() == pyatspi.ROLE_FRAME]
    check(frames == [], "blocks exposed as window frames: %d" % len(frames))
    for caption in ROWS:
        only(table, pyatspi.ROLE_LABEL, caption)
        only(table, pyatspi.ROLE_LABEL, "Player 1, %s, %s" % (
            caption, {"TURNS LEFT": "13", "UPPER SUBTOTAL": "0", "LOWER SUBTOTAL": "0",
                      "TOTAL SCORE": "0"}.get(caption, "open")))


def card_table(table):
    card = only(table, pyatspi.ROLE_TABLE, "Score card")
    grid = card.queryTable()
    check(grid.nRows == len(CARD_ROWS) and grid.nColumns == 1,
          "the card has %d rows and %d columns" % (grid.nRows, grid.nColumns))
    return card, grid


def card_cell(table, caption):
    """What the card's table says of player 1's cell in the row: the cell's
    value, after checking that the cell names its row and column and that
    the table gives the same headers."""
    card, grid = card_table(table)
    row = CARD_ROWS.index(caption)
    cell = grid.getAccessibleAt(row, 0)
    check(cell.getRole() == pyatspi.ROLE_TABLE_CELL, "row %s holds no cell" % caption)
    check(grid.getRowHeader(row).name == caption, "row %d is headed %r" % (row, grid.getRowHeader(row).name))
    check(grid.getColumnHeader(0).name == "Player 1", "the column is headed %r" % grid.getColumnHeader(0).name)
    index = cell.getIndexInParent()
    check((grid.getRowAtIndex(index), grid.getColumnAtIndex(index)) == (row, 0),
          "cell %s stands at index %d" % (caption, index))
    prefix = "%s, Player 1, " % caption
    check(cell.name.startswith(prefix), "the cell is named %r" % cell.name)
    return cell.name[len(prefix):]


def key(name):
    """A key pressed on the keyboard of the session, as a player would, into
    the active window."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
    time.sleep(0.1)


def turns_left_text(count):
    return "1 turn left" if count == 1 else "%d turns left" % count


def cell(table, caption):
    label = only(table, pyatspi.ROLE_LABEL, pattern=r"Player 1, %s, .*" % re.escape(caption))
    return label.name.rsplit(", ", 1)[1]


def play_turn(app, table, turn, category):
    """One turn: a roll, the category typed, the submission. Returns the
    total the table shows afterwards."""
    turns_left = 13 - turn
    roll = only(table, pyatspi.ROLE_PUSH_BUTTON, "Player 1 Roll")
    if turn == 0:
        # The standing and the table's keys, once a game.
        standing = "Total 0, 13 turns left. "
        check(roll.description.startswith(standing) and "F2" in roll.description,
              "the roll button tells %r" % roll.description)
    else:
        # The result has just told the standing: the button, focused as the
        # turn ended, says no more.
        check(roll.description == "", "the roll button tells %r" % roll.description)
    opened = len(spoken)
    upper_before = int(card_cell(table, "UPPER SUBTOTAL"))
    press(roll)
    roller = window(app, pyatspi.ROLE_DIALOG, "Dice, Player 1")
    wait_for("the first hold box to take the focus", lambda: find(
        roller, pyatspi.ROLE_CHECK_BOX, "Hold die 1")[0].getState().contains(pyatspi.STATE_FOCUSED))

    # R rolls; the roll is said while the focus stays on the hold box.
    before = len(heard)
    key("r")
    said = next_message(before, "the first roll to be said")
    match = re.fullmatch(r"Dice: ([1-6]), ([1-6]), ([1-6]), ([1-6]), ([1-6])\. 2 rolls left\.", said)
    check(match, "the roll was said as %r" % said)
    faces = [int(face) for face in match.groups()]
    for die, face in enumerate(faces, start=1):
        only(roller, pyatspi.ROLE_CHECK_BOX, "Hold die %d, showing %d" % (die, face))
        only(roller, pyatspi.ROLE_FILLER, "Die %d: %d" % (die, face))

    # 3 holds die 3, and says so once with its face.
    before = len(heard)
    key("3")
    check(next_message(before, "the hold to be said") == "Held die 3, a %d." % faces[2],
          "the hold was said as %r" % heard[before])
    wait_for("die 3 to be held", lambda: only(roller, pyatspi.ROLE_CHECK_BOX, pattern=r"Hold die 3.*")
             .getState().contains(pyatspi.STATE_CHECKED))

    # R rolls again; the held die is said so.
    before = len(heard)
    key("r")
    said = next_message(before, "the second roll to be said")
    match = re.fullmatch(r"Dice: ([1-6]), ([1-6]), ([1-6]) held, ([1-6]), ([1-6])\. 1 roll left\.", said)
    check(match and int(match.group(3)) == faces[2], "the second roll was said as %r" % said)

    # The category box keeps its name; a letter typed anywhere types into
    # it, and what is typed is completed as the card spells it and said
    # once, with what the dice would score there.
    box = only(roller, pyatspi.ROLE_COMBO_BOX)
    check(labels_of(box) == ["Category"], "the category box is labelled %r" % labels_of(box))
    field = next(child for child in box if child.getRole() == pyatspi.ROLE_TEXT)
    if category[0].isalpha():
        for length in range(1, len(category) + 1):
            before = len(heard)
            key(category[length - 1].lower())
            wait_for("the letter to be typed", lambda: text_of(field).lower().startswith(
                category[:length].lower()) or text_of(field) == category)
            if text_of(field) == category:
                break
    else:
        # A name that begins with a digit is found by a word inside it: K
        # offers the first open one, Down the next.
        before = len(heard)
        key("k")
        wait_for("K to offer an OF A KIND", lambda: text_of(field).endswith(" OF A KIND"))
        if text_of(field) != category:
            before = len(heard)
            key("Down")
    wait_for("the category to be typed", lambda: text_of(field) == category)
    said = next_message(before, "the completion to be said")
    check(re.fullmatch(re.escape(category) + r", [0-9]+", said), "the completion was said as %r" % said)
    check(labels_of(box) == ["Category"], "the category box is labelled %r" % labels_of(box))
    check(not field.getState().contains(pyatspi.STATE_FOCUSED), "the typing took the focus")

    before = len(heard)
    key("Return")
    wait_for("the dice roller to close", lambda: gone(app, roller.name))
    if turns_left == 1:
        # The name prompt opens at once; its description tells the result.
        said = enter_the_top_ten(app)
    else:
        # The result is the table's spoken name as it becomes active again,
        # said before the roll button that takes the focus.
        wait_for("the roll button to take the focus",
                 lambda: roll.getState().contains(pyatspi.STATE_FOCUSED))
        said = table.name
        # Heard in full before the next turn is counted.
        wait_for("the result and the roll button to be heard",
                 lambda: said in spoken[opened:] and spoken[-1] == roll.name)
    score, total, left = (card_cell(table, ROW_CAPTIONS[category]), card_cell(table, "TOTAL SCORE"),
                          card_cell(table, "TURNS LEFT"))
    check(score == cell(table, ROW_CAPTIONS[category]), "the card and the table differ")
    if turns_left == 1:
        expected = "Player 1: %s %s. Total %s. Game over." % (category, score, total)
    else:
        won = upper_before < 63 <= int(card_cell(table, "UPPER SUBTOTAL"))
        bonus = " Upper bonus: 35." if won else ""
        expected = "%s %s.%s Total %s, %s." % (category, score, bonus, total,
                                               turns_left_text(turns_left - 1))
    check(said == expected, "the turn was said as %r, not %r" % (said, expected))
    check(left == str(turns_left - 1), "the table shows %s turns left" % left)
    check(not any(line.startswith("Player 1: ") for line in heard[before:]),
          "the result was said again: %r" % heard[before:])
    if 0 < turn < 12:
        # A whole turn, from the roller's opening to the roll button, in
        # as few words as it takes: the roller's name, the first hold box,
        # two rolls, the hold, the completion, the result and the button:
        # 42 words with a category of one word, which the completion and
        # the result each name; a category reached by K and Down says one
        # completion more. (The first turn of a game tells the keys on top.)
        count = words(spoken[opened:])
        completions = sum(1 for line in spoken[opened:] if re.fullmatch(r"[A-Z0-9 ]+, [0-9]+", line))
        print("Turn %d: %d words: %r" % (turn + 1, count, spoken[opened:]))
        budget = 45 + 2 * (len(category.split()) - 1) + 5 * (completions - 1)
        check(count <= budget, "the turn took %d words, more than %d" % (count, budget))
    return int(total)


def enter_the_top_ten(app):
    prompt = window(app, pyatspi.ROLE_DIALOG, "High Score")
    described = prompt.description
    type_into(only(prompt, pyatspi.ROLE_TEXT), "Blind Player")
    press(only(prompt, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    listing = window(app, pyatspi.ROLE_DIALOG, "Quintok! High Rollers")
    # The listing is read place by place, one line each.
    places = wait_for("the ten places", lambda: next(
        (panel for panel in find(listing, pyatspi.ROLE_PANEL) if panel.childCount == 10), None))
    lines = [" ".join(line.name.split()) for line in places]
    check(all(line.getRole() == pyatspi.ROLE_LABEL for line in places), "places are not labels")
    check(re.fullmatch(r"Place 1, Blind Player, [1-9][0-9]* points\.", lines[0]),
          "place 1 reads %r" % lines[0])
    # The places still holding a fresh table's entry are read as empty.
    for place in range(2, 11):
        check(lines[place - 1] == "Place %d, empty" % place,
              "place %d reads %r" % (place, lines[place - 1]))
    press(only(listing, pyatspi.ROLE_PUSH_BUTTON, "Close"))
    wait_for("the top ten to close", lambda: gone(app, listing.name))
    return described


def main():
    executable = sys.argv[1]
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_activate, "window:activate")
    with tempfile.TemporaryDirectory() as folder:
        game = start_game(executable, folder)
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            app = wait_for("the game on the accessibility bus", lambda: next(
                (a for a in desktop if a is not None and a.name == "Quintok"), None))
            table = window(app, pyatspi.ROLE_FRAME, "Quintok! Score Table -- Orlethane")
            the_score_table_is_read_through_plain_panels(table)
            print("The score table is read through plain panels: ok")
            for turn, category in enumerate(PLAY_ORDER):
                play_turn(app, table, turn, category)
                print("Turn %d, %s: heard %r" % (turn + 1, category, heard[-1]))
            check(game.poll() is None, "the game ended by itself")
        except Failure as failure:
            print("FAILED:", failure, file=sys.stderr)
            print("Heard:", *heard, sep="\n  ", file=sys.stderr)
            return 1
        finally:
            game.terminate()
            game.wait(timeout=DEADLINE)
            with open(os.path.join(folder, "game.log"), errors="replace") as log:
                sys.stderr.write(log.read())
    print("A whole game was heard over the accessibility bus: %d messages" % len(heard))
    return 0


if __name__ == "__main__":
    sys.exit(main())

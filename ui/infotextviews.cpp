/*
 * Fills the information window's rules and values views. One table pairs each of the two modes
 * with its window title, heading and text. LoadText shows the entry that matches the mode it is
 * given, through ShowView, and sets the text as the label's caption. LoadRules and LoadValues only
 * choose the mode.
 */
#include "ui/infowindow.h"

#include <QPushButton>

#include "ui/infoparts.h"
#include "ui/toptenlisting.h"
#include "ui/translate.h"

namespace quintok {

using namespace infoparts;

namespace {

// QT_TRANSLATE_NOOP only marks the text for extraction under the quintok::Texts context; it is
// passed through Translated when shown.
const QString RulesText = QStringLiteral(QT_TRANSLATE_NOOP(
    "quintok::Texts",
    "* This Quintok! game is a one- to four-player game where the players take turns based "
    "at their discretion. The player with the highest score wins.\r\n\r\n"
    "* You can submit to each category only once except for Quintok.  If you have rolled a "
    "Quintok once in the game, you can add an additional 100 points for any extra Quintoks "
    "rolled.  You will not lose a turn if you roll a second (third, etc.) Quintok.\r\n\r\n"
    "* Each player has 13 turns.  Exiting the Dice Roller without submitting the roll to a "
    "category will result in a lost turn.\r\n\r\n"
    "* Depending on the option selected, you can roll the dice collectively (roll dice that "
    "haven't been selected for holding again together) or separately (roll a particular die "
    "by itself).  Altogether you can roll the dice together or individually based on the "
    "option a total of three times."));

// This text is shown through SetCaption, so the "&&" in the FULL HOUSE line appears as one "&".
const QString ValuesText = QStringLiteral(QT_TRANSLATE_NOOP(
    "quintok::Texts",
    "UPPER Section:\r\n"
    "Point totals are the sum of specified dice times the value of dice (e.g. ONES = 4 for 4 "
    "dice with 1 on each die.)\r\n"
    "If one achieves 63 or more points in the UPPER section, a bonus of 35 points is "
    "awarded.\r\n\r\n"
    "LOWER Section:\r\n"
    "3(4) OF A KIND: sum total of dice if 3(4) dice match\r\n"
    "SMALL(LARGE) STRAIGHT: 30(40) points for 4(5) dice in sequence\r\n"
    "FULL HOUSE: 25 points for 3 similar dice && 2 similar dice (e.g. 4, 4, 4, 2, 2)\r\n"
    "QUINTOK!: 50 points for 5 identical numbers (Each additional Quintok! is 100 points)\r\n"
    "CHANCE: no regulations - sum total of dice"));

}  // namespace

void InfoWindow::LoadRules() { LoadText(ShowRules); }

void InfoWindow::LoadValues() { LoadText(ShowValues); }

// The two views that show one text: its window title, its heading and the text.
void InfoWindow::LoadText(InfoModeValue mode)
{
    struct TextView {
        InfoModeValue Mode;
        const char* Title;
        const char* Heading;
        // Refers to RulesText or ValuesText, which live in namespace scope for the whole run.
        const QString& Text;
    };
    static const TextView views[] = {
        {ShowRules, QT_TR_NOOP("Quintok! Rules"), QT_TR_NOOP("Rules for Quintok! by Orlethane"),
         RulesText},
        {ShowValues, QT_TR_NOOP("Quintok! Values"), QT_TR_NOOP("Values for Quintok! by Orlethane"),
         ValuesText},
    };
    // The modes in the table differ, so at most one entry matches; a mode that is not in the table
    // leaves the window as it was.
    for (const TextView& view : views) {
        if (view.Mode != mode)
            continue;
        ShowView(tr(view.Title), tr(view.Heading), lblText_);
        SetCaption(lblText_, Translated(view.Text));
        // LoadScores shows Clear Scores for the top-ten view; the text views keep it hidden.
        cmdClearScores_->hide();
    }
}

}  // namespace quintok

/*
 * Builds the spoken texts of the score table: a player's standing on the card, a colour's name,
 * and counted phrases for turns, rolls and points. Both SpokenStanding forms pass one of two
 * templates to StandingOf, which fills all seven placeholders in a single arg call from the card's
 * open categories, subtotals, bonus shortfall, total and turns left. ColorName picks the nearest
 * entry of a fixed palette by squared RGB distance, and SpokenColor follows that name with the
 * three components. The counted texts choose a singular or plural source text before translating
 * it with the count.
 */
#include "ui/speech.h"

#include "game/scoring.h"
#include "ui/look.h"
#include "ui/translate.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdint>

namespace quintok {

namespace {

// Where a card stands, in the words of said, whose %1 is the player.
QString StandingOf(const QString& said, const QString& player, const PlayerCard& card)
{
    // The open categories are listed by caption in category order; with none open the text says
    // "No category open" instead of an empty list.
    QStringList open;
    for (int c = 0; c < CategoryCount; ++c) {
        if (IsOpen(card, static_cast<Category>(c)))
            open << CategoryCaption(static_cast<Category>(c));
    }
    const CardTotals totals = CalculateTotals(card);
    // A shortfall of zero is spoken as the bonus won; any other value is counted with the plural
    // forms of the language shown.
    const std::int32_t shortfall = UpperBonusShortfall(card);
    // All at once, so that a "%2" in a name stays as typed.
    return said.arg(
        player,
        open.isEmpty() ? Translated(QT_TRANSLATE_NOOP("quintok::Texts", "No category open"))
                       : Translated(QT_TRANSLATE_NOOP("quintok::Texts", "Open: "))
                             + open.join(QStringLiteral(", ")),
        QString::number(totals.UpperSubtotal),
        shortfall == 0 ? Translated(QT_TRANSLATE_NOOP("quintok::Texts", "bonus won"))
                       : Translated(QT_TRANSLATE_N_NOOP("quintok::Texts", "%n short of the bonus"),
                                    shortfall),
        QString::number(totals.LowerSubtotal), QString::number(totals.TotalScore),
        TurnsLeftText(card.TurnsLeft));
}

}  // namespace

QString SpokenStanding(int playerIndex, const PlayerCard& card)
{
    // The player is numbered from one, so index 0 is read as "Player 1".
    return StandingOf(Translated(QT_TRANSLATE_NOOP("quintok::Texts",
                                                   "Player %1. %2. Upper subtotal %3, %4. Lower "
                                                   "subtotal %5. Total %6. %7.")),
                      QString::number(playerIndex + 1), card);
}

QString SpokenStanding(const QString& playerName, const PlayerCard& card)
{
    // The name fills %1 in place of "Player N", so the whole text begins with the name itself.
    return StandingOf(Translated(QT_TRANSLATE_NOOP(
                          "quintok::Texts",
                          "%1. %2. Upper subtotal %3, %4. Lower subtotal %5. Total %6. %7.")),
                      playerName, card);
}

namespace {

// A name to say, marked for translation, and the colour it stands for as components from 0 to 255.
struct NamedColor {
    const char* Name;
    int Red, Green, Blue;
};

// Where each name stands among the colours; a colour takes the name of the
// nearest. The dark ones are placed so that the program's dark blue-green
// default reads as dark cyan rather than black.
constexpr NamedColor ColorNames[] = {
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "black"), 0, 0, 0},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "dark grey"), 80, 80, 80},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "grey"), 128, 128, 128},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "light grey"), 192, 192, 192},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "white"), 255, 255, 255},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "red"), 230, 0, 0},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "dark red"), 128, 0, 0},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "orange"), 255, 140, 0},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "brown"), 140, 80, 20},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "yellow"), 255, 255, 0},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "olive"), 128, 128, 0},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "light green"), 144, 238, 144},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "green"), 0, 200, 0},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "dark green"), 0, 100, 0},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "cyan"), 0, 255, 255},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "dark cyan"), 0, 100, 100},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "light blue"), 173, 216, 230},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "blue"), 0, 0, 255},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "navy"), 0, 0, 128},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "purple"), 128, 0, 128},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "magenta"), 255, 0, 255},
    {QT_TRANSLATE_NOOP("quintok::SpokenColor", "pink"), 255, 182, 193},
};

}  // namespace

QString ColorName(Color color)
{
    const QColor shown = ToQColor(color);
    // With nearest null the first entry is always taken; a later one replaces it only when
    // strictly closer, so on a tie the entry listed earlier wins.
    const NamedColor* nearest = nullptr;
    int best = 0;
    for (const NamedColor& named : ColorNames) {
        const int r = named.Red - shown.red();
        const int g = named.Green - shown.green();
        const int b = named.Blue - shown.blue();
        // Squared distance: pure red 255,0,0 is 25² = 625 from "red" (230,0,0) and 127² = 16129
        // from "dark red", so it is named red. The largest sum, 3 × 255², fits an int.
        const int distance = r * r + g * g + b * b;
        if (nearest == nullptr || distance < best) {
            nearest = &named;
            best = distance;
        }
    }
    // The name is translated only here, in the context it was marked with in the table.
    return QCoreApplication::translate("quintok::SpokenColor", nearest->Name);
}

QString SpokenColor(Color color)
{
    const QColor shown = ToQColor(color);
    // The colour's name comes first, then its components: pure red reads "red, red 255, green 0,
    // blue 0" in English.
    return QCoreApplication::translate("quintok::SpokenColor", "%1, red %2, green %3, blue %4")
        .arg(ColorName(color))
        .arg(shown.red())
        .arg(shown.green())
        .arg(shown.blue());
}

namespace {

// English has no translation to choose among its plural forms, so the
// singular is a text of its own for one; each is translated with the plural
// forms of the language shown.
QString Counted(int count, const char* singular, const char* plural)
{
    // Only a count of exactly 1 takes the singular text; 0, 2 and negative counts all take the
    // plural one.
    return Translated(count == 1 ? singular : plural, count);
}

}  // namespace

QString TurnsLeftText(int count)
{
    return Counted(count, QT_TRANSLATE_N_NOOP("quintok::Texts", "%n turn left"),
                   QT_TRANSLATE_N_NOOP("quintok::Texts", "%n turns left"));
}

QString RollsLeftText(int count)
{
    return Counted(count, QT_TRANSLATE_N_NOOP("quintok::Texts", "%n roll left"),
                   QT_TRANSLATE_N_NOOP("quintok::Texts", "%n rolls left"));
}

QString PointsText(int count)
{
    return Counted(count, QT_TRANSLATE_N_NOOP("quintok::Texts", "%n point"),
                   QT_TRANSLATE_N_NOOP("quintok::Texts", "%n points"));
}

}  // namespace quintok

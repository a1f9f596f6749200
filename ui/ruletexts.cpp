/*
 * Turns game states into what the player reads: the message for a refused category, the captions
 * of the roll buttons with their counts, and the final ranking, one line per player. Each text is
 * looked up in the translations.
 */
#include "ui/ruletexts.h"

#include <QStringList>

#include "ui/translate.h"

namespace quintok {

QString RefusalText(Refusal reason)
{
    switch (reason) {
    case Refusal::ZeroQuintok:
        return Translated(QT_TRANSLATE_NOOP("quintok::Texts",
                                            "You have already had one Quintok, thus you cannot "
                                            "take a zero for a quintok.  Please select another "
                                            "category."));
    // None and NotOffered both end with the general message below.
    case Refusal::None:
    case Refusal::NotOffered:
        break;
    }
    return Translated(QT_TRANSLATE_NOOP("quintok::Texts", "Please select a valid category."));
}

QString RollDiceCaption(const DiceRoller& roller)
{
    return Translated(QT_TRANSLATE_NOOP("quintok::Texts", "Roll Unheld Dice (%1)"))
        .arg(roller.RollDiceCount());
}

QString RollButtonCaption(const DiceRoller& roller, int k)
{
    // A button whose count is zero reads "No Rolls" rather than "Roll? (0)".
    const int count = roller.RollButtonCount(k);
    if (count == 0)
        return Translated(QT_TRANSLATE_NOOP("quintok::Texts", "No Rolls"));
    return Translated(QT_TRANSLATE_NOOP("quintok::Texts", "Roll? (%1)")).arg(count);
}

QString RankingLine(const RankedPlayer& ranked, const QString& name)
{
    if (!name.isEmpty())
        return Translated(QT_TRANSLATE_NOOP("quintok::Texts", "%1. %2 \u2014 %3"))
            .arg(QString::number(ranked.Place), name, QString::number(ranked.Total));
    // Without a name, the seat is numbered from one: Place 2, Player 0 and Total 180 give "2.
    // Player 1 — 180".
    return Translated(QT_TRANSLATE_NOOP("quintok::Texts", "%1. Player %2 \u2014 %3"))
        .arg(ranked.Place)
        .arg(ranked.Player + 1)
        .arg(ranked.Total);
}

QString RankingText(std::span<const RankedPlayer> ranking, std::span<const QString> names)
{
    QStringList lines;
    for (const RankedPlayer& ranked : ranking) {
        // A player beyond the end of names gets an empty name and so the numbered line, e.g.
        // player 3 with two names given.
        const auto player = static_cast<std::size_t>(ranked.Player);
        lines << RankingLine(ranked, player < names.size() ? names[player] : QString());
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace quintok

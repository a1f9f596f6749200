/*
 * Builds the two option settings and two top-ten tables that the saver alternates between, plus
 * the exact bytes each should leave on disk. OptionsBytes pairs the first content with collective
 * rolling and four players and the second with individual rolling and two, matching how save_loop
 * calls SaveOptions.
 */
#pragma once
// The two contents the kill-during-save test alternates between.

#include <QByteArray>
#include <QString>

#include "storage/highscores.h"
#include "storage/settings.h"

namespace quintok::test {

inline Settings OptionsContent(bool first)
{
    Settings settings;
    settings.NewMainColor = first ? 0x102030 : 0x405060;
    settings.NewDiceColor = first ? 0x000000 : 0xABCDEF;
    settings.NewTextFGColor = first ? 0xFFFFFF : 0x00FF00;
    return settings;
}

inline QByteArray OptionsBytes(bool first)
{
    const Settings s = OptionsContent(first);
    return OptionsFileBytes(first, first ? 4 : 2, s.NewMainColor, s.NewDiceColor, s.NewTextFGColor);
}

inline HighScoreTable ScoresContent(const QString& folder, bool first)
{
    HighScoreTable table(folder);
    for (int place = 1; place <= Places; ++place) {
        // Each place scores 7 less than the one above it: the first content gives 293, 286, and so
        // on, and the second gives 8993, 8986, and so on.
        const int score = (first ? 300 : 9000) - place * 7;
        table.HighScores[place - 1] = {static_cast<std::int16_t>(place),
                                       static_cast<std::int16_t>(score),
                                       FitName(first ? QStringLiteral("Ann, \"the\" first")
                                                     : QStringLiteral("Bo"))};
    }
    return table;
}

inline QByteArray ScoresBytes(bool first)
{
    return HighScoresFileBytes(ScoresContent(QString(), first).HighScores);
}

}  // namespace quintok::test

#include "ui/infowindow.h"

#include <QPushButton>
#include <utility>
#include <vector>

#include "ui/infoparts.h"
#include "ui/look.h"
#include "ui/speech.h"
#include "ui/storagewords.h"
#include "ui/toptenlisting.h"

namespace quintok {

using namespace infoparts;

void InfoWindow::LoadScores()
{
    ShowView(tr("Quintok! High Rollers"), tr("Quintok! Top 10 Rollers"), lblText_);
    lblText_->setFont(WindowFont(10, false));
    // The listing ends 120 above the Clear Scores button.
    lblText_->setGeometry(
        TwipsRect(TextLeft, TextTop, TextWidth, ClearScoresTop - TextTop - 120));
    cmdClearScores_->show();
    // A place that holds the entry of a fresh table is read as empty, not as
    // "0" and fifteen dashes.
    lblText_->SetSpoken([this](int paragraph, const QString& shown) {
        const auto& table = state_.HighScores.HighScores;
        if (paragraph >= 0 && paragraph < Places) {
            const HighScoreEntry& entry = table[static_cast<std::size_t>(paragraph)];
            const QString freshName = DefaultHighScores()[0].PlayerName;
            if (entry.Score == 0 && entry.PlayerName == freshName)
                return tr("Place %1, empty").arg(entry.Rank);
            // "Place 1, Robin, 186 points.", rather than the columns' "1 186 Robin".
            return tr("Place %1, %2, %3.")
                .arg(entry.Rank)
                .arg(entry.PlayerName.trimmed(),
                     PointsText(entry.Score));
        }
        return shown;
    });
    state_.HighScores.LoadHighScores();
    TellFileProblems(state_.Dialogs, state_.HighScores.TakeProblems());
    ShowListing();
}

// The listing is shown as it stands: the names in it are what players typed,
// so an "&" in a name is a letter, not an access-key marker. Its text is
// what a screen reader reads; the label draws it in columns.
void InfoWindow::ShowListing()
{
    lblText_->setText(state_.HighScores.ListHighScores(QString()));
    std::vector<TopTenLabel::Row> rows;
    for (const HighScoreEntry& entry : state_.HighScores.HighScores)
        rows.push_back({QString::number(entry.Rank), QString::number(entry.Score), entry.PlayerName});
    lblText_->SetRows(std::move(rows));
}

// Yes leaves the fresh default table, which is listed anew. After No the
// table is as it was and the listing stays untouched, so that a screen
// reader does not read it all again; should the file have resisted deletion
// and the table been reread from it, the changed listing is shown.
void InfoWindow::ClearScoresClicked()
{
    state_.HighScores.ClearHighScores(
        [this] { return state_.Dialogs.AskYesNo && state_.Dialogs.AskYesNo(ClearScoresQuestion()); });
    TellFileProblems(state_.Dialogs, state_.HighScores.TakeProblems());
    if (state_.HighScores.ListHighScores(QString()) == lblText_->text())
        return;
    SetCaption(lblText_, QString());
    ShowListing();
    DescribeView();
}

}  // namespace quintok

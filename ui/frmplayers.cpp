/*
 * A modal dialog with one grid row per seat: a name field held to SeatNameLength characters and a
 * combo choosing who plays the seat, plus one combo for the computer's pace. The widgets open on
 * state.Seats. OK reads them back through Shown, writes them into state.Seats, saves them to the
 * seat store when there is one and tells any save problem; Cancel and the close box change
 * nothing.
 */
#include "ui/frmplayers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

#include "ui/controls.h"
#include "ui/look.h"
#include "ui/prompts.h"
#include "ui/seatwords.h"
#include "ui/storagewords.h"

namespace quintok {

namespace {

// The order of each seat's choices; every item's data is the enum value as an int, which Shown
// casts back.
constexpr std::array<SeatPlayer, 3> PlayerChoices = {
    SeatPlayer::Person, SeatPlayer::ComputerExpert, SeatPlayer::ComputerCasual};
constexpr std::array<ComputerPace, 3> PaceChoices = {ComputerPace::Slow, ComputerPace::Normal,
                                                     ComputerPace::Fast};

// A name field that takes no more than a seat's name holds: the characters
// beyond the fifteenth a reader sees are not taken.
void LimitName(QLineEdit* edit)
{
    // textEdited fires only on the user's typing, not on setText, so the cut below does not start
    // this handler again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        // Counting graphemes makes a letter with combining accents count as one character, as a
        // reader sees it.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        int count = 0;
        while (finder.toNextBoundary() >= 0) {
            // Cuts only when the limit is reached with text still after it; with a limit of 15 and
            // 20 characters pasted, the fifteenth boundary is at 15 < 20, so the text becomes its
            // first 15.
            if (++count == SeatNameLength && finder.position() < text.size()) {
                const int cursor = edit->cursorPosition();
                edit->setText(text.left(finder.position()));
                // The cursor stays where it was unless it now lies past the cut end, where it
                // moves to that end.
                edit->setCursorPosition(std::min<qsizetype>(cursor, finder.position()));
                return;
            }
        }
    });
}

}  // namespace

FrmPlayers::FrmPlayers(ProgramState& state, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      state_(state)
{
    setObjectName(QStringLiteral("frmPlayers"));
    setWindowTitle(tr("Quintok! Players"));
    setModal(true);
    setFont(WindowFont(8.25));

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    auto* nameHead = new QLabel(tr("Name"), this);
    auto* playerHead = new QLabel(tr("Played by"), this);
    grid->addWidget(nameHead, 0, 1);
    grid->addWidget(playerHead, 0, 2);

    // Seat k takes grid row k + 1, since row 0 holds the column heads.
    for (int k = 0; k < MaxPlayers; ++k) {
        const Seat& seat = state_.Seats.Seats[static_cast<std::size_t>(k)];
        // The & makes the seat's digit a mnemonic; the buddy set below sends it to the name field.
        auto* seatLabel = new QLabel(tr("Player &%1").arg(k + 1), this);
        seatLabel->setObjectName(Indexed("lblSeat", k));
        auto* name = new QLineEdit(seat.Name, this);
        name->setObjectName(Indexed("txtName", k));
        name->setPlaceholderText(tr("Player %1").arg(k + 1));
        name->setAccessibleName(tr("Player %1, name").arg(k + 1));
        name->setAccessibleDescription(tr("Up to %1 characters; empty: \"Player %2\".")
                                           .arg(SeatNameLength)
                                           .arg(k + 1));
        LimitName(name);
        // The empty field's "Player N" in the field's own text colour, half
        // faded: a desktop palette that leaves the hint colour of a light one
        // would draw it black on a dark field.
        QPalette hint = name->palette();
        QColor faded = hint.color(QPalette::Text);
        faded.setAlphaF(0.5);
        hint.setColor(QPalette::PlaceholderText, faded);
        name->setPalette(hint);
        seatLabel->setBuddy(name);
        auto* player = new QComboBox(this);
        player->setObjectName(Indexed("cboPlayer", k));
        for (const SeatPlayer choice : PlayerChoices)
            player->addItem(SeatPlayerText(choice), static_cast<int>(choice));
        // Selects the entry whose data equals the seat's stored player, so the combo opens on the
        // current choice.
        player->setCurrentIndex(player->findData(static_cast<int>(seat.Player)));
        player->setAccessibleName(tr("Player %1, played by").arg(k + 1));
        grid->addWidget(seatLabel, k + 1, 0);
        grid->addWidget(name, k + 1, 1);
        grid->addWidget(player, k + 1, 2);
        names_[static_cast<std::size_t>(k)] = name;
        players_[static_cast<std::size_t>(k)] = player;
    }

    auto* paceLabel = new QLabel(tr("Computer's &pace"), this);
    pace_ = new QComboBox(this);
    pace_->setObjectName(QStringLiteral("cboPace"));
    pace_->addItem(tr("Slow"), static_cast<int>(ComputerPace::Slow));
    pace_->addItem(tr("Normal"), static_cast<int>(ComputerPace::Normal));
    pace_->addItem(tr("Fast"), static_cast<int>(ComputerPace::Fast));
    pace_->setCurrentIndex(pace_->findData(static_cast<int>(state_.Seats.Pace)));
    paceLabel->setBuddy(pace_);
    // The pace label spans the name and seat columns, leaving the combo under "Played by".
    grid->addWidget(paceLabel, MaxPlayers + 1, 0, 1, 2);
    grid->addWidget(pace_, MaxPlayers + 1, 2);

    auto* note = new QLabel(
        tr("Changes apply to the next game. Only the seats of the number of players take part."),
        this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &FrmPlayers::OkClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The window's colours, as the other windows take them.
    SetColors(*this, state_.Options.MainColor, state_.Options.TextFGColor);
    // Every label made above, the heads, seat labels, pace label and note, takes the window's
    // colours too.
    for (QLabel* label : findChildren<QLabel*>())
        SetColors(*label, state_.Options.MainColor, state_.Options.TextFGColor);
    // The first seat's name field gets the focus as the dialog opens.
    names_[0]->setFocus(Qt::OtherFocusReason);
}

SeatSetup FrmPlayers::Shown() const
{
    SeatSetup setup;
    for (std::size_t k = 0; k < MaxPlayers; ++k) {
        // Seats are read by index, each from its own row's field and combo, so seat k keeps its
        // place.
        setup.Seats[k].Name = SeatName(names_[k]->text());
        setup.Seats[k].Player = static_cast<SeatPlayer>(players_[k]->currentData().toInt());
    }
    setup.Pace = static_cast<ComputerPace>(pace_->currentData().toInt());
    return setup;
}

void FrmPlayers::OkClicked()
{
    // Stored in state before the save, so the next new game uses these seats even if saving fails;
    // a failure is only told.
    state_.Seats = Shown();
    if (state_.SeatStore) {
        if (auto problem = SaveSeats(*state_.SeatStore, state_.Seats))
            TellFileProblems(state_.Dialogs, {*problem});
    }
    // Accepts whether or not the save succeeded.
    accept();
}

}  // namespace quintok

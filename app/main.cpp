// The game: one score table window over the state of one run.
#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <memory>
#include <optional>

#include "app/startup.h"
#include "game/dice.h"
#include "storage/apppath.h"
#include "storage/seats.h"
#include "ui/art.h"
#include "ui/experttables.h"
#include "ui/frmmain.h"
#include "ui/historywindows.h"
#include "ui/look.h"
#include "ui/programstate.h"
#include "ui/prompts.h"
#include "ui/translate.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> status = quintok::AnswerCommandLine(argc, argv))
        return *status;
    const std::unique_ptr<QApplication> app = quintok::StartApplication(argc, argv);
    // The windows speak the desktop's language (LANGUAGE, LC_MESSAGES, LANG)
    // where the game has it, English otherwise.
    quintok::UseLanguage(QLocale::system().uiLanguages());
    QApplication::setApplicationName(QStringLiteral("Quintok"));
    QApplication::setApplicationVersion(QStringLiteral(QUINTOK_VERSION));
    // The desktop entry's name, which lets the desktop match the window to
    // its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral(QUINTOK_DESKTOP_ID));
    QApplication::setWindowIcon(quintok::WindowIcon());
    quintok::UseWindowFace();

    quintok::ClockRandomSource random;
    std::optional<quintok::FileProblem> folderProblem;
    quintok::ProgramState state(quintok::ChooseDataFolder(quintok::GetAppPath(), &folderProblem),
                                random, quintok::DialogPrompts());
    if (folderProblem)
        state.StartupProblems.push_back(*folderProblem);
    // The seats are the account's own, kept in the desktop's configuration.
    state.SeatStore = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                  QStringLiteral("Quintok"), QStringLiteral("Quintok"));
    state.Seats = quintok::LoadSeats(*state.SeatStore);
    // Loaded only when a game ends or a history window is asked for.
    quintok::LoadedHistoryWindows history;
    state.History = &history;
    quintok::EndWithTheSession();
    // Made before the window, which may ask for it, and gone after it; it
    // does nothing until a table is asked for.
    quintok::ExpertTables expert;
    state.Expert = &expert;
    quintok::FrmMain window(state);
    window.show();
    // The table of the roll mode in play is loaded, or computed the first
    // time, in the background once the window is up, so that start-up never
    // waits for it.
    expert.Table(state.Options.RollCollectively ? quintok::expert::RollMode::Collective
                                                : quintok::expert::RollMode::Individual);
    return QApplication::exec();
}

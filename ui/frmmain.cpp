#include "ui/frmmain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "ui/art.h"
#include "ui/frmplayers.h"
#include "ui/infowindow.h"
#include "ui/look.h"
#include "ui/storagewords.h"

namespace quintok {

FrmMain::FrmMain(ProgramState& state, QWidget* parent) : QMainWindow(parent), state_(state)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Quintok! Score Table -- Orlethane"));
    // The program's icon, unless the application already gives one to every
    // window: one icon serves them all, and each of its sizes is painted once.
    if (QApplication::windowIcon().isNull())
        setWindowIcon(WindowIcon());
    CreateMenus();
    CreateTable();

    startupProblems_ = std::exchange(state_.StartupProblems, {});
    if (auto problem = state_.Options.LoadOptionsFromFile(state_.AppPath))
        startupProblems_.push_back(*problem);
    // A game continued is played on as it was: its player count and roll
    // mode are this run's, whatever the settings file says; the options
    // view still shows and saves the file's.
    const std::optional<SavedGame> unfinished = OfferUnfinishedGame();
    if (unfinished) {
        state_.Options.NumberOfPlayers = static_cast<std::int16_t>(unfinished->NumberOfPlayers);
        state_.Options.RollCollectively = unfinished->RollCollectively;
    }
    LoadColorScheme();
    for (int index = 0; index < MaxPlayers; ++index)
        FormLabelsVisibility(index, false);
    MoveControls();
    state_.HighScores.LoadHighScores();
    for (FileProblem& problem : state_.HighScores.TakeProblems())
        startupProblems_.push_back(std::move(problem));
    if (unfinished)
        RestoreGame(*unfinished);
    else
        InitializeGame();
    for (FileProblem& problem : state_.GameFile.TakeProblems())
        startupProblems_.push_back(std::move(problem));
    FollowScreenScale(*this, [this] {
        FitWindowToTable();
        // Names are cut to fit at the new scale's font.
        ShowSeatNames();
    });
}

void FrmMain::PlaceOnScreen()
{
    // Centred on the screen. On a screen too small for the table the
    // window's top left corner, and so its title bar and menus, stays inside
    // the screen's free area; the desktop lets the player move the window
    // from there to reach the rest.
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        QPoint place = available.center() - QPoint(width() / 2, height() / 2);
        place.setX(std::max(place.x(), available.left()));
        place.setY(std::max(place.y(), available.top()));
        move(place);
    }
}

void FrmMain::CreateMenus()
{
    QMenuBar* bar = menuBar();
    const auto addAction = [this](QMenu* menu, const char* name, const QString& caption,
                                  auto handler) {
        auto* action = new QAction(caption, menu);
        action->setObjectName(QLatin1String(name));
        menu->addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    const auto addSeparator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QLatin1String(name));
    };

    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // A menu closed by Esc or by a click elsewhere leaves the focus nowhere
    // unless it is put back.
    connect(file, &QMenu::aboutToHide, this, &FrmMain::RestoreFocus, Qt::QueuedConnection);
    addAction(file, "mnuNewGame", tr("&New Game"), [this] {
        InitializeGame();
        // The first player's turn comes first.
        columns_.at(0).cmdRoller->setFocus(Qt::OtherFocusReason);
    });
    addAction(file, "mnuPlayers", tr("&Players..."), [this] { OpenPlayers(); });
    addSeparator(file, "mnuSeparator");
    addAction(file, "mnuBestScores", tr("&High Scores"),
              [this] { OpenInformation(ShowHighScores); });
    addAction(file, "mnuOptions", tr("&Options"),
              [this] { OpenInformation(ShowOptions); });
    addAction(file, "mnuExit", tr("E&xit"), [this] { close(); });

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(help, &QMenu::aboutToHide, this, &FrmMain::RestoreFocus, Qt::QueuedConnection);
    addAction(help, "mnuRules", tr("&Rules"), [this] { OpenInformation(ShowRules); });
    addAction(help, "mnuValues", tr("&Values"),
              [this] { OpenInformation(ShowValues); });
    addSeparator(help, "mnuSeparator2");
    addAction(help, "mnuAbout", tr("&About"), [this] { OpenInformation(ShowCredits); });
}

bool FrmMain::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // Back from a modal window or a message, the window may hold no focus.
    if (event->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(this, &FrmMain::RestoreFocus, Qt::QueuedConnection);
    return handled;
}

void FrmMain::RestoreFocus()
{
    // Not while another window of the program is active: a dialog of this
    // window shares its activation. With none active, the focus is put where
    // the table's activation will find it.
    const QWidget* active = QApplication::activeWindow();
    if ((active != nullptr && active != this) || QApplication::activePopupWidget() != nullptr ||
        QApplication::activeModalWidget() != nullptr)
        return;
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && focused->window() == this && focused->isVisible() &&
        focused != menuBar() && !menuBar()->isAncestorOf(focused))
        return;
    const int n = std::clamp<int>(state_.Options.NumberOfPlayers, 1, MaxPlayers);
    columns_.at(std::clamp(state_.Game.NextPlayer(), 0, n - 1))
        .cmdRoller->setFocus(Qt::OtherFocusReason);
}

void FrmMain::OpenInformation(InfoModeValue mode)
{
    state_.InfoMode = mode;
    OpenInfoWindow(state_, this);
    RestoreFocus();
}

void FrmMain::OpenPlayers()
{
    FrmPlayers players(state_, this);
    state_.Dialogs.RunModal(players);
    RestoreFocus();
}

void FrmMain::KeepTitleBarOnScreen()
{
    // The desktop frames the window only once it is shown and may then put
    // the title bar of a window taller than the screen above the screen's
    // top. Once the frame is known it is brought down, this once.
    if (titleBarChecked_ || frameGeometry() == geometry())
        return;
    titleBarChecked_ = true;
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        const QRect frame = frameGeometry();
        if (frame.top() < available.top() || frame.left() < available.left())
            move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
    }
}

void FrmMain::showEvent(QShowEvent* event)
{
    // Placed as it first opens, on the screen it opens on.
    if (!placed_) {
        placed_ = true;
        PlaceOnScreen();
        // The frame is known some moments after the window is shown.
        QTimer::singleShot(250, this, &FrmMain::KeepTitleBarOnScreen);
    }
    QMainWindow::showEvent(event);
    // Told from the event loop, so that the message opens over the shown
    // window; the roller reopens on the turn a restored game was in after
    // it, not inside the message's own loop.
    if (!startupProblems_.empty())
        QMetaObject::invokeMethod(this, &FrmMain::TellStartupProblems, Qt::QueuedConnection);
    else if (resumedTurn_)
        QMetaObject::invokeMethod(this, &FrmMain::ResumeTurn, Qt::QueuedConnection);
}

void FrmMain::TellStartupProblems()
{
    TellFileProblems(state_.Dialogs, std::exchange(startupProblems_, {}));
    ResumeTurn();
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    // Closing the score table ends the program at once; every file has
    // already been written when its content changed.
    event->accept();
    QCoreApplication::quit();
}

}  // namespace quintok

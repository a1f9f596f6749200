// A careless player: random clicks, keys, typing, window closes and prompt
// answers sent into the real windows, with the books checked after every
// event. A share of the moves is purposeful: turns played to a score, the
// options changed and closed, a new game begun over one in progress. Besides
// the cards, columns and files, the books say why each window closed: a
// roller closes unscored only by its close box (and not after a No to a
// question it asks), and the options view saves what it showed by Close and
// nothing by its close box. The run is the same every time: a fixed seed,
// printed, whose run must reach each part of the game (the end of a game of
// several players, a top-ten entry, a bonus roll, a refusal, an options
// save), so that a change that keeps the player from getting there fails.
// CHAOS_SEED plays another run and CHAOS_EVENTS another length, to explore
// (a run shorter than the default is not held to reaching every part); a
// failure prints the seed and the last events.
#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <deque>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "game/card.h"
#include "game/scoring.h"
#include "storage/highscores.h"
#include "storage/settings.h"
#include "ui/controls.h"
#include "ui/frmmain.h"
#include "ui/frmroller.h"
#include "ui/programstate.h"
#include "tests/support/fresh_card.h"

namespace quintok {
namespace {

constexpr long DefaultEvents = 6000;
constexpr std::uint64_t DefaultSeed = 20261213;
constexpr int NewGameOneIn = 20;  // of the menu moves over a game in progress
constexpr std::size_t EventsKept = 40;  // the events a failure report lists

// The game's dice from a seeded engine. A reseed keeps the sequence, so one
// seed replays the same dice. Three draws in four, on average, repeat the
// one before: five of a kind, and so the bonus rolls, come up often.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double Next() override
    {
        if ((engine_() & 3) == 0)
            last_ = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
        return last_;
    }
    void Reseed() override {}

private:
    std::mt19937_64 engine_;
    double last_ = 0.5;
};

std::string Quoted(const QString& text)
{
    std::string out = "\"";
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            out += "\\u" + QString::number(c.unicode(), 16).rightJustified(4, u'0').toStdString();
        else
            out += static_cast<char>(c.unicode());
    }
    return out + "\"";
}

std::string Describe(const PlayerCard& card)
{
    std::string text = "turns " + std::to_string(card.TurnsLeft);
    for (int c = 0; c < CategoryCount; ++c)
        text += std::string(" ") + std::string(CategoryNames[c]) + "=" +
                CellOf(card, static_cast<Category>(c));
    return text;
}

bool SameCells(const PlayerCard& a, const PlayerCard& b)
{
    PlayerCard left = a;
    left.TurnsLeft = b.TurnsLeft;
    return left == b;
}

using test::FreshCard;

class ChaosPlayer;
const ChaosPlayer* Crashing = nullptr;  // the run a fatal signal reports on

// What a run got to do, so a run that never reaches a part of the game shows.
struct Coverage {
    long Turns = 0;
    long Scored = 0;
    long BonusRolls = 0;
    long CardsFinished = 0;
    long GamesEnded = 0;  // every card of a game finished
    long RankedGames = 0;  // of them games of two or more players, which end ranked
    long TopTenEntries = 0;
    long Clearings = 0;
    long SettingsSaved = 0;
    long Restarts = 0;
    long GamesContinued = 0;  // unfinished games taken up at a restart
    long NewGames = 0;
    long RollerCloseBoxes = 0;
    long RefusedSubmissions = 0;
    long OptionsClosed = 0;
    long OptionsSaved = 0;  // closed by Close, which writes what the view showed
};

class ChaosPlayer {
public:
    ChaosPlayer(std::uint64_t seed, long events, QString folder)
        : seed_(seed), budget_(events), folder_(std::move(folder)), rng_(seed),
          dice_(seed ^ 0x9E3779B97F4A7C15ull),
          crashHeader_("chaos run crashed, seed " + std::to_string(seed) + "; the last events:\n")
    {
        // Fires only when an event opens a loop of its own (a scroll bar's
        // context menu runs QMenu::exec) and plays into it until it ends.
        nestedLoop_.setInterval(0);
        QObject::connect(&nestedLoop_, &QTimer::timeout, [this] { PlayNestedLoop(); });
    }

    // Starts the program and plays until the events are spent or a check fails.
    void Play()
    {
        Start();
        while (Step()) {
            if (!window_->isVisible()) {
                Log("the score table closed: the program ended; start it again");
                ++covered_.Restarts;
                Start();
            }
        }
        window_.reset();
        state_.reset();
    }

    const std::string& Fault() const { return fault_; }
    const Coverage& Covered() const { return covered_; }
    long Sent() const { return sent_; }
    // A fingerprint of every event and answer: equal for two runs of one seed.
    std::uint64_t Digest() const { return digest_; }
    // The report written straight to a file descriptor, for a dying process.
    void WriteReport(int fd) const
    {
        const auto put = [fd](const std::string& text) {
            [[maybe_unused]] const auto written = ::write(fd, text.data(), text.size());
        };
        put(crashHeader_);
        for (const std::string& line : recent_) {
            put(line);
            put("\n");
        }
    }

    std::string Report() const
    {
        std::string report = "seed " + std::to_string(seed_) + ", after " +
                             std::to_string(sent_) + " events; the last ones:\n";
        for (const std::string& line : recent_)
            report += "  " + line + "\n";
        return report;
    }

private:
    // The turn in progress: its roller, its player and the card it should hold.
    struct Turn {
        FrmRoller* Roller = nullptr;
        int Player = 0;
        PlayerCard Card;          // what the roller's card should hold
        DiceValues DiceBefore{};  // the dice and category text before the last event
        QString TextBefore;
        bool Closed = false;
        std::int16_t TurnsAtStart = 0;  // the roller itself never changes the count
    };
    // A card that has just used its last turn, for the top-ten check.
    struct Finished {
        int Player = 0;
        std::array<HighScoreEntry, Places> TableBefore;
    };

    // ---- The program ---------------------------------------------------

    void Start()
    {
        // The last run's game, which the start offers to continue when
        // something of it was played and it is not over.
        const int lastPlayers = state_ ? state_->Game.NumberOfPlayers() : 0;
        const bool lastCollective = state_ ? state_->Options.RollCollectively : true;
        const auto lastCards = expected_;
        bool unfinished = false;
        bool over = lastPlayers > 0;
        for (int p = 0; p < lastPlayers; ++p) {
            unfinished = unfinished || lastCards[p] != FreshCard();
            over = over && lastCards[p].TurnsLeft == 0;
        }
        continued_.reset();

        window_.reset();
        state_ = std::make_unique<ProgramState>(folder_, dice_, ChaosPrompts());
        window_ = std::make_unique<FrmMain>(*state_);
        window_->show();
        window_->activateWindow();
        QCoreApplication::processEvents();

        if (continued_.has_value() != (unfinished && !over))
            Fail(continued_ ? "a game was offered that nothing was left of"
                            : "the last run's unfinished game was not offered");
        const bool continued = continued_.value_or(false);
        covered_.GamesContinued += continued;
        if (QAction* newGame = window_->findChild<QAction*>(QStringLiteral("mnuNewGame")))
            QObject::connect(newGame, &QAction::triggered, [this] { newGame_ = true; });
        const int players = state_->Options.NumberOfPlayers;
        for (int p = 0; p < MaxPlayers; ++p)
            expected_[p] = p >= players ? PlayerCard{} : continued ? lastCards[p] : FreshCard();
        table_ = state_->HighScores.HighScores;
        turn_.reset();
        finished_.reset();
        newGame_ = cleared_ = false;

        // The settings saved by the last run are the ones this run starts
        // with; a game continued keeps its own player count and roll mode.
        Settings saved;
        saved.LoadOptionsFromFile(folder_);
        if (continued) {
            saved.NumberOfPlayers = static_cast<std::int16_t>(lastPlayers);
            saved.RollCollectively = lastCollective;
        }
        const Settings& active = state_->Options;
        if (saved.RollCollectively != active.RollCollectively ||
            saved.NumberOfPlayers != active.NumberOfPlayers || saved.MainColor != active.MainColor ||
            saved.DiceColor != active.DiceColor || saved.TextFGColor != active.TextFGColor)
            Fail("the program did not start with the settings System.txt holds");
        CheckBooks();
    }

    Prompts ChaosPrompts()
    {
        Prompts prompts;
        prompts.AskText = [this](const QString&, const QString&, const QString&) {
            const QString answer = Chance(4) ? QString() : RandomText();
            Log("  name box answered " + Quoted(answer));
            nameAnswer_ = answer;
            return answer;
        };
        // Whatever the question, a coin answers it; what a Yes means depends
        // on the window that asks: the roller's question is about closing it,
        // any other about clearing the top ten.
        prompts.AskYesNo = [this](const QString&) {
            const bool yes = Chance(2);
            Log(std::string("  question answered ") + (yes ? "Yes" : "No"));
            if (turn_ && !modals_.empty() && modals_.back() == turn_->Roller)
                rollerAnswer_ = yes;
            else
                cleared_ = cleared_ || yes;
            return yes;
        };
        prompts.AskYesNoDefaultYes = [this](const QString&) {
            continued_ = Chance(2);
            Log(std::string("  unfinished game: ") + (*continued_ ? "continued" : "left"));
            return *continued_;
        };
        prompts.ShowMessage = [this](const QString& text) {
            Log("  message " + Quoted(text));
            ++messages_;
        };
        prompts.PickColor = [this](Color) -> std::optional<Color> {
            if (Chance(4)) {
                Log("  colour picker cancelled");
                return std::nullopt;
            }
            const auto colour = static_cast<Color>(Below(0x1000000));
            Log("  colour picker answered " + std::to_string(colour));
            return colour;
        };
        prompts.RunModal = [this](QDialog& dialog) { RunModal(dialog); };
        return prompts;
    }

    // Stands in for QDialog::exec: shows the window modally and plays into
    // it until it closes, however it closes.
    void RunModal(QDialog& dialog)
    {
        auto* roller = qobject_cast<FrmRoller*>(&dialog);
        if (roller != nullptr)
            BeginTurn(*roller);
        modals_.push_back(&dialog);
        dialog.setAttribute(Qt::WA_ShowModal, true);
        dialog.show();
        dialog.activateWindow();
        QCoreApplication::processEvents();
        Log("  " + dialog.objectName().toStdString() + " opened");
        // What led to the window (a finished card's top-ten entry) is
        // checked before anything is done in it.
        if (fault_.empty())
            CheckBooks();
        while (dialog.isVisible() && Step()) {
        }
        // When the run is over, the window is closed as a player would.
        if (dialog.isVisible()) {
            Perform(
                "run over: close " + dialog.objectName().toStdString(),
                [this, &dialog] {
                    dialog.windowHandle()->close();
                    // Answered No, the roller stays; the run ends it anyway,
                    // as a Yes would have.
                    if (dialog.isVisible()) {
                        rollerAnswer_.reset();
                        dialog.reject();
                    }
                },
                &dialog);
        }
        modals_.pop_back();
        if (roller != nullptr)
            EndTurn();
    }

    // ---- One event -----------------------------------------------------

    // Sends one random event and checks the books; false when the run is over.
    bool Step()
    {
        if (!fault_.empty() || sent_ >= budget_)
            return false;
        ++sent_;
        SendEvent();
        // A long run says how far it has got.
        if (sent_ % 50000 == 0)
            std::cout << sent_ << " events, " << covered_.CardsFinished << " cards finished"
                      << std::endl;
        return fault_.empty();
    }

    // Sends one event and checks the books. closing is the window whose
    // close box the event presses, if any: what may end a turn unscored or
    // close the options unsaved.
    void Perform(const std::string& what, const std::function<void()>& event,
                 QWidget* closing = nullptr)
    {
        Log("#" + std::to_string(sent_) + " " + what);
        if (turn_) {
            turn_->DiceBefore = turn_->Roller->Roller().Dice;
            turn_->TextBefore = turn_->Roller->findChild<QComboBox*>(QStringLiteral("Combo1"))
                                    ->currentText();
        }
        const auto outer = std::tuple(loopLevel_, closing_, rollerAnswer_, messages_, options_);
        loopLevel_ = QThread::currentThread()->loopLevel();
        closing_ = closing;
        rollerAnswer_.reset();
        messages_ = 0;
        options_ = ShownOptions();
        nestedLoop_.start();
        event();
        nestedLoop_.stop();
        QCoreApplication::processEvents();
        if (fault_.empty())
            CheckBooks();
        if (fault_.empty())
            CheckOptionsClose();
        std::tie(loopLevel_, closing_, rollerAnswer_, messages_, options_) = outer;
    }

    void PlayNestedLoop()
    {
        // QTest processes events of its own; only a deeper loop is the event's.
        if (QThread::currentThread()->loopLevel() <= loopLevel_)
            return;
        nestedLoop_.stop();
        QPointer<QWidget> popup = QApplication::activePopupWidget();
        if (popup == nullptr)
            return;
        Log("  " + Name(popup) + " runs a loop of its own");
        while (popup != nullptr && popup->isVisible() && Step()) {
        }
        if (popup != nullptr && popup->isVisible())
            popup->close();
    }

    // The window events go to: an open popup, else the top modal window,
    // else the score table.
    QWidget* ActiveWindow() const
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (!modals_.empty())
            return modals_.back();
        return window_.get();
    }

    std::vector<QWidget*> OpenWindows() const
    {
        std::vector<QWidget*> windows{window_.get()};
        windows.insert(windows.end(), modals_.begin(), modals_.end());
        if (QWidget* popup = QApplication::activePopupWidget())
            windows.push_back(popup);
        return windows;
    }

    void SendEvent()
    {
        QWidget* target = ActiveWindow();
        const int pick = Below(100);
        if (pick < 35) {
            Move(target);
        } else if (pick < 50) {
            // A click anywhere, now and then on a window a modal one blocks.
            if (Chance(10)) {
                const std::vector<QWidget*> windows = OpenWindows();
                target = windows[Below(windows.size())];
            }
            ClickAt(target, QPoint(Below(target->width()), Below(target->height())), RandomButton());
        } else if (pick < 60) {
            ClickControl(target);
        } else if (pick < 86) {
            PressKey(target);
        } else if (pick < 96) {
            TypeText(target, RandomText());
        } else {
            // Mostly the window on top, now and then any; the score table,
            // which ends the program, seldom.
            const std::vector<QWidget*> windows = OpenWindows();
            QWidget* closing = Chance(8) ? windows[Below(windows.size())] : windows.back();
            if (closing == window_.get() && !Chance(10))
                return PressKey(target);
            Perform(
                "close box of " + Name(closing), [closing] { closing->windowHandle()->close(); },
                closing);
        }
    }

    // Whether every card of the game has used its turns, as the play so far
    // gives them.
    bool GameOver() const
    {
        const auto playing = expected_.begin() + state_->Options.NumberOfPlayers;
        return std::all_of(expected_.begin(), playing,
                           [](const PlayerCard& card) { return card.TurnsLeft == 0; });
    }

    // A move a player bent on playing would make, so that games get finished:
    // a roll button in the score table; in the roller a roll, a hold, an
    // offered category typed into the box, or Submit.
    void Move(QWidget* window)
    {
        std::vector<QWidget*> choices;
        const auto offer = [&choices](QWidget* control) {
            if (control != nullptr && control->isVisible() && control->isEnabled())
                choices.push_back(control);
        };
        if (window == window_.get()) {
            // A game at its end is begun anew. Now and then the options are
            // changed, or, seldom enough that most games reach their end, a
            // new game is begun over one in progress.
            if (GameOver())
                return ChooseMenuItem("mnuNewGame");
            if (Chance(10)) {
                const bool inProgress = std::any_of(expected_.begin(), expected_.end(),
                                                    [](const PlayerCard& card) {
                                                        return !SameCells(card, FreshCard());
                                                    });
                return ChooseMenuItem(inProgress && Chance(NewGameOneIn) ? "mnuNewGame"
                                                                        : "mnuOptions");
            }
            for (int p = 0; p < MaxPlayers; ++p)
                offer(window->findChild<QWidget*>(Indexed("cmdRoller", p)));
        } else if (auto* roller = qobject_cast<FrmRoller*>(window)) {
            auto* box = roller->findChild<QComboBox*>(QStringLiteral("Combo1"));
            if (Chance(3) && box->count() > 0)
                return TypeText(window, box->itemText(Below(box->count())));
            if (Chance(2)) {
                if (AimForFiveOfAKind(*roller, offer))
                    return;
                return Move(window, choices);
            }
            offer(roller->findChild<QWidget*>(QStringLiteral("Command4")));
            offer(roller->findChild<QWidget*>(QStringLiteral("cmdRollDice")));
            for (int i = 0; i < 5; ++i) {
                offer(roller->findChild<QWidget*>(Indexed("cmdRoll", i)));
                if (Chance(3))
                    offer(roller->findChild<QWidget*>(Indexed("chkHold", i)));
            }
        } else if (IsOptionsView(window)) {
            // An option or two changed, then Close, which saves them. The
            // player count bar is clicked anywhere along it: on an arrow or
            // beside the slider it moves.
            const std::optional<ShownOptionsView> shown = ShownOptions();
            const bool changed = shown && shown->Bytes != shown->FileBefore;
            auto* players = window->findChild<QScrollBar*>(QStringLiteral("HScroll1"));
            if (changed && Chance(2)) {
                offer(window->findChild<QWidget*>(QStringLiteral("cmdClose")));
            } else if (Chance(2)) {
                const QPoint along(Below(players->width()), players->height() / 2);
                return ClickAt(window, players->mapTo(window, along), Qt::LeftButton);
            } else {
                for (const char* name : {"optHoldChecks", "optHoldButtons", "cmdDefaults",
                                         "picColor(0)", "picColor(1)", "picColor(2)"})
                    offer(window->findChild<QWidget*>(QLatin1String(name)));
            }
        } else {
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
                offer(button);
        }
        Move(window, choices);
    }

    // A menu item of the score table chosen, as a click on it does.
    void ChooseMenuItem(const char* name)
    {
        QAction* action = window_->findChild<QAction*>(QLatin1String(name));
        if (action == nullptr)
            return Fail(std::string("the score table has no menu item ") + name);
        Perform(std::string("choose ") + name, [action] { action->trigger(); });
    }

    void Move(QWidget* window, const std::vector<QWidget*>& choices)
    {
        if (choices.empty())
            return ClickControl(window);
        QWidget* control = choices[Below(choices.size())];
        ClickAt(window, control->mapTo(window, control->rect().center()), Qt::LeftButton);
    }

    // Five of a kind, for the bonus rolls: hold the dice of the commonest
    // face, roll the others, name "QUINTOK" once all five match and submit.
    // True when it has typed the name itself; otherwise it offers the
    // controls to click.
    template <typename Offer>
    bool AimForFiveOfAKind(FrmRoller& roller, const Offer& offer)
    {
        const DiceValues& dice = roller.Roller().Dice;
        std::array<int, 7> counts{};
        for (const std::int16_t die : dice)
            ++counts[std::clamp<int>(die, 0, 6)];
        const auto face = static_cast<int>(std::max_element(counts.begin() + 1, counts.end()) -
                                           counts.begin());
        if (counts[face] == 5) {
            auto* box = roller.findChild<QComboBox*>(QStringLiteral("Combo1"));
            if (box->currentText() != QLatin1String("QUINTOK") &&
                box->findText(QStringLiteral("QUINTOK")) >= 0) {
                TypeText(&roller, QStringLiteral("QUINTOK"));
                return true;
            }
            offer(roller.findChild<QWidget*>(QStringLiteral("Command4")));
            return false;
        }
        for (int i = 0; i < 5; ++i) {
            auto* hold = roller.findChild<QCheckBox*>(Indexed("chkHold", i));
            if (hold->isVisible() && hold->isChecked() != (dice[i] == face))
                offer(hold);
            if (dice[i] != face)
                offer(roller.findChild<QWidget*>(Indexed("cmdRoll", i)));
        }
        offer(roller.findChild<QWidget*>(QStringLiteral("cmdRollDice")));
        return false;
    }

    Qt::MouseButton RandomButton()
    {
        static constexpr Qt::MouseButton Buttons[] = {Qt::LeftButton, Qt::LeftButton,
                                                      Qt::LeftButton, Qt::RightButton,
                                                      Qt::MiddleButton};
        return Buttons[Below(std::size(Buttons))];
    }

    void ClickAt(QWidget* window, QPoint pos, Qt::MouseButton button)
    {
        QWidget* under = window->childAt(pos);
        Perform("click " + std::to_string(button) + " at " + std::to_string(pos.x()) + "," +
std::to_string(pos.y()) + " of " + Name(window) + " on " +
                    (under != nullptr ? Name(under) : std::string("-")),
                [window = QPointer<QWidget>(window), pos, button] {
                    QTest::mousePress(window->windowHandle(), button, Qt::NoModifier, pos);
                    // The press may have closed and deleted the window.
                    if (window != nullptr && window->windowHandle() != nullptr)
                        QTest::mouseRelease(window->windowHandle(), button, Qt::NoModifier, pos);
                });
    }

    // A click somewhere on one of the window's visible controls.
    void ClickControl(QWidget* window)
    {
        std::vector<QWidget*> controls;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isVisible() && child->window() == window)
                controls.push_back(child);
        }
        if (controls.empty())
            return ClickAt(window, window->rect().center(), RandomButton());
        QWidget* control = controls[Below(controls.size())];
        const QPoint inside(Below(std::max(1, control->width())),
                            Below(std::max(1, control->height())));
        ClickAt(window, control->mapTo(window, inside), RandomButton());
    }

    void PressKey(QWidget* window)
    {
        struct Key {
            Qt::Key Code;
            Qt::KeyboardModifiers Modifiers;
            const char* Name;
        };
        static const Key Keys[] = {
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
            {Qt::Key_Space, Qt::NoModifier, "Space"},
            {Qt::Key_Return, Qt::NoModifier, "Return"},
            {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
            {Qt::Key_Escape, Qt::NoModifier, "Esc"},
            {Qt::Key_Up, Qt::NoModifier, "Up"},
            {Qt::Key_Down, Qt::NoModifier, "Down"},
            {Qt::Key_Left, Qt::NoModifier, "Left"},
            {Qt::Key_Right, Qt::NoModifier, "Right"},
            {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
            {Qt::Key_Alt, Qt::AltModifier, "Alt"},
            {Qt::Key_F4, Qt::AltModifier, "Alt+F4"},
            {Qt::Key_Home, Qt::NoModifier, "Home"},
            {Qt::Key_End, Qt::NoModifier, "End"},
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        };
        // The access keys the menus and buttons use, and a few they do not.
        static const char AccessLetters[] = "FHNOXRVADCSPQ1234";
        if (Chance(3)) {
            const char letter = AccessLetters[Below(sizeof AccessLetters - 1)];
            const Qt::KeyboardModifiers modifiers = Chance(2) ? Qt::AltModifier : Qt::NoModifier;
            Perform(std::string(modifiers ? "Alt+" : "") + letter + " to " + Name(window),
                    [window, letter, modifiers] {
                        SendKey(window, Qt::Key(letter), modifiers);
                    });
            return;
        }
        const Key& key = Keys[Below(std::size(Keys))];
        // Before its first roll, Esc closes the roller as its close box does.
        const bool unrolled =
            turn_ && window == turn_->Roller &&
            std::all_of(turn_->Roller->Roller().Dice.begin(), turn_->Roller->Roller().Dice.end(),
                        [](std::int16_t die) { return die == 0; });
        Perform(std::string(key.Name) + " to " + Name(window),
                [window, key] { SendKey(window, key.Code, key.Modifiers); },
                key.Code == Qt::Key_Escape && unrolled ? window : nullptr);
    }

    // A key pressed and released in a window, as the desktop delivers it:
    // through the window's shortcuts to its focused control. A popup menu
    // takes its keys directly; Qt's synthesized window path can reach a
    // deleted focus object there, which a real keyboard never does.
    static void SendKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QPointer<QWidget> window = target;
        if (window->windowType() == Qt::Popup) {
            QTest::keyPress(window, key, modifiers);
            if (window != nullptr)
                QTest::keyRelease(window, key, modifiers);
            return;
        }
        QTest::keyPress(window->windowHandle(), key, modifiers);
        // The press may have closed and deleted the window.
        if (window != nullptr && window->windowHandle() != nullptr)
            QTest::keyRelease(window->windowHandle(), key, modifiers);
    }

    // Text typed into the focused line edit, or into the category box when
    // the roller is up, one character at a time; any other window gets a
    // key instead.
    void TypeText(QWidget* window, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (edit == nullptr || edit->window() != window) {
            auto* box = window->findChild<QComboBox*>(QStringLiteral("Combo1"));
            edit = box != nullptr ? box->lineEdit() : nullptr;
        }
        if (edit == nullptr)
            return PressKey(window);
        const bool replace = !Chance(4);
        Perform("type " + Quoted(text) + " into " + Name(edit), [edit, text, replace] {
            edit->setFocus(Qt::MouseFocusReason);
            if (replace)
                edit->selectAll();
            for (const QChar c : text) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(edit, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(edit, &release);
            }
        });
    }

    // Names, names that nearly match, junk, control characters, characters
    // outside Latin-1 and long texts.
    QString RandomText()
    {
        switch (Below(6)) {
        case 0:
            return QString::fromUtf8(CategoryNames[Below(CategoryCount)]);
        case 1: {
            QString name = QString::fromUtf8(CategoryNames[Below(CategoryCount)]);
            switch (Below(3)) {
            case 0: return name.toLower();
            case 1: return name + u' ';
            default: return name.left(Below(name.size()));
            }
        }
        case 2: {
            static const char* const Specials[] = {"&", "&&", "\"", ",", "\",\"", "-", "   ", ""};
            return QString::fromUtf8(Specials[Below(std::size(Specials))]);
        }
        case 3:
            return QString(Below(200) + 16, QChar(u'A' + Below(26)));
        default: {
            static const char16_t Odd[] = {u'\t', u'\r', u'\n', 0x01, 0xE9, 0xFF, 0x20AC,
                                           0x4E2D, 0xD83C, 0xDFB2, u'"', u','};
            QString text;
            for (int i = Below(20); i > 0; --i)
                text += Chance(3) ? QChar(Odd[Below(std::size(Odd))])
                                  : QChar(char16_t(0x20 + Below(0x5F)));
            return text;
        }
        }
    }

    // ---- The books -----------------------------------------------------

    void BeginTurn(FrmRoller& roller)
    {
        const int player = state_->Game.CurrentPlayer();
        if (turn_)
            return Fail("a second roller opened while a turn was in progress");
        if (player < 0 || player >= state_->Options.NumberOfPlayers)
            return Fail("a roller opened for player index " + std::to_string(player));
        if (expected_[player].TurnsLeft <= 0)
            return Fail("a roller opened for a player with no turns left");
        if (state_->Game.CurrentCard() != expected_[player] || roller.Card() != expected_[player])
            return Fail("the turn began from a card other than the player's");
        turn_ = Turn{&roller, player, expected_[player], {}, {}, false, expected_[player].TurnsLeft};
        ++covered_.Turns;
    }

    void EndTurn()
    {
        if (!turn_)
            return;
        const int player = turn_->Player;
        const bool lastTurn = expected_[player].TurnsLeft > 0 && turn_->Card.TurnsLeft == 0;
        expected_[player] = turn_->Card;
        turn_.reset();
        covered_.CardsFinished += lastTurn ? 1 : 0;
        if (lastTurn) {
            finished_ = Finished{player, state_->HighScores.HighScores};
            if (GameOver()) {
                ++covered_.GamesEnded;
                covered_.RankedGames += state_->Options.NumberOfPlayers > 1 ? 1 : 0;
            }
        }
        nameAnswer_.reset();
    }

    void CheckBooks()
    {
        if (turn_)
            CheckTurn();
        if (newGame_) {
            newGame_ = false;
            ++covered_.NewGames;
            for (int p = 0; p < state_->Options.NumberOfPlayers; ++p)
                expected_[p] = FreshCard();
        }
        CheckCards();
        CheckHighScores();
        CheckOptionsFile();
    }

    // The options view on top, if it is: the top modal window with its
    // option controls showing.
    static bool IsOptionsView(const QWidget* window)
    {
        const auto* holds = window->findChild<const QWidget*>(QStringLiteral("optHoldChecks"));
        return holds != nullptr && holds->isVisible();
    }

    // What the options view on top would save, and the window, before an event.
    struct ShownOptionsView {
        QPointer<QWidget> Window;
        QByteArray Bytes;
        QByteArray FileBefore;
    };

    std::optional<ShownOptionsView> ShownOptions() const
    {
        if (modals_.empty() || !IsOptionsView(modals_.back()))
            return std::nullopt;
        QWidget* window = modals_.back();
        const auto* collective = window->findChild<QAbstractButton*>(QStringLiteral("optHoldChecks"));
        const auto* players = window->findChild<QScrollBar*>(QStringLiteral("HScroll1"));
        const Settings& options = state_->Options;
        QFile file(folder_ + OptionsFileName);
        const QByteArray before = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return ShownOptionsView{window,
                                OptionsFileBytes(collective->isChecked(),
                                                 static_cast<std::int16_t>(players->value()),
                                                 options.NewMainColor, options.NewDiceColor,
                                                 options.NewTextFGColor),
                                before};
    }

    // The options view closed by this event: by its close box, System.txt is
    // as it was; by its Close button, System.txt holds what the view showed.
    void CheckOptionsClose()
    {
        if (!options_ || (options_->Window != nullptr && options_->Window->isVisible()))
            return;
        QFile file(folder_ + OptionsFileName);
        const QByteArray now = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const bool closeBox = closing_ != nullptr && closing_ == options_->Window;
        const QByteArray& expected = closeBox ? options_->FileBefore : options_->Bytes;
        ++covered_.OptionsClosed;
        covered_.OptionsSaved += closeBox ? 0 : 1;
        if (now != expected)
            Fail(std::string("the options closed by ") + (closeBox ? "the close box" : "Close") +
                 " left System.txt as " + Quoted(QString::fromLatin1(now)) + ", expected " +
                 Quoted(QString::fromLatin1(expected)));
    }

    // The card of the turn in progress against the dice submitted into it.
    void CheckTurn()
    {
        Turn& turn = *turn_;
        const PlayerCard& now = turn.Roller->Card();
        // Closed by this event: a loop of a popup's own may run on after the
        // roller has gone, but the turn is charged once.
        const bool closed = !turn.Closed && !turn.Roller->isVisible();
        turn.Closed = turn.Closed || closed;
        const bool scored = !SameCells(now, turn.Card);

        DiceValues dice = turn.DiceBefore;
        PlayerCard ruled = turn.Card;
        // The roller hands on an open category typed in any case, and
        // refuses dice not rolled yet before the rules see them.
        QStringList open;
        for (const std::string& name : ListOpenCategories(turn.Card))
            open << QString::fromStdString(name);
        const bool rolled =
            std::any_of(dice.begin(), dice.end(), [](std::int16_t die) { return die != 0; });
        const SubmitResult result =
            rolled ? SubmitToCategory(CategoryForTyped(turn.TextBefore, open).toStdString(), dice,
                                      ruled)
                   : SubmitResult{};
        bool bonus = false;
        if (scored) {
            if (result.Outcome == SubmitOutcome::Refused || !SameCells(ruled, now))
                return Fail("the card changed to {" + Describe(now) + "}, but the rules give {" +
                            Describe(ruled) + "} for " + Quoted(turn.TextBefore) + " from {" +
                            Describe(turn.Card) + "}");
            if (!closed)
                return Fail("a submission was scored without closing the roller");
            bonus = result.Outcome == SubmitOutcome::AcceptedBonusRoll;
            ++covered_.Scored;
            covered_.BonusRolls += bonus ? 1 : 0;
        } else if (closed) {
            // A bonus at the Quintok cell's limit saves the turn but changes no cell.
            const bool cappedBonus = result.Outcome == SubmitOutcome::AcceptedBonusRoll;
            bonus = cappedBonus && turn.Roller->Roller().BonusRoll;
            // Otherwise only the close box ends a turn unscored, and only when
            // the player did not answer No to a question it asked.
            if (!bonus && closing_ != turn.Roller)
                return Fail("the roller closed unscored on an event other than its close box" +
                            std::string(messages_ > 0 ? ", after a message" : ""));
            if (!bonus && rollerAnswer_ == false)
                return Fail("the roller closed although its question was answered No");
        }
        if (!closed && !turn.Closed && closing_ == turn.Roller && rollerAnswer_ != false)
            return Fail("the roller's close box left it open");
        if (closing_ == turn.Roller && closed)
            ++covered_.RollerCloseBoxes;
        if (!closed && !scored && messages_ > 0 &&
            result.Outcome == SubmitOutcome::Refused)
            ++covered_.RefusedSubmissions;
        for (const std::int16_t die : turn.Roller->Roller().Dice) {
            if (die < 0 || die > 6)
                return Fail("a die shows " + std::to_string(die));
        }
        // The score table charges the turn once the roller has closed, and
        // the check of the cards after the turn sees the charge.
        if (now.TurnsLeft != turn.TurnsAtStart)
            return Fail("the roller left " + std::to_string(now.TurnsLeft) +
                        " turns, expected " + std::to_string(turn.TurnsAtStart));
        PlayerCard expected = scored ? ruled : turn.Card;
        // A roller closed before its first roll had not begun the turn.
        if (closed && !bonus && rolled)
            --expected.TurnsLeft;
        turn.Card = expected;
    }

    // Every card as the play so far gives it, and every visible column as its card.
    void CheckCards()
    {
        for (int p = 0; p < MaxPlayers; ++p) {
            const PlayerCard& card = state_->Game.Card(p);
            const std::string who = "player " + std::to_string(p + 1) + ": ";
            if (card.TurnsLeft < 0 || card.TurnsLeft > TurnsPerGame)
                return Fail(who + "turns left " + std::to_string(card.TurnsLeft));
            int filled = 0;
            for (int c = 0; c < CategoryCount; ++c)
                filled += CellOf(card, static_cast<Category>(c)).empty() ? 0 : 1;
            if (filled + card.TurnsLeft > TurnsPerGame)
                return Fail(who + std::to_string(filled) + " categories scored with " +
                            std::to_string(card.TurnsLeft) + " turns left");
            if (card != expected_[p])
                return Fail(who + "card {" + Describe(card) + "}, expected {" +
                            Describe(expected_[p]) + "}");
            if (p < state_->Options.NumberOfPlayers)
                CheckColumn(p);
        }
    }

    void CheckColumn(int p)
    {
        const PlayerCard& card = state_->Game.Card(p);
        const CardTotals totals = CalculateTotals(card);
        const auto shows = [this, p](const char* name, const QString& text) {
            const QLabel* label = window_->findChild<QLabel*>(Indexed(name, p));
            if (label == nullptr || label->text() != text)
                Fail("player " + std::to_string(p + 1) + ": " + name + " shows " +
                     (label ? Quoted(label->text()) : std::string("nothing")) + ", expected " +
                     Quoted(text));
        };
        static const char* const Cells[CategoryCount] = {
            "lblOnes",          "lblTwos",          "lblThrees",      "lblFours",
            "lblFives",         "lblSixes",         "lblSmallStraight", "lblLargeStraight",
            "lblFullHouse",     "lblThreeOfAKind",  "lblFourOfAKind", "lblQuintok",
            "lblChance"};
        for (int c = 0; c < CategoryCount; ++c)
            shows(Cells[c], QString::fromStdString(CellOf(card, static_cast<Category>(c))));
        shows("lblUpper", QString::number(totals.UpperSubtotal));
        shows("lblLower", QString::number(totals.LowerSubtotal));
        shows("lblTotal", QString::number(totals.TotalScore));
        shows("lblTurns", QString::number(card.TurnsLeft));
    }

    // The top ten in memory and on disk: in order, and changed only by a
    // finished card that beats an entry or by a clearing.
    void CheckHighScores()
    {
        const auto& table = state_->HighScores.HighScores;
        if (finished_) {
            const Finished finished = *finished_;
            finished_.reset();
            const std::int16_t score = HighScoreTotal(CalculateTotals(expected_[finished.Player]));
            int place = 0;
            while (place < Places && finished.TableBefore[place].Score >= score)
                ++place;
            const bool enters = place < Places;
            if (enters != nameAnswer_.has_value())
                return Fail(std::string("a total of ") + std::to_string(score) +
                            (enters ? " beat an entry but no name was asked"
                                    : " asked for a name without beating an entry"));
            if (enters) {
                const auto same = [](const HighScoreEntry& a, const HighScoreEntry& b) {
                    return a.Score == b.Score && a.PlayerName == b.PlayerName;
                };
                bool shifted = same(table[place], {0, score, FitName(*nameAnswer_)});
                for (int i = 0; i < Places; ++i) {
                    if (i < place)
                        shifted = shifted && same(table[i], finished.TableBefore[i]);
                    else if (i > place)
                        shifted = shifted && same(table[i], finished.TableBefore[i - 1]);
                }
                if (!shifted)
                    return Fail("the top ten did not take " + std::to_string(score) +
                                " at place " + std::to_string(place + 1));
                table_ = table;
                ++covered_.TopTenEntries;
            }
            nameAnswer_.reset();
        }
        if (cleared_) {
            cleared_ = false;
            ++covered_.Clearings;
            table_ = DefaultHighScores();
        }
        if (table != table_)
            return Fail("the top ten changed with no finished game or clearing");
        for (int i = 0; i < Places; ++i) {
            if (table[i].Rank != i + 1 || (i > 0 && table[i].Score > table[i - 1].Score))
                return Fail("the top ten is out of order at place " + std::to_string(i + 1));
        }
        QFile file(folder_ + HighScoresFileName);
        if (!file.open(QIODevice::ReadOnly))
            return Fail("\"High Scores.txt\" is missing");
        // The full read, with its lock, only when the file or the table changed.
        const QByteArray bytes = file.readAll();
        if (bytes == scoresBytes_ && table == scoresRead_)
            return;
        scoresBytes_ = bytes;
        scoresRead_ = table;
        HighScoreTable onDisk(folder_);
        onDisk.HighScores = {};
        onDisk.LoadHighScores();
        if (onDisk.HighScores != table)
            return Fail("\"High Scores.txt\" does not read back as the top ten shown");
    }

    // A written "System.txt" reads back as usable values, exactly as written.
    void CheckOptionsFile()
    {
        QFile file(folder_ + OptionsFileName);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = file.readAll();
        if (bytes == optionsBytes_)
            return;
        optionsBytes_ = bytes;
        ++covered_.SettingsSaved;
        Settings read;
        read.LoadOptionsFromFile(folder_);
        if (read.NumberOfPlayers < 1 || read.NumberOfPlayers > MaxPlayers)
            return Fail("System.txt gives " + std::to_string(read.NumberOfPlayers) + " players");
        if (bytes != OptionsFileBytes(read.RollCollectively, read.NumberOfPlayers, read.MainColor,
                                      read.DiceColor, read.TextFGColor))
            return Fail("System.txt is damaged: " + bytes.toStdString());
    }

    // ---- Bookkeeping ---------------------------------------------------

    void Fail(const std::string& what)
    {
        if (fault_.empty())
            fault_ = what;
    }

    void Log(const std::string& line)
    {
        digest_ = (digest_ ^ std::hash<std::string>{}(line)) * 0x100000001B3ull;
        recent_.push_back(line);
        if (recent_.size() > EventsKept)
            recent_.pop_front();
    }

    static std::string Name(const QObject* object)
    {
        const QString name = object->objectName();
        return name.isEmpty() ? object->metaObject()->className() : name.toStdString();
    }

    int Below(std::size_t n)
    {
        if (n < 2)
            return 0;
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_));
    }
    bool Chance(int oneIn) { return Below(oneIn) == 0; }

    std::uint64_t seed_;
    long budget_;
    long sent_ = 0;
    QString folder_;
    std::mt19937_64 rng_;
    SeededRandom dice_;

    std::unique_ptr<ProgramState> state_;
    std::unique_ptr<FrmMain> window_;
    std::vector<QDialog*> modals_;
    QTimer nestedLoop_;
    int loopLevel_ = 0;  // the event loop level the current event was sent from

    std::array<PlayerCard, MaxPlayers> expected_{};
    std::array<HighScoreEntry, Places> table_{};
    std::optional<Turn> turn_;
    std::optional<Finished> finished_;
    std::optional<QString> nameAnswer_;
    bool newGame_ = false;
    std::optional<bool> continued_;  // the answer to the start's question, when it asked
    bool cleared_ = false;
    // About the event being sent: the window whose close box it presses, the
    // answer to the roller's question, the messages shown and the options
    // view on top before it.
    QPointer<QWidget> closing_;
    std::optional<bool> rollerAnswer_;
    int messages_ = 0;
    std::optional<ShownOptionsView> options_;
    QByteArray optionsBytes_;  // System.txt as last checked
    QByteArray scoresBytes_;   // High Scores.txt and the table as last checked
    std::array<HighScoreEntry, Places> scoresRead_{};
    Coverage covered_;

    std::string fault_;
    std::string crashHeader_;
    std::deque<std::string> recent_;
    std::uint64_t digest_ = 0xCBF29CE484222325ull;
};

// A crash ends the run without a failure message; print the seed and the
// last events on the way down, without allocating: the heap may be the
// thing that broke.
void ReportCrash()
{
    if (Crashing != nullptr)
        Crashing->WriteReport(2);
}

void OnFatalSignal(int signal)
{
    ReportCrash();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The offscreen platform says so each time a window asks it to raise itself
// or grab the keyboard; thousands of those lines would hide a real warning.
QtMessageHandler QtHandler = nullptr;
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        QtHandler(type, context, text);
}

std::uint64_t SeedFromEnvironment()
{
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("CHAOS_SEED").toULongLong(&ok);
    return ok ? seed : DefaultSeed;
}

long EventsFromEnvironment()
{
    bool ok = false;
    const long events = qEnvironmentVariable("CHAOS_EVENTS").toLong(&ok);
    return ok && events > 0 ? events : DefaultEvents;
}

TEST(ChaosPlayer, RandomInputNeverBreaksTheCardsTotalsOrFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // No double clicks and no popup that ignores a quick release: the same
    // seed then plays the same game however fast the machine is.
    QApplication::setDoubleClickInterval(0);
    QtHandler = qInstallMessageHandler(QuietPlatformNotes);

    const std::uint64_t seed = SeedFromEnvironment();
    const long events = EventsFromEnvironment();
    std::cout << "chaos seed " << seed << ", " << events << " events" << std::endl;
    // A game of two players: long enough to hand the turn on and rank the
    // players, short enough to reach its end often. The options moves
    // change the count for the next start.
    QFile options(folder.filePath(OptionsFileName));
    ASSERT_TRUE(options.open(QIODevice::WriteOnly));
    options.write(OptionsFileBytes(true, 2, DefaultMainColor, DefaultDiceColor,
                                   DefaultTextFGColor));
    options.close();
    ChaosPlayer player(seed, events, folder.path() + QLatin1Char('/'));

    Crashing = &player;
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, OnFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(ReportCrash);
#endif
    const auto started = std::chrono::steady_clock::now();
    player.Play();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    Crashing = nullptr;
    qInstallMessageHandler(QtHandler);

    const Coverage& covered = player.Covered();
    std::cout << player.Sent() << " events in " << took.count() << " s, digest " << std::hex
              << player.Digest() << std::dec << "\n"
              << covered.Turns << " turns, " << covered.Scored << " scored (" << covered.BonusRolls
              << " bonus rolls), " << covered.CardsFinished << " cards finished, "
              << covered.GamesEnded << " games ended (" << covered.RankedGames
              << " of several players), " << covered.TopTenEntries
              << " top-ten entries, " << covered.Clearings << " clearings, "
              << covered.SettingsSaved << " settings saved, " << covered.NewGames
              << " new games, " << covered.Restarts << " restarts (" << covered.GamesContinued
              << " continuing the game), " << covered.RollerCloseBoxes
              << " rollers closed by their close box, " << covered.RefusedSubmissions
              << " refused submissions, " << covered.OptionsClosed << " options views closed ("
              << covered.OptionsSaved << " by Close)" << std::endl;
    EXPECT_EQ(player.Fault(), "") << player.Report();

    // What the run must have reached; a run cut short by a fault has
    // reported that already, and a shorter one may not get everywhere.
    if (!player.Fault().empty() || events < DefaultEvents)
        return;
    const struct {
        const char* What;
        long Count;
    } reached[] = {
        {"the end of a game of several players", covered.RankedGames},
        {"a top-ten entry", covered.TopTenEntries},
        {"a bonus roll", covered.BonusRolls},
        {"a refused submission", covered.RefusedSubmissions},
        {"an options save", covered.OptionsSaved},
        {"an unfinished game continued", covered.GamesContinued},
    };
    for (const auto& r : reached)
        EXPECT_GT(r.Count, 0) << "seed " << seed << ", " << events << " events never reached "
                              << r.What;
}

}  // namespace
}  // namespace quintok

// The real standard dialogs behind the window-layer prompts: the name prompt
// answered through its own input box, and the others answered by keys as a
// player would answer them.
#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/highscores.h"
#include "tests/support/scripted_random.h"
#include "ui/frmmain.h"
#include "ui/frmroller.h"
#include "ui/look.h"
#include "ui/prompts.h"
#include "ui/infowindow.h"
#include "ui/storagewords.h"

namespace quintok {
namespace {

// Runs answer on the input box once AskText has opened it.
QString AskAndAnswer(const std::function<void(QInputDialog&)>& answer)
{
    // The answered flag lets the answer run only once. The poll keeps ticking after the answer,
    // and the box can stay the active modal widget until accept or reject takes effect.
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (box == nullptr || answered)
            return;
        answered = true;
        answer(*box);
    });
    // The poll starts before AskText because AskText does not return while its box is open; the 10
    // ms ticks fire inside the box's own modal loop, and that is the only way to reach the box
    // while it waits.
    poll.start(10);
    const QString result =
        DialogPrompts().AskText(NamePromptText(1), NamePromptTitle(), NamePromptDefault);
    // Fails the test if AskText returned before any tick found its box.
    EXPECT_TRUE(answered);
    return result;
}

TEST(NamePrompt, RefusesMoreThanFifteenCharactersAsTheyAreTypedAndKeepsItsTexts)
{
    QString typed;
    const QString answer = AskAndAnswer([&](QInputDialog& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("High Score"));
        EXPECT_EQ(box.labelText(),
                  QStringLiteral("Congratulations!  Your score, Player 2, is high enough to score "
                                 "in the Top 10.  Please enter your name.\n(15 Characters Maximum)"));
        auto* edit = box.findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QStringLiteral("-"));
        // Selecting the default "-" first makes the typed keys replace it instead of adding to it.
        edit->selectAll();
        // Twenty characters are typed, and the edit is read before accept. Keeping only
        // "Abcdefghijklmno" shows that the limit holds each key as it arrives, not only when the
        // box closes.
        QTest::keyClicks(edit, QStringLiteral("Abcdefghijklmnopqrst"));
        typed = edit->text();
        box.accept();
    });
    EXPECT_EQ(typed, QStringLiteral("Abcdefghijklmno"));
    EXPECT_EQ(answer, QStringLiteral("Abcdefghijklmno"));
}

TEST(NamePrompt, CountsCharactersNotUtf16Units)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB2");  // a die, two UTF-16 units
    const struct {
        const char* what;
        QString typed;  // each character typed as one key
        QString kept;
    } cases[] = {
        {"sixteen emoji", emoji.repeated(16), emoji.repeated(15)},
        {"fourteen letters and an emoji", QStringLiteral("Abcdefghijklmn") + emoji,
         QStringLiteral("Abcdefghijklmn") + emoji},
        // A base letter and its accent make one composed letter.
        {"fifteen letters typed with combining accents", QStringLiteral("e\u0301").repeated(15),
         QStringLiteral("e\u0301").repeated(15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString answer = AskAndAnswer([&](QInputDialog& box) {
            auto* edit = box.findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            edit->clear();
            for (qsizetype i = 0; i < c.typed.size(); ++i) {
                // A surrogate pair, or a letter followed by its accent, is
                // one key's text.
                qsizetype length = 1;
                if (c.typed.at(i).isHighSurrogate()
                    || (i + 1 < c.typed.size() && c.typed.at(i + 1).unicode() == 0x0301))
                    length = 2;
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, c.typed.mid(i, length),
                                    Qt::NoModifier);
                i += length - 1;
            }
            box.accept();
        });
        // The limit counts what shows as one character. Of sixteen emoji (32 units), fifteen stay.
        // Fourteen letters and an emoji (16 units) stay whole. Fifteen accented letters (30 units)
        // stay whole.
        EXPECT_EQ(answer, c.kept);
        // Once trimmed, FitName's result is the kept text in composed form (NFC), so each
        // letter-and-accent pair reaches the table as one character.
        EXPECT_EQ(FitName(answer).trimmed(), c.kept.normalized(QString::NormalizationForm_C));
    }
}

TEST(NamePrompt, ACancelledBoxAnswersTheEmptyText)
{
    // Rejecting the box stands for the player cancelling, and AskText then gives the empty text.
    const QString answer = AskAndAnswer([](QInputDialog& box) { box.reject(); });
    EXPECT_TRUE(answer.isEmpty());
}

// ----- keys in the standard dialogs, and their face -----

// Runs act on the next dialog of kind T to open modally, once it is the
// active window, from inside the dialog's own event loop. Fails the test if
// none opens within a few seconds.
template <typename T>
void WhenOpens(std::function<void(T&)> act)
{
    // The timer is parented to qApp and started without waiting, so it outlives this call. It then
    // fires inside the modal loop that the caller's next prompt starts. Both the found path and
    // the give-up path stop it and free it with deleteLater.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    // The count is shared so that every tick of the copied lambda adds to the same number. 500
    // ticks of 10 ms give up after about five seconds.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act = std::move(act)] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        // Modal alone is not enough: the dialog must also be shown before it is activated and
        // given keys.
        if (dialog != nullptr && dialog->isVisible()) {
            timer->stop();
            timer->deleteLater();
            // Press sends keys to the dialog's focus widget, so the dialog must be the active
            // window before act runs.
            dialog->activateWindow();
            if (!QTest::qWaitForWindowActive(dialog))
                ADD_FAILURE() << "the dialog never became active";
            act(*dialog);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no dialog opened";
        }
    });
    timer->start();
}

// A key pressed in an open dialog: it goes to the dialog's focus.
void Press(QWidget& dialog, Qt::Key key)
{
    // With no focused child, the key goes to the dialog itself, where a QDialog still takes Escape
    // as reject.
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, key);
}

// QFontInfo reports the family actually resolved for the font, so the face checks compare what is
// drawn, not what was asked for.
std::string Family(const QWidget& widget) { return QFontInfo(widget.font()).family().toStdString(); }

TEST(NamePrompt, TheSessionEndingWhileItIsOpenRecordsTheEntryWithWhatWasTypedAndThenEnds)
{
    // The untouched box and the emptied box both store the default "-", so an empty name never
    // reaches the table.
    const struct {
        int signal;
        const char* typed;  // nullptr: the box is left as it opened
        const char* stored;
    } cases[] = {
        {SIGTERM, "Zed", "Zed"},
        {SIGHUP, nullptr, "-"},
        {SIGTERM, "", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.signal) + " " + (c.typed ? c.typed : "(untouched)"));
        QTemporaryDir folder;
        testing::ScriptedRandom random;
        ProgramState state(folder.path() + QLatin1Char('/'), random, DialogPrompts());
        state.HighScores.LoadHighScores();
        std::vector<int> ended;
        // The callback records the signal instead of ending the test run. The call with no
        // argument after the loop sets the ending back.
        EndWithTheSession([&ended](int signal) { ended.push_back(signal); });

        QTimer poll;
        bool signalled = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (box == nullptr || signalled)
                return;
            signalled = true;
            if (c.typed) {
                auto* edit = box->findChild<QLineEdit*>();
                edit->clear();
                QTest::keyClicks(edit, QString::fromLatin1(c.typed));
            }
            // The signal is raised while the name box is inside RecordHighScore's prompt. The
            // checks below need RecordHighScore to return true with the typed name already saved,
            // and the ending to wait for later event processing.
            std::raise(c.signal);
        });
        poll.start(10);
        const bool inserted = state.HighScores.RecordHighScore(0, 250, [&](int index) {
            return state.Dialogs.AskText(NamePromptText(index), NamePromptTitle(),
                                         NamePromptDefault);
        });
        poll.stop();

        EXPECT_TRUE(signalled);
        EXPECT_TRUE(inserted);
        // Saved before the program ends.
        EXPECT_TRUE(ended.empty());
        QFile file(state.AppPath + QStringLiteral("High Scores.txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Each saved line holds rank, score and the quoted fitted name, ended by CR LF.
        EXPECT_EQ(file.readLine().toStdString(),
                  "1,250,\"" + FitName(QString::fromLatin1(c.stored)).toStdString() + "\"\r\n");
        // The ending comes only when events are processed, and it comes exactly once with the
        // raised signal.
        QCoreApplication::processEvents();
        EXPECT_EQ(ended, std::vector<int>{c.signal});
    }
    // The session's end ends a test run as it ends the game.
    EndWithTheSession();
}

TEST(Session, EndingWhileAnotherCopyHoldsTheLockKeepsTheEntryForTheNextStartWithoutAWord)
{
    const struct {
        const char* what;
        bool atRetryBox;  // the end arrives at the Retry box, else at the name prompt
    } cases[] = {{"at the name prompt", false}, {"at the Retry box", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString path = folder.path() + QStringLiteral("/High Scores.txt");
        testing::ScriptedRandom random;
        ProgramState state(folder.path() + QLatin1Char('/'), random, DialogPrompts());
        state.HighScores.LoadHighScores();
        // This snapshot of the table before the turn is compared at the end, to show that the held
        // lock kept the file untouched.
        const QByteArray before = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        // Another copy, suspended in the middle of its save.
        auto other = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
        ASSERT_TRUE(other->tryLock(0));
        std::vector<int> ended;
        EndWithTheSession([&ended](int signal) { ended.push_back(signal); });

        int messages = 0;
        bool signalled = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* open = QApplication::activeModalWidget();
            // In the Retry case, accepting sends the name on, so the save meets the lock and
            // AskRetry opens a message box. Otherwise the signal is raised while the name box is
            // still open.
            if (auto* box = qobject_cast<QInputDialog*>(open); box != nullptr && box->isVisible()) {
                auto* edit = box->findChild<QLineEdit*>();
                edit->clear();
                QTest::keyClicks(edit, QStringLiteral("Zed"));
                if (c.atRetryBox) {
                    box->accept();
                } else if (!signalled) {
                    signalled = true;
                    std::raise(SIGTERM);
                }
            } else if (auto* message = qobject_cast<QMessageBox*>(open);
                       message != nullptr && message->isVisible()) {
                ++messages;
                // The first Retry box gets the signal instead of an answer, and any later box is
                // rejected. Counting them lets the check ask for exactly one box, or none.
                if (c.atRetryBox && !signalled) {
                    signalled = true;
                    std::raise(SIGTERM);
                } else {
                    message->reject();
                }
            }
        });
        poll.start(10);
        const bool inserted = state.HighScores.RecordHighScore(
            0, 250,
            [&](int index) {
                return state.Dialogs.AskText(NamePromptText(index), NamePromptTitle(),
                                             NamePromptDefault);
            },
            state.Dialogs.AskRetry);
        poll.stop();

        EXPECT_TRUE(signalled);
        EXPECT_TRUE(inserted);
        // A lock conflict met while the session ends is reported nowhere: the problem list stays
        // empty.
        EXPECT_TRUE(state.HighScores.TakeProblems().empty());
        // Only the Retry box the end arrived at, and nothing after it.
        EXPECT_EQ(messages, c.atRetryBox ? 1 : 0);
        EXPECT_TRUE(ended.empty());
        QCoreApplication::processEvents();
        EXPECT_EQ(ended, std::vector<int>{SIGTERM});
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        file.close();
        // The entry waits in the pending file instead of the locked table.
        EXPECT_TRUE(QFile::exists(folder.path() + QLatin1Char('/') + PendingHighScoresFileName));

        // The other copy lets go; the next start merges the entry.
        other.reset();
        HighScoreTable next(folder.path() + QLatin1Char('/'));
        next.LoadHighScores();
        EXPECT_EQ(next.HighScores[0].Score, 250);
        EXPECT_EQ(next.HighScores[0].PlayerName, FitName(QStringLiteral("Zed")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readLine().toStdString(),
                  "1,250,\"" + FitName(QStringLiteral("Zed")).toStdString() + "\"\r\n");
        EXPECT_FALSE(QFile::exists(folder.path() + QLatin1Char('/') + PendingHighScoresFileName));
    }
    EndWithTheSession();
}

TEST(Session, EndingWhileNoNamePromptIsOpenEndsTheProgramAtOnce)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::vector<int> ended;
        EndWithTheSession([&ended](int number) { ended.push_back(number); });
        // No prompt is open, so the raised signal ends at once. The loop waits up to 200 times 10
        // ms for the deferred call.
        std::raise(signal);
        for (int wait = 0; wait < 200 && ended.empty(); ++wait)
            QTest::qWait(10);
        // The recorder captures this iteration's vector by reference, so the ending is set back
        // before that vector goes out of scope.
        EndWithTheSession();
        EXPECT_EQ(ended, std::vector<int>{signal});
    }
}

TEST(Prompts, TheLockQuestionOffersRetryAndCancelUnderTheProgramsTitleAndEnterRetries)
{
    const Prompts prompts = DialogPrompts();
    // This is a save blocked by a held lock, and the question below quotes both the file path and
    // the lock file path.
    const FileProblem held{FileProblem::Action::Save, QStringLiteral("/games/High Scores.txt"),
                           FileProblem::Reason::LockHeld, QString(),
                           QStringLiteral("/games/High Scores.txt.lock")};
    const QString question = QStringLiteral(
        "Another copy of Quintok has kept \"/games/High Scores.txt\" locked for a while (its lock "
        "file is \"/games/High Scores.txt.lock\"). Retry to wait for it again, or Cancel to leave "
        "the file unsaved.");
    const struct {
        Qt::Key key;
        bool retry;
    } cases[] = {{Qt::Key_Return, true}, {Qt::Key_Escape, false}};
    // Return takes the box's default button, Retry, and Escape takes Cancel.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QString title, text;
        QStringList buttons;
        // The watcher is queued before AskRetry, because AskRetry does not return until the box is
        // answered.
        WhenOpens<QMessageBox>([&](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            for (QAbstractButton* button : box.buttons())
                buttons << button->text().remove(QLatin1Char('&'));
            Press(box, c.key);
        });
        EXPECT_EQ(prompts.AskRetry(held), c.retry ? RetryAnswer::Retry : RetryAnswer::Cancel);
        EXPECT_EQ(title, ProgramTitle);
        EXPECT_EQ(text, question);
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{"Cancel", "Retry"}));
    }
}

TEST(Prompts, EscapeStillCancelsEveryStandardDialog)
{
    const Prompts prompts = DialogPrompts();

    // Each watcher is queued just before the one call whose dialog it must answer.
    WhenOpens<QInputDialog>([](QInputDialog& box) { Press(box, Qt::Key_Escape); });
    EXPECT_EQ(prompts.AskText(QStringLiteral("Name?"), QStringLiteral("High Score"),
                              QStringLiteral("-")),
              QString());

    WhenOpens<QMessageBox>([](QMessageBox& box) { Press(box, Qt::Key_Escape); });
    EXPECT_FALSE(prompts.AskYesNo(QStringLiteral("Continue?")));

    WhenOpens<QColorDialog>([](QColorDialog& picker) { Press(picker, Qt::Key_Escape); });
    EXPECT_EQ(prompts.PickColor(0x123456), std::nullopt);

    bool closed = false;
    WhenOpens<QMessageBox>([&closed](QMessageBox& box) {
        Press(box, Qt::Key_Escape);
        // ShowMessage returns nothing, so whether Escape hid the box is taken from inside the
        // callback.
        closed = !box.isVisible();
    });
    prompts.ShowMessage(QStringLiteral("Please select a valid category."));
    EXPECT_TRUE(closed);
}

TEST(Prompts, EnterAtTheClearingQuestionKeepsTheTopTen)
{
    QTemporaryDir folder;
    testing::ScriptedRandom random;
    ProgramState state(folder.path() + QLatin1Char('/'), random, DialogPrompts());
    const QString file = state.AppPath + QStringLiteral("High Scores.txt");
    state.HighScores.LoadHighScores();
    ASSERT_TRUE(state.HighScores.RecordHighScore(
        0, 250, [](int) { return QStringLiteral("Ann"); }));
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray saved = before.readAll();
    before.close();

    QString question;
    QStringList buttons;
    // The replaced RunModal drives the info window inside the call. It shows and activates the
    // window, queues the answer to the clearing question, clicks the clear button, and reads the
    // label.
    state.Dialogs.RunModal = [&](QDialog& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        WhenOpens<QMessageBox>([&](QMessageBox& box) {
            question = box.text();
            for (QAbstractButton* button : box.buttons())
                buttons << button->text().remove(QLatin1Char('&'));
            // Return takes the question's default button. The label still showing Ann, and the
            // file bytes staying the same, show that this default keeps the scores.
            Press(box, Qt::Key_Return);
        });
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdClearScores")),
                          Qt::LeftButton);
        EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("lblText"))
                        ->text()
                        .contains(QStringLiteral("Ann")));
        window.close();
    };
    state.InfoMode = ShowHighScores;
    // OpenInfoWindow shows the window through state.Dialogs.RunModal, so the lambda above runs
    // before this call returns.
    OpenInfoWindow(state, nullptr);

    EXPECT_EQ(question, QStringLiteral("This action will permanently delete the scores saved.  Continue?"));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"No", "Yes"}));
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), saved);
    EXPECT_EQ(state.HighScores.HighScores[0].Score, 250);
}

// The program's face set as the game's start-up sets it, for one test only.
class OneFace : public ::testing::Test {
protected:
    void SetUp() override { UseWindowFace(); }
    void TearDown() override { QApplication::setFont(desktopFont); }

    // This is initialized when the test is built, before SetUp changes the application font, so
    // TearDown restores the desktop's font.
    QFont desktopFont = QApplication::font();
};

TEST_F(OneFace, MenusCategoryListAndStandardDialogsUseTheFaceOfTheLabels)
{
    QTemporaryDir folder;
    testing::ScriptedRandom random;
    ProgramState state(folder.path() + QLatin1Char('/'), random, DialogPrompts());
    FrmMain table(state);
    const std::string face = Family(*table.findChild<QLabel*>(QStringLiteral("Label1")));
    ASSERT_FALSE(face.empty());
    // If the program's face were already the desktop's, every check below would pass without
    // proving anything.
    ASSERT_NE(QFontInfo(desktopFont).family().toStdString(), face)
        << "the desktop's face would pass anyway";

    EXPECT_EQ(Family(*table.menuBar()), face);
    for (const char* menu : {"mnuFile", "mnuHelp"})
        EXPECT_EQ(Family(*table.findChild<QMenu*>(QLatin1String(menu))), face) << menu;

    // A turn must begin before the roller window can be built.
    ASSERT_TRUE(state.Game.BeginTurn(0));
    FrmRoller roller(state, &table);
    // The drop-down list is a separate popup widget, so its face is checked apart from the combo
    // box.
    EXPECT_EQ(Family(*roller.findChild<QComboBox*>(QStringLiteral("Combo1"))->view()), face);

    const Prompts prompts = DialogPrompts();
    std::vector<std::string> faces;
    // Each record presses Escape, so the blocking call that opened the dialog returns and the next
    // watcher can be queued.
    const auto record = [&faces](QDialog& dialog) {
        faces.push_back(Family(dialog));
        Press(dialog, Qt::Key_Escape);
    };
    WhenOpens<QMessageBox>(record);
    prompts.ShowMessage(QStringLiteral("Please select a valid category."));
    WhenOpens<QMessageBox>(record);
    prompts.AskYesNo(QStringLiteral("Continue?"));
    WhenOpens<QInputDialog>(record);
    prompts.AskText(QStringLiteral("Name?"), QStringLiteral("High Score"), QStringLiteral("-"));
    WhenOpens<QColorDialog>(record);
    prompts.PickColor(0x404000);
    // The message, question, name box and colour picker each took the labels' face.
    EXPECT_EQ(faces, std::vector<std::string>(4, face));
}

}  // namespace
}  // namespace quintok

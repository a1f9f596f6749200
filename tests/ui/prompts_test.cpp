// The real name prompt, answered through its own input box.
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "storage/highscores.h"
#include "ui/prompts.h"

namespace quintok {
namespace {

// Runs answer on the input box once AskText has opened it.
QString AskAndAnswer(const std::function<void(QInputDialog&)>& answer)
{
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (box == nullptr || answered)
            return;
        answered = true;
        answer(*box);
    });
    poll.start(10);
    const QString result =
        DialogPrompts().AskText(HighScorePrompt(1), HighScoreTitle, HighScoreDefaultName);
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
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Abcdefghijklmnopqrst"));
        typed = edit->text();
        box.accept();
    });
    EXPECT_EQ(typed, QStringLiteral("Abcdefghijklmno"));
    EXPECT_EQ(answer, QStringLiteral("Abcdefghijklmno"));
}

TEST(NamePrompt, ACancelledBoxAnswersTheEmptyText)
{
    const QString answer = AskAndAnswer([](QInputDialog& box) { box.reject(); });
    EXPECT_TRUE(answer.isEmpty());
}

}  // namespace
}  // namespace quintok

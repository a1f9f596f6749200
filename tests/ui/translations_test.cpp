// The windows in each language the program speaks: their texts and spoken
// names come from the translation, every text fits its control, a turn is
// scored by typing a category's name in that language, and the texts of the
// rules and the files are shown translated. Without a language of its own
// the program speaks English exactly as written.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/dice.h"
#include "game/ranking.h"
#include "game/scoring.h"
#include "storage/highscores.h"
#include "tests/support/game_setup.h"
#include "tests/support/scripted_random.h"
#include "tests/support/file_problems.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_cases.h"
#include "ui/frmmain.h"
#include "ui/frmroller.h"
#include "ui/infowindow.h"
#include "ui/ruletexts.h"
#include "ui/speech.h"
#include "ui/storagewords.h"
#include "ui/translate.h"

// Failures show texts as text.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace quintok {
namespace {

using testing::ScriptedRandom;
using testing::EveryWindow;
using testing::Information;
using testing::Roller;
using testing::Table;
using testing::WindowCase;

// A language the program speaks, and the texts that are rightly the same in
// it as in English: names and the words the language has taken over.
struct Language {
    const char* code;
    std::set<QString> same;
};

void PrintTo(const Language& l, std::ostream* out) { *out << l.code; }

const Language Languages[] = {
    {"de", {"FULL HOUSE", "CHANCE", "QUINTOK!"}},
    {"fr", {"CHANCE", "QUINTOK!", "&Options", "Quintok! Options"}},
    {"es", {"QUINTOK!"}},
};

// Each test leaves the program in English, as the other tests expect it.
class InLanguage : public ::testing::Test {
protected:
    void TearDown() override { UseLanguage({}); }

    static void Speak(const char* code)
    {
        ASSERT_EQ(UseLanguage({QString::fromLatin1(code)}), QString::fromLatin1(code));
    }
};

// A program state in a folder of its own, with a settings file, whose
// messages are kept rather than shown.
class Desk {
public:
    explicit Desk(int players = 4, bool collective = true)
    {
        testing::StartOnSettings(state, folder.path(), players, collective);
    }

    Prompts Kept()
    {
        Prompts prompts;
        prompts.ShowMessage = [this](const QString& text) { messages.push_back(text); };
        prompts.AskYesNo = [this](const QString& text) {
            messages.push_back(text);
            return false;
        };
        prompts.RunModal = [](QDialog&) { ADD_FAILURE() << "a window opened"; };
        return prompts;
    }

    QTemporaryDir folder;
    ScriptedRandom random;
    std::vector<QString> messages;
    ProgramState state{folder.path() + QLatin1Char('/'), random, Kept()};
};

struct LanguageWindow {
    Language language;
    WindowCase window;
};

void PrintTo(const LanguageWindow& c, std::ostream* out)
{
    *out << c.language.code << " " << c.window.name;
}

std::vector<LanguageWindow> EveryLanguageAndWindow()
{
    std::vector<LanguageWindow> cases;
    for (const Language& language : Languages) {
        for (const WindowCase& window : EveryWindow)
            cases.push_back({language, window});
    }
    return cases;
}

std::string LanguageWindowName(const ::testing::TestParamInfo<LanguageWindow>& info)
{
    return std::string(info.param.language.code) + "_" + info.param.window.name;
}

// Everything a window shows or tells a screen reader, in a fixed order: its
// title, its menus, and each visible control's text, name and description.
std::vector<std::pair<std::string, QString>> TextsOf(QWidget& window)
{
    std::vector<std::pair<std::string, QString>> texts;
    texts.emplace_back("window title", window.windowTitle());
    std::function<void(QMenu&)> addMenu = [&](QMenu& menu) {
        texts.emplace_back("menu", menu.title());
        for (QAction* action : menu.actions()) {
            if (action->menu() != nullptr)
                addMenu(*action->menu());
            else if (!action->isSeparator())
                texts.emplace_back("menu entry", action->text());
        }
    };
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->menu() != nullptr)
                addMenu(*action->menu());
        }
    }
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window))
            continue;
        const std::string name = control->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(control))
            texts.emplace_back(name + " text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            texts.emplace_back(name + " text", button->text());
        texts.emplace_back(name + " name", control->accessibleName());
        texts.emplace_back(name + " description", control->accessibleDescription());
        texts.emplace_back(name + " tip", control->toolTip());
    }
    return texts;
}

// A text that no translation changes: nothing in it to read (numbers,
// marks) or an address.
bool Untranslatable(const QString& text)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return !text.contains(letter) || text.contains(QLatin1Char('@'))
           || text.contains(QLatin1String("://"));
}

class EachWindow : public InLanguage, public ::testing::WithParamInterface<LanguageWindow> {};

TEST_P(EachWindow, ShowsAndSpeaksTheLanguageWithNoEnglishLeftButNames)
{
    const LanguageWindow& c = GetParam();
    const auto textsIn = [&c](const char* code) {
        UseLanguage(code == nullptr ? QStringList() : QStringList{QString::fromLatin1(code)});
        Desk desk(c.window.players, c.window.collective);
        const std::unique_ptr<QWidget> window = c.window.make(desk.state);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return TextsOf(*window);
    };
    const auto english = textsIn(nullptr);
    const auto translated = textsIn(c.language.code);
    ASSERT_EQ(english.size(), translated.size());

    int compared = 0;
    for (std::size_t i = 0; i < english.size(); ++i) {
        const QString& before = english[i].second;
        const QString& after = translated[i].second;
        SCOPED_TRACE(english[i].first + ": " + before.toStdString());
        EXPECT_EQ(before.isEmpty(), after.isEmpty());
        if (Untranslatable(before))
            continue;
        ++compared;
        if (before == after) {
            EXPECT_TRUE(c.language.same.count(before)) << "left in English";
        }
    }
    EXPECT_GT(compared, 0) << "no text was compared";
}

INSTANTIATE_TEST_SUITE_P(Windows, EachWindow, ::testing::ValuesIn(EveryLanguageAndWindow()),
                         LanguageWindowName);

class EveryText : public InLanguage, public ::testing::WithParamInterface<LanguageWindow> {};

TEST_P(EveryText, FitsItsControl)
{
    const LanguageWindow& c = GetParam();
    Speak(c.language.code);
    Desk desk(c.window.players, c.window.collective);
    const std::unique_ptr<QWidget> window = c.window.make(desk.state);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_GT(testing::ExpectEveryTextFits(*window), 0) << "no text was checked";
    // The translations are short enough to be read at about the size the
    // window was designed with: the windows shrink a text that does not fit,
    // and none by more than a point and a quarter (a word longer than the
    // English one under a narrow column's heading).
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QVariant design = control->property("quintokDesignFont");
        if (design.isValid() && control->isVisibleTo(window.get())) {
            EXPECT_GE(control->font().pointSizeF(), design.value<QFont>().pointSizeF() - 1.25)
                << control->objectName().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryText, ::testing::ValuesIn(EveryLanguageAndWindow()),
                         LanguageWindowName);

// ----- the menus' access keys -----

// The letter after a lone "&" of a caption, lower case; none without one.
QChar AccessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] != QLatin1Char('&'))
                return caption[i + 1].toLower();
            ++i;
        }
    }
    return {};
}

class MenuKeys : public InLanguage, public ::testing::WithParamInterface<Language> {};

TEST_P(MenuKeys, AreThereAndUniqueInTheMenuBarAndInEachMenu)
{
    Speak(GetParam().code);
    Desk desk;
    FrmMain table(desk.state);
    const auto expectUnique = [](const QList<QAction*>& actions) {
        std::set<QChar> keys;
        for (QAction* action : actions) {
            if (action->isSeparator())
                continue;
            SCOPED_TRACE(action->text().toStdString());
            const QChar key = AccessKey(action->text());
            EXPECT_FALSE(key.isNull()) << "no access key";
            EXPECT_TRUE(keys.insert(key).second) << "access key taken twice";
        }
    };
    QMenuBar* bar = table.menuBar();
    ASSERT_FALSE(bar->actions().isEmpty());
    expectUnique(bar->actions());
    for (QAction* action : bar->actions()) {
        ASSERT_NE(action->menu(), nullptr);
        expectUnique(action->menu()->actions());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuKeys, ::testing::ValuesIn(Languages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.code);
                         });

// ----- a turn scored in the language shown -----

struct TypedCase {
    const char* language;
    const char* typed;  // as a player types it: lower case, no accents
    Category category;
};

void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.language << " " << c.typed; }

class TypedCategory : public InLanguage, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedCategory, ScoresTheTurnInTheCategoryOfThatName)
{
    const TypedCase& c = GetParam();
    Speak(c.language);
    Desk desk;
    desk.random.QueueFaces({6, 6, 6, 6, 2});
    FrmRoller roller(desk.state, nullptr);
    roller.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&roller));

    auto* combo = roller.findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_NE(combo, nullptr);
    // The box offers the names in the language shown.
    EXPECT_NE(combo->findText(CategoryCaption(c.category)), -1);
    roller.findChild<QPushButton*>(QStringLiteral("cmdRollDice"))->click();
    QTest::keyClicks(combo->lineEdit(), QString::fromUtf8(c.typed));
    roller.findChild<QPushButton*>(QStringLiteral("Command4"))->click();

    EXPECT_TRUE(desk.messages.empty()) << desk.messages.front().toStdString();
    EXPECT_EQ(roller.Result().Scored, std::optional<Category>(c.category));
    EXPECT_FALSE(CellOf(roller.Card(), c.category).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TypedCategory,
    ::testing::Values(TypedCase{"de", "sechser", Category::Sixes},
                      TypedCase{"de", "grosse strasse", Category::LargeStraight},
                      TypedCase{"fr", "carre", Category::FourOfAKind},
                      TypedCase{"es", "trio", Category::ThreeOfAKind},
                      // A word inside the name, as the key help tells.
                      TypedCase{"de", "gl", Category::ThreeOfAKind},
                      TypedCase{"fr", "suite", Category::SmallStraight},
                      TypedCase{"es", "mayor", Category::LargeStraight},
                      // The letters as typed before the same with an accent:
                      // FULL HOUSE, not FÜNFER, which comes first on the card.
                      TypedCase{"de", "fu", Category::FullHouse}),
    [](const ::testing::TestParamInfo<TypedCase>& info) {
        std::string name = std::string(info.param.language) + "_" + info.param.typed;
        for (char& ch : name) {
            if (ch == ' ')
                ch = '_';
        }
        return name;
    });

// ----- the key help's example -----

struct ExampleCase {
    const char* language;  // "" for English
    const char* typed;
    const char* offered;  // what the typed letters complete to
    const char* next;     // what Down then offers
};

void PrintTo(const ExampleCase& c, std::ostream* out) { *out << c.language << " " << c.typed; }

class KeyHelpExample : public InLanguage, public ::testing::WithParamInterface<ExampleCase> {};

// The example the roller's key help gives in each language names that
// language's categories, and the box does as it says.
TEST_P(KeyHelpExample, IsTheLanguagesOwnAndWorks)
{
    const ExampleCase& c = GetParam();
    if (*c.language != '\0')
        Speak(c.language);
    const QString typed = QString::fromUtf8(c.typed);
    const QString offered = QString::fromUtf8(c.offered);
    for (const QString& help : {Translated(CollectiveKeysHelp), Translated(IndividualKeysHelp)}) {
        // "(K: 3 OF A KIND, then", a no-break space before the colon in French.
        static const QRegularExpression example(
            QStringLiteral("\\(([^ \\x{a0}]+)[ \\x{a0}]?: ([^,]+),"));
        const QRegularExpressionMatch match = example.match(help);
        ASSERT_TRUE(match.hasMatch()) << help.toStdString();
        EXPECT_EQ(match.captured(1), typed.toUpper());
        EXPECT_EQ(match.captured(2), offered);
    }

    Desk desk;
    desk.random.QueueFaces({1, 2, 3, 4, 6});
    FrmRoller roller(desk.state, nullptr);
    roller.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&roller));
    roller.findChild<QPushButton*>(QStringLiteral("cmdRollDice"))->click();
    auto* combo = roller.findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_NE(combo, nullptr);
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(combo->lineEdit(), typed);
    EXPECT_EQ(combo->currentText(), offered);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), QString::fromUtf8(c.next));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, KeyHelpExample,
    ::testing::Values(ExampleCase{"", "k", "3 OF A KIND", "4 OF A KIND"},
                      ExampleCase{"de", "gl", "3 GLEICHE", "4 GLEICHE"},
                      ExampleCase{"fr", "su", "PETITE SUITE", "GRANDE SUITE"},
                      ExampleCase{"es", "m", "ESCALERA MENOR", "ESCALERA MAYOR"}),
    [](const ::testing::TestParamInfo<ExampleCase>& info) {
        return *info.param.language == '\0' ? std::string("en") : std::string(info.param.language);
    });

// ----- counts -----

struct CountCase {
    const char* language;  // "" for English
    int count;
    const char* turns;
    const char* rolls;
    const char* points;
    const char* shortOfBonus;  // none for 0: a bonus won is said in words
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.language << " " << c.count; }

class Counts : public InLanguage, public ::testing::WithParamInterface<CountCase> {};

// Each count is said in the plural form its language has for it; English
// keeps its singular for one only.
TEST_P(Counts, AreSaidInTheLanguagesPluralForms)
{
    const CountCase& c = GetParam();
    if (*c.language != '\0')
        Speak(c.language);
    EXPECT_EQ(TurnsLeftText(c.count), QString::fromUtf8(c.turns));
    EXPECT_EQ(RollsLeftText(c.count), QString::fromUtf8(c.rolls));
    EXPECT_EQ(PointsText(c.count), QString::fromUtf8(c.points));

    // The standing key says the turns left and how far the bonus is.
    PlayerCard card;
    card.TurnsLeft = static_cast<std::int16_t>(c.count);
    card.Sixes = "24";
    card.Fives = "20";
    card.Fours = "16";
    card.Ones = std::to_string(3 - c.count);  // 63 less the count
    const QString standing = SpokenStanding(0, card);
    EXPECT_TRUE(standing.endsWith(QLatin1Char(' ') + QString::fromUtf8(c.turns) + QLatin1Char('.')))
        << standing.toStdString();
    if (c.shortOfBonus != nullptr) {
        EXPECT_TRUE(standing.contains(QStringLiteral(", ") + QString::fromUtf8(c.shortOfBonus) +
                                      QStringLiteral(". ")))
            << standing.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Counts,
    ::testing::Values(
        CountCase{"", 0, "0 turns left", "0 rolls left", "0 points", nullptr},
        CountCase{"", 1, "1 turn left", "1 roll left", "1 point", "1 short of the bonus"},
        CountCase{"", 2, "2 turns left", "2 rolls left", "2 points", "2 short of the bonus"},
        CountCase{"de", 0, "0 Züge übrig", "0 Würfe übrig", "0 Punkte", nullptr},
        CountCase{"de", 1, "1 Zug übrig", "1 Wurf übrig", "1 Punkt", "noch 1 bis zum Bonus"},
        CountCase{"de", 2, "2 Züge übrig", "2 Würfe übrig", "2 Punkte", "noch 2 bis zum Bonus"},
        CountCase{"fr", 0, "0 tour restant", "0 lancer restant", "0 point", nullptr},
        CountCase{"fr", 1, "1 tour restant", "1 lancer restant", "1 point",
                  "encore 1 pour le bonus"},
        CountCase{"fr", 2, "2 tours restants", "2 lancers restants", "2 points",
                  "encore 2 pour le bonus"},
        CountCase{"es", 0, "0 turnos restantes", "0 tiradas restantes", "0 puntos", nullptr},
        CountCase{"es", 1, "1 turno restante", "1 tirada restante", "1 punto",
                  "falta 1 para la bonificación"},
        CountCase{"es", 2, "2 turnos restantes", "2 tiradas restantes", "2 puntos",
                  "faltan 2 para la bonificación"}),
    [](const ::testing::TestParamInfo<CountCase>& info) {
        return (*info.param.language == '\0' ? std::string("en") : std::string(info.param.language))
               + "_" + std::to_string(info.param.count);
    });

// ----- the files -----

// The bytes of both files after a game's last turn is scored through the
// windows, its name given, and the options view closed with two players, in
// the language given ("" for English).
QByteArray FilesWrittenIn(const char* code)
{
    if (*code != '\0') {
        EXPECT_EQ(UseLanguage({QString::fromLatin1(code)}), QString::fromLatin1(code));
    }
    Desk desk(1);
    desk.random.QueueFaces({5, 5, 5, 2, 2});
    const QString name = QStringLiteral("Zoë Ñúñez");
    desk.state.Dialogs.AskText = [&](const QString&, const QString&, const QString&) {
        return name;
    };
    desk.state.Dialogs.AskTextDescribed = [&](const QString&, const QString&, const QString&,
                                              const QString&) { return name; };
    desk.state.Dialogs.RunModal = [](QDialog& dialog) {
        dialog.show();
        if (dialog.objectName() == QStringLiteral("frmRoller")) {
            dialog.findChild<QPushButton*>(QStringLiteral("cmdRollDice"))->click();
            auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("Combo1"));
            combo->setEditText(CategoryCaption(Category::FullHouse));
            dialog.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
        }
        dialog.close();
    };
    {
        FrmMain table(desk.state);
        table.show();
        // The game the table started, at its last turn.
        test::ChangeCard(desk.state.Game, 0, [](PlayerCard& card) {
            card.TurnsLeft = 1;
            card.Sixes = "24";
        });
        table.findChild<QPushButton*>(QStringLiteral("cmdRoller(0)"))->click();
    }
    EXPECT_EQ(CellOf(desk.state.Game.Card(0), Category::FullHouse), "25");
    desk.state.InfoMode = ShowOptions;
    {
        InfoWindow options(desk.state);
        options.show();
        options.findChild<QScrollBar*>(QStringLiteral("HScroll1"))->setValue(2);
        options.findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    }
    EXPECT_TRUE(desk.messages.empty()) << desk.messages.front().toStdString();
    UseLanguage({});

    QByteArray bytes;
    for (const char* file : {"System.txt", "High Scores.txt"}) {
        QFile written(desk.folder.filePath(QString::fromLatin1(file)));
        EXPECT_TRUE(written.open(QIODevice::ReadOnly)) << file;
        bytes += QByteArray(file) + ":\n" + written.readAll();
    }
    return bytes;
}

class Files : public InLanguage, public ::testing::WithParamInterface<Language> {};

// What is written holds no word of the language shown: a top ten and the
// options written under one language read the same under any other.
TEST_P(Files, AreWrittenByteForByteAsInEnglish)
{
    const QByteArray english = FilesWrittenIn("");
    ASSERT_TRUE(english.contains("\"NumberOfPlayers\",2\r\n")) << english.toStdString();
    ASSERT_TRUE(english.contains("1,49,\"Zo")) << english.toStdString();
    EXPECT_EQ(FilesWrittenIn(GetParam().code), english);
}

INSTANTIATE_TEST_SUITE_P(Languages, Files, ::testing::ValuesIn(Languages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.code);
                         });

// ----- the texts the files make -----

class MadeElsewhere : public InLanguage, public ::testing::WithParamInterface<Language> {};

// What the files report and ask, in words: each reason's message changed
// from English, with the files it names kept and the system's own detail
// passed on as the system gave it.
TEST_P(MadeElsewhere, FileProblemsAndQuestionsAreWordedInTheLanguageShown)
{
    const std::vector<testing::FileProblemCase> cases = testing::FileProblemCases();
    const auto heldCase = std::find_if(cases.begin(), cases.end(), [](const auto& c) {
        return c.problem.Why == FileProblem::Reason::LockHeld;
    });
    ASSERT_NE(heldCase, cases.end());
    const FileProblem& held = heldCase->problem;
    const QStringList english = {LockRetryQuestion(held), NamePromptText(2), NamePromptTitle(),
                                 ClearScoresQuestion(), ContinueGameQuestion()};

    Speak(GetParam().code);
    for (const testing::FileProblemCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString shown = FileProblemText(c.problem);
        EXPECT_NE(shown, c.english);
        for (const QString& kept : {c.problem.Path, c.problem.Detail, c.problem.Other})
            EXPECT_TRUE(shown.contains(kept)) << shown.toStdString();
    }
    const QStringList shown = {LockRetryQuestion(held), NamePromptText(2), NamePromptTitle(),
                               ClearScoresQuestion(), ContinueGameQuestion()};
    for (int i = 0; i < english.size(); ++i)
        EXPECT_NE(shown[i], english[i]);
    EXPECT_TRUE(shown[0].contains(held.Path) && shown[0].contains(held.Other))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[1].contains(QLatin1Char('3'))) << shown[1].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, MadeElsewhere, ::testing::ValuesIn(Languages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.code);
                         });

// ----- the words for what the rules report -----

class RuleTexts : public InLanguage, public ::testing::WithParamInterface<Language> {};

// Each text the windows make of what the rules report: the English as the
// rules' own texts stand, and in each language a translation that keeps the
// numbers it names.
TEST_P(RuleTexts, AreTheRulesEnglishAndTranslatedWithTheirNumbersKept)
{
    testing::ScriptedRandom random;
    DiceRoller roller(random);
    roller.StartTurn(false);
    random.QueueFaces({2, 3, 4});
    for (int i = 0; i < 3; ++i)
        roller.RollDie(2);
    const std::vector<RankedPlayer> ranking = {{1, 2, 245}, {2, 0, 120}};

    struct Made {
        std::function<QString()> text;
        const char* english;
        QStringList kept;  // what the translation must still hold
    };
    const Made made[] = {
        {[] { return RefusalText(Refusal::NotOffered); }, "Please select a valid category.", {}},
        {[] { return RefusalText(Refusal::ZeroQuintok); },
         "You have already had one Quintok, thus you cannot take a zero for a quintok.  "
         "Please select another category.",
         {}},
        {[&] { return RollDiceCaption(roller); }, "Roll Unheld Dice (3)", {"3"}},
        {[&] { return RollButtonCaption(roller, 1); }, "Roll? (3)", {"3"}},
        {[&] { return RollButtonCaption(roller, 2); }, "No Rolls", {}},
        {[&] { return RankingText(ranking); },
         "1. Player 3 \u2014 245\n2. Player 1 \u2014 120",
         {"245", "120", "\n"}},
    };
    for (const Made& m : made) {
        SCOPED_TRACE(m.english);
        UseLanguage({});
        EXPECT_EQ(m.text(), QString::fromUtf8(m.english));
        Speak(GetParam().code);
        const QString shown = m.text();
        EXPECT_NE(shown, QString::fromUtf8(m.english));
        for (const QString& kept : m.kept)
            EXPECT_TRUE(shown.contains(kept)) << shown.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RuleTexts, ::testing::ValuesIn(Languages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.code);
                         });

// ----- which language is spoken -----

struct ChoiceCase {
    const char* name;
    QStringList languages;  // as the desktop lists them, first choice first
    QString spoken;         // empty for English
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class LanguageChoice : public InLanguage, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoice, IsTheFirstTheProgramSpeaksAndEnglishStaysAsWritten)
{
    const ChoiceCase& c = GetParam();
    // Whatever was spoken before is replaced.
    Speak("de");
    EXPECT_EQ(UseLanguage(c.languages), c.spoken);
    Desk desk;
    FrmMain table(desk.state);
    if (c.spoken.isEmpty())
        EXPECT_EQ(table.windowTitle(), QStringLiteral("Quintok! Score Table -- Orlethane"));
    else
        EXPECT_NE(table.windowTitle(), QStringLiteral("Quintok! Score Table -- Orlethane"));
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, LanguageChoice,
    ::testing::Values(ChoiceCase{"C", {QStringLiteral("C")}, {}},
                      ChoiceCase{"EnglishFirst", {QStringLiteral("en-GB"), QStringLiteral("de-DE")}, {}},
                      ChoiceCase{"NoneSpoken", {QStringLiteral("pt-BR"), QStringLiteral("ja")}, {}},
                      ChoiceCase{"SecondChoice", {QStringLiteral("pt-BR"), QStringLiteral("fr-FR")},
                                 QStringLiteral("fr")},
                      ChoiceCase{"Regional", {QStringLiteral("de-AT")}, QStringLiteral("de")},
                      ChoiceCase{"OtherRegion", {QStringLiteral("es-MX")}, QStringLiteral("es")}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// ----- the built game's command line under the desktop's language -----

struct EnvironmentCase {
    const char* name;
    const char* lang;
    const char* language;  // LANGUAGE, a list of choices; none when null
    const char* spoken;    // the translation expected, empty for English
};

void PrintTo(const EnvironmentCase& c, std::ostream* out) { *out << c.name; }

class Environment : public InLanguage, public ::testing::WithParamInterface<EnvironmentCase> {};

TEST_P(Environment, ChoosesTheLanguageOfTheHelp)
{
    const EnvironmentCase& c = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
    if (c.language != nullptr)
        environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(c.language));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(QUINTOK_GAME_EXECUTABLE), {QStringLiteral("--help")});
    ASSERT_TRUE(game.waitForFinished(20000));
    const QString help = QString::fromUtf8(game.readAllStandardOutput());

    const char* description = "A dice game for one to four players sharing one computer.";
    UseLanguage(*c.spoken == '\0' ? QStringList() : QStringList{QString::fromLatin1(c.spoken)});
    const QString expected = Translated(description);
    EXPECT_EQ(expected == QString::fromLatin1(description), *c.spoken == '\0');
    EXPECT_TRUE(help.contains(QLatin1Char('\n') + expected + QLatin1Char('\n'))) << help.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Variables, Environment,
    ::testing::Values(EnvironmentCase{"C", "C", nullptr, ""},
                      EnvironmentCase{"German", "de_DE.UTF-8", nullptr, "de"},
                      EnvironmentCase{"French", "fr_FR.UTF-8", nullptr, "fr"},
                      EnvironmentCase{"Spanish", "es_ES.UTF-8", nullptr, "es"},
                      EnvironmentCase{"Portuguese", "pt_BR.UTF-8", nullptr, ""},
                      EnvironmentCase{"LanguageListFirst", "de_DE.UTF-8", "fr:de", "fr"}),
    [](const ::testing::TestParamInfo<EnvironmentCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quintok

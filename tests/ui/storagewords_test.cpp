// The words the windows make of what the files report and ask, in English.
#include <QString>
#include <gtest/gtest.h>
#include <string>

#include "tests/support/file_problems.h"
#include "ui/storagewords.h"

namespace quintok {
namespace {

class FileProblemWords : public ::testing::TestWithParam<testing::FileProblemCase> {};

// Each reason in its exact words, path, detail and other file in their
// places; a path holding the message's own separators stays whole.
TEST_P(FileProblemWords, AreTheMessagesEnglishText)
{
    EXPECT_EQ(FileProblemText(GetParam().problem).toStdString(), GetParam().english.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Reasons, FileProblemWords,
                         ::testing::ValuesIn(testing::FileProblemCases()),
                         [](const ::testing::TestParamInfo<testing::FileProblemCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FileProblemWords, APathWithTheMessagesOwnSeparatorsStaysWhole)
{
    const QString path = QStringLiteral("/games/a\": %2 b/High Scores.txt");
    const FileProblem problem{FileProblem::Action::Save, path, FileProblem::Reason::ReadOnly, {}, {}};
    EXPECT_EQ(FileProblemText(problem),
              QStringLiteral("Quintok could not save \"") + path
                  + QStringLiteral("\": the file is read-only. Your earlier file is unchanged."));
}

TEST(StorageQuestions, AreTheirEnglishTexts)
{
    EXPECT_EQ(NamePromptText(2).toStdString(),
              "Congratulations!  Your score, Player 3, is high enough to score in the Top 10.  "
              "Please enter your name.\r\n(15 Characters Maximum)");
    EXPECT_EQ(NamePromptTitle().toStdString(), "High Score");
    EXPECT_EQ(NamePromptDefault.toStdString(), "-");
    EXPECT_EQ(ClearScoresQuestion().toStdString(),
              "This action will permanently delete the scores saved.  Continue?");
    EXPECT_EQ(ContinueGameQuestion().toStdString(), "Continue the unfinished game?");
}

}  // namespace
}  // namespace quintok

#include "storage/apppath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "storagetest.h"

namespace quintok {
namespace {

TEST(FixPath, TrimsSpacesFromBothEndsThenEndsInExactlyOneSeparator)
{
    const QString sep = QDir::separator();
    const struct {
        QString given;
        QString expected;
    } cases[] = {
        {"", sep},
        {"   ", sep},
        {sep, sep},
        {sep + "games" + sep + "quintok", sep + "games" + sep + "quintok" + sep},
        {sep + "games" + sep, sep + "games" + sep},
        {"  " + sep + "games" + sep + "   ", sep + "games" + sep},
        {"  my games  ", "my games" + sep},
        {"games\t", "games\t" + sep},  // only spaces are trimmed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(("given \"" + c.given + "\"").toStdString());
        QString folder = c.given;
        FixPath(folder);
        EXPECT_EQ(folder, c.expected);
    }
}

TEST(GetAppPath, NamesTheExecutablesFolderWhateverTheCurrentDirectory)
{
    test::TempFolder elsewhere;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.Path()));
    const QString appPath = GetAppPath();
    QDir::setCurrent(previous);

    EXPECT_TRUE(appPath.endsWith(PathSeparator()));
    EXPECT_FALSE(appPath.endsWith(PathSeparator() + PathSeparator()));
    const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_TRUE(QFileInfo(appPath + executable).isFile()) << appPath.toStdString();
    EXPECT_NE(QDir(appPath).canonicalPath(), QDir(elsewhere.Path()).canonicalPath());
}

}  // namespace
}  // namespace quintok

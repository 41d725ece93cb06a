// What is kept across runs: the history and the text size, in the user's XDG folders; damaged or unreadable files
// are set aside with a message and never stop the program.
#include "mainwindow/UserState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace kosha {
namespace {

class UserStateTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", home.filePath("state").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    }

    static void Write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir home;
};

TEST_F(UserStateTest, HistoryAndTextSizeSurviveARun)
{
    EXPECT_EQ(UserState::HistoryPath(), home.filePath("state/kosha/history").toStdString());
    EXPECT_EQ(UserState::SettingsPath(), home.filePath("config/kosha/kosha.conf").toStdString());
    EXPECT_TRUE(UserState::LoadHistory().Empty());
    EXPECT_EQ(UserState::LoadTextZoom(), UserState::DefaultZoom);

    LookupHistory history;
    history.Visit("water");
    history.Visit("पानी");
    ASSERT_TRUE(UserState::SaveHistory(history));
    ASSERT_TRUE(UserState::SaveTextZoom(150));
    EXPECT_EQ(UserState::LoadHistory().Words(), history.Words());
    EXPECT_EQ(UserState::LoadTextZoom(), 150);
    // A size outside the range is brought into it.
    ASSERT_TRUE(UserState::SaveTextZoom(5000));
    EXPECT_EQ(UserState::LoadTextZoom(), UserState::MaxZoom);
}

TEST_F(UserStateTest, DamagedFilesAreSetAsideWithAMessage)
{
    const QString historyPath = home.filePath("state/kosha/history");
    const QString settingsPath = home.filePath("config/kosha/kosha.conf");
    Write(historyPath, "not a history\n");
    Write(settingsPath, "[text]\nzoom=large\n");
    std::string problem;
    EXPECT_TRUE(UserState::LoadHistory(&problem).Empty());
    EXPECT_NE(problem.find("set aside"), std::string::npos) << problem;
    EXPECT_TRUE(QFile::exists(historyPath + ".damaged"));
    EXPECT_FALSE(QFile::exists(historyPath));
    problem.clear();
    EXPECT_EQ(UserState::LoadTextZoom(&problem), UserState::DefaultZoom);
    EXPECT_NE(problem.find("set aside"), std::string::npos) << problem;
    EXPECT_TRUE(QFile::exists(settingsPath + ".damaged"));
    // A fresh file can be written where the damaged one was.
    EXPECT_TRUE(UserState::SaveTextZoom(120));
    EXPECT_EQ(UserState::LoadTextZoom(), 120);
}

TEST_F(UserStateTest, UnreadableOrHomelessStateNeverStopsTheProgram)
{
    const QString historyPath = home.filePath("state/kosha/history");
    Write(historyPath, "kosha history 1\n0\nwater\n");
    chmod(QFile::encodeName(historyPath).constData(), 0);
    std::string problem;
    const LookupHistory read = UserState::LoadHistory(&problem);
    if (geteuid() != 0) {
        // (root reads any file.)
        EXPECT_TRUE(read.Empty());
        EXPECT_FALSE(problem.empty());
    }
    chmod(QFile::encodeName(historyPath).constData(), 0600);

    qunsetenv("HOME");
    qunsetenv("XDG_STATE_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(UserState::HistoryPath(), "");
    EXPECT_TRUE(UserState::LoadHistory().Empty());
    EXPECT_EQ(UserState::LoadTextZoom(), UserState::DefaultZoom);
    problem.clear();
    EXPECT_FALSE(UserState::SaveHistory(LookupHistory(), &problem));
    EXPECT_FALSE(problem.empty());
}

} // namespace
} // namespace kosha

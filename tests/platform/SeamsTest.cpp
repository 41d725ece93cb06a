/*
 * Checks the seams through which the program reaches the desktop: message boxes, opening links and
 * files, exiting, help, bundled resources and the user's folders. Each seam takes a handler that
 * replaces the real action until it is set back to null, and every test that installs one sets it
 * back before it ends, so later tests see the default behaviour. Message boxes can also be written
 * to a file named by an environment variable.
 */
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/ProcessExit.h"
#include "platform/Resources.h"
#include "platform/Shell.h"
#include "platform/UserFolders.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

namespace kosha {
namespace {

TEST(SeamsTest, MessageBoxesGoToTheHandlerWithTextCaptionAndIcon)
{
    std::vector<MessageRecord> seen;
    // ShowMessage returns whatever the handler returns, here 1 for each box.
    SetMessageHandler([&](const MessageRecord& record) {
        seen.push_back(record);
        return 1;
    });
    EXPECT_EQ(ShowMessage(nullptr, "Not found", "Kosha", MessageIcon::Warning), 1);
    EXPECT_EQ(ShowMessage(nullptr, "Done", "Kosha", MessageIcon::Information), 1);
    SetMessageHandler(nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "Not found");
    EXPECT_EQ(seen[0].caption, "Kosha");
    EXPECT_EQ(seen[0].icon, MessageIcon::Warning);
    // The Information icon's numeric value is 0x40.
    EXPECT_EQ(static_cast<int>(seen[1].icon), 0x40);
}

TEST(SeamsTest, MessageBoxesGoToTheLogFileForWholeProgramTests)
{
    QTemporaryDir dir;
    const QString log = dir.filePath("boxes.txt");
    ::setenv(MessageLogVariable, log.toLocal8Bit().constData(), 1);
    EXPECT_EQ(ShowMessage(nullptr, "The font is missing.", "Kosha", MessageIcon::Stop), 1);
    ::unsetenv(MessageLogVariable);
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The line holds the icon's number (16 for Stop), the caption and the text, separated by tabs
    // and ended by a newline.
    EXPECT_EQ(file.readAll(), QByteArray("16\tKosha\tThe font is missing.\n"));
}

TEST(SeamsTest, ShellOpenIsRecorded)
{
    std::vector<std::string> opened;
    SetShellOpenHandler([&](const std::string& target) { opened.push_back(target); });
    // Targets reach the handler unchanged and in call order.
    ShellOpen("https://freedict.org/");
    ShellOpen("/usr/share/doc/kosha/README");
    SetShellOpenHandler(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://freedict.org/", "/usr/share/doc/kosha/README"}));
}

// A link that the desktop cannot open says why in a box that names the address: with no opener program and no
// browser at all, and with an opener that finds no program for the address.
TEST(SeamsTest, AFailedLinkSaysWhyInABox)
{
    QTemporaryDir folder;
    // PATH and BROWSER are saved for restoring, and both browser variables are cleared so that no
    // fallback browser can be found.
    const QByteArray path = qgetenv("PATH");
    const QByteArray browser = qgetenv("BROWSER");
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    std::vector<MessageRecord> boxes;
    SetMessageHandler([&](const MessageRecord& record) {
        boxes.push_back(record);
        return 1;
    });
    const std::string address = "https://freedict.org/";

    // An empty folder as the whole PATH leaves no opener program; this failure is reported at
    // once, inside ShellOpen.
    qputenv("PATH", folder.path().toLocal8Bit());
    ShellOpen(address);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Kosha");
    EXPECT_EQ(boxes[0].icon, MessageIcon::Warning);
    EXPECT_NE(boxes[0].text.find(address), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("no web browser"), std::string::npos) << boxes[0].text;

    // An opener that ends with code 3, as xdg-open does when it finds no program for the address.
    QFile opener(folder.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nexit 3\n");
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    boxes.clear();
    ShellOpen(address);
    // The opener runs as a separate process, so its exit code arrives later; events are processed
    // for up to 10 seconds until the box appears.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.empty(); }, 10000));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(address), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("code 3"), std::string::npos) << boxes[0].text;

    SetMessageHandler(nullptr);
    qputenv("PATH", path);
    // BROWSER is set again only if it had a value before.
    if (!browser.isEmpty()) {
        qputenv("BROWSER", browser);
    }
}

TEST(SeamsTest, ImmediateExitIsObservable)
{
    struct Exited
    {
        int code;
    };
    // Throwing from the handler leaves ExitProcess without ending the test process.
    SetExitHandler([](int code) { throw Exited{code}; });
    try {
        ExitProcess(1);
        // Reached only if ExitProcess came back after calling the handler.
        FAIL() << "ExitProcess returned";
    } catch (const Exited& exited) {
        EXPECT_EQ(exited.code, 1);
    }
    SetExitHandler(nullptr);
}

TEST(SeamsTest, HelpByTopicIsRecorded)
{
    std::vector<int> topics;
    SetHelpHandler([&](int topic) { topics.push_back(topic); });
    // The topic number reaches the handler as given, with a null parent window.
    ShowHelp(nullptr, 100);
    SetHelpHandler(nullptr);
    EXPECT_EQ(topics, std::vector<int>{100});
}

TEST(SeamsTest, TheHelpPageIsBundled)
{
    // The leading colon names a path inside the program's compiled-in Qt resources.
    QFile page(QStringLiteral(":/help/help.md"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray text = page.readAll();
    EXPECT_TRUE(text.startsWith("# Kosha help"));
    // The pages it links to travel with it.
    EXPECT_TRUE(text.contains("(typing.md)"));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/typing.md")));
}

TEST(SeamsTest, ResourcesByTypeAndId)
{
    // An id with no resource gives an empty optional, not an empty buffer.
    EXPECT_FALSE(LoadResourceBytes("KOSHA", 99999).has_value());
    EXPECT_FALSE(LoadIconResource(128).isNull());
    EXPECT_EQ(LoadIconResource(128).size(), QSize(256, 256));
    // Decoded once: every window that shows the icon shares the same pixels.
    EXPECT_EQ(LoadIconResource(128).cacheKey(), LoadIconResource(128).cacheKey());
    EXPECT_TRUE(LoadIconResource(99999).isNull());
    // Pictures are read as the format their names give; a name without one reads nothing.
    EXPECT_FALSE(ReadResourceImage(QStringLiteral(":/bitmap/164.ppm")).isNull());
    EXPECT_TRUE(ReadResourceImage(QStringLiteral(":/bitmap/164")).isNull());
    EXPECT_TRUE(ReadResourceImage(QStringLiteral(":/bitmap/99999.ppm")).isNull());
    const std::optional<std::string_view> art = LoadResourceBytes("bitmap", 0);
    EXPECT_FALSE(art.has_value());
    // An unknown cursor id falls back to the arrow; id 160 loads a bitmap cursor.
    EXPECT_EQ(LoadCursorResource(99999).shape(), Qt::ArrowCursor);
    EXPECT_EQ(LoadCursorResource(160).shape(), Qt::BitmapCursor);
    EXPECT_EQ(BusyCursor().shape(), Qt::WaitCursor);
}

TEST(SeamsTest, UserFoldersFollowTheXdgRulesAndIgnoreRelativeValues)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const std::string configPath = QFile::encodeName(config.path()).toStdString();
    // Rewrites user-dirs.dirs for every case with truncation, so an empty text leaves an empty
    // file and no case sees another's settings.
    const auto writeUserDirs = [&](const char* text) {
        QFile file(config.filePath("user-dirs.dirs"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    struct Case
    {
        const char* name;
        const char* folder;
        std::map<std::string, std::string> environment;
        const char* userDirs;
        std::string expected; // empty: no folder
    };
    // Relative values of HOME, XDG_DATA_HOME or the desktop entry count as unset; $HOME is
    // replaced only as a whole name, so $HOMEX falls back to HOME/Desktop; without HOME no folder
    // is given, and the name Startup gives none either.
    const std::vector<Case> cases = {
        {"menu under XDG_DATA_HOME", "Programs", {{"HOME", "/h"}, {"XDG_DATA_HOME", "/d"}}, "", "/d/applications"},
        {"menu without XDG_DATA_HOME", "Programs", {{"HOME", "/h"}}, "", "/h/.local/share/applications"},
        {"relative XDG_DATA_HOME is ignored",
         "Programs",
         {{"HOME", "/h"}, {"XDG_DATA_HOME", "rel"}},
         "",
         "/h/.local/share/applications"},
        {"menu without HOME", "Programs", {}, "", ""},
        {"menu with a relative HOME", "Programs", {{"HOME", "h"}}, "", ""},
        {"desktop under $HOME",
         "Desktop",
         {{"HOME", "/h"}, {"XDG_CONFIG_HOME", configPath}},
         "# comment\nXDG_DESKTOP_DIR=\"$HOME/My Desk\"\n",
         "/h/My Desk"},
        {"absolute desktop",
         "Desktop",
         {{"HOME", "/h"}, {"XDG_CONFIG_HOME", configPath}},
         "XDG_DESKTOP_DIR=\"/elsewhere\"\n",
         "/elsewhere"},
        {"relative desktop is ignored",
         "Desktop",
         {{"HOME", "/h"}, {"XDG_CONFIG_HOME", configPath}},
         "XDG_DESKTOP_DIR=\"reldesk\"\n",
         "/h/Desktop"},
        {"$HOMEX is not $HOME",
         "Desktop",
         {{"HOME", "/h"}, {"XDG_CONFIG_HOME", configPath}},
         "XDG_DESKTOP_DIR=\"$HOMEX/d\"\n",
         "/h/Desktop"},
        {"no user-dirs.dirs", "Desktop", {{"HOME", "/h"}, {"XDG_CONFIG_HOME", "/nowhere"}}, "", "/h/Desktop"},
        {"desktop without HOME", "Desktop", {{"XDG_CONFIG_HOME", configPath}}, "XDG_DESKTOP_DIR=\"/abs\"\n", ""},
        {"other names", "Startup", {{"HOME", "/h"}}, "", ""},
    };
    for (const Case& c : cases) {
        writeUserDirs(c.userDirs);
        // The lookup stands in for getenv: a variable missing from the case's map reads as unset.
        const UserFolderResult result = UserFolder(c.folder, [&](const char* variable) -> const char* {
            const auto found = c.environment.find(variable);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(result.path, c.expected) << c.name;
        // A reason is given exactly when no path is.
        EXPECT_EQ(result.reason.empty(), !c.expected.empty()) << c.name;
    }
    EXPECT_FALSE(ExecutablePath().empty());
}

} // namespace
} // namespace kosha

#include "data/DesktopEntry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace kosha {
namespace {

namespace fs = std::filesystem;

struct QuoteCase
{
    std::string path;
    std::string exec;
};

class QuoteExecTest : public ::testing::TestWithParam<QuoteCase>
{
};

TEST_P(QuoteExecTest, QuotesAndEscapes)
{
    const auto exec = DesktopEntry::QuoteExec(GetParam().path);
    ASSERT_TRUE(exec.has_value());
    EXPECT_EQ(*exec, GetParam().exec);
}

// Inside the quotes " ` $ \ take a backslash; the string type then doubles every backslash, so a
// literal backslash ends up as four. % is doubled so that no field code appears.
INSTANTIATE_TEST_SUITE_P(
    Paths, QuoteExecTest,
    ::testing::Values(
        QuoteCase{"/usr/bin/kosha", R"("/usr/bin/kosha")"}, QuoteCase{"/opt/my apps/kosha", R"("/opt/my apps/kosha")"},
        QuoteCase{"/a$HOME/k", R"("/a\\$HOME/k")"}, QuoteCase{"/a\"b/k", R"("/a\\"b/k")"},
        QuoteCase{"/a`id`/k", R"("/a\\`id\\`/k")"}, QuoteCase{"/a\\b/k", R"("/a\\\\b/k")"},
        QuoteCase{"/100%u/k", R"("/100%%u/k")"}, QuoteCase{"/it's;|&<>*?#()~/k", R"("/it's;|&<>*?#()~/k")"},
        QuoteCase{"/\xE0\xA4\x95\xE0\xA5\x8B\xE0\xA4\xB6/k", "\"/\xE0\xA4\x95\xE0\xA5\x8B\xE0\xA4\xB6/k\""}));

TEST(DesktopEntry, RefusesPathsADesktopEntryCannotHold)
{
    for (const std::string& path : {std::string(), std::string("/a\nb/k"), std::string("/a\tb"),
                                    std::string("/bad\xFF/k"), std::string("/cut\xE0\xA4"), std::string("/x\xC0\xAF")})
        EXPECT_FALSE(DesktopEntry::QuoteExec(path).has_value()) << path;
    EXPECT_FALSE(DesktopEntry::LauncherText("/a\nb", "Kosha", "kosha").has_value());
    EXPECT_FALSE(DesktopEntry::LauncherText("/usr/bin/kosha", "", "kosha").has_value());
}

// A folder of its own under the temporary folder, removed afterwards.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "kosha-desktop-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

int RunShell(const std::string& command)
{
    return std::system(command.c_str());
}

// Single quotes for the shell that runs the test's own commands.
std::string ShellQuote(const std::string& text)
{
    std::string out = "'";
    for (char c : text) {
        if (c == '\'')
            out += "'\\''";
        else
            out.push_back(c);
    }
    return out + "'";
}

TEST(DesktopEntry, WrittenLauncherPassesTheValidatorAndIsExecutable)
{
    ScratchFolder scratch;
    const auto text = DesktopEntry::LauncherText("/opt/odd $dir \"x\"/kosha", "Kosha", "kosha");
    ASSERT_TRUE(text.has_value());
    const fs::path file = scratch.path / "kosha.desktop";
    ASSERT_TRUE(DesktopEntry::WriteFile(file.string(), *text));
    EXPECT_EQ(ReadAll(file), *text);
    EXPECT_NE(fs::status(file).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(RunShell("desktop-file-validate " + ShellQuote(file.string()) + " > " +
                       ShellQuote((scratch.path / "report").string()) + " 2>&1"),
              0)
        << ReadAll(scratch.path / "report");
    EXPECT_EQ(ReadAll(scratch.path / "report"), "");
}

TEST(DesktopEntry, SecondWriteReplacesTheFirst)
{
    ScratchFolder scratch;
    const fs::path file = scratch.path / "kosha.desktop";
    ASSERT_TRUE(DesktopEntry::WriteFile(file.string(), "first"));
    ASSERT_TRUE(DesktopEntry::WriteFile(file.string(), "second"));
    EXPECT_EQ(ReadAll(file), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path), fs::directory_iterator()), 1);
}

// Links planted in the folder are never written through: not at the old fixed temporary name, not at the
// target's own name (the link is replaced by the launcher), and the file they point to keeps its text and mode.
TEST(DesktopEntry, WriteNeverFollowsALinkInTheFolder)
{
    ScratchFolder scratch;
    const fs::path victim = scratch.path / "victim";
    std::ofstream(victim) << "precious";
    fs::permissions(victim, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    const fs::path file = scratch.path / "kosha.desktop";
    fs::create_symlink(victim, scratch.path / "kosha.desktop.part");
    fs::create_symlink(scratch.path / "dangling-target", scratch.path / ".kosha-shortcut-part");
    ASSERT_TRUE(DesktopEntry::WriteFile(file.string(), "launcher"));
    fs::create_symlink(victim, scratch.path / "second.desktop");
    ASSERT_TRUE(DesktopEntry::WriteFile((scratch.path / "second.desktop").string(), "launcher"));

    EXPECT_EQ(ReadAll(victim), "precious");
    EXPECT_EQ(fs::status(victim).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(scratch.path / "dangling-target"));
    EXPECT_FALSE(fs::is_symlink(scratch.path / "second.desktop"));
    EXPECT_EQ(ReadAll(scratch.path / "second.desktop"), "launcher");
    EXPECT_EQ(ReadAll(file), "launcher");
}

// Writers at once each make their own temporary file: every write succeeds, the launcher is one whole text,
// and no temporary file is left behind.
TEST(DesktopEntry, WritersAtOnceAllSucceedAndLeaveOneWholeFile)
{
    ScratchFolder scratch;
    const fs::path file = scratch.path / "kosha.desktop";
    const std::string texts[] = {std::string(20000, 'a'), std::string(30000, 'b')};
    std::atomic<int> failures{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
        writers.emplace_back([&, w] {
            for (int k = 0; k < 25; ++k) {
                if (!DesktopEntry::WriteFile(file.string(), texts[w % 2])) {
                    ++failures;
                }
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    EXPECT_EQ(failures.load(), 0);
    const std::string result = ReadAll(file);
    EXPECT_TRUE(result == texts[0] || result == texts[1]);
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path), fs::directory_iterator()), 1);
}

TEST(DesktopEntry, WriteIntoAFolderThatCannotBeWrittenFails)
{
    ScratchFolder scratch;
    // A regular file where the folder should be: no file can be created below it, not even
    // by root.
    const fs::path notAFolder = scratch.path / "plain-file";
    std::ofstream(notAFolder) << "x";
    std::string reason;
    EXPECT_FALSE(DesktopEntry::WriteFile((notAFolder / "kosha.desktop").string(), "text", &reason));
    EXPECT_EQ(reason, std::strerror(ENOTDIR));
    EXPECT_FALSE(DesktopEntry::WriteFile((scratch.path / "missing" / "kosha.desktop").string(), "text", &reason));
    EXPECT_EQ(reason, std::strerror(ENOENT));
}

// The launcher starts the program from a folder whose name holds a space, quotes, a dollar sign,
// a back-tick and shell syntax, and none of it runs as a command. GLib's launcher (gio) reads
// the file as desktops do.
TEST(DesktopEntry, ExecLineStartsTheProgramFromAnOddFolderAndInjectsNothing)
{
    ScratchFolder scratch;
    const fs::path odd = scratch.path / "my apps 'q\" $HOME `touch tick` $(touch paren);touch semi";
    fs::create_directories(odd);
    const fs::path program = odd / "kosha";
    const fs::path mark = scratch.path / "started";
    {
        std::ofstream script(program);
        script << "#!/bin/sh\nprintf '%s' \"$0\" > \"$KOSHA_LAUNCH_MARK\"\n";
    }
    fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);

    const auto text = DesktopEntry::LauncherText(program.string(), "Kosha", "kosha");
    ASSERT_TRUE(text.has_value());
    const fs::path file = scratch.path / "kosha.desktop";
    ASSERT_TRUE(DesktopEntry::WriteFile(file.string(), *text));

    const std::string command = "cd " + ShellQuote(scratch.path.string()) +
                                " && KOSHA_LAUNCH_MARK=" + ShellQuote(mark.string()) + " gio launch " +
                                ShellQuote(file.string()) + " > launch.log 2>&1";
    ASSERT_EQ(RunShell(command), 0) << ReadAll(scratch.path / "launch.log");
    // The launcher starts the program in the background; wait for its mark.
    for (int i = 0; i < 200 && !fs::exists(mark); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(mark));
    for (int i = 0; i < 100 && ReadAll(mark).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ReadAll(mark), program.string());
    for (const char* injected : {"tick", "paren", "semi"}) {
        EXPECT_FALSE(fs::exists(scratch.path / injected)) << injected;
        EXPECT_FALSE(fs::exists(odd / injected)) << injected;
    }
}

} // namespace
} // namespace kosha

// Runs the real executable: start-up with and without its font, and a normal close.
#include "common/ProgramTexts.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace kosha {
namespace {

const QString Executable = QStringLiteral(KOSHA_EXECUTABLE);
const QString ProgramFont = QStringLiteral(KOSHA_SOURCE_DIR "/resources/kosha.ttf");

struct ProgramRun
{
    int exitCode = -1;
    bool crashed = false;
    QByteArray boxes;      // the message boxes the program showed, one per line
    bool pictured = false; // the main window was shown (and pictured)
    QByteArray errors;     // standard error
};

// Runs the program as a user would start it, on the offscreen platform with the message log and picture seams,
// after the given changes to its environment (an empty value unsets the variable).
ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                      const std::vector<std::pair<QString, QString>>& changes = {})
{
    QTemporaryDir scratch;
    const QString boxes = scratch.filePath("boxes.txt");
    const QString picture = scratch.filePath("main.png");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("KOSHA_MESSAGE_LOG", boxes);
    environment.insert("KOSHA_SCREENSHOT", picture);
    environment.insert("KOSHA_AUTOCLOSE", "1");
    for (const auto& [name, value] : changes) {
        if (value.isEmpty()) {
            environment.remove(name);
        } else {
            environment.insert(name, value);
        }
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the program did not end";
        return run;
    }
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.errors = process.readAllStandardError();
    QFile log(boxes);
    if (log.open(QIODevice::ReadOnly)) {
        run.boxes = log.readAll();
    }
    run.pictured = QFile::exists(picture);
    return run;
}

// A copy of the executable in a folder of its own, with or without a font file beside it.
QString LoneCopy(const QTemporaryDir& folder, const QByteArray* font)
{
    const QString copy = folder.filePath("kosha");
    EXPECT_TRUE(QFile::copy(Executable, copy));
    QFile::setPermissions(copy, QFile::permissions(Executable));
    if (font != nullptr) {
        QFile file(folder.filePath("kosha.ttf"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*font);
    }
    return copy;
}

QByteArray FontErrorBox()
{
    return QByteArray("16\t") + QByteArray(ErrorCaption.data(), ErrorCaption.size()) + '\t' +
           QByteArray(FontErrorText.data(), FontErrorText.size()) + '\n';
}

TEST(StartupTest, TheFixedTextsKeepTheirLimits)
{
    EXPECT_LE(FontFileName.size(), 11u);
    EXPECT_LE(FontPathSuffix.size(), 11u);
    EXPECT_LE(FontCloseName.size(), 11u);
    EXPECT_EQ(FontPathSuffix.front(), '/');
    EXPECT_LE(ErrorCaption.size(), 7u);
    EXPECT_LE(FontErrorText.size(), 115u);
    EXPECT_LE(FontUnreadableText.size(), 115u);
}

TEST(StartupTest, WithoutItsFontTheProgramShowsTheStopBoxAndEndsWithCode2)
{
    for (const QStringList& arguments : {QStringList{}, QStringList{"-platform", "offscreen", "-reverse"}}) {
        QTemporaryDir folder;
        const ProgramRun run = RunProgram(LoneCopy(folder, nullptr), arguments);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.exitCode, ExitFontError);
        EXPECT_EQ(run.boxes, FontErrorBox());
        EXPECT_FALSE(run.pictured) << "no main window is shown";
    }
}

TEST(StartupTest, ADamagedOrForeignFontCountsAsMissing)
{
    QFile real(ProgramFont);
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray bytes = real.readAll();
    QFile foreign(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    ASSERT_TRUE(foreign.open(QIODevice::ReadOnly));
    for (const QByteArray& font : {bytes.left(bytes.size() / 2), foreign.readAll()}) {
        QTemporaryDir folder;
        const ProgramRun run = RunProgram(LoneCopy(folder, &font), {});
        EXPECT_EQ(run.exitCode, ExitFontError);
        EXPECT_EQ(run.boxes, FontErrorBox());
    }
}

// Without a display to open a window on, the program says so on standard error, with what to do, and ends
// with its own exit code instead of Qt's abort.
TEST(StartupTest, WithoutADisplayTheProgramSaysSoAndEndsWithCode3)
{
    const std::vector<std::vector<std::pair<QString, QString>>> environments = {
        {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
        {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":97"}, {"WAYLAND_DISPLAY", ""}},
    };
    for (const auto& changes : environments) {
        const ProgramRun run = RunProgram(Executable, {}, changes);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.exitCode, ExitNoDisplay);
        EXPECT_TRUE(run.errors.contains(QByteArray(NoDisplayText.data(), NoDisplayText.size()))) << run.errors.data();
        EXPECT_TRUE(run.errors.contains("xvfb-run kosha")) << run.errors.data();
    }
}

// On a platform that shows no window, the font's stop box goes to standard error and the process ends.
TEST(StartupTest, OnAPlatformWithoutWindowsTheFontErrorGoesToStandardError)
{
    QTemporaryDir folder;
    const ProgramRun run =
        RunProgram(LoneCopy(folder, nullptr), {}, {{"QT_QPA_PLATFORM", "minimal"}, {"KOSHA_MESSAGE_LOG", ""}});
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, ExitFontError);
    EXPECT_TRUE(run.errors.contains(QByteArray(FontErrorText.data(), FontErrorText.size()))) << run.errors.data();
}

// A program folder whose name is not UTF-8 (a byte 0xFF in it) still finds the font beside the program.
TEST(StartupTest, TheFontIsFoundInAFolderWhoseNameIsNotUtf8)
{
    QTemporaryDir scratch;
    const std::filesystem::path base(QFile::encodeName(scratch.path()).toStdString());
    const std::filesystem::path odd = base / std::string("k\xFFosha \xE0\xA4");
    std::filesystem::create_directories(odd);
    std::filesystem::copy_file(QFile::encodeName(Executable).toStdString(), odd / "kosha");
    std::filesystem::copy_file(QFile::encodeName(ProgramFont).toStdString(), odd / "kosha.ttf");
    std::filesystem::create_symlink(odd, base / "link");
    const ProgramRun run = RunProgram(scratch.filePath("link/kosha"), {});
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, ExitNormal);
    EXPECT_EQ(run.boxes, QByteArray());
}

TEST(StartupTest, ClosedNormallyTheProgramEndsWithCode0WithOrWithoutQtsOptions)
{
    for (const QStringList& arguments : {QStringList{}, QStringList{"-platform", "offscreen", "-reverse"}}) {
        const ProgramRun run = RunProgram(Executable, arguments);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.exitCode, ExitNormal);
        EXPECT_EQ(run.boxes, QByteArray());
        EXPECT_TRUE(run.pictured) << "the main window was shown";
    }
}

TEST(StartupTest, TheFontBesideACopyIsFound)
{
    QFile real(ProgramFont);
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray bytes = real.readAll();
    QTemporaryDir folder;
    const ProgramRun run = RunProgram(LoneCopy(folder, &bytes), {});
    EXPECT_EQ(run.exitCode, ExitNormal);
    EXPECT_EQ(run.boxes, QByteArray());
}

// The start-up benchmark's seam: the program reports the moment of its first painted frame and ends there.
TEST(StartupTest, TheFirstPaintSeamReportsItsMomentAndEndsWithCode0)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("KOSHA_FIRST_PAINT_EXIT", "1");
    QProcess process;
    process.setProcessEnvironment(environment);
    const auto begin = std::chrono::system_clock::now();
    process.start(Executable, {});
    ASSERT_TRUE(process.waitForFinished(60000)) << "the program did not end at its first paint";
    const auto end = std::chrono::system_clock::now();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), ExitNormal);
    const QByteArray output = process.readAllStandardError();
    const QByteArray prefix = "kosha: first paint at ";
    const qsizetype at = output.indexOf(prefix);
    ASSERT_GE(at, 0) << output.constData();
    const qsizetype endOfLine = output.indexOf('\n', at);
    ASSERT_GT(endOfLine, at);
    bool number = false;
    const long long painted = output.mid(at + prefix.size(), endOfLine - at - prefix.size()).toLongLong(&number);
    ASSERT_TRUE(number);
    using std::chrono::duration_cast;
    using std::chrono::nanoseconds;
    EXPECT_GE(painted, duration_cast<nanoseconds>(begin.time_since_epoch()).count());
    EXPECT_LE(painted, duration_cast<nanoseconds>(end.time_since_epoch()).count());
}

} // namespace
} // namespace kosha

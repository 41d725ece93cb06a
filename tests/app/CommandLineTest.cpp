// The command line: what each form asks for, and `kosha --print` run as a real process without a display.
#include "app/CommandLine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace kosha {
namespace {

using Mode = CommandLine::Mode;

// Only CommandLine::Parse runs here, with no process started. The words after --print are joined
// by one space, so "ice cream" is a single query. "--" ends the options, so "--odd" becomes the
// query. Qt's own options such as -platform offscreen or -reverse are passed over. --help still
// wins when a bogus option follows it. --json without --print, and --print without a word, are
// errors.
TEST(CommandLine, ReadsEveryForm)
{
    struct Case
    {
        std::vector<std::string> arguments;
        Mode mode;
        std::string query;
        bool json;
    };
    const Case cases[] = {
        {{}, Mode::Window, "", false},
        {{"--print", "water"}, Mode::Print, "water", false},
        {{"--print", "ice", "cream"}, Mode::Print, "ice cream", false},
        {{"--json", "--print", "FBI"}, Mode::Print, "FBI", true},
        {{"--print", "--", "--odd"}, Mode::Print, "--odd", false},
        {{"-platform", "offscreen", "--print", "wax"}, Mode::Print, "wax", false},
        {{"--platform=offscreen", "-reverse", "--print", "wax"}, Mode::Print, "wax", false},
        {{"-style", "fusion"}, Mode::Window, "", false},
        {{"--help", "--bogus"}, Mode::Help, "", false},
        {{"-V"}, Mode::Version, "", false},
        {{"--bogus"}, Mode::Error, "", false},
        {{"--print"}, Mode::Error, "", false},
        {{"--json", "water"}, Mode::Error, "", false},
        {{"--selection", "word"}, Mode::Error, "", false},
    };
    for (const Case& c : cases) {
        const CommandLine line = CommandLine::Parse(c.arguments);
        // The arguments joined with spaces name the failing case in every expectation's message.
        std::string shown;
        for (const std::string& a : c.arguments) {
            shown += a + " ";
        }
        EXPECT_EQ(line.mode, c.mode) << shown;
        EXPECT_EQ(line.query, c.query) << shown;
        EXPECT_EQ(line.json, c.json) << shown;
        // An error text must be present in Error mode and absent in every other mode.
        EXPECT_EQ(line.mode == Mode::Error, !line.error.empty()) << shown;
    }
}

// exitCode stays -1 when the program did not end in time or did not exit normally.
struct ProcessRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray errors;
};

// The real program, with no display and no platform named: the modes without a window must not need one.
ProcessRun RunKosha(const QStringList& arguments)
{
    // With no display variables and no platform named, a mode that needed a window could not start
    // one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KOSHA_EXECUTABLE), arguments);
    ProcessRun run;
    // The program gets 60 seconds. After that it is killed, the test fails, and the run comes back
    // with exitCode -1 and no output.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the program did not end";
        return run;
    }
    // A crash is reported as -1 rather than as whatever exit code the process left.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

TEST(PrintMode, PrintsWholeEntriesWithoutADisplay)
{
    // The capital W shows that the lookup ignores case and still prints the lower-case headword.
    const ProcessRun water = RunKosha({"--print", "Water"});
    EXPECT_EQ(water.exitCode, 0);
    const QString text = QString::fromUtf8(water.out);
    // Both entries of the headword, noun first, with the pronunciation, senses and examples.
    EXPECT_TRUE(text.startsWith(QStringLiteral("water /wˈɔːtə/ (noun)\n1. पानी\n   \""))) << water.out.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\n\nwater /wˈɔːtə/ (verb"))) << water.out.toStdString();

    // Two words, joined by a space, find the hyphenated headword.
    const ProcessRun phrase = RunKosha({"--print", "absent", "minded"});
    EXPECT_EQ(phrase.exitCode, 0);
    EXPECT_TRUE(phrase.out.startsWith("absent-minded ")) << phrase.out.toStdString();

    // A Hindi query finds the English entry whose meaning it is.
    const ProcessRun hindi = RunKosha({"--print", QStringLiteral("पानी")});
    EXPECT_EQ(hindi.exitCode, 0);
    EXPECT_TRUE(hindi.out.startsWith("water ")) << hindi.out.toStdString();

    // A word with no entry ends with code 1, prints nothing on standard output and explains itself
    // on standard error.
    const ProcessRun missing = RunKosha({"--print", "qzxw"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.errors.contains("no entry for \"qzxw\"")) << missing.errors.toStdString();

    // A form of a headword prints the headword's entries and says so; a misspelling names the nearest headwords.
    const ProcessRun form = RunKosha({"--print", "waters"});
    // An inflected form still ends with 0, but the note about the base word goes to standard
    // error, keeping standard output to the entries alone.
    EXPECT_EQ(form.exitCode, 0);
    EXPECT_TRUE(form.out.startsWith("water ")) << form.out.toStdString();
    EXPECT_TRUE(form.errors.contains("showing its base word \"water\"")) << form.errors.toStdString();
    const ProcessRun miss = RunKosha({"--print", "recieve"});
    // A misspelling counts as a miss, with code 1, while still naming its suggestions.
    EXPECT_EQ(miss.exitCode, 1);
    EXPECT_TRUE(miss.errors.contains("did you mean: receive")) << miss.errors.toStdString();
}

TEST(PrintMode, JsonHasTheArticlesParts)
{
    // --json is also accepted after --print, not only before it.
    const ProcessRun fbi = RunKosha({"--print", "--json", "FBI"});
    ASSERT_EQ(fbi.exitCode, 0) << fbi.errors.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(fbi.out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << fbi.out.toStdString();
    EXPECT_EQ(document.object()["query"].toString(), QStringLiteral("FBI"));
    // Only the first entry and its first sense are checked.
    const QJsonObject entry = document.object()["entries"].toArray().at(0).toObject();
    EXPECT_EQ(entry["headword"].toString(), QStringLiteral("FBI"));
    EXPECT_EQ(entry["label"].toString(), QStringLiteral("Abbr"));
    EXPECT_EQ(entry["partOfSpeech"].toString(), QStringLiteral("abbreviation"));
    EXPECT_EQ(entry["note"].toString(), QStringLiteral("Federal Bureau of Investigation"));
    const QJsonObject sense = entry["senses"].toArray().at(0).toObject();
    EXPECT_TRUE(sense["meanings"].toString().startsWith(QStringLiteral("एफ़.बी.आई.")));
    EXPECT_FALSE(sense["examples"].toArray().isEmpty());
}

TEST(PrintMode, HelpVersionAndWrongCommandLines)
{
    const ProcessRun help = RunKosha({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--print")) << help.out.toStdString();
    const ProcessRun version = RunKosha({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("Kosha ")) << version.out.toStdString();
    // Both a bad option and --print without a word end with code 4 and a message prefixed with
    // "kosha: ".
    for (const QStringList& wrong : {QStringList{"--bogus"}, QStringList{"--print"}}) {
        const ProcessRun run = RunKosha(wrong);
        EXPECT_EQ(run.exitCode, 4) << wrong.join(' ').toStdString();
        EXPECT_TRUE(run.errors.startsWith("kosha: ")) << run.errors.toStdString();
    }
}

} // namespace
} // namespace kosha

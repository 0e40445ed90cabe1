// The render tool's command line and the checks it makes before rendering, as a program: what it writes
// on standard output, whether it reports an exception, what it writes for the plug-in folder and the
// verbose paths, and its exit code. Every case stops before a render, so its input is closed at once.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <memory>
#include <utility>
#include <vector>

#include "ExportTestSupport.h"
#include "PressrunToolSupport.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "OrbelFoundation/Color.h"
#include "Support/TemporaryFolder.h"

namespace {

using namespace PressrunTest;
using Kinemora::Testing::TemporaryFolder;

// One run of the tool and all that is expected of it. The expectations are of different
// strictness: standard output and exit code must match exactly, the protocol line by its
// beginning, and the diagnostics as texts found anywhere on standard error.
struct CommandCase {
    // The defaults keep rows short: one that stops after the exit code expects no protocol line
    // and says nothing about standard error. The order is fixed, so a row with diagnostics but no
    // protocol line passes {} in between.
    CommandCase(const char* caseName, QStringList caseArguments, QByteArray output, int code, QString protocol = {},
                QStringList present = {}, QStringList absent = {})
        : name(caseName)
        , arguments(std::move(caseArguments))
        , standardOutput(std::move(output))
        , exitCode(code)
        , protocolLine(std::move(protocol))
        , diagnostics(std::move(present))
        , absentDiagnostics(std::move(absent))
    {
    }

    const char* name;
    QStringList arguments;
    // Compared byte for byte, final newline included; empty means that the tool must print
    // nothing.
    QByteArray standardOutput;
    int exitCode;
    // The start of the one protocol line, if any.
    QString protocolLine;
    // Texts that must, or must not, be on standard error.
    QStringList diagnostics;
    // An empty list checks nothing, so unexpected diagnostics pass unless a row names them here.
    QStringList absentDiagnostics;
};

// Each row fails at one check and has what the earlier checks need, so its message also shows how
// far the tool came. Options are parsed first: "undeclared option" has no in file either, yet
// prints nothing about it. The in file comes before the out file, and a missing format before the
// settings type.
TEST(PressrunCommandLine, ChecksInTheirOrderAndStopsAtTheFirstFailure)
{
    // Declared before the runs and so destroyed after them, even when an assertion leaves the test
    // while tools are still running.
    TemporaryFolder folder;
    // A model without tracks is enough, because no case gets as far as rendering.
    const auto model =
        Orbel::MotionFramework::NewMotionModel::newMotionModel(16.0f / 9, Orbel::Graphics::Color::black());
    const QString modelFile =
        writeArchive(folder.filePath("model.xml"), L"model", Orbel::MotionFramework::archivableHandle(model));
    // Differs from model.xml only in the last argument, so its refusal cannot come from the model
    // itself.
    const QString twoModels =
        writeArchive(folder.filePath("two.xml"), L"model", Orbel::MotionFramework::archivableHandle(model), 2);
    const QString formatFile = writeArchive(folder.filePath("format.xml"), L"format", ExportTest::smallFormat());
    // The same format as in format.xml under another root name: it must be refused for the name,
    // not for its content.
    const QString notAFormat = writeArchive(folder.filePath("other.xml"), L"other", ExportTest::smallFormat());
    // A track whose frame lost its required origin: the model's reader fails a check.
    const auto damagedModel =
        Orbel::MotionFramework::NewMotionModel::newMotionModel(16.0f / 9, Orbel::Graphics::Color::black());
    // The empty track is there to put an origin element into the archive, which is then damaged
    // below.
    damagedModel->compositedClip()->addClip(std::make_shared<Orbel::MotionFramework::NewCompositedClip>(16.0f / 9),
                                            Orbel::geometry::Rectangle(0, 0, 1, 1),
                                            Orbel::MotionFramework::MediaTime(0.0f));
    writeArchive(folder.filePath("damaged.xml"), L"model", Orbel::MotionFramework::archivableHandle(damagedModel));
    QByteArray damagedBytes = folder.readFile("damaged.xml");
    // If the archive had no such element, the replacement would change nothing and the damaged
    // case would run on a sound file.
    ASSERT_TRUE(damagedBytes.contains("<origin"));
    // Opening and closing tags are both renamed, so the XML stays well formed and the failure
    // comes from the missing element, not from the parser. The opening tag is matched without its
    // bracket, in case attributes follow.
    damagedBytes.replace("<origin", "<elsewhere").replace("</origin>", "</elsewhere>");
    const QString damagedFile = folder.writeFile("damaged.xml", damagedBytes);
    // Never written, so that opening it fails.
    const QString missing = folder.filePath("missing.xml");
    const QString out = folder.filePath("movie.mov");
    const QString plugIns = folder.path();

    // Serves as proof of progress in many rows: it appears only after the in file was found and
    // read as a model. In "plain wins", for example, taking the hexadecimal path would give "No
    // model" instead.
    const QByteArray noFormat = "No movie format specified.\n";
    const std::vector<CommandCase> cases = {
        {"no command", {}, "", 1},
        {"capital command", {"Render", "--in", modelFile}, "", 1},
        {"command only", {"render"}, "No in file specified.\n", 1},
        {"no out", {"render", "--in", modelFile}, "No out file specified.\n", 1},
        {"verbose without value",
         {"render", "--in", modelFile, "--verbose"},
         "",
         1,
         "Exception RenderApplication::serve / "},
        {"verbose before option",
         {"render", "--verbose", "--in", modelFile},
         "",
         1,
         "Exception RenderApplication::serve / "},
        {"undeclared option", {"render", "--colour", "red"}, "", 1, "Exception RenderApplication::serve / "},
        {"option twice",
         {"render", "--in", modelFile, "--in", modelFile},
         "",
         1,
         "Exception RenderApplication::serve / "},
        {"unreadable model", {"render", "--in", missing, "--out", out, "--format", formatFile}, "No model\n", 1},
        {"two models", {"render", "--in", twoModels, "--out", out, "--format", formatFile}, "No model\n", 1},
        {"damaged model",
         {"render", "--in", damagedFile, "--out", out, "--format", formatFile},
         "No model\n",
         1,
         {},
         {"The document " + damagedFile + " cannot be read: "}},
        {"no format", {"render", "--in", modelFile, "--out", out}, noFormat, 1},
        {"root without format", {"render", "--in", modelFile, "--out", out, "--format", notAFormat}, noFormat, 1},
        {"settings type and identifier",
         {"render", "--in", modelFile, "--out", out, "--format", formatFile, "--settings-type", "av",
          "--settings-identifier", "x"},
         "Unrecognized settings-type (av).\n",
         1},
        {"settings type alone", {"render", "--in", modelFile, "--out", out, "--settings-type", "av"}, noFormat, 1},
        // Hexadecimal paths in either case; a 00 pair ends the path; the plain option wins over its twin.
        {"hex lower case",
         {"render", "--in-encoded-utf8", hex(modelFile), "--out-encoded-utf8", hex(out)},
         noFormat,
         1},
        {"hex upper case",
         {"render", "--in-encoded-utf8", hex(modelFile).toUpper(), "--out-encoded-utf8", hex(out)},
         noFormat,
         1},
        {"hex ended by 00",
         {"render", "--in-encoded-utf8", hex(modelFile) + "00" + hex("/elsewhere"), "--out-encoded-utf8", hex(out)},
         noFormat,
         1},
        {"plain wins", {"render", "--in", modelFile, "--in-encoded-utf8", hex(missing), "--out", out}, noFormat, 1},
        {"hex format file",
         {"render", "--in", modelFile, "--out", out, "--format-encoded-utf8", hex(notAFormat)},
         noFormat,
         1},
        // Debug lines: the plug-in folder always for the plain option; the rest only when verbose.
        {"plain plug-in folder",
         {"render", "--in", modelFile, "--out", out, "--plugin-dir", plugIns},
         noFormat,
         1,
         {},
         {"PLUG-IN DIRECTORY"},
         {"In file"}},
        {"quiet",
         {"render", "--in", modelFile, "--out", out, "--plugin-dir-encoded-utf8", hex(plugIns), "--verbose", "0"},
         noFormat,
         1,
         {},
         {},
         {"Plug ins", "In file", "Out file"}},
        {"verbose",
         {"render", "--in", modelFile, "--out", out, "--plugin-dir-encoded-utf8", hex(plugIns), "--verbose", "1",
          "--format", notAFormat},
         noFormat,
         1,
         {},
         {"Plug ins", "In file", "Out file", "Format file"}},
    };

    // All at once: each run waits half a second before its job.
    std::vector<std::unique_ptr<ToolRun>> runs;
    for (const CommandCase& command : cases) {
        // Held by pointer, so the vector can grow without moving a run that has already started.
        runs.push_back(std::make_unique<ToolRun>(command.arguments));
        runs.back()->closeInput();
    }
    // Results are taken in starting order, and runs[i] belongs to cases[i]. Started one after
    // another, the 23 rows would spend 11.5 seconds on the half-second waits alone.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const CommandCase& command = cases[i];
        SCOPED_TRACE(command.name);
        ToolRun& run = *runs[i];
        // Comes before the other checks, because the output is complete only once the tool has
        // ended.
        EXPECT_EQ(run.finish(), command.exitCode);
        EXPECT_EQ(run.standardOutput, command.standardOutput);
        // Needs its own branch: every text starts with an empty one, so startsWith would accept
        // any protocol line here.
        if (command.protocolLine.isEmpty()) {
            EXPECT_EQ(run.protocolLines(), QStringList());
        } else {
            // Asserted because the next check indexes the first line; a failure ends the test and
            // leaves the later rows unchecked.
            ASSERT_EQ(run.protocolLines().size(), 1) << run.protocolLines().join('\n').toStdString();
            EXPECT_TRUE(run.protocolLines()[0].startsWith(command.protocolLine))
                << run.protocolLines()[0].toStdString();
        }
        // Joined with line breaks, so an expected text must lie within one line to be found.
        const QString errors = run.errorLines().join('\n');
        for (const QString& text : command.diagnostics)
            EXPECT_TRUE(errors.contains(text)) << text.toStdString() << " in " << errors.toStdString();
        for (const QString& text : command.absentDiagnostics)
            EXPECT_FALSE(errors.contains(text)) << text.toStdString() << " in " << errors.toStdString();
    }
    // All rows that name an out file share this path, so one look after the last run has ended
    // covers them all.
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace

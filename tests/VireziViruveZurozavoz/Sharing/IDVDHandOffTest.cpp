// The hand-off of a movie to the DVD authoring program, against a recording stand-in for its scripting:
// the readiness wait, the commands in order with their codes, when a project is made, the failures that
// keep the movie out (status 4), and the system's scripting, which has no such program.
#include "RecordingDvdAuthoring.h"

#include "Support/WaitUntil.h"
#include "VireziViruveZurozavoz/Sharing/IDVDUploadController.h"
#include "VireziViruveZurozavoz/Sharing/SendMovieToIDVDThread.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

using Kinemora::Testing::waitUntil;
using Orbel::MotionFramework::AspectRatio;
using namespace Orbel::Rendering;
using namespace DvdAuthoringTest;

namespace {

SendMovieToIDVDThread handOff(Script& script, bool createNewProject = false, AspectRatio aspect = AspectRatio(16, 9),
                              int standard = 0, const QString& movie = QStringLiteral("/Movies/Trip.final.mov"))
{
    return SendMovieToIDVDThread(QStringLiteral("Trip"), QStringLiteral("/Movies/Trip.dvdproj"), movie,
                                 createNewProject, aspect, standard, recording(script), counting(script));
}

} // namespace

// Into the open project: no new project, then the codes and the movie named without its last suffix.
TEST(IDVDHandOff, AddsTheMovieToTheOpenProject)
{
    Script script;
    EXPECT_EQ(handOff(script).handOff(), SendMovieToIDVDThread::HandedOff);
    EXPECT_EQ(script.commands,
              QStringList({"activate", "menus", "aspect 77696465", "standard 6e747363",
                           "addMovie /Movies/Trip.final.mov|Trip.final"}));
    EXPECT_EQ(script.readyQuestions, 1);
    EXPECT_EQ(script.sleeps, 0);
}

// A new project when asked for (the menus are then not asked) or when the open one has no menus.
TEST(IDVDHandOff, MakesANewProjectWhenAskedOrWithoutMenus)
{
    for (const bool asked : {true, false}) {
        Script script;
        script.menus = asked ? 3 : 0;
        EXPECT_EQ(handOff(script, asked).handOff(), SendMovieToIDVDThread::HandedOff);
        QStringList expected{"activate"};
        if (!asked)
            expected << "menus";
        expected << "newProject Trip|/Movies/Trip.dvdproj|1"
                 << "aspect 77696465"
                 << "standard 6e747363"
                 << "addMovie /Movies/Trip.final.mov|Trip.final";
        EXPECT_EQ(script.commands, expected) << asked;
    }
}

TEST(IDVDHandOff, AspectRatioAndTvStandardCodes)
{
    EXPECT_EQ(Kinemora::Platform::DvdCodes::StandardAspectRatio, 0x73746E64u);
    EXPECT_EQ(Kinemora::Platform::DvdCodes::WideAspectRatio, 0x77696465u);
    EXPECT_EQ(Kinemora::Platform::DvdCodes::Ntsc, 0x6E747363u);
    EXPECT_EQ(Kinemora::Platform::DvdCodes::Pal, 0x70616C20u);
    const struct {
        AspectRatio aspect;
        int standard;
        const char* aspectCommand;
        const char* standardCommand;
    } cases[] = {
        {AspectRatio(4, 3), 0, "aspect 73746e64", "standard 6e747363"},
        {AspectRatio(16, 9), 1, "aspect 77696465", "standard 70616c20"},
        {AspectRatio(3, 2), 7, "aspect 77696465", "standard 70616c20"},
    };
    for (const auto& c : cases) {
        Script script;
        EXPECT_EQ(handOff(script, false, c.aspect, c.standard).handOff(), SendMovieToIDVDThread::HandedOff);
        EXPECT_TRUE(script.commands.contains(c.aspectCommand)) << script.commands.join(", ").toStdString();
        EXPECT_TRUE(script.commands.contains(c.standardCommand)) << script.commands.join(", ").toStdString();
    }
}

// Ready is asked up to 31 times with a sleep between two questions; never ready sends nothing more.
TEST(IDVDHandOff, WaitsForTheProgramToBeReady)
{
    const struct {
        int readyAt;
        int questions;
        int sleeps;
        SendMovieToIDVDThread::Outcome outcome;
    } cases[] = {
        {1, 1, 0, SendMovieToIDVDThread::HandedOff},    {5, 5, 4, SendMovieToIDVDThread::HandedOff},
        {31, 31, 30, SendMovieToIDVDThread::HandedOff}, {32, 31, 30, SendMovieToIDVDThread::NotReady},
        {0, 31, 30, SendMovieToIDVDThread::NotReady},
    };
    for (const auto& c : cases) {
        Script script;
        script.readyAt = c.readyAt;
        EXPECT_EQ(handOff(script).handOff(), c.outcome) << c.readyAt;
        EXPECT_EQ(script.readyQuestions, c.questions) << c.readyAt;
        EXPECT_EQ(script.sleeps, c.sleeps) << c.readyAt;
        EXPECT_EQ(script.commands.isEmpty(), c.outcome == SendMovieToIDVDThread::NotReady) << c.readyAt;
    }
}

// A refused command ends the hand-off there; no program at all asks nothing.
TEST(IDVDHandOff, StopsAtARefusedCommandOrWithoutTheProgram)
{
    for (const char* refused : {"activate", "menus", "newProject", "aspect", "standard", "addMovie"}) {
        Script script;
        script.menus = 0;
        script.refused = refused;
        EXPECT_EQ(handOff(script).handOff(), SendMovieToIDVDThread::Refused) << refused;
        EXPECT_TRUE(script.commands.last().startsWith(refused)) << refused;
    }
    Script absent;
    absent.available = false;
    EXPECT_EQ(handOff(absent).handOff(), SendMovieToIDVDThread::NotAvailable);
    EXPECT_EQ(absent.readyQuestions, 0);
    EXPECT_TRUE(absent.commands.isEmpty());
}

// Through the controller on the hand-off thread: begin, then 0 once handed off, 4 when not; the system's
// scripting has no program, so it ends at once without sleeping.
TEST(IDVDHandOff, TheControllerReportsTheOutcome)
{
    const struct {
        bool fake;
        bool ready;
        int status;
        SendMovieToIDVDThread::Outcome outcome;
    } cases[] = {
        {true, true, 0, SendMovieToIDVDThread::HandedOff},
        {true, false, 4, SendMovieToIDVDThread::NotReady},
        {false, false, 4, SendMovieToIDVDThread::NotAvailable},
    };
    for (const auto& c : cases) {
        Script script;
        script.readyAt = c.ready ? 1 : 0;
        IDVDUploadController controller(QStringLiteral("Trip"), QStringLiteral("/Movies/Trip.dvdproj"),
                                        QStringLiteral("/Movies/Trip.mov"), true, AspectRatio(4, 3), 1,
                                        c.fake ? recording(script) : nullptr, counting(script));
        int begins = 0;
        QList<int> statuses;
        QObject::connect(&controller, &IDVDUploadController::beginUpload, [&begins] { ++begins; });
        QObject::connect(&controller, &IDVDUploadController::finishUpload,
                         [&statuses](int status) { statuses << status; });
        controller.start();
        ASSERT_TRUE(waitUntil([&statuses] { return !statuses.isEmpty(); }));
        EXPECT_EQ(begins, 1);
        EXPECT_EQ(statuses, QList<int>{c.status});
        EXPECT_EQ(controller.outcome(), c.outcome);
        EXPECT_EQ(script.sleeps, c.ready || !c.fake ? 0 : 30);
        if (c.fake && c.ready)
            EXPECT_EQ(script.commands.last(), "addMovie /Movies/Trip.mov|Trip");
    }
}

// The render tool renders a movie whose photos use the built-in plug-ins it registers at start: a
// vignetted photo, a cube transition drawn through OpenGL and a collage layout group. Its frames are the
// ones rendered here with the same plug-ins, once without a display (surfaceless EGL) and once on the X
// display when there is one. Without OpenGL it says that the cube is rendered as a dissolve. Only a movie
// with a 3-D transition loads the OpenGL driver.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "ExportTestSupport.h"
#include "PhotoMovieSupport.h"
#include "PressrunFrameSupport.h"
#include "PressrunToolSupport.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/PixelBufferFactory.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Rendering/Exporter.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "Transitions/Catalogue/TransitionCatalogue.h"
#include "Transitions/Registration/RegisterTransitions.h"

namespace {

using namespace PressrunTest;
using namespace PhotoMovie;

constexpr int Width = 640;
constexpr int Height = 480;

std::shared_ptr<NewClip> photoClip(const TemporaryFolder& folder, int index)
{
    const QString path = folder.writeFile(QString("photo%1.jpg").arg(index), photoBytes(index));
    return Kinemora::Testing::motionPathOfPhotoFile(
        path, Size(160, 120),
        {keyFrame(true, 0, 1, Rectangle(0, 0, 160, 120)), keyFrame(true, 0, 0, Rectangle(20, 15, 120, 90))}, Aspect);
}

void append(const std::shared_ptr<NewConnectedClip>& track, const std::shared_ptr<NewClip>& clip,
            const std::shared_ptr<Transition>& transition = nullptr)
{
    const auto connector = std::make_shared<ClipConnector>();
    connector->initialize(clip, transition);
    track->insertClipConnector(connector, track->clipCount());
}

// A vignetted photo of 1 s, a 0.5 s cube, then a collage group of two photos (1.5 s).
std::shared_ptr<NewMotionModel> pluggedMovie(const TemporaryFolder& folder)
{
    const auto photos = std::make_shared<NewConnectedClip>(Aspect);
    photos->setClipType(PhotoTrackRole);

    const auto vignetted = photoClip(folder, 0);
    const auto effects = std::make_shared<ClipEffectGroup>(0.0f, 1.0f);
    effects->setTimingStyle(2);
    Properties vignette;
    vignette.setPropertyForKey(0.3f, L"inputRadius");
    vignette.setPropertyForKey(0.2f, L"inputBlur");
    vignette.setPropertyForKey(1.0f, L"inputStrength");
    effects->insertObjectAtIndex(
        std::make_shared<ConfigurableEffect>(L"com.orbelworks.motion.effect.Vignette", vignette), 0, L"clipEffects");
    vignetted->insertObjectAtIndex(effects, 0, NewClip::ClipEffectGroupsKey);

    const auto cube = std::make_shared<Transition>(MediaTime(0.5f));
    Properties cubeDefaults;
    for (const auto& description :
         Orbel::Transitions::parameterDescriptions(Orbel::Transitions::transitionCatalogueEntry(L"Cube"))) {
        cubeDefaults.setPropertyForKey(description.propertyForKey(Orbel::Imaging::TRANSITION_DESCRIPTION_DEFAULT),
                                       boost::any_cast<Orbel::Foundation::String>(
                                           description.propertyForKey(Orbel::Imaging::TRANSITION_DESCRIPTION_KEY)));
    }
    cube->setTransitionEffect(
        std::make_shared<ConfigurableEffect>(L"com.orbelworks.core.Cube3DTransition", cubeDefaults));
    append(photos, vignetted, cube);

    const auto collage = std::make_shared<NewConnectedClip>(Aspect);
    collage->setLayoutIdentifier(L"com.orbelworks.motion.layout.Collage");
    append(collage, photoClip(folder, 1));
    append(collage, photoClip(folder, 2));
    append(photos, collage);

    const auto model = NewMotionModel::newMotionModel(Aspect, Orbel::Graphics::Color::black());
    model->compositedClip()->addClip(photos, Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
    return model;
}

// Whether the process has mapped an OpenGL driver: Mesa's DRI drivers, its gallium library or LLVM.
bool hasOpenGLDriver(qint64 pid)
{
    QFile maps(QString("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray mapped = maps.readAll();
    return mapped.contains("_dri.so") || mapped.contains("libgallium") || mapped.contains("libLLVM");
}

void rendersThePlugIns(bool withDisplay)
{
    if (withDisplay && qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display in this environment";
    if (!Orbel::Imaging::hasPixelBuffers())
        GTEST_SKIP() << "no OpenGL pixel buffers here to draw the cube with";
    static std::once_flag registered;
    std::call_once(registered, Orbel::Transitions::registerTransitions);

    TemporaryFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.filePath("PlugIns")));
    const auto model = pluggedMovie(folder);
    const QString modelFile =
        writeArchive(folder.filePath("model.xml"), L"model", Orbel::MotionFramework::archivableHandle(model));
    const QString formatFile =
        writeArchive(folder.filePath("format.xml"), L"format", ExportTest::smallFormat(30, 1, Width, Height));
    const QString target = folder.filePath("movie.mov");

    ToolRun run(renderArguments(formatFile, modelFile, target, folder.filePath("PlugIns")), withDisplay);
    ASSERT_TRUE(run.waitForLine("Success")) << run.errorLines().join('\n').toStdString();
    // The tool waits for "Exit" with its libraries still mapped.
    EXPECT_TRUE(hasOpenGLDriver(run.process.processId()));
    run.write("Exit\n");
    ASSERT_EQ(run.finish(), 0);
    // No plug-in was missing in the tool.
    EXPECT_FALSE(run.errorLines().join('\n').contains("no clip-effect plug-in"))
        << run.errorLines().join('\n').toStdString();

    // In the vignette, halfway through the cube, and in the collage.
    for (const int index : {10, 22, 50}) {
        const QByteArray frame = decodedFrame(target, index);
        ASSERT_EQ(frame.size(), Width * Height * 4) << index;
        EXPECT_LE(differenceFromRendered(model, frame, index, Width, Height).mean, 3.0) << "frame " << index;
    }
    Orbel::Foundation::ExecuteMainThreadFunctions();
}

// With no EGL vendor and no display the tool has no OpenGL: the movie is made with a dissolve for the cube,
// and one diagnostic line (no protocol line) says so.
TEST(PressrunBuiltInPlugInsWithoutOpenGL, SaysTheCubeIsRenderedAsADissolve)
{
    TemporaryFolder folder;
    const auto model = pluggedMovie(folder);
    const QString modelFile =
        writeArchive(folder.filePath("model.xml"), L"model", Orbel::MotionFramework::archivableHandle(model));
    const QString formatFile =
        writeArchive(folder.filePath("format.xml"), L"format", ExportTest::smallFormat(30, 1, Width, Height));
    ToolRun run(renderArguments(formatFile, modelFile, folder.filePath("movie.mov"), folder.filePath("PlugIns")), false,
                {{"__EGL_VENDOR_LIBRARY_FILENAMES", folder.filePath("no-vendor.json")}});
    ASSERT_TRUE(run.waitForLine("Success")) << run.errorLines().join('\n').toStdString();
    run.write("Exit\n");
    ASSERT_EQ(run.finish(), 0);
    const QStringList said =
        run.errorLines().filter("log: Without OpenGL these 3-D transitions are rendered as dissolves: Cube");
    EXPECT_EQ(said.size(), 1) << run.errorLines().join('\n').toStdString();
    Orbel::Foundation::ExecuteMainThreadFunctions();
}

// Whether OpenGL can be had is asked only for a movie with a 3-D transition: a dissolve needs no driver.
TEST(PressrunBuiltInPlugInsWithoutSceneTransitions, LoadsNoOpenGLDriver)
{
    TemporaryFolder folder;
    const QString modelFile = writeArchive(folder.filePath("model.xml"), L"model",
                                           Orbel::MotionFramework::archivableHandle(PhotoMovie::movie(folder, 1)));
    const QString formatFile =
        writeArchive(folder.filePath("format.xml"), L"format", ExportTest::smallFormat(30, 1, Width, Height));
    const QString target = folder.filePath("movie.mov");
    ToolRun run(renderArguments(formatFile, modelFile, target, folder.filePath("PlugIns")));
    ASSERT_TRUE(run.waitForLine("Success")) << run.errorLines().join('\n').toStdString();
    EXPECT_FALSE(hasOpenGLDriver(run.process.processId()));
    run.write("Exit\n");
    ASSERT_EQ(run.finish(), 0);
    EXPECT_EQ(decodedFrame(target, 22).size(), Width * Height * 4);
    Orbel::Foundation::ExecuteMainThreadFunctions();
}

TEST(PressrunBuiltInPlugInsWithoutDisplay, RendersTheEffectTheCubeAndTheCollage)
{
    rendersThePlugIns(false);
}

TEST(PressrunBuiltInPlugInsWithDisplay, RendersTheEffectTheCubeAndTheCollage)
{
    rendersThePlugIns(true);
}

} // namespace

/*
 * Gives the interaction checks their common ground: access to the first document window and its
 * models, the same starting state before each check and an emptied document after it. The
 * accessors go from the application to the window and on to its model, and the track accessors add
 * a track when there is none. The test runner calls initTestCase once, then init and cleanup
 * around each check, and cleanupTestCase at the end. Image loading and preloading are process-wide
 * switches that init sets and cleanup turns back. The file ends with the checks of the easing
 * curve.
 */
#include "KinemoraTest.h"

#include "ModelChangeRecorder.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/MotionPreset.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Shell/Application.h"
#include "Kinemora/Timeline/PhotoTrack/SequenceClipDrag.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "Imaging/Models/ImageModel.h"
#include "MotionFramework/ObjectClips/CharacterStyle.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/Playback/ImagePreloader.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <QDebug>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The 4:3 aspect ratio every check starts with.
constexpr float StandardAspectRatio = 1.3333334f;
// The test audio of the "test" resource set, and the picture copied twice as small test photos.
const char TestAudioName[] = "TestTone.mp3";
const char TestAudioSource[] = ":/Media/TestTone.mp3";
const char LogoSource[] = ":/inspector/graphics/kinemora_logo_240x52.png";

// The preferences every check starts with that are also put back at the end of the run.
void writeLastingPreferences()
{
    using Orbel::Graphics::Color;
    Preferences::instance()->setBackgroundColor(Color::gray());
    Preferences::instance()->setEaseInEnabled(true, 0.2f, true, 0.8f);
    Preferences::instance()->setMotionDuration(4);
    Preferences::instance()->setHoldDuration(1);
    Preferences::instance()->setTransitionDuration(1);
    Preferences::instance()->setBlankImageColor(Color::gray());
    Preferences::instance()->setBlankImageDuration(4);
    Preferences::instance()->setTitleAttributes(Orbel::MotionFramework::CharacterStyle(QString()));
    Preferences::instance()->setTitleDuration(5);
    Preferences::instance()->setTitleFadeInTime(1);
    Preferences::instance()->setTitleFadeOutTime(1);
    Preferences::instance()->setSnapToGrid(true);
    Preferences::instance()->setTitleSafe(false);
}

// Takes the accessor rather than a preset and calls it anew for each setting, so the accessor has
// to give the same shared preset each time.
void resetPreset(std::shared_ptr<MotionPreset> (*preset)())
{
    preset()->setType(0);
    preset()->setZoom(0.7f);
    preset()->setRandomZoomEnabled(false);
    preset()->setRotation(0);
    preset()->setRandomRotationEnabled(false);
    preset()->setKeepMotionInsideEnabled(true);
}

} // namespace

// Looks the window up on every call and keeps no pointer. The result is null when the application
// is of another type, no window is open, or the first one is not a DocumentWindow.
DocumentWindow* KinemoraTest::documentWindow() const
{
    auto* application = qobject_cast<Application*>(QCoreApplication::instance());
    if (!application)
        return nullptr;
    const QList<BaseDocumentWindow*> windows = application->baseDocumentWindows();
    return windows.isEmpty() ? nullptr : qobject_cast<DocumentWindow*>(windows.first());
}

std::shared_ptr<DocumentModel> KinemoraTest::documentModel() const
{
    DocumentWindow* window = documentWindow();
    return window ? window->documentModel() : nullptr;
}

std::shared_ptr<Orbel::MotionFramework::NewMotionModel> KinemoraTest::motionModel() const
{
    const auto model = documentModel();
    return model ? model->motionModel() : nullptr;
}

std::shared_ptr<Selection> KinemoraTest::selection() const
{
    DocumentWindow* window = documentWindow();
    return window ? window->selection() : nullptr;
}

// Adds a track only if the document has none, so repeated calls within a check give the same one.
// A document must be open, because the model is used without a test for null; the two accessors
// below share both rules.
boost::shared_ptr<PhotoDocumentTrack> KinemoraTest::photoTrack() const
{
    const auto model = documentModel();
    if (const auto track = model->firstPhotoTrack())
        return track;
    return model->addPhotoTrack();
}

std::shared_ptr<Orbel::MotionFramework::NewCompositedClip> KinemoraTest::audioTrack() const
{
    const auto model = documentModel();
    const auto tracks = model->allAudioTracks();
    // The caller gets the track's composited clip, not the track, and can add clips to it
    // directly.
    return (tracks.empty() ? model->addAudioTrack() : tracks.front())->compositedClip();
}

std::shared_ptr<Orbel::MotionFramework::NewCompositedClip> KinemoraTest::objectTrack() const
{
    const auto model = documentModel();
    const auto tracks = model->allObjectTracks();
    return (tracks.empty() ? model->addObjectTrack() : tracks.front())->compositedClip();
}

QString KinemoraTest::pathForTestResource(const QString& name)
{
    // The folder depends on the application's name and on the test mode of QStandardPaths, so both
    // must be set before a path is asked for.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DataLocation)).absoluteFilePath(name);
}

// Copies a built-in resource out to a real file. A file already there is kept as it is, so a
// changed resource reaches the folder only after the old copy is deleted.
void KinemoraTest::CopyResource(const QString& name, const QString& sourcePath)
{
    const QString target = pathForTestResource(name);
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!QFileInfo::exists(target))
        QFile::copy(sourcePath, target);
}

void KinemoraTest::skipCleanup()
{
    qDebug() << "SKIP CLEANUP CALLED ---------------";
    // Holds for the current check only, as init clears it again.
    m_skip_cleanup = true;
}

void KinemoraTest::removeAllObjects(const std::shared_ptr<DocumentModel>& model) const
{
    // The recorder has to be a named local: it then lives until the function returns and spans the
    // removal, whereas a temporary would be gone before it.
    ModelChangeRecorder changes(motionModel());
    model->removeAllTracks();
}

void KinemoraTest::initTestCase()
{
    CopyResource(QLatin1String(TestAudioName), QLatin1String(TestAudioSource));
    CopyResource(QStringLiteral("small1.png"), QLatin1String(LogoSource));
    CopyResource(QStringLiteral("small2.png"), QLatin1String(LogoSource));
    // Replaces the running of a real drag, which would wait for a user's mouse. The runner counts
    // the drag and owns it from then on, so it must delete it.
    setSequenceClipDragRunner([this](QDrag* drag) {
        ++m_recorded_drag_outs;
        delete drag;
    });
}

void KinemoraTest::cleanupTestCase()
{
    // Undoes whatever the last check changed, since no init follows it. The movie preferences are
    // not part of this.
    writeLastingPreferences();
}

// Kept apart from the other preferences because the program's start needs them before its first
// document exists, while init writes them again for each check.
void KinemoraTest::writeMoviePreferences()
{
    Preferences::instance()->setAspectRatio(StandardAspectRatio);
    Preferences::instance()->setMovieSize(Orbel::geometry::Size(640, 480));
    Preferences::instance()->setFrameRate(30);
}

void KinemoraTest::writeLastingCheckPreferences()
{
    writeLastingPreferences();
}

// Needs an open document. The switches set here are turned back in cleanup, so the two belong
// together.
void KinemoraTest::init()
{
    Orbel::Imaging::SetUseFauxImages(true);
    Orbel::MotionFramework::SetUseImagePreloader(false);
    m_skip_cleanup = false;
    writeMoviePreferences();
    writeLastingPreferences();
    resetPreset(&MotionPreset::presetForImport);
    resetPreset(&MotionPreset::presetForUser);
    // The document stays open from check to check, so it is given the ratio directly besides the
    // preference, which an earlier check may have left different.
    documentModel()->setAspectRatio(StandardAspectRatio);
}

void KinemoraTest::cleanup()
{
    // Leaves everything as the check left it, tracks and image switches included.
    if (m_skip_cleanup)
        return;
    DocumentWindow* window = documentWindow();
    // The view can be null, so its drag-out setting is restored only if it exists.
    if (const auto photoTrackView = timelineView()->photoTrackView())
        photoTrackView->setDragOutDisabled(false);
    window->setPlayTime(0);
    removeAllObjects(documentModel());
    // Comes after the tracks are removed, so that anything recorded by the removal goes too. The
    // selection is validated next, when it can no longer count on any of those tracks.
    documentModel()->removeAllUndoItems();
    selection()->validate();
    timelineView()->setZoom(0);
    window->update();
    Orbel::Imaging::SetUseFauxImages(false);
    Orbel::MotionFramework::SetUseImagePreloader(true);
}

// Walks the curve from 0 to 1 and checks that it never falls and is never steeper than at t. The
// caller must therefore choose t where the curve is fastest, between easeIn and easeOut. A failure
// ends this call only; the caller's loops go on.
void KinemoraTest::checkAccelerationCalculation(float t, float easeIn, float easeOut)
{
    using Orbel::MotionFramework::KeyFrame;
    constexpr double Step = 1.0 / 3000;
    const float probeAfter = static_cast<float>(t + Step);
    // The speed is the change over one step. For a straight line that is about 0.00033, and the
    // one per cent allowed below absorbs float rounding.
    const float maxSpeed =
        std::fabs(KeyFrame::accelForParam(t, easeIn, easeOut) - KeyFrame::accelForParam(probeAfter, easeIn, easeOut));
    // Starting just under zero lets a first value of 0 pass both tests: it is not a fall, and the
    // gap of 0.0001 is smaller than a full step of the straight line.
    float last = -0.0001f;
    for (float u = 0; u <= 1; u = static_cast<float>(u + Step)) {
        const float next = KeyFrame::accelForParam(u, easeIn, easeOut);
        if (!QTest::qVerify(next >= last, "next >= last", "", "Tests", __LINE__))
            return;
        if (!QTest::qVerify(std::fabs(next - last) <= maxSpeed + maxSpeed / 100,
                            "fabs(next-last) <= max_speed+max_speed/100", "", "Tests", __LINE__))
            return;
        last = next;
    }
}

void KinemoraTest::testAccelerationCalculation()
{
    using Orbel::MotionFramework::KeyFrame;
    struct Arguments {
        float p, a, b;
    };
    // Extreme arguments, including ramps of no length where easeIn and easeOut are both 0 or both
    // 1. Only the range is checked; a NaN would fail too, as its comparisons are false.
    for (const Arguments& range : {Arguments{0.5f, 0, 1}, Arguments{0, 0, 1}, Arguments{1, 0, 1}, Arguments{0, 1, 1},
                                   Arguments{1, 1, 1}, Arguments{0, 0, 0}}) {
        const float value = KeyFrame::accelForParam(range.p, range.a, range.b);
        QVERIFY(value >= 0 && value <= 1);
    }

    const float seventh = 0.14285715f;
    const float fiveSevenths = 0.71428573f;
    // In each of these, p lies between a and b or on them, as the speed measurement requires.
    for (const Arguments& curve :
         {Arguments{0.5f, 0.5f, 0.5f}, Arguments{0.4f, 0.4f, 0.4f}, Arguments{0.5f, 0.2f, 0.8f},
          Arguments{0.5f, seventh, fiveSevenths}, Arguments{0.5f, 0, fiveSevenths}, Arguments{0.5f, seventh, 1},
          Arguments{0.05f, 0, 0.1f}})
        checkAccelerationCalculation(curve.p, curve.a, curve.b);

    for (int draw = 0; draw < 1000; ++draw) {
        // Scales the draw to the range 0 to 1. Draws of 0.7 and 0.3 give easeIn 0.3, easeOut 0.7
        // and the probe 0.5; sorting the pair keeps easeIn from exceeding easeOut.
        const double x = static_cast<double>(std::rand()) / 2147483647;
        const double y = static_cast<double>(std::rand()) / 2147483647;
        checkAccelerationCalculation(static_cast<float>((x + y) / 2), static_cast<float>(std::min(x, y)),
                                     static_cast<float>(std::max(x, y)));
    }

    // Unlike the random draws, this grid is sure to meet u equal to v, where the stretch of
    // constant speed shrinks to a single point.
    for (float u = 0; u <= 1; u = static_cast<float>(u + 0.05)) {
        for (float v = 0; v <= 1; v = static_cast<float>(v + 0.05))
            checkAccelerationCalculation((u + v) / 2, std::min(u, v), std::max(u, v));
    }
}

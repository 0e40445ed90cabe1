/*
 * Draws single frames of document windows off a fixed 640 by 360 rectangle and compares each with
 * a PNG in the reference folder. testTransitions builds one window over the test photos and walks
 * through identifiers and moments, while runCompareTest reads a stored document; both hand their
 * window to runCompareTestOnDocumentWindow, which draws, then writes or compares. Comparisons
 * report by return value and the test functions gather these, get rid of their window and verify
 * last. init() must have set the imaging switches and preferences before a transition or document
 * test draws, and the folder and writing flag come from RenderingReferences.
 */
#include "RenderingTest.h"

#include "FrameComparison.h"
#include "KinemoraTest.h"
#include "RenderingReferences.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Shell/Application.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Playback/ImagePreloader.h"
#include "MotionFramework/Playback/Player.h"
#include "OrbelFoundation/String.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QtTest>

#include <exception>
#include <memory>

// Leaves just the function it stands in, so it belongs after the window's cleanup: anything below
// it is skipped on failure. A caller such as testRendering() still carries on with its next
// statement.
#define RENDERING_VERIFY(expression)                                                                                   \
    do {                                                                                                               \
        if (!QTest::qVerify(static_cast<bool>(expression), #expression, "", "RenderingTests", __LINE__))               \
            return;                                                                                                    \
    } while (false)

namespace {

constexpr float WideAspectRatio = 1.7777778f;
// The preview's rendering mode the comparison draws in.
constexpr int ComparedRenderingMode = 3;

// The rendered frame as its own ARGB32 copy; null without a frame.
QImage renderedFrameOf(DocumentWindow* window)
{
    const auto& player = window->player();
    if (!player)
        return QImage();
    // The rectangle has to be set before the model is asked for, because the model is drawn for
    // the player's current rectangle and the reference images are 640 by 360.
    player->setFrameRect(RenderingTest::FrameRectangle);
    const Orbel::MotionFramework::ImageModelPtr model = player->imageModelToDraw(ComparedRenderingMode);
    if (!model)
        return QImage();
    const boost::shared_ptr<Orbel::Imaging::Image> image = model->image();
    // image is released on return; copy() gives the result pixels that do not depend on it.
    return image ? Orbel::Imaging::getQImage(image).copy() : QImage();
}

// RenderingTestCheck matches this debug line from "Rendered " to "-rendered.png" at its very end,
// so noquote() matters: a closing quotation mark would break the match.
void keepFailedFrame(const QImage& rendered, const QString& renderedPath)
{
    rendered.save(renderedPath);
    qDebug().noquote().nospace() << "Rendered " << renderedPath;
}

} // namespace

// Above what noise of one level in every byte gives on any reference, below what a shift of 8 pixels gives on
// frames that show a picture; measured as rendering-references/README.md tells.
const qint64 RenderingTest::Tolerance = 60000;
// 640 / 360 is 1.7777778, the movie ratio of WideAspectRatio, so the frame has the movie's shape.
// Changing it makes every stored reference image unusable.
const Orbel::geometry::Rectangle RenderingTest::FrameRectangle(0, 0, 640, 360);

QSize RenderingTest::frameSize()
{
    return QSize(static_cast<int>(FrameRectangle.size.width), static_cast<int>(FrameRectangle.size.height));
}

void RenderingTest::writeRenderingPreferences()
{
    // Must come first: it sets a 4:3 movie, and the next line replaces that ratio with 16:9.
    KinemoraTest::writeMoviePreferences();
    Preferences::instance()->setAspectRatio(WideAspectRatio);
    KinemoraTest::writeLastingCheckPreferences();
}

void RenderingTest::initTestCase() {}

void RenderingTest::init()
{
    // QFAIL returns from init(), and Qt Test then does not run the test function, so no frame is
    // drawn without a folder.
    if (RenderingReferences::folder().isEmpty())
        QFAIL("KINEMORA_RENDERING_REFERENCES names no reference folder");
    Orbel::Imaging::SetUseFauxImages(true);
    Orbel::MotionFramework::SetUseImagePreloader(false);
    writeRenderingPreferences();
}

void RenderingTest::cleanup()
{
    // Gives both switches fixed values, the opposite of those in init(), rather than values
    // remembered from before the test.
    Orbel::Imaging::SetUseFauxImages(false);
    Orbel::MotionFramework::SetUseImagePreloader(true);
}

void RenderingTest::cleanupTestCase()
{
    // The runner's 4:3 movie again, then the rows the program's checks leave.
    KinemoraTest::writeMoviePreferences();
    KinemoraTest::writeLastingCheckPreferences();
}

// Each way out is a plain return value instead of a Qt Test failure, so callers can go on with
// further frames and RenderingTestCheck can expect a false. The warning and debug texts are
// matched there by pattern; change both together.
bool RenderingTest::runCompareTestOnDocumentWindow(DocumentWindow* window, const QString& name, int index, float time,
                                                   qint64 tolerance)
{
    const QString referencePath = RenderingReferences::referenceImagePath(name, index, time);
    const QString renderedPath = RenderingReferences::renderedImagePath(name, index, time);
    QImage rendered;
    try {
        // Moving the play time and drawing share one try block, since an exception from either,
        // such as a transition that refuses to draw, should cost this one frame and not the rest
        // of the run.
        window->setPlayTime(time);
        rendered = renderedFrameOf(window);
    } catch (const std::exception& failure) {
        qWarning().noquote() << "Could not draw the frame of" << referencePath << ":" << failure.what();
        return false;
    }
    // Stands before the reference is looked up, so that a window without a frame fails even while
    // missing references are being written, and leaves no file.
    if (rendered.isNull()) {
        qWarning().noquote() << "No frame to compare with" << referencePath << "at" << time << "s";
        return false;
    }
    // An existing reference is compared even when writing is on. To renew one, its file has to be
    // removed first.
    if (!QFileInfo::exists(referencePath)) {
        if (RenderingReferences::writesMissingReferences()) {
            if (!rendered.save(referencePath, "PNG")) {
                qWarning().noquote() << "Could not write the reference image" << referencePath;
                return false;
            }
            qDebug().noquote().nospace() << "Generated " << referencePath;
            return true;
        }
        qWarning().noquote() << "Missing reference image" << referencePath
                             << "(the target rendering-references writes the missing ones)";
        keepFailedFrame(rendered, renderedPath);
        return false;
    }
    const QImage reference(referencePath);
    FrameDifference difference;
    try {
        // An exception here means the images do not fit each other, for instance in size; it
        // counts as a failed comparison and the drawn frame is kept for a look.
        difference = compareFrames(rendered, reference, tolerance);
    } catch (const std::exception& failure) {
        qWarning().noquote() << "Cannot compare with" << referencePath << ":" << failure.what();
        keepFailedFrame(rendered, renderedPath);
        return false;
    }
    if (!difference.passed) {
        keepFailedFrame(rendered, renderedPath);
        qDebug().noquote().nospace() << "Difference " << difference.sum << "/" << tolerance << ", absolute "
                                     << difference.absoluteSum << "/" << tolerance;
    }
    return difference.passed;
}

void RenderingTest::runCompareTest(const QString& name, int index, float time, qint64 tolerance)
{
    // Needs the running application to be the program's own Application, whose readDataDirect
    // opens the document.
    auto* application = qobject_cast<Application*>(QCoreApplication::instance());
    DocumentWindow* window = application->readDataDirect(RenderingReferences::referenceDocumentPath(name, index));
    // A document that could not be opened gives no window, which makes success false without a
    // comparison.
    const bool success = window && runCompareTestOnDocumentWindow(window, name, index, time, tolerance);
    if (window) {
        // Nothing to save: closing asks no question.
        window->cleanDocument();
        window->close();
    }
    RENDERING_VERIFY(success);
}

QVector<float> RenderingTest::comparedTimes()
{
    QVector<float> times;
    // Gives 5.1, 5.3, 5.5, 5.7 and 5.9; the next value, about 6.1, is far enough above 6 that
    // float rounding cannot add or drop a moment.
    for (float t = 5.1f; t < 6; t = static_cast<float>(t + 0.2))
        times << t;
    return times;
}

DocumentWindow* RenderingTest::newWindowWithTestPhotos(const QString& folder)
{
    // Has no parent, so the caller owns it and ends it with deleteTestWindow(). Whether the photos
    // became slides is not reported; testTransitions counts the clips itself.
    auto* window = new DocumentWindow(nullptr);
    window->show();
    window->documentModel()->documentDidChange();
    const QDir photos(folder);
    window->processFiles({photos.filePath(QStringLiteral("Mojave.jpg")), photos.filePath(QStringLiteral("Pier.jpg"))},
                         nullptr, 0);
    return window;
}

void RenderingTest::deleteTestWindow(DocumentWindow* window)
{
    // Holding the model here keeps it alive until the window is gone.
    const std::shared_ptr<DocumentModel> model = window->documentModel();
    window->setPlayTime(0);
    model->removeAllTracks();
    model->removeAllUndoItems();
    // Follows the removals, so that the changes they make to the document are marked clean as
    // well.
    window->cleanDocument();
    delete window;
}

void RenderingTest::testTransitions(const QStringList& identifiers, int index, const Orbel::geometry::Rectangle& frame,
                                    int aspectRatioBehavior)
{
    using Orbel::geometry::Rectangle;
    DocumentWindow* window = newWindowWithTestPhotos(RenderingReferences::folder());
    const std::shared_ptr<DocumentModel> model = window->documentModel();
    const boost::shared_ptr<PhotoDocumentTrack> track = model->firstPhotoTrack();
    bool success = track && track->sequenceClipCount() == 2;
    if (success) {
        const auto group = track->layouts().front()->group.lock();
        group->setFrame(frame);
        // Read after setFrame(), because the key frame rectangles below take their shape from the
        // group with its new frame.
        const float groupAspectRatio = group->aspectRatio();
        for (unsigned int slide = 0; slide < 2; ++slide) {
            const auto motionPath =
                std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(track->sequenceClipAtIndex(slide));
            const float ratio = motionPath->aspectRatio();
            // The two key frames have rectangles of the same size before fitting, the second 200
            // further right and 100 further down, so the slide's start and end show different
            // parts. With a group ratio of 1.5 both would start as 1500 by 1000.
            motionPath->keyFrameAtIndex(0)->setFrameRectangle(
                Rectangle(100, 100, 1000 * groupAspectRatio, 1000).fitToAspectRatio(ratio));
            motionPath->keyFrameAtIndex(1)->setFrameRectangle(
                Rectangle(300, 200, 1000 * groupAspectRatio, 1000).fitToAspectRatio(ratio));
            motionPath->setAspectRatioBehavior(aspectRatioBehavior);
        }
        const auto motionModel = model->motionModel();
        // The ratio gets the value it already has, so any effect of this line lies in the setter
        // and not in a new number.
        motionModel->setAspectRatio(motionModel->aspectRatio());

        const auto transition = track->transitionForSequenceClip(track->sequenceClipAtIndex(0));
        for (const QString& identifier : identifiers) {
            // The same transition object serves the whole list; its effect just gets another
            // identifier, and the slides and key frames stay as set above.
            transition->transitionEffect()->setIdentifier(Orbel::Foundation::makeString(identifier));
            // Identifiers must differ in their last part: "a.Wipe" and "b.Wipe" would share the
            // files of "transition-Wipe".
            const QString name = RenderingReferences::transitionTestName(identifier);
            for (const float t : comparedTimes())
                success = runCompareTestOnDocumentWindow(window, name, index, t, Tolerance) && success;
        }
    } else {
        qWarning().noquote() << "The test photos in" << RenderingReferences::folder() << "did not make two slides";
    }
    // Goes before the verification, which returns on failure and would leave the window open.
    deleteTestWindow(window);
    RENDERING_VERIFY(success);
}

void RenderingTest::testRendering()
{
    QStringList identifiers;
    // Taken from the manager at run time, so a newly registered transition needs ten more
    // reference images, five moments in two layouts.
    for (const auto& plugIn : Orbel::Imaging::TransitionPlugInManager::instance()->transitionPlugIns())
        identifiers << Orbel::Foundation::getQString(plugIn->identifier());
    testTransitions(identifiers, 1, Orbel::geometry::Rectangle(0, 0, 1, 1), 0);
    // In a 640 by 360 frame this layout starts about 139.5 pixels from the left and is about 360
    // wide, nearly a centred square. Index 2 keeps its files apart from the full-frame ones.
    testTransitions(identifiers, 2, Orbel::geometry::Rectangle(0.217969f, 0, 0.562891f, 1), 1);
}

void RenderingTest::testReferenceDocument()
{
    // Compares with "document-001-0250.png".
    runCompareTest(QStringLiteral("document"), 1, 2.5f, Tolerance);
}

// Checks of the fixture's builders and probes on the program's first window.
#include "FixtureCheck.h"

#include "AlmostEqual.h"
#include "KinemoraTest.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <QtTest>

namespace {

using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

// init before the check and cleanup after it, as Qt Test runs them around the program's checks.
class FixtureRun {
public:
    // The steps are called by name through the meta object, and the direct connection finishes
    // them before the constructor returns. A failed QVERIFY leaves the check by a return, so
    // cleanup sits in the destructor and still runs then.
    FixtureRun() { QMetaObject::invokeMethod(&fixture, "init", Qt::DirectConnection); }
    ~FixtureRun() { QMetaObject::invokeMethod(&fixture, "cleanup", Qt::DirectConnection); }
    KinemoraTest fixture;
};

QString urlOf(const KinemoraTest::MotionPathPtr& path)
{
    return Orbel::Foundation::getQString(path->imageSetEntryX()->URL().toString());
}

// The number of the fake photo behind the slide: "internal:image<n>".
int photoNumber(const KinemoraTest::MotionPathPtr& path)
{
    // "internal:image12" gives 12. A rest that is no number gives 0, which no fake photo has,
    // since they count from 1.
    return urlOf(path).mid(QStringLiteral("internal:image").size()).toInt();
}

// The table keeps its frames as QRectF in doubles, while the program's rectangles hold floats.
// Values such as 1228.8 have no exact float, so the results are compared with a tolerance.
Rectangle rectangleOf(const QRectF& rect)
{
    return Rectangle(static_cast<float>(rect.x()), static_cast<float>(rect.y()), static_cast<float>(rect.width()),
                     static_cast<float>(rect.height()));
}

// The slide needs a transition of its own, because the result is used without a test for null. The
// callers pass slides that have another slide after them.
float transitionDuration(KinemoraTest& fixture, unsigned int slide)
{
    const auto track = fixture.documentModel()->firstPhotoTrack();
    return track->transitionForSequenceClip(fixture.motionPathAtIndex(fixture.documentModel(), slide))
        ->duration()
        .seconds();
}

} // namespace

// Qt Test pairs this table with the check of the same name without "_data", and runs the check
// once for each row. Column names and types must match the QFETCH lines there.
void FixtureCheck::setImageGivesTheStandardFrames_data()
{
    QTest::addColumn<float>("aspectRatio");
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QRectF>("expectedStart");
    QTest::addColumn<QRectF>("expectedEnd");
    // The frames are 0.6 of the photo's width, with the height from the movie's ratio: 2048 * 0.6
    // = 1228.8 and 1228.8 / 1.3333 = 921.6. The start frame sits at the origin and the end frame
    // in the opposite corner, at 2048 - 1228.8 = 819.2 and 1536 - 921.6 = 614.4.
    QTest::newRow("4:3 photo, 4:3 movie")
        << 1.3333334f << QSize(2048, 1536) << QRectF(0, 0, 1228.8, 921.6) << QRectF(819.2, 614.4, 1228.8, 921.6);
    // The wider movie changes the height alone: 1228.8 * 9 / 16 = 691.2, so the end frame begins
    // at 1536 - 691.2 = 844.8.
    QTest::newRow("4:3 photo, 16:9 movie")
        << 16.0f / 9 << QSize(2048, 1536) << QRectF(0, 0, 1228.8, 691.2) << QRectF(819.2, 844.8, 1228.8, 691.2);
    // The width decides here too, although the photo is taller than wide: 1000 * 0.6 = 600, 600 /
    // 1.3333 = 450, and the end frame begins at 400 and 2000 - 450 = 1550.
    QTest::newRow("tall photo, 4:3 movie")
        << 1.3333334f << QSize(1000, 2000) << QRectF(0, 0, 600, 450) << QRectF(400, 1550, 600, 450);
}

void FixtureCheck::setImageGivesTheStandardFrames()
{
    QFETCH(float, aspectRatio);
    QFETCH(QSize, imageSize);
    QFETCH(QRectF, expectedStart);
    QFETCH(QRectF, expectedEnd);
    const Rectangle start = rectangleOf(expectedStart);
    const Rectangle end = rectangleOf(expectedEnd);
    FixtureRun run;
    KinemoraTest& fixture = run.fixture;
    const auto model = fixture.documentModel();
    // The ratio is set before the photo is added, since the expected frame heights depend on it.
    model->setAspectRatio(aspectRatio);
    const auto path = fixture.setImage(model, makeImage(imageSize.width(), imageSize.height()), true);
    QVERIFY(path);
    QVERIFY(fixture.motionPathAtIndex(model, 0) == path);
    QCOMPARE(fixture.keyFrameCount(model), 2u);
    QVERIFY(EqualRectsAlmost(fixture.startRect(model), start, SMALL_AMOUNT));
    QVERIFY(EqualRectsAlmost(fixture.endRect(model), end, SMALL_AMOUNT));
    QVERIFY(fixture.loneImageSize(model) == Size(imageSize.width(), imageSize.height()));

    // Without adjustment the import preset's frames stay.
    fixture.setImage(model, makeImage(imageSize.width(), imageSize.height()), false);
    QVERIFY(!EqualRectsAlmost(fixture.startRect(model), start, SMALL_AMOUNT));
}

void FixtureCheck::setImageReplacesTheDocumentAndSelectsTheFirstPath()
{
    FixtureRun run;
    KinemoraTest& fixture = run.fixture;
    const auto model = fixture.documentModel();
    // The audio track is there to be thrown away: one track in all after the two photos shows that
    // setImage replaces the whole document and not just the slides.
    fixture.documentModel()->addAudioTrack();
    const auto first = fixture.setImage(makeImage(2048, 1536));
    const auto second = fixture.setImage(makeImage(2048, 1536));
    QVERIFY(first && second);
    QCOMPARE(model->allTracks().size(), size_t(1));
    QCOMPARE(fixture.sequenceClipCount(model), 1u);
    QVERIFY(fixture.motionPathAtIndex(model, 0) == second);
    QVERIFY(urlOf(first).startsWith(QLatin1String("internal:image")));
    // Other checks in the process may have made fake photos before, so the two numbers are
    // compared with each other and not with fixed values.
    QCOMPARE(photoNumber(second), photoNumber(first) + 1);

    QVERIFY(fixture.selectedMotionPath() == second);
    QVERIFY(fixture.isPathSelectedInMotionPath(0, 0));
    QVERIFY(fixture.selection()->selectionContainsSegment(fixture.pathAtIndex(model, 0)));
}

// A null picture gives a null slide, but the call still empties the document. Both forms of
// setImage are tried, with and without the model.
void FixtureCheck::setImageOfANullImageLeavesAnEmptyDocument()
{
    FixtureRun run;
    KinemoraTest& fixture = run.fixture;
    QVERIFY(!fixture.setImage(QImage()));
    QVERIFY(fixture.documentModel()->allTracks().empty());
    QVERIFY(fixture.selection()->selectedSegments().empty());
    QVERIFY(fixture.selection()->selectedKeyFrames().empty());

    // A real photo goes in first, so that the empty document afterwards can come from the call
    // with the null picture and not from the state before it.
    fixture.setImage(makeImage(640, 480));
    QVERIFY(!fixture.setImage(fixture.documentModel(), QImage(), true));
    QVERIFY(fixture.documentModel()->allTracks().empty());
}

void FixtureCheck::addAndInsertImageAddSlides()
{
    FixtureRun run;
    KinemoraTest& fixture = run.fixture;
    const auto model = fixture.documentModel();
    const auto first = fixture.setImage(makeImage(2048, 1536));
    const auto added = fixture.addImage(model, makeImage(1000, 2000));
    QCOMPARE(fixture.sequenceClipCount(model), 2u);
    QVERIFY(fixture.motionPathAtIndex(model, 0) == first);
    QVERIFY(fixture.motionPathAtIndex(model, 1) == added);
    // The added photo has the size of the tall row in the table above, and its second key frame
    // must be the same end frame.
    QVERIFY(
        EqualRectsAlmost(added->keyFrameAtIndex(1)->frameRectangle(), Rectangle(400, 1550, 600, 450), SMALL_AMOUNT));

    // An index past the last slide inserts nothing.
    QVERIFY(!fixture.insertImage(model, makeImage(64, 48), 2));
    QCOMPARE(fixture.sequenceClipCount(model), 2u);
    const auto inserted = fixture.insertImage(model, makeImage(64, 48), 0);
    QVERIFY(inserted);
    QCOMPARE(fixture.sequenceClipCount(model), 3u);
    // The slide is looked for anywhere in the track, so this holds whatever position it took.
    QVERIFY(model->firstPhotoTrack()->containsSequenceClip(inserted));
}

void FixtureCheck::multiMotionGivesTheStandardSlides()
{
    FixtureRun run;
    KinemoraTest& fixture = run.fixture;
    const auto model = fixture.documentModel();
    // The second round starts with the slide of the first still in the document. Three slides
    // afterwards, and not four, show that multiMotion starts afresh.
    for (const int count : {1, 3}) {
        // A zoom other than 0 is set first, so that the 0 read below shows multiMotion put it
        // back.
        fixture.timelineView()->setZoom(0.6f);
        fixture.multiMotion(count);
        QCOMPARE(fixture.timelineView()->timelineZoom(), 0.0f);
        QCOMPARE(fixture.sequenceClipCount(model), static_cast<unsigned int>(count));
        for (int slide = 0; slide < count; ++slide) {
            const auto path = fixture.motionPathAtIndex(model, slide);
            // The standard times are a hold of 1 second, a motion of 8 and a hold of 1 again.
            QCOMPARE(path->keyFrameAtIndex(0)->holdDuration().seconds(), 1.0f);
            QCOMPARE(KinemoraTest::firstFrameDuration(path), 8.0f);
            QCOMPARE(path->keyFrameAtIndex(1)->holdDuration().seconds(), 1.0f);
            QVERIFY(KinemoraTest::easeInEnabled(path) && KinemoraTest::easeOutEnabled(path));
            QCOMPARE(KinemoraTest::easeIn(path), 0.25f);
            QCOMPARE(KinemoraTest::easeOut(path), 0.75f);
        }
        // Transitions lie between neighbours, so the last slide is left out: three slides have two
        // transitions to check, and a single slide has none.
        for (int slide = 0; slide + 1 < count; ++slide)
            QCOMPARE(transitionDuration(fixture, slide), 4.0f);
        QVERIFY(fixture.selectedMotionPath() == fixture.motionPathAtIndex(model, 0));
    }
}

// Each setter is followed by a reading through a probe or the key frames themselves. The slides
// start with the times of multiMotion, which differ from the values set here, so a setter that did
// nothing would show.
void FixtureCheck::timingSettersReachTheKeyFramesAndTransitions()
{
    FixtureRun run;
    KinemoraTest& fixture = run.fixture;
    const auto model = fixture.documentModel();
    fixture.multiMotion(2);

    // This changes the hold from 1 to 0 seconds, the motion from 8 to 4 and the transition between
    // the slides from 4 to 0.5.
    fixture.setStandardTime(fixture.motionPathAtIndex(model, 0));
    fixture.setStandardTime(fixture.motionPathAtIndex(model, 1));
    for (unsigned int slide = 0; slide < 2; ++slide) {
        const auto path = fixture.motionPathAtIndex(model, slide);
        QCOMPARE(path->firstKeyFrame()->holdDuration().seconds(), 0.0f);
        QCOMPARE(KinemoraTest::firstFrameDuration(path), 4.0f);
    }
    QCOMPARE(transitionDuration(fixture, 0), 0.5f);

    // The second argument is the slide, counted from 0, and the third its new duration in seconds.
    fixture.setMotionPathIndex(model, 1, 6);
    const auto second = fixture.motionPathAtIndex(model, 1);
    QCOMPARE(second->keyFrameAtIndex(1)->holdDuration().seconds(), 0.0f);
    QCOMPARE(KinemoraTest::firstFrameDuration(second), 6.0f);
    fixture.setFirstMotionPathDuration(model, 2.5f);
    QCOMPARE(fixture.firstMotionPathDuration(model), 2.5f);

    fixture.resetFrames();
    // Both frames have the movie's 4:3 shape, 320 x 240 and 640 x 480, but differ in place and
    // size, so a mix-up of start and end would fail.
    QVERIFY(EqualRectsAlmost(fixture.startRect(model), Rectangle(300, 200, 320, 240), SMALL_AMOUNT));
    QVERIFY(EqualRectsAlmost(fixture.frameAtIndex(model, 1), Rectangle(500, 600, 640, 480), SMALL_AMOUNT));
    QCOMPARE(fixture.motionModel()->aspectRatio(), 1.3333334f);
    fixture.setEndRect(model, Rectangle(1, 2, 3, 4));
    // The comparison can be exact because small whole numbers have exact floats. A 3 x 4 frame
    // does not have the movie's shape, so this also shows that the setter keeps the rectangle as
    // given.
    QVERIFY(fixture.endRect(model) == Rectangle(1, 2, 3, 4));

    const auto first = fixture.motionPathAtIndex(model, 0);
    KinemoraTest::setEaseInEnabled(first, false);
    // The ease values are set while easing is off. They must be kept, and setting them must not
    // turn easing on again.
    KinemoraTest::setEaseIn(first, 0.1f);
    KinemoraTest::setEaseOutEnabled(first, false);
    KinemoraTest::setEaseOut(first, 0.6f);
    QVERIFY(!KinemoraTest::easeInEnabled(first) && !KinemoraTest::easeOutEnabled(first));
    QCOMPARE(KinemoraTest::easeIn(first), 0.1f);
    QCOMPARE(KinemoraTest::easeOut(first), 0.6f);
}

void FixtureCheck::selectionProbesCountKeyFramesAcrossSlides()
{
    FixtureRun run;
    KinemoraTest& fixture = run.fixture;
    const auto model = fixture.documentModel();
    fixture.multiMotion(2);
    const auto second = fixture.motionPathAtIndex(model, 1);
    fixture.selection()->setSingleSelectedKeyFrame(second->keyFrameAtIndex(0));
    // Key frames are numbered through all slides: the first slide has 0 and 1, so the first key
    // frame of the second slide is 2.
    QVERIFY(fixture.isKeyFrameSelected(2));
    QVERIFY(!fixture.isKeyFrameSelected(0));
    QVERIFY(!fixture.isKeyFrameSelected(1));

    fixture.selection()->setSingleSelectedSegment(second->firstSegment());
    // Paths are named by slide and then by their place within the slide, so 1, 0 is the first path
    // of the second slide.
    QVERIFY(fixture.isPathSelectedInMotionPath(1, 0));
    QVERIFY(!fixture.isPathSelectedInMotionPath(0, 0));
    QVERIFY(fixture.selectedMotionPath() == second);
    // Two selected paths name no single motion path.
    fixture.selection()->toggleSelectionOfSegment(fixture.pathAtIndex(model, 0));
    QVERIFY(!fixture.selectedMotionPath());
}

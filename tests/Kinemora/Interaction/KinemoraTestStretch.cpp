// Stretching a run of slides by dragging the end of the last one's row in the timeline, with the audio
// and titles that follow it, and the selection moved along the photo track by the arrow keys.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Audio/AudioMovie.h"
#include "MotionFramework/Audio/AudioMovieFactory.h"
#include "MotionFramework/Audio/PlaceholderAudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/AttributedStringAttributes.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <QApplication>
#include <QImage>
#include <QtTest>

#include <cmath>
#include <initializer_list>

namespace {

namespace StretchMF = Orbel::MotionFramework;

// Passed to pathForTestResource, so a file of this name has to be among the test resources; the
// audio test takes the bytes of its recorded clip from it.
const char StretchTestAudioName[] = "TestTone.mp3";

// Writes to the shared Preferences instance, so the values outlast the scenario that set them.
// Slides take their lengths from them when they are made, so call this before adding the photos.
// The blank slide's duration is not covered and is set separately.
void setStretchPreferences(float hold, float motion, float transition)
{
    Preferences* preferences = Preferences::instance();
    preferences->setHoldDuration(hold);
    preferences->setMotionDuration(motion);
    preferences->setTransitionDuration(transition);
}

// Dragged and scaled lengths are rounded floats, so an exact comparison would be too strict. The
// bound itself does not count as equal, and a NaN on either side gives false.
bool nearlyEqualSeconds(float a, float b)
{
    return std::fabs(a - b) < SMALL_AMOUNT;
}

// "Title" at (0.2, 0.2) without fades, shaped for the movie.
std::shared_ptr<StretchMF::NewTitleClip> stretchTitle(float seconds, float aspectRatio)
{
    const auto title = std::make_shared<StretchMF::NewTitleClip>(
        Orbel::Graphics::AttributedString(Orbel::Foundation::String(L"Title"),
                                          Orbel::Graphics::AttributedStringAttributes()),
        Orbel::geometry::Point(0.2f, 0.2f), StretchMF::MediaTime(seconds), StretchMF::MEDIA_TIME_ZERO,
        StretchMF::MEDIA_TIME_ZERO);
    // The ratio comes in as an argument because this free function has no access to the fixture's
    // motionModel(). It is set before the caller puts the title on a track.
    title->setAspectRatio(aspectRatio);
    return title;
}

} // namespace

// Being macros, these ask the model again at each use, so a check after a drag reads the new
// lengths and not a value kept from before it.
#define STRETCH_TOTAL (motionModel()->totalDuration())
#define STRETCH_SLIDE_SECONDS(index) MOTIONPATH_TOTALDURATION(MODEL_MOTIONPATH(index))
#define STRETCH_START(track, clip) ((track)->startTimeForClip(clip).seconds())

// Each scenario builds its slides anew, selects them, drags the end of the last row and compares
// the resulting lengths. A slide lasts hold + motion + hold and overlaps its neighbour by the
// transition: with 1, 5 and 1 that is 7 s a photo, and 7 + 7 - 1 = 13 s for two.
void KinemoraTest::testPhotoTrackStretch()
{
    const QImage a = makeImage(2048, 1536);
    const QImage b = makeImage(2048, 1536);
    const QImage c = makeImage(2048, 1536);
    setStretchPreferences(1, 5, 1);
    Preferences::instance()->setBlankImageDuration(3);
    const auto clickSlide = [this](unsigned int index, unsigned int modifiers) {
        doMousePressInTimelineAtMotionPathIndex(index, 0, QPointF(0, 0), 1, modifiers);
    };
    // setImage starts the movie over and addImage appends to it. The scenarios rely on this: the
    // 0.15 s expected further down could not be reached with the 60 s title of the scenario before
    // it still in place.
    const auto startWith = [this](const QImage& first, std::initializer_list<QImage> more) {
        setImage(QImage(first));
        for (const QImage& image : more)
            addImage(documentModel(), image);
    };
    // The plain click first reduces whatever was selected before to slide 0; selectAll then widens
    // the selection to every slide.
    const auto selectAllFromSlideZero = [&] {
        clickSlide(0, 0);
        documentWindow()->selectAll();
    };

    // clang-format off
    // Two photos, then two photos and a blank slide, stretched by the row's end.
    startWith(a, {b});
    clickSlide(0, 0);
    clickSlide(1, Qt::ShiftModifier);
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_TOTAL, 13.0f));
    // The drag is given in fractions of the last slide's row: 0.714 of 7 s is 5 s, so the end
    // moves from 13 s to 6 + 5 = 11 s.
    doMouseDragInTimelineAtMotionPathIndex(1, 1.0f, 0.71428573f, 0.25f);
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_TOTAL, 11.0f));
    // The stretch scales transitions as well as slides, here by 11/13: 7 s becomes 5.923 s and the
    // 1 s overlap 0.846 s, and 2 * 5.923 - 0.846 = 11.
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_SLIDE_SECONDS(0), 5.9230769f));
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_SLIDE_SECONDS(1), 5.9230769f));

    // The blank slide goes in last, with its preferred 3 s and a transition of 1 s, unscaled by
    // the earlier stretch: 11 + 3 - 1 = 13.
    insertBlankImageRelativeToMotionPath(photoTrack(), nullptr, 1, motionModel()->aspectRatio());
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_TOTAL, 13.0f));
    clickSlide(0, 0);
    clickSlide(2, Qt::ShiftModifier);
    // A third of the blank slide's 3 s leaves 1 s, so the end again moves from 13 s to 11 s. All
    // three slides shrink by 11/13, the photos for the second time: 5.923 to 5.012 s, and the
    // blank one from 3 to 2.538 s.
    doMouseDragInTimelineAtMotionPathIndex(2, 1.0f, 0.33333334f, 0.25f);
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_TOTAL, 11.0f));
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_SLIDE_SECONDS(0), 5.0118343f));
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_SLIDE_SECONDS(1), 5.0118343f));
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_SLIDE_SECONDS(2), 2.5384615f));

    // All slides to a length that a title already covers.
    startWith(a, {b});
    const auto title = stretchTitle(60, motionModel()->aspectRatio());
    objectTrack()->addClip(title, Rectangle(0, 0, 1, 1), StretchMF::MEDIA_TIME_ZERO);
    title->setObjectClipStartTime(StretchMF::MEDIA_TIME_ZERO);
    selectAllFromSlideZero();
    // This form of the drag takes times in the movie; the first must be the current end of the
    // last slide, here 13 s, for the press to land on the row's end.
    doMouseDragInTimelineAtMotionPathIndexByTime(1, 13.0f, 60.0f, 0.25f);
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_TOTAL, 60.0f));

    // Dragged to the start: a small length is left, and a blank slide keeps its pause.
    startWith(a, {b});
    selectAllFromSlideZero();
    doMouseDragInTimelineAtMotionPathIndexByTime(1, 13.0f, 0.0f, 0.25f);
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_TOTAL, 0.15f));

    startWith(a, {b});
    insertBlankImageRelativeToMotionPath(photoTrack(), MODEL_MOTIONPATH(0), 1, motionModel()->aspectRatio());
    selectAllFromSlideZero();
    // The end to grab lies at 7 + 3 + 7 s less two transitions of 1 s, which is 15 s.
    doMouseDragInTimelineAtMotionPathIndexByTime(2, 15.0f, 0.0f, 0.25f);
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_TOTAL, 0.20f));
    KINEMORA_VERIFY(MODEL_PATH(0)->pauseBeforeDuration().seconds() >= 0.1f);

    // Short holds, one photo with two extra key frames: exactly the dragged length.
    setStretchPreferences(0.1f, 2, 1);
    startWith(a, {b, c});
    // insertAfter works from the selected key frame, so both new ones go into the first photo.
    // Each adds a motion of 2 s and a hold of 0.1 s: the three photos last 3 * 2.2 - 2 = 4.6 s,
    // and 4.6 + 2 * 2.1 = 8.8 s is where the drag begins.
    selection()->setSingleSelectedKeyFrame(MODEL_KEYFRAME(0));
    documentWindow()->insertAfter();
    documentWindow()->insertAfter();
    selectAllFromSlideZero();
    doMouseDragInTimelineAtMotionPathIndexByTime(2, 8.8f, 20.0f, 0.25f);
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_TOTAL, 20.0f));

    setStretchPreferences(0.1f, 2, 1);
    startWith(a, {b, c});
    selectAllFromSlideZero();
    doMouseDragInTimelineAtMotionPathIndexByTime(2, 4.6f, 20.0f, 0.25f);
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_TOTAL, 20.0f));

    // Six photos dragged to before the start.
    setStretchPreferences(1, 5, 1);
    startWith(makeImage(320, 240), {makeImage(320, 240), makeImage(320, 240), makeImage(320, 240),
                                     makeImage(320, 240), makeImage(320, 240)});
    selectAllFromSlideZero();
    // Six photos end at 6 * 7 - 5 = 37 s. The target lies before time zero, so no exact length is
    // asked for, only that the movie does not become empty or negative.
    doMouseDragInTimelineAtMotionPathIndexByTime(5, 37.0f, -4.0f, 0.25f);
    KINEMORA_VERIFY(STRETCH_TOTAL > 0.0f);
    // clang-format on
    keepStage(QStringLiteral("after-photo-track-stretch"));
    // Puts the shared preferences back from the short holds, whatever the last scenario used.
    setStretchPreferences(1, 5, 1);
}

// Stretches two photos from 13 s to 26 s and checks where the clips on the other tracks end up. A
// clip over a photo keeps its distance from that photo's start; its start time is not scaled.
void KinemoraTest::testPhotoTrackStretchTitlesAndAudio()
{
    const QImage a = makeImage(2048, 1536);
    const QImage b = makeImage(2048, 1536);
    setStretchPreferences(1, 5, 1);
    Preferences::instance()->setBlankImageDuration(3);
    setImage(QImage(a));
    addImage(documentModel(), b);
    doMousePressInTimelineAtMotionPathIndex(0, 0, QPointF(0, 0), 1, 0);
    doMousePressInTimelineAtMotionPathIndex(1, 0, QPointF(0, 0), 1, Qt::ShiftModifier);
    setStretchPreferences(1, 5, 1);

    const auto movie = StretchMF::AudioMovieFactory::instance().createAudioMovie(Orbel::Foundation::URL::fromLocalFile(
        Orbel::Foundation::makeString(pathForTestResource(QLatin1String(StretchTestAudioName)))));
    // clang-format off
    KINEMORA_VERIFY(movie != nullptr);
    Orbel::Foundation::String mediaType;
    const Orbel::Foundation::Data data = movie->data(mediaType);
    KINEMORA_VERIFY(!data.isEmpty());
    // The clip is built from the movie's bytes and media type, not from the file's location, and
    // has to count as recorded. data() must run first, as it is handed mediaType before the clip
    // receives it.
    const auto recorded = std::make_shared<StretchMF::NewAudioClip>(Orbel::Foundation::String(L"Recorded"), data,
                                                                    mediaType);
    KINEMORA_VERIFY(recorded != nullptr);
    audioTrack()->addClip(recorded, Rectangle(0, 0, 0, 0), StretchMF::MediaTime(6.5f));
    KINEMORA_VERIFY(recorded->isRecorded());
    // clang-format on
    std::shared_ptr<StretchMF::NewAudioClip> placeholders[3];
    const float placeholderSeconds[3] = {30, 15, 20};
    // Each placeholder starts where the one before ends: 0 + 30 = 30 and 30 + 15 = 45.
    const float placeholderStarts[3] = {0, 30, 45};
    for (int index = 0; index < 3; ++index) {
        placeholders[index] =
            std::make_shared<StretchMF::NewPlaceholderAudioClip>(StretchMF::MediaTime(placeholderSeconds[index]));
        audioTrack()->addClip(placeholders[index], Rectangle(0, 0, 0, 0),
                              StretchMF::MediaTime(placeholderStarts[index]));
    }
    const auto title = stretchTitle(2.5f, motionModel()->aspectRatio());
    objectTrack()->addClip(title, Rectangle(0, 0, 1, 1), StretchMF::MediaTime(7.0f));

    doMousePressInTimelineAtMotionPathIndex(0, 0, QPointF(0, 0), 1, 0);
    documentWindow()->selectAll();
    doMouseDragInTimelineAtMotionPathIndexByTime(1, 13.0f, 26.0f, 0.25f);
    // clang-format off
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_START(audioTrack(), recorded), 12.5f));
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_START(audioTrack(), placeholders[0]), 0.0f));
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_START(objectTrack(), title), 13.0f));
    // The placeholders at 30 s and 45 s start after the photos' end, over no photo: they keep their places.
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_START(audioTrack(), placeholders[1]), 30.0f));
    KINEMORA_VERIFY(nearlyEqualSeconds(STRETCH_START(audioTrack(), placeholders[2]), 45.0f));
    // clang-format on
    keepStage(QStringLiteral("after-photo-track-stretch-titles-and-audio"));
}

void KinemoraTest::testMoveSelectionViaKeyboard()
{
    const QImage a = makeImage(2048, 1536);
    const QImage b = makeImage(2048, 1536);
    setStretchPreferences(1, 5, 1);
    Preferences::instance()->setBlankImageDuration(3);
    setImage(QImage(a));
    addImage(documentModel(), b);

    DocumentWindow* window = documentWindow();
    TimelineView* timeline = timelineView();
    // clang-format off
    KINEMORA_VERIFY(timeline != nullptr);
    window->activateWindow();
    timeline->setFocus(Qt::OtherFocusReason);
    // Activation and focus arrive asynchronously from the window system, so the arrow keys wait
    // until both have taken effect.
    KINEMORA_VERIFY(waitFor([&] { return QApplication::activeWindow() == window && timeline->hasFocus(); }, 10000));

    doMousePressInTimelineAtMotionPathIndex(0, 0, QPointF(0, 0), 1, 0);
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 1);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(photoTrack()->segmentAtIndex(0)));
    QTestEventList keys;
    keys.addKeyClick(Qt::Key_Right);
    keys.simulate(window);
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 1);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(photoTrack()->segmentAtIndex(1)));

    // Clicks slide 1 although the Right key has just selected it, so that the Left key's check
    // starts from a selection made by the mouse.
    doMousePressInTimelineAtMotionPathIndex(1, 0, QPointF(0, 0), 1, 0);
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 1);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(photoTrack()->segmentAtIndex(1)));
    // simulate() leaves the events in the list; without clearing it, Right would be replayed ahead
    // of Left.
    keys.clear();
    keys.addKeyClick(Qt::Key_Left);
    keys.simulate(window);
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 1);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(photoTrack()->segmentAtIndex(0)));
    // clang-format on
}

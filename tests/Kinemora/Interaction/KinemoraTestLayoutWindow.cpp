// Group for Layout in a movie of twelve photos with music and a title from its start, in the window on the
// display as a user works it: photos 8 and 9 clicked in the timeline, Photo > Group for Layout chosen with
// the mouse. The two become one layout between the photos before and after them; the music, the title and
// the movie's length stay as they were, the two photos stay selected, and one Ctrl+Z takes it all back.
// The screen is kept with the new layout.
#include "KinemoraTest.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Audio/AudioMovie.h"
#include "MotionFramework/Audio/AudioMovieFactory.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {

namespace MF = Orbel::MotionFramework;

// How many photos each layout of the track holds, in order.
std::vector<std::size_t> layoutWindowSizes(const PhotoDocumentTrack& track)
{
    std::vector<std::size_t> sizes;
    for (const auto& layout : track.layouts())
        sizes.push_back(layout->sequenceClips().size());
    return sizes;
}

} // namespace

void KinemoraTest::testGroupForLayoutInAMovieInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    const QImage image = makeImage(2048, 1536);
    setImage(image);
    const auto model = documentModel();
    for (int more = 1; more < 12; ++more)
        addImage(model, image);
    const auto track = photoTrack();
    QCOMPARE(track->sequenceClipCount(), 12u);

    // The music from 0 s, held in the document; a title added at the start of the first photo.
    const auto url = Orbel::Foundation::URL::fromLocalFile(
        Orbel::Foundation::makeString(pathForTestResource(QStringLiteral("TestTone.mp3"))));
    const auto movie = MF::AudioMovieFactory::instance().createAudioMovie(url);
    Orbel::Foundation::String mimeType;
    const Orbel::Foundation::Data data = movie->data(mimeType);
    const auto music =
        std::make_shared<MF::NewAudioClip>(Orbel::Foundation::makeString(QStringLiteral("Music")), data, mimeType);
    audioTrack()->addClip(music, Rectangle(0, 0, 0, 0), MF::MediaTime(0.0f));
    music->setAudioClipStartTime(MF::MediaTime(0.0f));
    selection()->setSingleSelectedSegment(motionPathAtIndex(model, 0)->firstSegment());
    window->setPlayTime(0);
    window->addTitle();
    const auto title = std::dynamic_pointer_cast<MF::NewObjectClip>(selection()->singleSelectedObjectClip());
    QVERIFY(title);
    QCOMPARE(title->objectClipStartTime().seconds(), 0.0f);
    timelineView()->setZoom(0);
    model->removeAllUndoItems();
    const float photoLength = track->duration();
    const float movieLength = model->motionModel()->totalDuration();
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));

    // Photos 8 and 9: a click on the first, a Shift-click on the second.
    doMousePressInTimelineAtMotionPathIndex(7, 0, QPointF(0, 0), 1, 0);
    doMousePressInTimelineAtMotionPathIndex(8, 0, QPointF(0, 0), 1, Qt::ShiftModifier);
    const std::vector<std::shared_ptr<MF::NewClip>> chosen = {track->sequenceClipAtIndex(7),
                                                              track->sequenceClipAtIndex(8)};
    QVERIFY(selection()->selectedSequenceClips() == chosen);
    const auto selected = selection()->selectionDescription();

    // Photo > Group for Layout.
    QVERIFY(chooseFromMenuBar(*window, QStringLiteral("Photo"), QStringLiteral("Group for Layout")));
    QVERIFY(waitFor([&] { return track->layoutCount() == 3; }, 5000));
    QVERIFY(layoutWindowSizes(*track) == std::vector<std::size_t>({7, 2, 3}));
    QCOMPARE(track->layoutAtIndex(1)->sequenceClips().front(), track->sequenceClipAtIndex(7));
    QCOMPARE(track->duration(), photoLength);
    QCOMPARE(model->motionModel()->totalDuration(), movieLength);
    QCOMPARE(music->audioClipStartTime().seconds(), 0.0f);
    QCOMPARE(title->objectClipStartTime().seconds(), 0.0f);
    QVERIFY(selection()->selectionDescription() == selected);
    const std::vector<std::shared_ptr<MF::NewClip>> grouped = {track->sequenceClipAtIndex(7),
                                                               track->sequenceClipAtIndex(8)};
    QVERIFY(selection()->selectedSequenceClips() == grouped);
    timelineView()->repaint();
    keepStage("layout-of-two");

    // One Ctrl+Z: one layout again, and nothing more to undo.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return track->layoutCount() == 1; }, 5000));
    QVERIFY(!model->canUndo());
    QCOMPARE(track->duration(), photoLength);
    QCOMPARE(music->audioClipStartTime().seconds(), 0.0f);
    QCOMPARE(title->objectClipStartTime().seconds(), 0.0f);
    QVERIFY(selection()->selectedSequenceClips() == chosen);
}

// Blank slides before or after the selection, reversed motion paths, key frames zoomed by one step and new
// empty tracks: where each lands, what a selection that does not suit it leaves, and the one undo step.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Tracks/DocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/Color.h"

#include "DocumentWindowCommandSupport.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Kinemora::Testing::documentText;
using Kinemora::Testing::DocumentWindowCommandTest;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using Orbel::MotionFramework::BlankImageSource;
using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::NewMotionPath;

// Three photos of two key frames each, joined by 1 s transitions, and an empty undo history.
class SlideCommands : public DocumentWindowCommandTest {
protected:
    void SetUp() override
    {
        // The base class sets up first, because the lines below already use the fixture and the
        // model it provides.
        DocumentWindowCommandTest::SetUp();
        a = photoWithKeyFrames("A", 2);
        b = photoWithKeyFrames("B", 2);
        c = photoWithKeyFrames("C", 2);
        // The letters name the photos made just above, so those have to exist before the track is
        // described.
        track = addPhotoTrack("(A) 1 (B) 1 (C)");
        // Building the photos and the track must not count as undo steps. With an empty history
        // here, a test that undoes once and then finds canUndo() false has shown that its command
        // made exactly one step.
        model->removeAllUndoItems();
    }

    std::string trackText(const boost::shared_ptr<PhotoDocumentTrack>& photos) const
    {
        return fixture.describe(
            std::dynamic_pointer_cast<Orbel::MotionFramework::NewConnectedClip>(photos->clipContainer()));
    }
    // The blank slides of the track: colour, duration and the transition after each.
    std::string blanksOf(const boost::shared_ptr<PhotoDocumentTrack>& photos) const
    {
        // The index counts all slides of the track, not just the blank ones, so "at 2" means the
        // third slide. A blank slide put after A, B and C reads "at 3: gray 4 s, transition none;
        // ".
        std::string text;
        for (unsigned int index = 0; index < photos->sequenceClipCount(); ++index) {
            const auto slide = std::dynamic_pointer_cast<NewMotionPath>(photos->sequenceClipAtIndex(index));
            const auto blank = slide ? std::dynamic_pointer_cast<BlankImageSource>(slide->imageSource()) : nullptr;
            // Photos have another kind of image source, so the cast gives null and they leave no
            // text.
            if (!blank)
                continue;
            const auto transition = photos->transitionForSequenceClip(slide);
            text += "at " + std::to_string(index) + ": "
                + (blank->color() == Orbel::Graphics::Color::gray() ? "gray" : "other") + " "
                + fixture.number(slide->duration().seconds()) + " s, transition "
                + (transition ? fixture.number(transition->duration().seconds()) : std::string("none")) + "; ";
        }
        return text;
    }
    // The selected key frames and paths by photo and index: "B0 C/0".
    std::string selectedItems()
    {
        // The text follows photo and index, not the order of selecting, so two selections of the
        // same items compare equal. Within a photo the key frames come before the paths.
        std::string text;
        for (const auto& [name, photo] : {std::pair{"A", a}, std::pair{"B", b}, std::pair{"C", c}}) {
            for (std::size_t index = 0; index < photo->keyFrames().size(); ++index)
                if (shown().selectionContainsKeyFrame(photo->keyFrames()[index]))
                    text += std::string(name) + std::to_string(index) + " ";
            for (std::size_t index = 0; index < photo->paths().size(); ++index)
                if (shown().selectionContainsSegment(photo->paths()[index]))
                    text += std::string(name) + "/" + std::to_string(index) + " ";
        }
        return text;
    }
    void selectKeyFrames(const std::vector<std::shared_ptr<KeyFrame>>& keyFrames)
    {
        // The first key frame replaces the old selection and the others are toggled into it. The
        // list must therefore not be empty, and a key frame named twice would be toggled out
        // again.
        shown().setSingleSelectedKeyFrame(keyFrames.front());
        for (std::size_t index = 1; index < keyFrames.size(); ++index)
            shown().toggleSelectionOfKeyFrame(keyFrames[index]);
    }

    std::shared_ptr<NewMotionPath> a, b, c;
    boost::shared_ptr<PhotoDocumentTrack> track;
};

TEST_F(SlideCommands, ABlankSlideGoesAfterTheLastOrBeforeTheFirstSelectedSlideElseAtTheEnd)
{
    // Taken once for all rows: each row ends by undoing its command, so the next one starts from
    // the same three slides.
    const std::string before = trackText(track);
    // The expected length of the transition comes from the preferences, so the test does not
    // depend on their present value.
    const std::string transition = fixture.number(Preferences::instance()->transitionDuration());
    struct Case {
        const char* what;
        std::function<void()> select;
        std::function<void()> command;
        const char* lands;
    };
    const Case cases[] = {
        {"Add Blank Image with key frames of A and B",
         [&] {
             selectKeyFrames({a->keyFrames()[1], b->keyFrames()[0]});
         },
         [&] { window->insertBlankImageAfter(); }, "after B"},
        {"Insert Blank Image with key frames of B and C",
         [&] {
             // C is selected before B on purpose. The slide still has to land before B, which
             // shows that the place in the track decides, not the order of selecting.
             selectKeyFrames({c->keyFrames()[0], b->keyFrames()[1]});
         },
         [&] { window->insertBlankImageBefore(); }, "before B"},
        {"Add Blank Image with a path of A", [&] { shown().setSingleSelectedSegment(a->paths().front()); },
         [&] { window->insertBlankImageAfter(); }, "after A"},
        {"Add Blank Image with nothing selected", [&] { shown().removeAllSelections(); },
         [&] { window->insertBlankImageAfter(); }, "at the end"},
        {"Insert Blank Image with nothing selected", [&] { shown().removeAllSelections(); },
         [&] { window->insertBlankImageBefore(); }, "at the end"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        row.select();
        // Read after selecting and before the command, so it serves both checks below: the command
        // keeps the selection, and so does undoing it.
        const std::string selected = selectedItems();
        // The whole document is compared besides the track's text, which catches changes that the
        // description of the track does not show.
        const QByteArray document = documentText(model);
        row.command();
        const std::string lands = row.lands;
        // The index is the blank's own place after insertion. After B it is 2 and C moves to 3;
        // before B and after A are the same gap, 1; at the end it is 3, behind A, B and C.
        const unsigned int index = lands == "after B" ? 2 : lands == "before B" ? 1 : lands == "after A" ? 1 : 3;
        // A blank among the photos is followed by a transition of the preferred length, while the
        // last slide has nothing to lead to. As blanksOf lists all blanks, the comparison also
        // shows that just one was added.
        EXPECT_EQ(blanksOf(track),
                  "at " + std::to_string(index) + ": gray 4 s, transition "
                      + (index == 3 ? std::string("none") : transition) + "; ");
        EXPECT_EQ(selectedItems(), selected) << "the selection is not changed";
        ASSERT_TRUE(model->canUndo());
        window->undo();
        EXPECT_EQ(trackText(track), before);
        EXPECT_EQ(documentText(model), document);
        EXPECT_EQ(selectedItems(), selected);
        EXPECT_FALSE(model->canUndo()) << "one undo step";
    }
}

TEST_F(SlideCommands, WithoutAPhotoTrackToTakeItABlankSlideGetsANewOne)
{
    // A selected layout whose track has left the document names no track.
    shown().setSingleSelectedPhotoLayout(track->layoutAtIndex(0));
    // The layout was selected while its track was still in the document. The fixture's own pointer
    // keeps the track alive after its removal, so the selected layout still has something to refer
    // to.
    model->removeTracks(DocumentModel::TrackSet{track});
    ASSERT_TRUE(model->allPhotoTracks().empty());
    window->insertBlankImageAfter();
    ASSERT_EQ(model->allPhotoTracks().size(), 1u);
    // The blank is alone on the new track: place 0, and no neighbour to have a transition with.
    EXPECT_EQ(blanksOf(model->allPhotoTracks().front()), "at 0: gray 4 s, transition none; ");
    // One undo has to take back both the slide and the track made for it, or an empty track would
    // stay behind.
    model->undo();
    EXPECT_TRUE(model->allPhotoTracks().empty());
}

TEST_F(SlideCommands, ReversingTurnsEachSelectedMotionPathOnceAndOnlyForSelectedPaths)
{
    const auto three = photoWithKeyFrames("D", 3);
    const auto photos = addPhotoTrack("(D)");
    // The three x origins differ, so the text of framesNow shows the order of the frames. All
    // three frames are 4:3.
    const std::vector<Rectangle> frames = {Rectangle(0, 0, 320, 240), Rectangle(100, 100, 324, 243),
                                           Rectangle(200, 200, 328, 246)};
    for (std::size_t index = 0; index < frames.size(); ++index)
        three->keyFrames()[index]->setFrameRectangle(frames[index]);
    // The photo, its track and its frames were made after SetUp emptied the history, so it is
    // emptied again before undo steps are counted.
    model->removeAllUndoItems();
    const auto framesNow = [&] {
        std::string text;
        for (const auto& keyFrame : three->keyFrames())
            text += std::to_string(int(keyFrame->frameRectangle().origin.x())) + " ";
        return text;
    };
    ASSERT_EQ(framesNow(), "0 100 200 ");

    // Both paths of one photo: the photo is reversed once, in one undo step; twice gives the order back.
    shown().setSelectedSegments({three->paths()[0], three->paths()[1]});
    // Two paths are selected, but the photo may turn just once. Reversing it once per path would
    // go from 0 100 200 to 200 100 0 and straight back, and the command would seem to do nothing.
    window->reverseKeyFrames();
    EXPECT_EQ(framesNow(), "200 100 0 ");
    window->reverseKeyFrames();
    EXPECT_EQ(framesNow(), "0 100 200 ");
    // The history holds two steps, one for each command. The first undo takes back the second
    // reversal, so the order reads 200 100 0 once more before the next undo restores the start.
    window->undo();
    EXPECT_EQ(framesNow(), "200 100 0 ");
    window->undo();
    EXPECT_EQ(framesNow(), "0 100 200 ");
    EXPECT_FALSE(model->canUndo());

    const QByteArray document = documentText(model);
    // Selections without a path: two key frames of the photo, a transition, a track and nothing at
    // all. Key frames alone do not count as selecting the path between them.
    const std::function<void()> notPaths[] = {
        [&] {
            selectKeyFrames({three->keyFrames()[0], three->keyFrames()[2]});
        },
        [&] { shown().setSingleSelectedTransition(track->transitionForSequenceClip(a)); },
        [&] { shown().setSingleSelectedTrack(photos); },
        [&] { shown().removeAllSelections(); },
    };
    for (const auto& select : notPaths) {
        select();
        window->reverseKeyFrames();
        EXPECT_EQ(documentText(model), document);
    }
}

TEST_F(SlideCommands, ZoomingStepsByAHundredthAboutTheCentreWithinZeroAndOne)
{
    const Size movie = model->motionModel()->movieSize();
    const auto keyFrame = a->keyFrames()[0];
    const float aspectRatio = a->aspectRatio();
    // The zoom is worked out from the present frame at each call, with the same movie size and
    // aspect ratio that set it, so the values set and read are comparable.
    const auto zoomNow = [&] { return a->zoomForKeyFrame(keyFrame, movie, aspectRatio); };
    const auto centreOf = [](const Rectangle& frame) {
        return Point(frame.origin.x() + frame.size.width / 2, frame.origin.y() + frame.size.height / 2);
    };
    struct Case {
        float from;
        bool in;
        float to;
        // The frame moved to the photo's corner first, so that the larger frame sticks out.
        bool atCorner;
        bool snap;
        const char* what;
    };
    // A step is 0.01, so 0.5 goes to 0.51 or 0.49. Near the ends the result is limited: 0.995 +
    // 0.01 would be 1.005 and becomes 1, and 0.004 - 0.01 would be -0.006 and becomes 0.
    const Case cases[] = {
        {0.5f, true, 0.51f, false, false, "in"},
        {0.5f, false, 0.49f, false, false, "out"},
        {0.995f, true, 1, false, false, "never past 1"},
        {0.004f, false, 0, false, false, "never below 0"},
        {0.5f, false, 0.49f, true, false, "about the centre, out of the photo"},
        {0.5f, false, 0.49f, true, true, "snapped into the photo"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        a->setFrameZoomForKeyFrame(keyFrame, row.from, Rectangle(799, 449, 2, 2), movie, aspectRatio, false);
        // Moving the frame keeps its size and so its zoom, as the next check confirms. Zooming out
        // then enlarges it about its centre, which pushes its left and top edges below 0 unless it
        // is snapped.
        if (row.atCorner)
            keyFrame->setFrameRectangle(Rectangle(Point(0, 0), keyFrame->frameRectangle().size));
        ASSERT_NEAR(zoomNow(), row.from, 1e-4);
        // Has to be read after the move to the corner, since the command is to keep the centre the
        // frame has at that moment.
        const Point centre = centreOf(keyFrame->frameRectangle());
        Preferences::instance()->setSnapToGrid(row.snap);
        // Setting the zoom and moving the frame are preparation, so they are dropped from the
        // history before the command runs.
        model->removeAllUndoItems();
        shown().setSingleSelectedKeyFrame(keyFrame);
        const QByteArray document = documentText(model);
        if (row.in)
            window->zoomKeyFrame();
        else
            window->unzoomKeyFrame();
        EXPECT_NEAR(zoomNow(), row.to, 1e-4);
        const Rectangle frame = keyFrame->frameRectangle();
        // Snapping pushes the enlarged frame back until its corner is at (0, 0) again. That shifts
        // the centre, so the corner is checked here instead.
        if (row.snap) {
            EXPECT_NEAR(frame.origin.x(), 0, 0.01);
            EXPECT_NEAR(frame.origin.y(), 0, 0.01);
        } else {
            EXPECT_NEAR(centreOf(frame).x(), centre.x(), 0.01);
            EXPECT_NEAR(centreOf(frame).y(), centre.y(), 0.01);
        }
        window->undo();
        EXPECT_EQ(documentText(model), document);
        EXPECT_FALSE(model->canUndo()) << "one undo step";
    }
    // The preferences are one shared instance that outlives this test, so the snapping set by the
    // last row is switched off again.
    Preferences::instance()->setSnapToGrid(false);

    // Nothing for several key frames or a blank slide's.
    const auto blank = fixture.adopt("S", Kinemora::Testing::PhotoTrackFixture::blankSlide(3));
    addPhotoTrack("(S)");
    // Taken after the blank slide's track was added, so that the track itself does not count as a
    // change.
    const QByteArray document = documentText(model);
    const std::function<void()> unsuited[] = {
        [&] {
            selectKeyFrames({a->keyFrames()[0], a->keyFrames()[1]});
        },
        [&] { shown().setSingleSelectedKeyFrame(blank->keyFrames()[0]); },
        [&] { shown().setSingleSelectedSegment(a->paths().front()); },
    };
    for (const auto& select : unsuited) {
        select();
        window->zoomKeyFrame();
        window->unzoomKeyFrame();
        EXPECT_EQ(documentText(model), document);
    }
}

TEST_F(SlideCommands, ANewTrackLiesAboveTheOthersAndOneUndoRemovesIt)
{
    struct Case {
        const char* what;
        std::function<void()> command;
        std::function<bool(const DocumentModel::TrackPtr&)> isKind;
    };
    const Case cases[] = {
        {"photo", [&] { window->addPhotoTrack(); }, [](const auto& made) { return made->isPhotoTrack(); }},
        {"audio", [&] { window->addAudioTrack(); }, [](const auto& made) { return made->isAudioTrack(); }},
        {"title", [&] { window->addObjectTrack(); }, [](const auto& made) { return made->isObjectTrack(); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        shown().setSingleSelectedSegment(b->paths().front());
        const SelectionDescription selected = shownDescription();
        // This is a copy of the list, so it still holds the old tracks after the command adds one.
        const auto tracks = model->allTracks();
        row.command();
        const auto after = model->allTracks();
        // This must hold before the comparison below: std::equal with three iterators reads as
        // many elements from the second list as the first one has.
        ASSERT_EQ(after.size(), tracks.size() + 1);
        EXPECT_TRUE(std::equal(tracks.begin(), tracks.end(), after.begin())) << "the others keep their places";
        // The list runs from the bottom track to the top one, so the newest track is its last
        // element.
        EXPECT_TRUE(row.isKind(after.back())) << "the new one on top";
        EXPECT_TRUE(shownDescription() == selected);
        window->undo();
        EXPECT_EQ(model->allTracks().size(), tracks.size());
        EXPECT_TRUE(shownDescription() == selected);
        EXPECT_FALSE(model->canUndo()) << "one undo step";
    }
}

} // namespace

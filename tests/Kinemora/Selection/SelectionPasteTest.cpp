// Paste: photos, key frames, clips and tracks placed before or after the selection and selected, and
// timeline data that cannot be read pasting nothing.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/PasteboardArchiveNames.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/Exception.h"
#include "PasteboardSupport.h"
#include "Support/FailedCheck.h"

using Kinemora::Testing::PhotoTrackFixture;
using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewMotionPath;

namespace {

using namespace Kinemora::Testing;

// Payloads are made by a real copy through dataInSelection, or written or damaged by hand, and go
// in as bytes through paste(). Results are read back as track text, names of the selected clips,
// or the text of the whole document.
class SelectionPasteTest : public Kinemora::Testing::PasteboardTest {
protected:
    void SetUp() override
    {
        PasteboardTest::SetUp();
        // New default transitions read 0.5 in the track texts.
        Preferences::instance()->setTransitionDuration(0.5f);
    }

    // Copied from another document: the selection there of the segments of its clips, or of key frames.
    static QByteArray copyFrom(const std::string& trackText,
                               const std::function<void(Selection&, PhotoDocumentTrack&)>& select,
                               const std::function<void(PhotoTrackFixture&)>& prepare = {})
    {
        // A document, fixture and selection apart from the test's own, so copying leaves the
        // target's model and selection alone.
        const auto source = Kinemora::Testing::newDocument();
        PhotoTrackFixture sourceFixture;
        // Runs before the track text is read, because the text may name photos, such as W, that
        // the callback has yet to adopt.
        if (prepare)
            prepare(sourceFixture);
        source->insertTrack(sourceFixture.track(trackText), Orbel::geometry::Rectangle(0, 0, 1, 1), 0, nullptr);
        const auto track = source->allPhotoTracks().back();
        Selection sourceSelection(source);
        select(sourceSelection, *track);
        // The source document and its selection go away on return. Only bytes cross over, so a
        // paste cannot lean on live objects of the source.
        return bytesOf(sourceSelection.dataInSelection());
    }

    // X (4 s) and Y (3 s) joined by a 1.5 s transition, copied as paths.
    static QByteArray twoPhotos()
    {
        // All segments are selected, so the transition between the photos lies inside the
        // selection and must come back as 1.5 in the expected texts.
        return copyFrom("(X4 1.5 Y3)", [](Selection& source, PhotoDocumentTrack& track) {
            const auto segments = track.segments();
            source.setSelectedSegments({segments.begin(), segments.end()});
        });
    }

    void paste(InsertionPosition position, const QByteArray& bytes)
    {
        // Nothing is caught here: a failed check or an exception in paste reaches the calling
        // test, which decides whether it was expected.
        selection->pasteDataWithPosition(position, dataOf(bytes));
    }

    // The selected segments' clips as names, in absolute order.
    std::string selectedClips() const
    {
        std::string names;
        // One name for each segment, not for each clip: a photo with two selected segments would
        // be named twice, so "X Y" also says that one segment of each is selected.
        for (const auto& segment : selection->sortedSegments())
            names += (names.empty() ? "" : " ") + nameOf(segment->clip());
        return names;
    }

    // The text with the first clip identity, the master clip's, replaced by that of the model's.
    static std::string withOwnMasterIdentity(const QByteArray& text, const std::shared_ptr<DocumentModel>& model)
    {
        // Needs a uuid element in both texts. Only the first one is exchanged, so a difference in
        // any later identity still fails the comparison.
        const QByteArray own = Kinemora::Testing::documentText(model);
        const auto identity = [](const QByteArray& bytes) {
            const int start = bytes.indexOf("<uuid ");
            return bytes.mid(start, bytes.indexOf("</uuid>", start) - start);
        };
        QByteArray result = text;
        const int start = result.indexOf("<uuid ");
        // Cuts by the length of the old identity and leaves the closing tag in place, so the two
        // identities need not be equally long.
        result.replace(start, identity(text).size(), identity(own));
        return result.toStdString();
    }

    static std::string nameOf(const std::shared_ptr<NewClip>& clip)
    {
        // A clip that is no motion path, or has no picture, becomes "?" instead of failing.
        // Otherwise the name is the file name up to its first dot: "/nowhere/X.jpg" gives "X".
        const auto path = std::dynamic_pointer_cast<NewMotionPath>(clip);
        if (!path || !path->imageSource())
            return "?";
        return QString(getQString(path->imageSource()->URL().localFile()))
            .section('/', -1)
            .section('.', 0, 0)
            .toStdString();
    }
};

// Each case pastes the same two photos into the same starting track and differs only in what is
// selected and in the position. The expected text shows both where the photos land and which
// transitions are kept or made.
TEST_F(SelectionPasteTest, PhotosGoBeforeOrAfterTheSelectionAndASelectedEndpointSplitsItsPath)
{
    const QByteArray photos = twoPhotos();
    struct Case {
        const char* name;
        InsertionPosition position;
        // The path and the track are parameters because they are made anew for each case, after
        // this table is built. The callbacks reach the selection through the test object, so they
        // use the one current when they run.
        std::function<void(const std::shared_ptr<NewMotionPath>& p, PhotoDocumentTrack& track)> select;
        std::string expected;
    };
    // P has the endpoints 0, 1 and 2 (1 s holds and travels, 5 s); N a key frame between two endpoints.
    const std::vector<Case> cases = {
        {"nothing selected: the end of the track", INSERT_AFTER, [](auto&, auto&) {},
         "(A4 1 P5 1 N3 1 B4 0.5 X4 1.5 Y3)"},
        {"after the last key frame of a path: before the next clip", INSERT_AFTER,
         [this](auto& p, auto&) { selection->setSingleSelectedKeyFrame(p->lastKeyFrame()); },
         "(A4 1 P5 1 X4 1.5 Y3 0.5 N3 1 B4)"},
        {"after an endpoint inside a path: between its halves", INSERT_AFTER,
         [this](auto& p, auto&) { selection->setSingleSelectedKeyFrame(p->keyFrameAtIndex(1)); },
         "(A4 1 P2 0 X4 1.5 Y3 0.5 P3 0.5 N3 1 B4)"},
        {"before an endpoint inside a path: between its halves", INSERT_BEFORE,
         [this](auto& p, auto&) { selection->setSingleSelectedKeyFrame(p->keyFrameAtIndex(1)); },
         "(A4 1 P2 0 X4 1.5 Y3 0.5 P3 0.5 N3 1 B4)"},
        {"before the first key frame of a path: before the path", INSERT_BEFORE,
         [this](auto& p, auto&) { selection->setSingleSelectedKeyFrame(p->firstKeyFrame()); },
         "(A4 1 X4 1.5 Y3 0.5 P5 1 N3 1 B4)"},
        {"after a key frame that is no endpoint: after its whole path", INSERT_AFTER,
         [this](auto&, auto& track) { selection->setSingleSelectedKeyFrame(track.keyFrameAtAbsoluteIndex(5)); },
         "(A4 1 P5 1 N3 1 X4 1.5 Y3 0.5 B4)"},
        {"before a path segment of the last photo", INSERT_BEFORE,
         [this](auto&, auto& track) { selection->setSingleSelectedSegment(track.segments().back()); },
         "(A4 1 P5 1 N3 1 X4 1.5 Y3 0.5 B4)"},
        {"after the last photo", INSERT_AFTER,
         [this](auto&, auto& track) { selection->setSingleSelectedSegment(track.segments().back()); },
         "(A4 1 P5 1 N3 1 B4 0.5 X4 1.5 Y3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A paste changes the track and the selection, so no case may start from what the previous
        // one left.
        freshDocument();
        const auto p = photoWithKeyFrames("P", 3);
        // The last key frame gets a travel time too, yet it does not count: P reads 5, from three
        // holds and two travels of 1 s.
        for (auto& keyFrame : p->keyFrames())
            keyFrame->setMotionDuration(MediaTime(1));
        // The middle key frame is made with false and is no endpoint, so selecting it must not
        // split N. Like P, N has to be known to the fixture before the track text below names it.
        fixture.adopt("N",
                      motionPathOfPhotoFile("/nowhere/N.jpg", Orbel::geometry::Size(1600, 900),
                                            {keyFrame(true, 1, 1), keyFrame(false, 1, 1), keyFrame(true, 1, 0)},
                                            PhotoTrackFixture::AspectRatio));
        const auto track = addPhotoTrack("(A4 1 P 1 N 1 B4)");
        // For the case that selects by absolute index: A has index 0, P has 1 to 3 and N has 4 to
        // 6, so 5 is the middle key frame of N.
        c.select(p, *track);
        paste(c.position, photos);
        // A split keeps P's length, 5 = 2 + 3. The first half meets X with a transition of 0, the
        // copied 1.5 stays between X and Y, and the joins after Y and after the second half read
        // the default 0.5.
        EXPECT_EQ(describe(track), c.expected);
        EXPECT_EQ(selectedClips(), "X Y");
        EXPECT_EQ(selection->selectedSegments().size(), 2u) << "the first segment of each pasted photo";
    }
}

// Key frames, unlike photos, need a key frame selected in the target to know their path. The cases
// walk through the insertion index for both positions, and through the lack of a selection.
TEST_F(SelectionPasteTest, KeyFramesGoIntoTheSelectedPathAndAreDroppedWithoutOne)
{
    // X4 has a single key frame that holds 4 s, while those of P hold 1 s, so the hold alone shows
    // which one was pasted.
    const QByteArray keyFrames = copyFrom("(X4)", [](Selection& source, PhotoDocumentTrack& track) {
        source.setSingleSelectedKeyFrame(track.keyFrameAtAbsoluteIndex(0));
    });
    // A third key frame with its own hold, to tell the pasted ones apart.
    struct Case {
        const char* name;
        InsertionPosition position;
        unsigned int selected; // the key frame of P selected; 3 for none
        unsigned int pastedAt; // where the pasted key frame lands in P; 3 for nowhere
    };
    const std::vector<Case> cases = {
        {"after the last key frame: at the end", INSERT_AFTER, 2, 3},
        {"after the first: second", INSERT_AFTER, 0, 1},
        {"before the middle one", INSERT_BEFORE, 1, 1},
        {"before the first", INSERT_BEFORE, 0, 0},
        {"no key frame selected: dropped", INSERT_AFTER, 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshDocument();
        const auto p = photoWithKeyFrames("P", 3);
        addPhotoTrack("(P)");
        // A copy of the list, not a view of the path, so it still holds just the three old key
        // frames after the paste.
        const auto before = p->keyFrames();
        // The valid indexes of P are 0 to 2; 3 leaves the new document without a selection.
        if (c.selected < 3)
            selection->setSingleSelectedKeyFrame(p->keyFrameAtIndex(c.selected));
        const int heard = notificationsOf([&] { paste(c.position, keyFrames); });
        // Nothing may change here, and no notification may be sent either: observers must not hear
        // of a paste that brought nothing.
        if (c.pastedAt == 4) {
            EXPECT_EQ(p->keyFrames(), before);
            EXPECT_EQ(selection->selectedKind(), SelectionKind::None);
            EXPECT_EQ(heard, 0);
            continue;
        }
        // Three key frames plus the pasted one. This has to stop the test on failure, because the
        // next line reads an index as high as 3.
        ASSERT_EQ(p->keyFrameCount(), 4u);
        const auto pasted = p->keyFrameAtIndex(c.pastedAt);
        // Compares pointers: the pasted key frame must be a new object, not one of the old three
        // moved to another place.
        EXPECT_EQ(std::count(before.begin(), before.end(), pasted), 0);
        EXPECT_EQ(pasted->holdDuration(), MediaTime(4));
        EXPECT_EQ(selection->singleSelectedKeyFrame(), pasted);
        // Inserting the key frame and selecting it must reach observers as a single change of the
        // selection.
        EXPECT_EQ(heard, 1);
    }
}

TEST_F(SelectionPasteTest, PhotosFromTwoPathsOfOnePictureStayTwoPaths)
{
    // The same photo twice in a row: the ids keep the paths apart; the transition after each comes along.
    const QByteArray photos = copyFrom(
        "(X 1 W 1.5 Y3)",
        [](Selection& source, PhotoDocumentTrack& track) {
            const auto segments = track.segments();
            source.setSelectedSegments({segments.begin(), segments.end()});
        },
        [](PhotoTrackFixture& source) {
            // Both names get the same file, so the copied photos differ in nothing but their
            // identity. The name W is only for the track text; described by its file, that photo
            // reads X as well.
            for (const char* name : {"X", "W"})
                source.adopt(name,
                             motionPathOfPhotoFile("/nowhere/X.jpg", Orbel::geometry::Size(1600, 900),
                                                   {keyFrame(true, 4, 0)}, PhotoTrackFixture::AspectRatio));
        });
    const auto track = addPhotoTrack("(A4)");
    paste(INSERT_AFTER, photos);
    // Only the 0.5 after A is new; 1 and 1.5 come from the copy. Had the two paths been joined
    // into one, the text would show a single X.
    EXPECT_EQ(describe(track), "(A4 0.5 X4 1 X4 1.5 Y3)");
}

TEST_F(SelectionPasteTest, ClipsGoToAFreeTrackAtTheirTimeAndTracksBeforeOrAfterTheSelection)
{
    // All three payloads are copied before the first paste, from the very document they return to,
    // so the originals are still there to get in the way.
    const auto objects = model->addObjectTrack();
    const auto shape = putShape(objects, 2, 3);
    selection->setSingleSelectedObjectClip(shape);
    const QByteArray shapes = bytesOf(selection->dataInSelection());
    selection->setSingleSelectedAudioClip(putSound(model->addAudioTrack(), 1));
    const QByteArray sounds = bytesOf(selection->dataInSelection());
    selection->setSingleSelectedTrack(objects);
    const QByteArray tracks = bytesOf(selection->dataInSelection());

    // The shape overlaps itself: a new object track takes the copy, at the same time.
    selection->removeAllSelections();
    // The original starts at 2 s and lasts 3 s, so its track is taken from 2 to 5 s and the copy
    // cannot go there at its own time.
    paste(INSERT_AFTER, shapes);
    ASSERT_EQ(model->allObjectTracks().size(), 2u);
    // Paste selects what it brought, which is how the test gets hold of the new clip. It must be
    // another object than the original.
    const auto pasted = selection->singleSelectedObjectClip();
    ASSERT_NE(pasted, nullptr);
    EXPECT_NE(pasted, shape);
    EXPECT_EQ(model->allObjectTracks().back()->compositedClip()->startTimeForClip(pasted), MediaTime(2));

    // A sound without length overlaps nothing: it shares the track at its time.
    paste(INSERT_AFTER, sounds);
    ASSERT_EQ(model->allAudioTracks().size(), 1u);
    const auto sound = selection->singleSelectedAudioClip();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(model->allAudioTracks().front()->compositedClip()->startTimeForClip(sound), MediaTime(1));
    EXPECT_EQ(model->allAudioTracks().front()->audioClips().size(), 2u);

    // Tracks: after the last track with nothing selected, before the first with INSERT_BEFORE.
    const auto tracksNow = [this] {
        std::vector<int> kinds;
        for (const auto& track : model->allTracks())
            kinds.push_back(track->clipType());
        return kinds;
    };
    selection->removeAllSelections();
    paste(INSERT_AFTER, tracks);
    EXPECT_EQ(tracksNow(), (std::vector<int>{3, 2, 3, 3}));
    EXPECT_EQ(selection->selectedTracks().size(), 1u);
    // Several tracks are of the same kind, so the list of kinds cannot tell which one is new. The
    // selected track does: it must be the last one here, and the first one after INSERT_BEFORE.
    EXPECT_EQ(Selection::TrackPtr(*selection->selectedTracks().begin()), model->allTracks().back());
    selection->removeAllSelections();
    paste(INSERT_BEFORE, tracks);
    EXPECT_EQ(tracksNow(), (std::vector<int>{3, 3, 2, 3, 3}));
    EXPECT_EQ(Selection::TrackPtr(*selection->selectedTracks().begin()), model->allTracks().front());
}

TEST_F(SelectionPasteTest, APositionOfNeitherKindIsRefusedBeforeAnythingIsPasted)
{
    const auto p = photoWithKeyFrames("P", 2);
    addPhotoTrack("(P)");
    selection->setSingleSelectedTrack(model->allTracks().front());
    const QByteArray tracks = bytesOf(selection->dataInSelection());
    // Selected last, so it is the selection during both pastes. With a valid position the key
    // frame would have a path to go into, so the refusal can only come from the position.
    selection->setSingleSelectedKeyFrame(p->firstKeyFrame());
    const QByteArray keyFrames = bytesOf(selection->dataInSelection());
    const QByteArray before = Kinemora::Testing::documentText(model);
    // Tracks need no position to be placed, key frames do.
    for (const auto& payload : {tracks, keyFrames}) {
        // The value 2 is cast in because it is neither of the two positions. Both payloads must
        // fail the same check, even the tracks, which could be placed without it.
        EXPECT_EQ(Kinemora::Testing::failedCheck([&] { paste(static_cast<InsertionPosition>(2), payload); }),
                  "ASSERT FAILED false");
        // Compared after the failure, so a check made only after part of the data had been
        // inserted would show up here.
        EXPECT_EQ(Kinemora::Testing::documentText(model), before);
        EXPECT_EQ(selection->singleSelectedKeyFrame(), p->firstKeyFrame());
    }
}

TEST_F(SelectionPasteTest, DataThatCannotBeReadPastesNothing)
{
    // A selected photo gives each payload a valid place to go, so only the data itself can be the
    // reason that nothing is pasted.
    const auto track = addPhotoTrack("(A4 1 B4)");
    selection->setSingleSelectedSegment(track->segments().front());
    const QByteArray before = Kinemora::Testing::documentText(model);
    const QByteArray photos = twoPhotos();
    const std::vector<std::pair<const char*, QByteArray>> payloads = {
        {"empty", QByteArray()},
        {"text", "photos"},
        {"cut short", photos.left(photos.size() / 2)},
        {"another root with none of the lists", "<clipboard><items/></clipboard>"},
        {"a list of unknown clips",
         "<pasteboard><sequence-clips><sequence-clip type=\"no-such-clip\"/></sequence-clips></pasteboard>"},
        {"a track of no track kind",
         "<pasteboard><track-descriptions><track-description type=\"track-descriptor\">"
         "<track type=\"shape-clip\"/></track-description></track-descriptions></pasteboard>"},
        {"a clip descriptor without clip",
         "<pasteboard><object-clips><object-clip type=\"clip-descriptor\"><start-time type=\"float\">1</start-time>"
         "</object-clip></object-clips></pasteboard>"},
        {"a motion path without key frames",
         "<pasteboard><sequence-clips><sequence-clip type=\"motion-clip\"/></sequence-clips></pasteboard>"},
    };
    // The payloads share one document, since each must leave it as it was. A payload that does
    // change something makes the later ones fail as well.
    for (const auto& payload : payloads) {
        SCOPED_TRACE(payload.first);
        // Zero notifications also rules out a selection that was cleared and then set again to the
        // same segment.
        EXPECT_EQ(notificationsOf([&] { paste(INSERT_AFTER, payload.second); }), 0);
        EXPECT_EQ(Kinemora::Testing::documentText(model), before);
        EXPECT_EQ(selection->singleSelectedSegment(), track->segments().front());
    }
}

TEST_F(SelectionPasteTest, PhotosPasteNowhereWhileTheSelectionNamesNoPhotoTrack)
{
    // A selected layout whose track handle is gone names no photo track, and none is made up.
    auto track = addPhotoTrack("(A4) 1 (B4)");
    selection->setSingleSelectedPhotoLayout(track->layoutAtIndex(1));
    // Lets go of the test's own handle to the track; the layout selected above stays selected.
    track.reset();
    // The condition the test depends on: with a target track, the paste below would simply
    // succeed.
    ASSERT_EQ(selection->targetPhotoTrack(), nullptr);
    const QByteArray before = Kinemora::Testing::documentText(model);
    EXPECT_NO_THROW(paste(INSERT_AFTER, twoPhotos()));
    EXPECT_EQ(Kinemora::Testing::documentText(model), before);
    // The selection must stay as it was too, not be cleared because there was nowhere to paste.
    EXPECT_EQ(selection->selectedKind(), SelectionKind::PhotoLayouts);
}

TEST_F(SelectionPasteTest, PathDescriptorsWithoutKeyFrameOrPictureAreSkipped)
{
    // The copy of X, Y and Z, with X's descriptor losing its picture and Z's its key frame.
    QString text = QString::fromUtf8(copyFrom("(X4 1 Y3 1 Z2)", [](Selection& source, PhotoDocumentTrack& track) {
        const auto segments = track.segments();
        source.setSelectedSegments({segments.begin(), segments.end()});
    }));
    const auto removeFirst = [&text](const QString& element, int from) {
        // The space after the name keeps "key-frame" from matching a longer name such as
        // "key-frames"; it also means that only elements with attributes are found.
        const int start = text.indexOf("<" + element + " ", from);
        // The 3 stands for the "</" and ">" around the name: "key-frame" has 9 characters and its
        // closing tag 12.
        const int end = text.indexOf("</" + element + ">", start) + element.size() + 3;
        text.remove(start, end - start);
    };
    removeFirst("image-source", 0);
    // The last path is Z's. Its place is looked up after the first removal has shortened the text,
    // so the offset is still right.
    removeFirst("key-frame", text.lastIndexOf("<path "));
    const auto track = addPhotoTrack("(A4)");
    paste(INSERT_AFTER, text.toUtf8());
    // Y stays with its 3 s and joins A with a new 0.5 transition; the 1 s transitions that tied it
    // to X and Z are gone with them.
    EXPECT_EQ(describe(track), "(A4 0.5 Y3)");
    EXPECT_EQ(selectedClips(), "Y");
}

TEST_F(SelectionPasteTest, APasteInTheCallersUndoGroupIsUndoneAsOne)
{
    const auto p = photoWithKeyFrames("P", 3);
    const auto track = addPhotoTrack("(A4 1 P 1 B4)");
    const auto objects = model->addObjectTrack();
    putShape(objects, 0, 4);
    selection->setSingleSelectedTrack(objects);
    const QByteArray tracks = bytesOf(selection->dataInSelection());
    const QByteArray photos = twoPhotos();
    // Photos split the path of the selected key frame; the track goes after the last track.
    selection->setSingleSelectedKeyFrame(p->keyFrameAtIndex(1));
    // Begins only after the set-up, and the text to return to is taken next, before the group
    // opens.
    model->beginObserving();
    const QByteArray before = documentText(model);
    // The group is opened by the test, not by paste, and takes in two pastes of different kinds.
    // One undo must take back both.
    model->beginUndoGroup();
    paste(INSERT_AFTER, photos);
    paste(INSERT_AFTER, tracks);
    model->endUndoGroup();
    const QByteArray after = documentText(model);
    // Without this check, pastes that did nothing would pass the undo and redo comparisons below.
    ASSERT_NE(after, before);
    model->undo();
    EXPECT_EQ(documentText(model), before);
    model->redo();
    EXPECT_EQ(documentText(model), after);
    // A second undo after the redo: the steps must still work once they have been replayed.
    model->undo();
    model->endObserving();
    // Read through the track handle taken before the pastes: P is one path of 5 s again, its two
    // halves joined, with its 1 s transitions back.
    EXPECT_EQ(describe(track), "(A4 1 P5 1 B4)");
}

TEST_F(SelectionPasteTest, EveryTrackCopiedAndPastedIntoAnEmptyDocumentGivesTheSameDocument)
{
    const auto p = photoWithKeyFrames("P", 3);
    // The content is varied on purpose: two layouts, a path with several key frames, transitions
    // of different lengths, a sound, two shapes and a frame of its own for the object track.
    // Whatever a copy lost would show in the text.
    addPhotoTrack("(A4 1 P 1.5 _S2) 1 (C4)");
    putSound(model->addAudioTrack(), 1.5f);
    const auto objects = model->addObjectTrack();
    putShape(objects, 1, 2);
    putShape(objects, 4, 1);
    model->setFrameForTrack(objects, Unit(0.25f, 0, 0.5f, 1));
    selection->setSelectedTracks(model->allTracks());
    const auto copied = selection->dataInSelection();

    const auto empty = Kinemora::Testing::newDocument();
    // The selection is a temporary that lasts for this one statement. The copied data is handed
    // over as it is, without the detour through bytes that the other tests take.
    Selection(empty).pasteDataWithPosition(INSERT_AFTER, copied);
    // The master clips' identities differ; every track keeps its own.
    EXPECT_EQ(withOwnMasterIdentity(Kinemora::Testing::documentText(empty), model),
              Kinemora::Testing::documentText(model).toStdString());
}

} // namespace

// Key frames numbered across a photo track stay the numbers of a fresh walk of the track after every kind of
// change: edits of the sequence and of its paths, undo and redo, the key-value calls that undo and the
// recovery log's replay make, paste; and numbers of several tracks asked in turn stay each track's own.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include "DocumentSupport.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "PhotoTrackSupport.h"
#include "SettingsTestSupport.h"

using Kinemora::Testing::keyFrame;
using Kinemora::Testing::PhotoTrackFixture;
using Orbel::MotionFramework::ClipConnector;
using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewConnectedClip;
using Orbel::MotionFramework::NewMotionPath;
using Orbel::MotionFramework::NOT_FOUND;
using Orbel::MotionFramework::Transition;

namespace {

using KeyFrames = std::vector<std::shared_ptr<KeyFrame>>;

// The key frames of the track's motion paths in sequence order, read clip by clip.
KeyFrames walkedKeyFrames(const PhotoDocumentTrack& track)
{
    KeyFrames all;
    for (const auto& clip : track.sequenceClips())
        if (const auto path = std::dynamic_pointer_cast<NewMotionPath>(clip))
            all.insert(all.end(), path->keyFrames().begin(), path->keyFrames().end());
    return all;
}

// Every question about key-frame numbers answers as the walk says; key frames asked before that are no
// longer on the track have no number.
void expectNumberedAsWalked(const PhotoDocumentTrack& track, const KeyFrames& askedBefore, const std::string& route)
{
    SCOPED_TRACE(route);
    const KeyFrames walked = walkedKeyFrames(track);
    ASSERT_EQ(track.absoluteKeyFrameCount(), walked.size());
    for (unsigned int index = 0; index < walked.size(); ++index) {
        EXPECT_EQ(track.absoluteIndexOfKeyFrame(walked[index]), index);
        EXPECT_EQ(track.keyFrameAtAbsoluteIndex(index), walked[index]);
    }
    EXPECT_EQ(track.keyFrameAtAbsoluteIndex(static_cast<unsigned int>(walked.size())), nullptr);
    for (const auto& earlier : askedBefore) {
        if (std::find(walked.begin(), walked.end(), earlier) == walked.end()) {
            EXPECT_EQ(track.absoluteIndexOfKeyFrame(earlier), NOT_FOUND);
        }
    }
}

// A photo of `count` key frames, each a motion endpoint.
std::shared_ptr<NewMotionPath> photoOf(const std::string& name, int count)
{
    KeyFrames keyFrames;
    for (int index = 0; index < count; ++index)
        keyFrames.push_back(keyFrame(true, 1, 1));
    return Kinemora::Testing::motionPathOfPhotoFile(QString::fromStdString("/nowhere/" + name + ".jpg"),
                                                    Orbel::geometry::Size(1600, 900), keyFrames,
                                                    PhotoTrackFixture::AspectRatio);
}

// Public: the routes' changes are given the fixture.
class KeyFrameNumberingTest : public Kinemora::Testing::EmptySettingsTest {
public:
    void SetUp() override
    {
        EmptySettingsTest::SetUp();
        makeDocument();
    }

    // A document of one photo track "(A 1 B 1 C) 1 (D 1 E)", each photo of three key frames, observed for
    // undo.
    void makeDocument()
    {
        if (model)
            model->endObserving();
        fixture = PhotoTrackFixture();
        asked.clear();
        model = Kinemora::Testing::newDocument();
        for (const char* name : {"A", "B", "C", "D", "E"})
            photoWithKeyFrames(name, 3);
        model->insertTrack(fixture.track("(A 1 B 1 C) 1 (D 1 E)"), Orbel::geometry::Rectangle(0, 0, 1, 1), 0, nullptr);
        track = model->allPhotoTracks().back();
        selection = std::make_shared<Selection>(model);
        model->beginObserving();
    }

    void TearDown() override
    {
        model->endObserving();
        EmptySettingsTest::TearDown();
    }

    std::shared_ptr<NewMotionPath> photoWithKeyFrames(const std::string& name, int count)
    {
        return fixture.adopt(name, photoOf(name, count));
    }

    // Asks every number, as a timeline paint does, so that what comes next finds them already made.
    void askEveryNumber()
    {
        lastAsked = walkedKeyFrames(*track);
        for (const auto& each : lastAsked)
            static_cast<void>(track->absoluteIndexOfKeyFrame(each));
        static_cast<void>(track->keyFrameAtAbsoluteIndex(0));
        static_cast<void>(track->absoluteKeyFrameCount());
        asked.insert(asked.end(), lastAsked.begin(), lastAsked.end());
    }

    std::shared_ptr<NewMotionPath> path(const std::string& name) const
    {
        return std::dynamic_pointer_cast<NewMotionPath>(fixture[name]);
    }

    // The track clip's second layout group, (D 1 E).
    std::shared_ptr<NewConnectedClip> secondGroup() const
    {
        return std::dynamic_pointer_cast<NewConnectedClip>(
            std::dynamic_pointer_cast<NewConnectedClip>(track->clipContainer())->clipConnectorAtIndex(1)->clip());
    }

    // The edit as one undo step of the document.
    void inOneStep(const std::function<void()>& edit)
    {
        model->beginUndoGroup();
        edit();
        model->endUndoGroup();
    }

    PhotoTrackFixture fixture;
    KeyFrames asked; // every key frame asked about
    KeyFrames lastAsked; // the track's key frames when last asked
    std::shared_ptr<DocumentModel> model;
    boost::shared_ptr<PhotoDocumentTrack> track;
    std::shared_ptr<Selection> selection;
};

TEST_F(KeyFrameNumberingTest, NumbersFollowEveryChangeOfTheTrack)
{
    struct Route {
        const char* name;
        std::function<void(KeyFrameNumberingTest&)> change;
    };
    const std::vector<Route> routes = {
        {"a photo inserted",
         [](KeyFrameNumberingTest& t) {
             t.track->insertSequenceClip(t.photoWithKeyFrames("F", 2), std::make_shared<Transition>(MediaTime(1)),
                                         t.path("B"), false);
         }},
        {"a photo removed", [](KeyFrameNumberingTest& t) { t.track->removeSequenceClip(t.path("B")); }},
        {"the order reversed",
         [](KeyFrameNumberingTest& t) {
             t.track->reorderByIndex({4, 3, 2, 1, 0});
         }},
        {"photos grouped",
         [](KeyFrameNumberingTest& t) {
             t.track->groupSequenceClips({t.path("B"), t.path("C")});
         }},
        {"every photo removed", [](KeyFrameNumberingTest& t) { t.track->removeAllSequenceClips(); }},
        {"a key frame added to a path",
         [](KeyFrameNumberingTest& t) {
             t.path("A")->insertKeyFrame(keyFrame(true, 2, 2), t.path("A")->lastKeyFrame());
         }},
        {"a key frame removed from a path",
         [](KeyFrameNumberingTest& t) {
             t.track->removeKeyFrameForMotionPath(t.path("C")->keyFrameAtIndex(1), t.path("C"));
         }},
        {"a path split",
         [](KeyFrameNumberingTest& t) {
             t.track->splitMotionPath(t.path("B"), t.path("B")->keyFrameAtIndex(1), PhotoTrackFixture::AspectRatio,
                                      std::make_shared<Transition>(MediaTime(0)));
         }},
        {"a photo removed and the removal undone",
         [](KeyFrameNumberingTest& t) {
             t.inOneStep([&] { t.track->removeSequenceClip(t.path("D")); });
             t.askEveryNumber();
             t.model->undo();
         }},
        {"a photo inserted, undone and redone",
         [](KeyFrameNumberingTest& t) {
             t.inOneStep([&] {
                 t.track->insertSequenceClip(t.photoWithKeyFrames("F", 4), std::make_shared<Transition>(MediaTime(1)),
                                             nullptr, true);
             });
             t.model->undo();
             t.askEveryNumber();
             t.model->redo();
         }},
        {"the order reversed and undone",
         [](KeyFrameNumberingTest& t) {
             t.inOneStep([&] { t.track->reorderByIndex({4, 3, 2, 1, 0}); });
             t.askEveryNumber();
             t.model->undo();
         }},
        // Undo and the replay of a recovery log change the model through these key-value calls.
        {"a connector inserted by key",
         [](KeyFrameNumberingTest& t) {
             const auto connector = std::make_shared<ClipConnector>();
             connector->initialize(t.photoWithKeyFrames("F", 2), std::make_shared<Transition>(MediaTime(1)));
             t.secondGroup()->insertObjectAtIndex(connector, 0, NewConnectedClip::ClipConnectorsKey);
         }},
        {"a connector removed by key",
         [](KeyFrameNumberingTest& t) {
             t.secondGroup()->removeObjectAtIndex(0, NewConnectedClip::ClipConnectorsKey);
         }},
        {"a connector's clip set by key",
         [](KeyFrameNumberingTest& t) {
             t.secondGroup()->clipConnectorAtIndex(0)->setObjectForKey(t.photoWithKeyFrames("F", 5),
                                                                       ClipConnector::ClipKey);
         }},
        {"a key frame inserted by key",
         [](KeyFrameNumberingTest& t) {
             t.path("E")->insertObjectAtIndex(keyFrame(true, 1, 1), 0, NewMotionPath::KeyFramesKey);
         }},
        {"a key frame removed by key",
         [](KeyFrameNumberingTest& t) { t.path("A")->removeObjectAtIndex(0, NewMotionPath::KeyFramesKey); }},
        {"key frames pasted into a path",
         [](KeyFrameNumberingTest& t) {
             t.selection->setSingleSelectedKeyFrame(t.path("A")->keyFrameAtIndex(1));
             const auto data = t.selection->dataInSelection();
             t.selection->setSingleSelectedKeyFrame(t.path("D")->keyFrameAtIndex(0));
             t.selection->pasteDataWithPosition(INSERT_AFTER, data);
         }},
        {"photos pasted",
         [](KeyFrameNumberingTest& t) {
             const auto segments = t.track->segments();
             t.selection->setSelectedSegments({segments.begin(), std::next(segments.begin(), 4)});
             const auto data = t.selection->dataInSelection();
             t.selection->pasteDataWithPosition(INSERT_BEFORE, data);
         }},
    };
    for (const auto& route : routes) {
        makeDocument();
        askEveryNumber();
        route.change(*this);
        ASSERT_TRUE(walkedKeyFrames(*track) != lastAsked) << route.name << " left the key frames as they were";
        expectNumberedAsWalked(*track, asked, route.name);
        // A fresh wrapper of the same track clip answers the same.
        expectNumberedAsWalked(*model->allPhotoTracks().back(), asked, route.name);
    }
}

TEST_F(KeyFrameNumberingTest, TracksAskedInTurnKeepTheirOwnNumbers)
{
    // More tracks than numberings are kept, so that asking them in turn replaces kept ones.
    const std::vector<std::string> names = {"P", "Q", "R", "S", "U", "W"};
    std::vector<boost::shared_ptr<PhotoDocumentTrack>> tracks;
    for (std::size_t number = 0; number < names.size(); ++number) {
        const std::string& name = names[number];
        photoWithKeyFrames(name, static_cast<int>(number) + 1);
        model->insertTrack(fixture.track("(" + name + ")"), Orbel::geometry::Rectangle(0, 0, 1, 1), 0, nullptr);
        tracks.push_back(model->allPhotoTracks().back());
    }
    for (int round = 0; round < 2; ++round)
        for (std::size_t index = 0; index < tracks.size(); ++index) {
            const std::string& name = names[index];
            expectNumberedAsWalked(*tracks[index], {}, name);
            // A key frame of another track has no number here.
            EXPECT_EQ(tracks[index]->absoluteIndexOfKeyFrame(path("A")->firstKeyFrame()), NOT_FOUND) << name;
            EXPECT_EQ(track->absoluteIndexOfKeyFrame(path(name)->firstKeyFrame()), NOT_FOUND) << name;
        }
}

TEST_F(KeyFrameNumberingTest, NumberedKeyFramesAreNotKeptAlive)
{
    std::weak_ptr<KeyFrame> numbered;
    {
        const auto photo = photoOf("F", 2);
        const auto alone = boost::make_shared<PhotoDocumentTrack>(PhotoTrackFixture::emptyTrack());
        alone->insertSequenceClip(photo, nullptr, nullptr, true);
        numbered = photo->lastKeyFrame();
        ASSERT_EQ(alone->absoluteIndexOfKeyFrame(photo->lastKeyFrame()), 1u);
    }
    EXPECT_TRUE(numbered.expired());
}

} // namespace

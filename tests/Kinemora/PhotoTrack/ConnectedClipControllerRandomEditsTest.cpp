// A seeded run of random edits keeps the photo track valid, its duration the clips' less the transitions,
// every transition within its limit, and each edit's undo group gives back the track's archive text. After
// each edit, undo and redo the controller's questions, answered from the kept sequence index, match those
// asked of a fresh walk of the two levels, and an inserted transition is as long as asked within its limit.
#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <sstream>

#include "Kinemora/PhotoTrack/ConnectedClipController.h"
#include "Kinemora/PhotoTrack/TrackWalk.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "OrbelFoundation/ArchiveTestSupport.h"
#include "OrbelFoundation/Observer.h"
#include "PhotoTrackSupport.h"
#include "SettingsTestSupport.h"

using Kinemora::Testing::PhotoTrackFixture;
using Orbel::MotionFramework::ClipConnector;
using Orbel::MotionFramework::ConnectedClipController;
using Orbel::MotionFramework::Connector;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewMotionPath;
using Orbel::MotionFramework::Transition;

namespace {

// Holds one track for the whole run together with the observer that records its changes and the
// generator that chooses them. An edit stores a fault of its own in insertFault, and faults()
// reports it along with the checks made on the track as a whole.
class ConnectedClipControllerRandomEdits : public Kinemora::Testing::EmptySettingsTest {
protected:
    void SetUp() override
    {
        EmptySettingsTest::SetUp();
        observer.beginObserving(track);
    }
    void TearDown() override
    {
        // Observing ends before the base class takes its own setup down, the reverse of the order
        // in SetUp.
        observer.endObserving(track.get());
        EmptySettingsTest::TearDown();
    }

    QByteArray archive() const
    {
        const auto root = Kinemora::Testing::makeArchiver(L"document");
        root->addChild(L"track", archivableHandle(track));
        return Kinemora::Testing::archiveBytes(root);
    }

    float anyOf(std::initializer_list<float> values) { return values.begin()[below(values.size())]; }
    // The upper bound of the distribution is inclusive, hence the 1 taken off. The count must be
    // at least 1, as 0 would wrap round to the largest value.
    std::size_t below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }
    bool coin() { return below(2) == 0; }
    float seconds(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); }

    std::shared_ptr<NewClip> newClip()
    {
        const float duration = anyOf({0.5f, 1.0f, 2.0f, 3.0f, 4.5f, 8.0f});
        // One clip in six is a blank slide. The photos get a running number, so no two in a run
        // have the same name.
        if (below(6) == 0)
            return PhotoTrackFixture::blankSlide(duration);
        return PhotoTrackFixture::photo("P" + std::to_string(++made), duration);
    }

    std::shared_ptr<NewClip> anyClip(const ConnectedClipController& controller)
    {
        // Needs a track that is not empty. The edits that call this run with three clips or more.
        const auto clips = controller.sequenceClips();
        return *std::next(clips.begin(), static_cast<long>(below(clips.size())));
    }

    // One random edit; returns its name.
    std::string edit(ConnectedClipController& controller)
    {
        insertFault.clear();
        const unsigned int count = controller.clipConnectorCount();
        // Below three clips the edit is an insertion and above twelve a removal, which keeps the
        // track long enough for the other edits and short enough to check quickly. In between the
        // kind is drawn evenly from eight.
        const std::size_t kind = count < 3 ? 0 : count > 12 ? 1 : below(8);
        switch (kind) {
        case 0: {
            // One more than the clips present, because the index equal to the count stands for an
            // append, with no clip to insert before.
            const std::size_t index = below(count + 1);
            const auto before = index == count ? nullptr : controller.clipConnectorAtIndex(index).clip;
            // A new group may be asked for only on an append or before the first clip of a group.
            // Elsewhere the controller fails its check, which would end the run on a call that is
            // not allowed.
            const bool mayStartGroup = !before || before->connectedClipContainer()->firstClip() == before;
            const float asked = seconds(0, 3);
            const auto transition = std::make_shared<Transition>(asked);
            controller.insertClip(newClip(), transition, before, mayStartGroup && coin());
            // The transition leads out of the new clip, or out of the old last one on an append, and is as
            // long as asked within the limit there.
            const Connector owner = controller.clipConnectorForTransition(transition);
            // The count was taken before the insertion. At 0 the new clip is alone and its
            // transition leads nowhere, so there is nothing to measure.
            if (count > 0) {
                // The limit is taken after the insertion, with the new clip in place. If 2.8 s
                // were asked beside a clip of 2 s, 1 s would be the right length.
                const float limit = controller.calculateMaxTransitionDurationFromClipConnector(owner);
                if (!owner.clip || std::abs(transition->duration().seconds() - std::min(asked, limit)) > 1e-6f)
                    insertFault = "an inserted transition of " + std::to_string(transition->duration().seconds())
                        + " s, asked " + std::to_string(asked) + " s within " + std::to_string(limit) + " s";
            }
            return "insert";
        }
        case 1:
            controller.removeClip(anyClip(controller));
            return "remove";
        case 2: {
            const auto clips = controller.sequenceClips();
            const std::size_t first = below(clips.size());
            // The run has one to three clips and stops at the end of the sequence. With five clips
            // and a start at index 3, two are left, so the length is 1 or 2.
            const std::size_t length = 1 + below(std::min<std::size_t>(3, clips.size() - first));
            const auto from = std::next(clips.begin(), static_cast<long>(first));
            controller.groupClips({from, std::next(from, static_cast<long>(length))});
            return "group";
        }
        case 3:
        case 4: {
            // The cast is unchecked and relies on newClip(), which makes photos and blank slides,
            // both of them motion paths. A further kind of clip there would break it.
            const auto path = std::static_pointer_cast<NewMotionPath>(anyClip(controller));
            const float duration = anyOf({0.5f, 1.0f, 2.0f, 5.0f, 8.0f});
            // The transitions are shortened for the coming duration before the hold is set. The
            // other way round, a cut from 8 s to 0.5 s would leave them longer than the clip
            // allows.
            controller.checkTransitionsForClip(path, duration);
            path->firstKeyFrame()->setHoldDuration(duration);
            return "duration";
        }
        case 5: {
            const auto clip = anyClip(controller);
            // The last clip has no transition, and asking for one to be changed would fail a
            // check. The step then does nothing but still counts under its name.
            if (clip != controller.lastClip())
                controller.setTransitionDurationForClip(clip, seconds(-1, 4));
            return "transition duration";
        }
        case 6: {
            const auto clip = anyClip(controller);
            // The shift may go either way and may be more than the neighbours can give, so the
            // start time reached is not checked here, only that the track stays valid.
            controller.setStartTimeForClip(clip, controller.startTimeForClip(clip) + seconds(-3, 3));
            return "start time";
        }
        default:
            controller.replaceVideoClip(anyClip(controller), newClip());
            return "replace";
        }
    }

    // The checks after every edit; an empty text when they hold.
    std::string faults(const ConnectedClipController& controller)
    {
        std::ostringstream text;
        // The exception is caught and turned into text so that the remaining checks still run and
        // one message shows everything that is wrong.
        try {
            controller.validate();
        } catch (const std::exception& error) {
            text << error.what() << "; ";
        }
        if (!insertFault.empty())
            text << insertFault << "; ";
        text << differencesFromWalk(controller);
        float expected = 0;
        // The expected length adds up the clips and takes off the transitions: "(A4 1 B3) 1.5
        // (C4)" gives 4 + 3 + 4 - 1 - 1.5 = 8.5 s.
        for (const auto& connector : controller.clipConnectors()) {
            expected += connector.clip->duration().seconds();
            if (!connector.transition)
                continue;
            const float length = connector.transition->duration().seconds();
            expected -= length;
            const float limit = controller.calculateMaxTransitionDurationFromClipConnector(connector);
            if (length < 0 || length > limit + 1e-4f)
                text << "a transition of " << length << " s over its limit of " << limit << " s; ";
        }
        // The tolerance is wider than for a single transition, since rounding errors add up over
        // the sequence.
        if (std::abs(controller.duration() - expected) > 1e-3f)
            text << "duration " << controller.duration() << " s, clips less transitions " << expected << " s; ";
        return text.str();
    }

    // Where the index's answers differ from a fresh walk's; an empty text when they all match.
    std::string differencesFromWalk(const ConnectedClipController& controller) const
    {
        std::ostringstream text;
        const std::vector<Connector> walked = walkSequence(*track);
        const std::vector<Connector> indexed = controller.clipConnectors();
        // Returns at once on a different size, because the loop below uses one index for both
        // lists.
        if (indexed.size() != walked.size())
            return "the index holds " + std::to_string(indexed.size()) + " entries, the walk "
                + std::to_string(walked.size()) + "; ";
        const Connector none;
        for (std::size_t i = 0; i < walked.size(); ++i) {
            const Connector& entry = walked[i];
            // Clip and transition are compared one by one, so that an entry with the right clip
            // and a stale transition is noticed.
            if (indexed[i].clip != entry.clip || indexed[i].transition != entry.transition)
                text << "entry " << i << " differs; ";
            if (controller.indexOfClipConnector(entry) != i)
                text << "entry " << i << " found elsewhere; ";
            // An empty connector stands in for the neighbour beyond either end, which is what the
            // controller must answer there.
            const Connector& after = i + 1 < walked.size() ? walked[i + 1] : none;
            const Connector& before = i > 0 ? walked[i - 1] : none;
            if (controller.clipConnectorAfter(entry) != after || controller.clipConnectorBefore(entry) != before)
                text << "the neighbours of entry " << i << " differ; ";
            if (entry.transition && controller.clipForTransition(entry.transition) != entry.clip)
                text << "the transition of entry " << i << " leads elsewhere; ";
            // The same limit is worked out from the kept index and from the walked list. It is
            // compared exactly, as equal entries must give equal results.
            if (controller.calculateMaxTransitionDurationFromClipConnector(entry)
                != controller.calculateMaxTransitionDurationFromClipConnector(walked, entry))
                text << "the transition limit of entry " << i << " differs; ";
        }
        if (controller.lastClip() != (walked.empty() ? nullptr : walked.back().clip))
            text << "the last clip differs; ";
        // The start times the two levels keep, against sums made afresh.
        const auto lengthOf = [](const ClipConnector& connector) {
            // The time from one start to the next, which is the clip's length less the transition
            // leading out of it. It serves both levels, as a group's connector has a duration and
            // a transition too.
            return connector.clip()->duration().seconds()
                - (connector.transition() ? connector.transition()->duration().seconds() : 0.0f);
        };
        // A clip's start is its group's start plus its own start within the group. For "(A4 1 B3)
        // 1.5 (C4)" B starts at 4 - 1 = 3 s and C at 6 - 1.5 = 4.5 s.
        float outerStart = 0;
        std::size_t position = 0;
        const auto positions = walkTrack(*track);
        for (const auto& outer : track->clipConnectors()) {
            float innerStart = 0;
            for (const auto& inner : Orbel::MotionFramework::layoutGroup(*outer)->clipConnectors()) {
                // The bound is tested first, so a walk that gives too few positions is reported
                // and not read past its end.
                if (position >= positions.size()
                    || std::abs(positions[position].startTime - (outerStart + innerStart)) > 1e-3f)
                    text << "the start of entry " << position << " differs from the sum; ";
                innerStart += lengthOf(*inner);
                ++position;
            }
            outerStart += lengthOf(*outer);
        }
        return text.str();
    }

    std::shared_ptr<PhotoTrackFixture::Group> track = PhotoTrackFixture::emptyTrack();
    std::string insertFault;
    Orbel::Foundation::Observer observer;
    // The fixed seed repeats the same run, so the step number in a failure message can be reached
    // again.
    std::mt19937 random{20261218};
    int made = 0;
};

TEST_F(ConnectedClipControllerRandomEdits, KeepTheTrackValidAndUndoToTheArchiveBefore)
{
    // One controller serves the whole run. Undo and redo change the track without going through
    // it, so its sequence index has to notice those changes by itself.
    ConnectedClipController controller(track);
    std::map<std::string, int> counts;
    // Each step starts from the archive the previous redo must have given back, so one archive after the
    // edit and one after its undo check both directions.
    QByteArray before = archive();
    for (int step = 0; step < 2000; ++step) {
        // Earlier items are dropped first, so that canUndo() below speaks for this step alone.
        observer.removeAllUndoItems();
        observer.beginUndoGroup();
        const std::string name = edit(controller);
        observer.endUndoGroup();
        ++counts[name];
        const std::string found = faults(controller);
        ASSERT_EQ(found, "") << "step " << step << ", " << name;
        const QByteArray after = archive();
        // Without an undo item the edit must have left the archive as it was. The next step can
        // then go on from the same starting text.
        if (!observer.canUndo()) {
            ASSERT_EQ(after, before) << "step " << step << ", " << name << " changed the track without undo";
            continue;
        }
        observer.undo();
        ASSERT_EQ(archive(), before) << "undo of step " << step << ", " << name << " (or the redo before it)";
        // Checked after the undo and again after the redo, since an index kept from the state just
        // left would still answer plausibly.
        ASSERT_EQ(differencesFromWalk(controller), "") << "undo of step " << step << ", " << name;
        observer.redo();
        ASSERT_EQ(differencesFromWalk(controller), "") << "redo of step " << step << ", " << name;
        // The redo should have restored this text. It is not compared here but by the next step,
        // whose undo must lead back to it.
        before = after;
    }
    // Every kind of edit ran many times.
    EXPECT_EQ(counts.size(), 7u);
    for (const auto& [name, count] : counts)
        EXPECT_GT(count, 100) << name;
}

} // namespace

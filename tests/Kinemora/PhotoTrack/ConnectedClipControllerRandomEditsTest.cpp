// A seeded run of random edits keeps the photo track valid, its duration the clips' less the transitions,
// every transition within its limit, and each edit's undo group gives back the track's archive text.
#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <sstream>

#include "Kinemora/PhotoTrack/ConnectedClipController.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "OrbelFoundation/ArchiveTestSupport.h"
#include "OrbelFoundation/Observer.h"
#include "PhotoTrackSupport.h"
#include "SettingsTestSupport.h"

using Kinemora::Testing::PhotoTrackFixture;
using Orbel::MotionFramework::ConnectedClipController;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewMotionPath;
using Orbel::MotionFramework::Transition;

namespace {

class ConnectedClipControllerRandomEdits : public Kinemora::Testing::EmptySettingsTest {
protected:
    void SetUp() override
    {
        EmptySettingsTest::SetUp();
        observer.beginObserving(track);
    }
    void TearDown() override
    {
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
    std::size_t below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }
    bool coin() { return below(2) == 0; }
    float seconds(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); }

    std::shared_ptr<NewClip> newClip()
    {
        const float duration = anyOf({0.5f, 1.0f, 2.0f, 3.0f, 4.5f, 8.0f});
        if (below(6) == 0)
            return PhotoTrackFixture::blankSlide(duration);
        return PhotoTrackFixture::photo("P" + std::to_string(++made), duration);
    }

    std::shared_ptr<NewClip> anyClip(const ConnectedClipController& controller)
    {
        const auto clips = controller.sequenceClips();
        return *std::next(clips.begin(), static_cast<long>(below(clips.size())));
    }

    // One random edit; returns its name.
    std::string edit(ConnectedClipController& controller)
    {
        const unsigned int count = controller.clipConnectorCount();
        const std::size_t kind = count < 3 ? 0 : count > 12 ? 1 : below(8);
        switch (kind) {
        case 0: {
            const std::size_t index = below(count + 1);
            const auto before = index == count ? nullptr : controller.clipConnectorAtIndex(index).clip;
            const bool mayStartGroup = !before || before->connectedClipContainer()->firstClip() == before;
            controller.insertClip(newClip(), std::make_shared<Transition>(seconds(0, 3)), before,
                                  mayStartGroup && coin());
            return "insert";
        }
        case 1:
            controller.removeClip(anyClip(controller));
            return "remove";
        case 2: {
            const auto clips = controller.sequenceClips();
            const std::size_t first = below(clips.size());
            const std::size_t length = 1 + below(std::min<std::size_t>(3, clips.size() - first));
            const auto from = std::next(clips.begin(), static_cast<long>(first));
            controller.groupClips({from, std::next(from, static_cast<long>(length))});
            return "group";
        }
        case 3:
        case 4: {
            const auto path = std::static_pointer_cast<NewMotionPath>(anyClip(controller));
            const float duration = anyOf({0.5f, 1.0f, 2.0f, 5.0f, 8.0f});
            controller.checkTransitionsForClip(path, duration);
            path->firstKeyFrame()->setHoldDuration(duration);
            return "duration";
        }
        case 5: {
            const auto clip = anyClip(controller);
            if (clip != controller.lastClip())
                controller.setTransitionDurationForClip(clip, seconds(-1, 4));
            return "transition duration";
        }
        case 6: {
            const auto clip = anyClip(controller);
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
        try {
            controller.validate();
        } catch (const std::exception& error) {
            text << error.what() << "; ";
        }
        float expected = 0;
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
        if (std::abs(controller.duration() - expected) > 1e-3f)
            text << "duration " << controller.duration() << " s, clips less transitions " << expected << " s; ";
        return text.str();
    }

    std::shared_ptr<PhotoTrackFixture::Group> track = PhotoTrackFixture::emptyTrack();
    Orbel::Foundation::Observer observer;
    std::mt19937 random{20261218};
    int made = 0;
};

TEST_F(ConnectedClipControllerRandomEdits, KeepTheTrackValidAndUndoToTheArchiveBefore)
{
    ConnectedClipController controller(track);
    std::map<std::string, int> counts;
    // Each step starts from the archive the previous redo must have given back, so one archive after the
    // edit and one after its undo check both directions.
    QByteArray before = archive();
    for (int step = 0; step < 2000; ++step) {
        observer.removeAllUndoItems();
        observer.beginUndoGroup();
        const std::string name = edit(controller);
        observer.endUndoGroup();
        ++counts[name];
        const std::string found = faults(controller);
        ASSERT_EQ(found, "") << "step " << step << ", " << name;
        const QByteArray after = archive();
        if (!observer.canUndo()) {
            ASSERT_EQ(after, before) << "step " << step << ", " << name << " changed the track without undo";
            continue;
        }
        observer.undo();
        ASSERT_EQ(archive(), before) << "undo of step " << step << ", " << name << " (or the redo before it)";
        observer.redo();
        before = after;
    }
    // Every kind of edit ran many times.
    EXPECT_EQ(counts.size(), 7u);
    for (const auto& [name, count] : counts)
        EXPECT_GT(count, 100) << name;
}

} // namespace

/*
 * Gives clip structure tests owners and clips with fixed answers, so that connectors, layers and
 * transitions can be tried without real media. OwnerBase answers the container questions with
 * constants and logs duration changes; the two owners built on it add a list of connectors or
 * compositors and link each entry back to themselves. Adding uses shared_from_this, so an owner
 * must already be held by a shared_ptr. Reports are stored as plain seconds in the order they
 * arrive, for a test to read afterwards.
 */
#pragma once
// Stand-ins for the clip structure tests: a clip of a chosen duration, and minimal connected and
// composited clips that own connectors and layers the way the real ones do and record what they
// are told.
#include <vector>

#include "MotionTestSupport.h"

#include "MotionFramework/Composition/ClipCompositor.h"
#include "MotionFramework/Composition/ClipCompositorOwner.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ClipConnectorOwner.h"
#include "MotionFramework/Effects/Transition.h"

namespace MotionTest {

// A clip with a chosen duration, aspect ratio and media type.
class TimedClip : public NewClip {
public:
    explicit TimedClip(float seconds = 3.0f, float aspect = 1.5f, int mediaType = 1)
        : m_seconds(seconds)
        , m_aspect(aspect)
        , m_media_type(mediaType)
    {
    }

    std::shared_ptr<NewClip> copy(bool keepIdentity) const override
    {
        // The three chosen values go through the constructor because copyFrom is not extended here
        // and knows nothing of them.
        const auto clip = std::make_shared<TimedClip>(m_seconds, m_aspect, m_media_type);
        clip->copyFrom(shared_from_this(), keepIdentity);
        return clip;
    }
    int clipMediaType() const override { return m_media_type; }
    // Both times are the same, so a test need not care which of the two a caller uses.
    void calculateEndTime(MediaTime& first, MediaTime& second) const override { first = second = duration(); }
    MediaTime duration() const override { return MediaTime(m_seconds); }
    float aspectRatio() const override { return m_aspect; }
    void audioChanged() override
    {
        // Counts the call, then passes it on so that the clip's normal handling still takes place.
        ++audioChanges;
        NewClip::audioChanged();
    }

    int audioChanges = 0;

private:
    float m_seconds;
    float m_aspect;
    int m_media_type;
};

// Named "<name>" at the top; its own clips are not used by these tests.
class OwnerBase : public NewClipContainer {
public:
    // Stays 0 even when a derived owner holds connectors or layers; code that walks the owner's
    // clips finds none.
    unsigned int clipCount() const override { return 0; }
    std::shared_ptr<NewClip> clipAtIndex(unsigned int) const override { return {}; }
    unsigned int indexOfClip(const std::shared_ptr<NewClip>&) const override { return NOT_FOUND; }
    std::list<std::shared_ptr<NewClip>> clips() const override { return {}; }
    std::shared_ptr<Orbel::Foundation::ObjectSpecifier>
    objectSpecifierForClip(const std::shared_ptr<NewClip>&) const override
    {
        return {};
    }
    void containedClipDurationChanged(const std::shared_ptr<NewClip>& clip, const MediaTime& oldDuration,
                                      const MediaTime& newDuration) override
    {
        // The entry shares ownership of the clip, which therefore lives at least as long as the
        // log.
        durationChanges.push_back({clip, oldDuration.seconds(), newDuration.seconds()});
    }
    MediaTime startTimeForClip(const std::shared_ptr<NewClip>&) const override { return MEDIA_TIME_ZERO; }
    // Equals the duration because every clip is said to start at zero. The clip must not be null.
    MediaTime endTimeForClip(const std::shared_ptr<NewClip>& clip) const override { return clip->duration(); }
    int clipType() const override { return 1; }
    std::shared_ptr<NewClip> copy(bool) const override { return {}; }
    int clipMediaType() const override { return 1; }
    void calculateEndTime(MediaTime& first, MediaTime& second) const override { first = second = duration(); }
    // Fixed at 10 seconds, whatever is added or reported.
    MediaTime duration() const override { return MediaTime(10.0f); }
    float aspectRatio() const override { return 1.0f; }
    // A top-level track: "track".
    std::shared_ptr<Orbel::Foundation::ObjectSpecifier> objectSpecifier() const override
    {
        // Emptying specifierName makes the owner one without a specifier. Otherwise each call
        // builds a new object, so compare specifiers by content, not by pointer.
        return specifierName.isEmpty() ? nullptr : std::make_shared<Kinemora::Testing::NamedSpecifier>(specifierName);
    }

    struct DurationChange {
        std::shared_ptr<NewClip> clip;
        float oldSeconds;
        float newSeconds;
    };
    std::vector<DurationChange> durationChanges;
    String specifierName = L"track";
};

// Owns connectors like a connected clip; records the transition reports.
class TestConnectedClip : public OwnerBase, public ClipConnectorOwner {
public:
    void add(const std::shared_ptr<ClipConnector>& connector)
    {
        // The link is set before the connector enters the list, so a lookup made during this call
        // does not find it yet.
        connector->setConnectedClip(shared_from_this());
        connectors.push_back(connector);
    }
    void remove(const std::shared_ptr<ClipConnector>& connector)
    {
        // The connector must have been added before. It is still in the list while its link is
        // cleared, so a lookup from within this call finds it.
        connector->setConnectedClip(nullptr);
        connectors.erase(std::find(connectors.begin(), connectors.end(), connector));
    }

    unsigned int indexOfClipConnector(const std::shared_ptr<ClipConnector>& connector) const override
    {
        // Compares pointers, so an equal but separate connector is not found. The index follows
        // the order of adding.
        const auto found = std::find(connectors.begin(), connectors.end(), connector);
        return found == connectors.end() ? NOT_FOUND : static_cast<unsigned int>(found - connectors.begin());
    }
    std::shared_ptr<ClipConnector>
    clipConnectorForTransition(const std::shared_ptr<Transition>& transition) const override
    {
        // The first match wins. A null transition matches a connector whose own transition is
        // null.
        for (const auto& connector : connectors)
            if (connector->transition() == transition)
                return connector;
        return {};
    }
    void clipConnectorTransitionDurationChanged(const std::shared_ptr<ClipConnector>& connector,
                                                const MediaTime& oldDuration, const MediaTime& newDuration) override
    {
        // Stored before the hook runs, so onReport already sees this entry as the last one.
        transitionReports.push_back({connector, oldDuration.seconds(), newDuration.seconds()});
        // The hook is optional, and calling an empty std::function would throw.
        if (onReport)
            onReport();
    }
    void transitionDurationChanged(const std::shared_ptr<Transition>& transition, const MediaTime& oldDuration,
                                   const MediaTime& newDuration) override
    {
        // Turns a transition's report into its connector's, so both kinds end up in
        // transitionReports. A transition that no connector here holds is dropped without a
        // record.
        if (const auto connector = clipConnectorForTransition(transition))
            clipConnectorTransitionDurationChanged(connector, oldDuration, newDuration);
    }

    struct TransitionReport {
        std::shared_ptr<ClipConnector> connector;
        float oldSeconds;
        float newSeconds;
    };
    std::vector<std::shared_ptr<ClipConnector>> connectors;
    std::vector<TransitionReport> transitionReports;
    std::function<void()> onReport;
};

// Owns layers like a composited clip.
class TestCompositedClip : public OwnerBase, public ClipCompositorOwner {
public:
    void add(const std::shared_ptr<ClipCompositor>& compositor)
    {
        // As with connectors, the link to the owner comes first and the list entry second.
        compositor->setCompositedClip(shared_from_this());
        compositors.push_back(compositor);
    }

    unsigned int indexOfClipCompositor(const std::shared_ptr<ClipCompositor>& compositor) const override
    {
        const auto found = std::find(compositors.begin(), compositors.end(), compositor);
        return found == compositors.end() ? NOT_FOUND : static_cast<unsigned int>(found - compositors.begin());
    }

    std::vector<std::shared_ptr<ClipCompositor>> compositors;
};

// A negative transitionSeconds, the default, means no transition at all, while 0 makes a real
// transition of no length. connectorWith(3, 1) gives a three-second clip with a one-second
// transition.
inline std::shared_ptr<ClipConnector> connectorWith(float clipSeconds, float transitionSeconds = -1.0f)
{
    const auto connector = std::make_shared<ClipConnector>();
    connector->initialize(std::make_shared<TimedClip>(clipSeconds),
                          transitionSeconds < 0 ? nullptr : std::make_shared<Transition>(MediaTime(transitionSeconds)));
    return connector;
}

} // namespace MotionTest

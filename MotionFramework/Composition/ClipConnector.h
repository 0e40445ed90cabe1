#pragma once
// One element of a connected clip: a clip and the transition that follows it into the next element.
// The connected clip owns its connectors, becomes the container of each clip and the owner of each
// transition, and keeps each connector's start time beside its list of connectors.
// Always owned by a std::shared_ptr.
// Thread contract: main thread only.
#include <memory>

#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::MotionFramework {

class MediaReferences;
class NewClip;
class NewClipContainer;
class TimelineState;
class Transition;

class ClipConnector : public Foundation::Observable, public Foundation::Unarchivable, public Foundation::Archivable {
public:
    // Key-value coding keys.
    static constexpr wchar_t ClipKey[] = L"clip";
    static constexpr wchar_t TransitionKey[] = L"transition";
    // The key of the connected clip's connectors, used in specifiers.
    static constexpr wchar_t ClipConnectorsKey[] = L"clipConnectors";

    ClipConnector();
    // A copy of the other's clip (keeping identities when asked) and of its transition; not the owner.
    // The other must have a clip.
    ClipConnector(const std::shared_ptr<const ClipConnector>& other, bool keepIdentity);
    ~ClipConnector() override;

    // setClip, then setTransition.
    void initialize(const std::shared_ptr<NewClip>& clip, const std::shared_ptr<Transition>& transition);

    const std::shared_ptr<NewClip>& clip() const { return m_clip; }
    // A clip that still has another live container is refused before anything changes. In an owned
    // connector a clip of another duration is reported to the owner as a duration change.
    void setClip(const std::shared_ptr<NewClip>& clip);
    const std::shared_ptr<Transition>& transition() const { return m_transition; }
    // Reports the old and new transition durations to the owner between the notifications.
    void setTransition(const std::shared_ptr<Transition>& transition);

    // The connected clip, held as a container that also implements ClipConnectorOwner. A live owner is
    // set once; null is always accepted. It becomes the container of the clip and the owner of the
    // transition.
    std::shared_ptr<NewClipContainer> connectedClip() const;
    void setConnectedClip(const std::shared_ptr<NewClipContainer>& connectedClip);

    // The operations below need a clip.
    MediaTime clipDuration() const;
    // Zero without transition.
    MediaTime transitionDuration() const;
    // How far after this element's start the next one starts: clip minus transition duration.
    MediaTime durationToNextClipConnector() const;
    void backgroundColorChanged();
    void buildMediaReferences(const std::shared_ptr<MediaReferences>& references);
    void beginRendering(int mode);
    void endRendering(int mode);
    bool isEmpty() const;

    std::shared_ptr<TimelineState> getTimelineState() const;
    void setTimelineState(const std::shared_ptr<TimelineState>& state);

    std::list<Foundation::String> toOneKeys() const override;
    std::shared_ptr<Foundation::Observable> objectForKey(const Foundation::String& key) override;
    void setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key) override;
    // "<connected clip>.clipConnectors[i]"; an unowned connector fails the check.
    std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifier() const override;

    // "clip", then "transition" when there is one; the type name is "clip-connector".
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    // A missing, repeated or unknown "clip" leaves the connector without clip.
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

private:
    std::shared_ptr<NewClip> m_clip;
    std::shared_ptr<Transition> m_transition;
    std::weak_ptr<NewClipContainer> m_connected_clip;
};

} // namespace Orbel::MotionFramework

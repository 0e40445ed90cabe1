#pragma once
// The transition that follows a clip in a connected clip: a duration and an effect instance that draws
// the passage from one picture to the next (the dissolve by default). Its owner is the connected clip
// of the connector that holds it. Always owned by a std::shared_ptr.
// Thread contract: main thread only.
#include <memory>

#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/RenderingTypes.h"
#include "MotionFramework/Effects/ConfigurableEffectContainer.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::MotionFramework {

class ConfigurableEffect;
class NewClipContainer;
class TimelineState;

class Transition : public Foundation::Observable,
                   public Foundation::Unarchivable,
                   public Foundation::Archivable,
                   public ConfigurableEffectContainer {
public:
    // Key-value coding keys.
    static constexpr wchar_t DurationKey[] = L"duration";
    static constexpr wchar_t TransitionEffectKey[] = L"transitionEffect";
    // The effect of a new transition; no plug-in has it, so it draws as the built-in dissolve.
    static constexpr wchar_t DissolveIdentifier[] = L"com.orbelworks.imaging.DissolveTransition";

    Transition();
    explicit Transition(const MediaTime& duration);
    // The other's duration and a copy of its effect with its own behaviour; no owner.
    explicit Transition(const std::shared_ptr<const Transition>& transition);
    ~Transition() override;

    // For the legacy reader: the duration without notification, and a non-null effect in place of the
    // current one (given a behaviour when it has none).
    void initialize(const MediaTime& duration, const std::shared_ptr<ConfigurableEffect>& effect);
    static std::shared_ptr<Transition> unarchiveTransition(const boost::shared_ptr<Foundation::UnarchiverNode>& node);

    const MediaTime& duration() const { return m_duration; }
    // Silent for the current duration; otherwise reports old and new to the owner between the
    // notifications. Not clamped.
    void setDuration(const MediaTime& duration);
    const std::shared_ptr<ConfigurableEffect>& transitionEffect() const { return m_transition_effect; }
    // Not null; installs no behaviour.
    void setTransitionEffect(const std::shared_ptr<ConfigurableEffect>& effect);

    // The connected clip, held as a container that also implements ClipConnectorOwner. A live owner is
    // set once; null is always accepted.
    std::shared_ptr<NewClipContainer> connectedClip() const;
    void setConnectedClip(const std::shared_ptr<NewClipContainer>& connectedClip);

    // The passage from one picture to the other at the progress (0 to 1), drawn by the effect's plug-in
    // with "inputOutputSize" and "inputMode" added to its parameters.
    ImageModelPtr imageModelFromImageModel(const ImageModelPtr& from, const ImageModelPtr& to,
                                           const geometry::Size& outputSize, float progress,
                                           const MotionSessionPtr& session) const;
    // The same picture as a new transition's (a dissolve with its defaults) draws, without making a model
    // object, so that frames may be built off the main thread.
    static ImageModelPtr dissolveImageModel(const ImageModelPtr& from, const ImageModelPtr& to,
                                            const geometry::Size& outputSize, float progress,
                                            const MotionSessionPtr& session);

    std::shared_ptr<TimelineState> getTimelineState() const;
    // Restores the duration when it differs by more than one 600th of a second.
    void setTimelineState(const std::shared_ptr<TimelineState>& state);

    std::list<Foundation::String> allAttributeKeys() const override;
    std::list<Foundation::String> toOneKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectForKey(const Foundation::String& key) override;
    void setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key) override;
    // "<connector>.transition"; null without owner or without a connector holding it.
    std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifier() const override;
    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForConfigurableEffect(const std::shared_ptr<ConfigurableEffect>& effect) const override;

    // "duration" and "transition-effect"; the type name is "transition".
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

private:
    // Swaps the effect and its container links, without notification.
    void replaceTransitionEffect(const std::shared_ptr<ConfigurableEffect>& effect);

    MediaTime m_duration;
    std::shared_ptr<ConfigurableEffect> m_transition_effect;
    std::weak_ptr<NewClipContainer> m_connected_clip;
};

} // namespace Orbel::MotionFramework

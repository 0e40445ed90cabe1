#pragma once
// The base of titles, graphics and shapes: an object laid over the movie as a layer of an object track
// (a composited clip of the object-track role). It is placed by the centre of its frame in unit
// coordinates of the picture (y up), lasts `duration`, and is brought in and out by its in and out
// effects (the text transitions) over its fade-in and fade-out times. Each kind gives its object's
// size and its picture; the placement and the animation of the effects are worked out here once.
// Always owned by a std::shared_ptr. Not made by the clip factory (no row of its own).
// Thread contract: main thread only.
#include <memory>
#include <vector>

#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Effects/ConfigurableEffectContainer.h"
#include "MotionFramework/ObjectClips/ObjectClipAnimation.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/String.h"

namespace Orbel::MotionFramework {

class ConfigurableEffect;
class NewCompositedClip;

class NewObjectClip : public NewClip, public ConfigurableEffectContainer {
public:
    // Key-value coding keys; times are announced as float seconds.
    static constexpr wchar_t NameKey[] = L"name";
    static constexpr wchar_t LocationKey[] = L"location";
    static constexpr wchar_t DurationKey[] = L"duration";
    static constexpr wchar_t AspectRatioKey[] = L"aspectRatio";
    static constexpr wchar_t FadeInTimeKey[] = L"fadeInTime";
    static constexpr wchar_t FadeOutTimeKey[] = L"fadeOutTime";
    static constexpr wchar_t ScaleKey[] = L"scale";
    static constexpr wchar_t RotationKey[] = L"rotation";
    static constexpr wchar_t InEffectKey[] = L"inEffect";
    static constexpr wchar_t OutEffectKey[] = L"outEffect";

    // The outline an editor draws for the object: a frame, the scale and rotation (degrees) to draw it
    // with, and its colour.
    struct FrameDrawingParameters {
        geometry::Rectangle frame;
        float scale = 1.0f;
        float rotation = 0.0f;
        Graphics::Color color;
    };

    // Location (0.5, 0.5), no duration, no fades, scale 1, rotation 0, aspect ratio 1, and Fade in and
    // out effects owned by this clip.
    NewObjectClip();
    NewObjectClip(const Foundation::String& name, const geometry::Point& location, const MediaTime& duration,
                  const MediaTime& fadeInTime, const MediaTime& fadeOutTime, float scale);
    ~NewObjectClip() override;

    const Foundation::String& name() const { return m_name; }
    // Centre of the frame in unit coordinates of the destination, y up.
    const geometry::Point& location() const { return m_location; }
    float scale() const { return m_scale; }
    float rotation() const { return m_rotation; }
    MediaTime fadeInTime() const { return m_fade_in_time; }
    MediaTime fadeOutTime() const { return m_fade_out_time; }
    const std::shared_ptr<ConfigurableEffect>& inEffect() const { return m_in_effect; }
    const std::shared_ptr<ConfigurableEffect>& outEffect() const { return m_out_effect; }

    // Each setter is observed and does nothing for an equal value.
    void setName(const Foundation::String& name);
    void setLocation(const geometry::Point& location);
    void setScale(float scale);
    void setRotation(float rotation);
    void setAspectRatio(float aspectRatio);
    void setFadeInTime(const MediaTime& fadeInTime);
    void setFadeOutTime(const MediaTime& fadeOutTime);
    // Also tells the track that holds the clip that its duration and timing changed. The fades are
    // left as they are; the animation clamps them to the duration.
    void setDuration(const MediaTime& duration);
    // Not null and not owned by another clip; installs no behaviour.
    void setInEffect(const std::shared_ptr<ConfigurableEffect>& effect);
    void setOutEffect(const std::shared_ptr<ConfigurableEffect>& effect);

    // The object track that holds the clip, or null.
    std::shared_ptr<NewCompositedClip> objectClipContainer() const;
    // Timing on the track; each fails the check "object_track != NULL" without a track.
    MediaTime objectClipStartTime() const;
    MediaTime objectClipEndTime() const;
    void setObjectClipStartTime(const MediaTime& start);
    void setObjectClipEndTime(const MediaTime& end);
    // which 1 sets the fade-in time, which 2 the fade-out time, each clamped to the duration; a fade
    // that would overlap the other shortens the other.
    void setTiming(int which, const MediaTime& t);

    // The object's size in the destination, the clip's scale included.
    virtual geometry::Size objectSizeForDestinationRect(const geometry::Rectangle& destination) const = 0;
    // The resting frame: the object's size centred on the stored location. Animation never moves it.
    virtual geometry::Rectangle calculateFrameForDestinationRect(const geometry::Rectangle& destination) const;
    // The resting frame turned by the rotation about its centre holds the point.
    bool containsPoint(const geometry::Point& point, const geometry::Rectangle& destination) const;
    // Appends the resting frame (opaque green) and, for a clip time within the clip, the animated frame
    // (green, half transparent).
    virtual void frameDrawingParametersListForDestinationRect(std::vector<FrameDrawingParameters>& list,
                                                              const geometry::Rectangle& destination,
                                                              const MediaTime& clipTime) const;
    // The in or out effect's animation at the clip time in the destination.
    ObjectClipAnimation animationForTime(const MediaTime& clipTime, const geometry::Rectangle& destination) const;

    // The kind's picture at the animation in a canvas of the size, then faded by the animation's alpha.
    ImageModelPtr imageModelForTime(const MediaTime& t, const geometry::Size& size,
                                    const MotionSessionPtr& session) override;

    // NewClip.
    void copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity) override;
    int clipMediaType() const override { return 1; }
    void calculateEndTime(MediaTime& first, MediaTime& second) const override;
    MediaTime duration() const override { return m_duration; }
    float aspectRatio() const override { return m_aspect_ratio; }
    // Takes the ratio of the part of the picture it is given.
    void changeAspectRatio(float aspectRatio) override;
    bool isEmpty() const override { return false; }
    std::unordered_set<std::shared_ptr<ImageSource>> imageSourcesInTimeInterval(const TimeInterval& interval) override;
    // The clip base's state with the duration and the fades.
    std::shared_ptr<TimelineState> getTimelineState() const override;
    void setTimelineState(const std::shared_ptr<TimelineState>& state) override;

    // Key-value coding: the keys above; to-one "inEffect" and "outEffect".
    std::list<Foundation::String> allAttributeKeys() const override;
    std::list<Foundation::String> toOneKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectForKey(const Foundation::String& key) override;
    void setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key) override;

    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForConfigurableEffect(const std::shared_ptr<ConfigurableEffect>& effect) const override;

    // The clip base's children, then "name", "location", "duration", "aspect-ratio", "fade-in-time",
    // "fade-out-time", "scale", "rotation", "in-effect" and "out-effect". Kinds add theirs after these
    // and set the type name.
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

protected:
    // The kind's picture for the animation (frame, offset and scale already worked out) in a canvas of
    // the size; the base applies the Fade alpha. Null: nothing shows.
    virtual ImageModelPtr objectImageModelForTime(const MediaTime& t, const ObjectClipAnimation& animation,
                                                  const geometry::Size& size, const MotionSessionPtr& session) = 0;

private:
    std::shared_ptr<NewCompositedClip> requireObjectTrack() const;
    void replaceInEffect(const std::shared_ptr<ConfigurableEffect>& effect);
    void replaceOutEffect(const std::shared_ptr<ConfigurableEffect>& effect);
    template <typename T>
    void changeAttribute(T& member, const T& value, const wchar_t* key);

    Foundation::String m_name;
    geometry::Point m_location;
    MediaTime m_duration;
    float m_aspect_ratio = 1.0f;
    MediaTime m_fade_in_time;
    MediaTime m_fade_out_time;
    float m_scale = 1.0f;
    float m_rotation = 0.0f;
    std::shared_ptr<ConfigurableEffect> m_in_effect;
    std::shared_ptr<ConfigurableEffect> m_out_effect;
};

} // namespace Orbel::MotionFramework

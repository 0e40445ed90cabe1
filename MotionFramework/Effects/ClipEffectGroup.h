#pragma once
// An ordered list of clip effects applied to a clip's picture during part of the clip's time: the range
// is a start and an end as fractions of the clip's duration, the strength follows the timing style.
// Owned by a clip or a marker; always owned by a std::shared_ptr.
// Thread contract: main thread only.
#include <memory>
#include <vector>

#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/RenderingTypes.h"
#include "MotionFramework/Effects/ConfigurableEffectContainer.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::geometry {
struct Rectangle;
}

namespace Orbel::MotionFramework {

class ClipEffectGroupContainer;
class ConfigurableEffect;

class ClipEffectGroup : public Foundation::Observable,
                        public Foundation::Unarchivable,
                        public Foundation::Archivable,
                        public ConfigurableEffectContainer {
public:
    // Key-value coding key of the effects.
    static constexpr wchar_t ClipEffectsKey[] = L"clipEffects";

    ClipEffectGroup();
    // Start and end as given, not clamped.
    ClipEffectGroup(float start, float end);
    // A copy without owner; each effect is copied and gets the clip-effect behaviour.
    explicit ClipEffectGroup(const std::shared_ptr<const ClipEffectGroup>& other);
    ~ClipEffectGroup() override;

    // An owner is set once; null is always accepted.
    void setClipEffectGroupContainer(ClipEffectGroupContainer* container);
    ClipEffectGroupContainer* clipEffectGroupContainer() const { return m_clip_effect_group_container; }

    // Attribute changes announce "attributes" on every call.
    void setAttributes(const Foundation::Properties& attributes);
    void setValueForAttribute(const boost::any& value, const Foundation::String& key);
    void removeValueForAttribute(const Foundation::String& key);
    bool containsValueForAttribute(const Foundation::String& key) const;
    // A missing key is stored with the default first, as a notified change.
    boost::any valueForAttribute(const Foundation::String& key, const boost::any& defaultValue);
    const Foundation::Properties& attributes() const { return m_attributes; }

    // Setters clamp (0..1, seconds to 0..MAX_UI_DURATION) and announce on every call.
    void setStart(float start);
    void setEnd(float end);
    // Makes the range x long, moving the end, else the start, else both.
    void setDuration(float x);
    void setEaseIn(float easeIn);
    void setEaseOut(float easeOut);
    void setDurationSeconds(float seconds);
    float start() const { return m_start; }
    float end() const { return m_end; }
    float easeIn() const { return m_ease_in; }
    float easeOut() const { return m_ease_out; }
    float durationSeconds() const { return m_duration_seconds; }

    // "timing-style", 3 when absent (nothing is stored then).
    int timingStyle() const;
    void setTimingStyle(int style);

    const std::vector<std::shared_ptr<ConfigurableEffect>>& clipEffects() const { return m_clip_effects; }
    unsigned int clipEffectCount() const { return static_cast<unsigned int>(m_clip_effects.size()); }
    // Throws std::out_of_range past the end.
    std::shared_ptr<ConfigurableEffect> clipEffectAt(unsigned int index) const;

    // Passes the picture through the effects when clipTime lies in the range (ends included).
    ImageModelPtr imageModelForTimeWithEffects(const ImageModelPtr& input, const MediaTime& clipTime,
                                               const MediaTime& clipDuration, const geometry::Rectangle& rect,
                                               const MotionSessionPtr& session);

    std::list<Foundation::String> allAttributeKeys() const override;
    std::list<Foundation::String> toManyKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    unsigned int countOfObjects(const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectInObjectsAtIndex(unsigned int index,
                                                                   const Foundation::String& key) override;
    void insertObjectAtIndex(const std::shared_ptr<Foundation::Observable>& object, unsigned int index,
                             const Foundation::String& key) override;
    void removeObjectAtIndex(unsigned int index, const Foundation::String& key) override;
    std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifier() const override;

    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForConfigurableEffect(const std::shared_ptr<ConfigurableEffect>& effect) const override;

private:
    template <typename Change>
    void changeAttributes(Change change);
    void setClamped(float& member, const wchar_t* key, float value, float low, float high);

    ClipEffectGroupContainer* m_clip_effect_group_container = nullptr;
    Foundation::Properties m_attributes;
    float m_start = 0.0f;
    float m_end = 1.0f;
    float m_ease_in = 0.0f;
    float m_ease_out = 1.0f;
    float m_duration_seconds = 0.2f;
    std::vector<std::shared_ptr<ConfigurableEffect>> m_clip_effects;
};

} // namespace Orbel::MotionFramework

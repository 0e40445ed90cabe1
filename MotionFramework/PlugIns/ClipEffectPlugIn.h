#pragma once
// A clip effect (blur, border, colour adjustment...): turns an image model into another one, given the
// effect's parameters and its position within the effect's range. Plug-ins are created once and
// shared by every document.
// Thread contract: registered at start-up; used where the model is drawn.
#include <list>

#include "MotionFramework/Core/RenderingTypes.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"

namespace Orbel::MotionFramework {

// The entries of a parameter description that clip effects read; the texts are those of the
// transition schema.
inline constexpr wchar_t CLIP_EFFECT_DESCRIPTION_KEY[] = L"TRANSITION_DESCRIPTION_KEY";
inline constexpr wchar_t CLIP_EFFECT_DESCRIPTION_DEFAULT[] = L"TRANSITION_DESCRIPTION_DEFAULT";
inline constexpr wchar_t CLIP_EFFECT_DESCRIPTION_TYPE[] = L"TRANSITION_DESCRIPTION_TYPE";
inline constexpr wchar_t CLIP_EFFECT_DESCRIPTION_LABEL[] = L"TRANSITION_DESCRIPTION_LABEL";

class ClipEffectPlugIn {
public:
    ClipEffectPlugIn(const Foundation::String& identifier, const Foundation::String& displayName);
    ClipEffectPlugIn(const ClipEffectPlugIn&) = delete;
    ClipEffectPlugIn& operator=(const ClipEffectPlugIn&) = delete;

    const Foundation::String& identifier() const { return m_identifier; }
    const Foundation::String& displayName() const { return m_display_name; }
    const std::list<Foundation::String>& keywords() const { return m_keywords; }

    // position runs from 0 at the start of the effect's range to 1 at its end.
    virtual ImageModelPtr imageModelWithProperties(const ImageModelPtr& input, float position,
                                                   const Foundation::Properties& properties,
                                                   const MotionSessionPtr& session) = 0;
    virtual std::list<Foundation::Properties> parameterDescriptions() const = 0;

    // The strength at position x by the bag's "inputTimingStyle": 0 fades out, 2 is constant, 3 rises
    // and falls, anything else fades in. Not clamped.
    float modulatedWeight(const Foundation::Properties& properties, float x) const;

protected:
    virtual ~ClipEffectPlugIn() = default;

    Foundation::String m_identifier;
    Foundation::String m_display_name;
    Foundation::Properties m_properties;
    std::list<Foundation::String> m_keywords;
};

} // namespace Orbel::MotionFramework

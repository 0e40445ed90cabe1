#pragma once
// A background of decorated clips (solid colour, gradients, adjusted photos): draws the area behind a
// layout at a time, reading its values from the decorated clip's background effect. Plug-ins keep no
// state and are shared by every document.
// Thread contract: registered at start-up; used where the model is drawn.
#include <list>
#include <memory>

#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/RenderingTypes.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"

namespace Orbel::geometry {
struct Size;
}

namespace Orbel::MotionFramework {

class DecoratorClip;

// The entries of a background parameter description; the texts are those of the transition schema.
inline constexpr wchar_t BACKGROUND_DESCRIPTION_KEY[] = L"TRANSITION_DESCRIPTION_KEY";
inline constexpr wchar_t BACKGROUND_DESCRIPTION_DEFAULT[] = L"TRANSITION_DESCRIPTION_DEFAULT";
inline constexpr wchar_t BACKGROUND_DESCRIPTION_TYPE[] = L"TRANSITION_DESCRIPTION_TYPE";
inline constexpr wchar_t BACKGROUND_DESCRIPTION_LABEL[] = L"TRANSITION_DESCRIPTION_LABEL";

class BackgroundPlugIn {
public:
    BackgroundPlugIn(const Foundation::String& identifier, const Foundation::String& displayName);
    BackgroundPlugIn(const BackgroundPlugIn&) = delete;
    BackgroundPlugIn& operator=(const BackgroundPlugIn&) = delete;
    virtual ~BackgroundPlugIn();

    const Foundation::String& identifier() const { return m_identifier; }
    // Virtual so that a built-in plug-in can translate its name when asked.
    virtual Foundation::String displayName() const { return m_display_name; }

    // One bag per parameter, with the BACKGROUND_DESCRIPTION_* entries.
    virtual std::list<Foundation::Properties> parameterDescriptions() const = 0;
    virtual ImageModelPtr imageModelForTime(const std::shared_ptr<DecoratorClip>& decorator, const MediaTime& time,
                                            const geometry::Size& size, const MotionSessionPtr& session) const = 0;

private:
    Foundation::String m_identifier;
    Foundation::String m_display_name;
};

} // namespace Orbel::MotionFramework

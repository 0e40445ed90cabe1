#pragma once
// A background drawn behind a title's text: given the text's frame, it draws what lies behind it.
// Plug-ins keep no state and are shared by every document.
// Thread contract: registered at start-up; used where the model is drawn.
#include <list>

#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/RenderingTypes.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"

namespace Orbel::geometry {
struct Rectangle;
struct Size;
} // namespace Orbel::geometry

namespace Orbel::MotionFramework {

// The identifier of no text background; no plug-in answers it.
inline constexpr wchar_t NoTextBackgroundIdentifier[] = L"com.orbelworks.text.background.None";

class TextBackgroundPlugIn {
public:
    TextBackgroundPlugIn(const Foundation::String& identifier, const Foundation::String& displayName);
    TextBackgroundPlugIn(const TextBackgroundPlugIn&) = delete;
    TextBackgroundPlugIn& operator=(const TextBackgroundPlugIn&) = delete;
    virtual ~TextBackgroundPlugIn();

    const Foundation::String& identifier() const { return m_identifier; }
    const Foundation::String& displayName() const { return m_display_name; }

    // One bag per parameter, with the BACKGROUND_DESCRIPTION_* entries.
    virtual std::list<Foundation::Properties> parameterDescriptions() const = 0;
    virtual ImageModelPtr backgroundImageModel(const MediaTime& time, const geometry::Rectangle& textFrame,
                                               const geometry::Size& size) const = 0;

private:
    Foundation::String m_identifier;
    Foundation::String m_display_name;
};

} // namespace Orbel::MotionFramework

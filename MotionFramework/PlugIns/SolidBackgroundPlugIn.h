#pragma once
// The solid background: one colour, "inputColor", over the whole area. Its default is transparent, so
// the movie's own background colour shows until the user picks one.
// Thread contract: as BackgroundPlugIn.
#include <boost/any.hpp>

#include "MotionFramework/PlugIns/BackgroundPlugIn.h"

namespace Orbel::MotionFramework {

inline constexpr wchar_t SolidBackgroundIdentifier[] = L"com.orbelworks.motion.background.SolidBackground";

class SolidBackgroundPlugIn final : public BackgroundPlugIn {
public:
    static constexpr wchar_t ColorKey[] = L"inputColor";

    SolidBackgroundPlugIn();

    // "Solid", translated when asked.
    Foundation::String displayName() const override;
    // "inputColor", type "color", default transparent white, label "Color" translated when asked.
    std::list<Foundation::Properties> parameterDescriptions() const override;
    ImageModelPtr imageModelForTime(const std::shared_ptr<DecoratorClip>& decorator, const MediaTime& time,
                                    const geometry::Size& size, const MotionSessionPtr& session) const override;

    // The area of the size filled with the colour the parameter holds (a Color; anything else reads as
    // the default).
    static ImageModelPtr imageModelWithColorParameter(const boost::any& color, const geometry::Size& size);
};

} // namespace Orbel::MotionFramework

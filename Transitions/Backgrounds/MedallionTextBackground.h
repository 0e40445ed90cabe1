#pragma once
// The medallion behind a title's text: a rounded, translucent amber plate with a dark rim and a pale band
// that sweeps diagonally across it once every 5 seconds.
// Thread contract: registered at start-up, shared by every document; no state.
#include "Imaging/Painter/GraphicsTypes.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugIn.h"

namespace Orbel::Effects {

inline constexpr wchar_t MedallionTextBackgroundIdentifier[] = L"com.orbelworks.text.background.Medallion";

class MedallionTextBackground : public MotionFramework::TextBackgroundPlugIn {
public:
    MedallionTextBackground();

    // The stops along the plate's diagonal at the time: amber, with the cream peak at 0.125 + p where
    // p = (time mod 5) / 5 x 0.75.
    static Imaging::GradientStops gradientStops(const MotionFramework::MediaTime& time);

    std::list<Foundation::Properties> parameterDescriptions() const override;
    MotionFramework::ImageModelPtr backgroundImageModel(const MotionFramework::MediaTime& time,
                                                        const geometry::Rectangle& textFrame,
                                                        const geometry::Size& size) const override;
};

} // namespace Orbel::Effects

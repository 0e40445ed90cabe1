#pragma once
// The photo background: one of the decorated clip's own photos, chosen by its identity, scaled to cover
// the whole output (centred, the excess cropped), optionally blurred and changed in brightness and
// contrast. Drawn once per pass for each signature (the session's model cache).
// Thread contract: registered at start-up, shared by every document; no state.
#include "MotionFramework/PlugIns/BackgroundPlugIn.h"

namespace Orbel::Effects {

inline constexpr wchar_t AdjustedPhotoBackgroundIdentifier[] = L"com.orbelworks.motion.background.AdjustedPhoto";

class AdjustedPhotoBackground : public MotionFramework::BackgroundPlugIn {
public:
    // The text form of the identity of one of the clip's image sources.
    static constexpr wchar_t ImageKey[] = L"inputImage";
    // 0.5 leaves the picture unchanged.
    static constexpr wchar_t BrightnessKey[] = L"inputBrightness";
    static constexpr wchar_t ContrastKey[] = L"inputContrast";
    // Blur strength: 1 blurs by 15 pixels at 480 lines.
    static constexpr wchar_t StrengthKey[] = L"inputStrength";

    AdjustedPhotoBackground();

    std::list<Foundation::Properties> parameterDescriptions() const override;
    // Transparent when the clip holds no image source of that identity.
    MotionFramework::ImageModelPtr imageModelForTime(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                                     const MotionFramework::MediaTime& time, const geometry::Size& size,
                                                     const MotionFramework::MotionSessionPtr& session) const override;
};

} // namespace Orbel::Effects

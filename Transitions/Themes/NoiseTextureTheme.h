#pragma once
// The common look of the shipped themes: every photo in one layout group with a free-form layout, on
// the noise texture in the theme's tint, each photo with a shadow (and, where the theme asks, a white
// border first). The themes differ only in the settings below.
// Thread contract: main thread only; keeps no per-build state.
#include "MotionFramework/Themes/SequentialThemePlugIn.h"

namespace Orbel::Themes {

struct NoiseTextureThemeSettings {
    const wchar_t* identifier;
    const wchar_t* displayNameKey;
    // The slide, its shortest and longest when fitted to music, and the transition, in seconds.
    float slide, minimumSlide, maximumSlide, transition;
    const wchar_t* layoutIdentifier;
    float tintRed, tintGreen, tintBlue;
    bool border;
    const wchar_t* musicTitle;
};

class NoiseTextureTheme : public MotionFramework::SequentialThemePlugIn {
public:
    std::list<Foundation::Properties> parameterDescriptions() const override;
    bool audioEntry(const EffectPtr& theme, Foundation::String& fileName, Foundation::String& title,
                    Foundation::String& credit) override;
    void updateLayout(const std::shared_ptr<MotionFramework::DecoratorClip>& group,
                      const Foundation::Properties& groupProperties) const override;
    void updateBackground(const std::shared_ptr<MotionFramework::DecoratorClip>& group) const override;
    std::list<std::shared_ptr<MotionFramework::ConfigurableEffect>> clipEffects() const override;

protected:
    // The settings outlive the theme (a constant of the derived theme's source).
    explicit NoiseTextureTheme(const NoiseTextureThemeSettings& settings);
    ~NoiseTextureTheme() override = default;

private:
    const NoiseTextureThemeSettings& m_settings;
};

} // namespace Orbel::Themes

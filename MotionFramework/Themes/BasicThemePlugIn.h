#pragma once
// The basic theme, "Simple", which the theme registry holds from its creation: photos in grids of 4,
// 6, 2 and 6 on a cloth texture inside a tenth's margin, each with a white border and a shadow. It
// declares no parameters.
#include "MotionFramework/Themes/SequentialThemePlugIn.h"

namespace Orbel::MotionFramework {

inline constexpr wchar_t BasicThemeIdentifier[] = L"com.orbelworks.motion.theme.Basic";

class BasicThemePlugIn final : public SequentialThemePlugIn {
public:
    BasicThemePlugIn();

    std::list<Foundation::Properties> parameterDescriptions() const override;
    // "Quiet Harbour" by the Kinemora Sound Studio.
    bool audioEntry(const EffectPtr& theme, Foundation::String& fileName, Foundation::String& title,
                    Foundation::String& credit) override;

    // Sets of "count" and "gridSize": 4 photos in grid 0, 6 in grid 1, 2 in grid 0, 6 in grid 3.
    std::list<Foundation::Properties> groupProperties(const SlideEntries& entries) const override;
    // The grid layout of the set's "gridSize", with spacing style 2.
    void updateLayout(const std::shared_ptr<DecoratorClip>& group,
                      const Foundation::Properties& groupProperties) const override;
    // The cloth texture.
    void updateBackground(const std::shared_ptr<DecoratorClip>& group) const override;
    // (0.1, 0.1, 0.8, 0.8) of the picture.
    void updateFrame(const std::shared_ptr<DecoratorClip>& group) const override;
    // A white border of size 1, then a shadow of strength 0.5.
    std::list<std::shared_ptr<ConfigurableEffect>> clipEffects() const override;
};

} // namespace Orbel::MotionFramework

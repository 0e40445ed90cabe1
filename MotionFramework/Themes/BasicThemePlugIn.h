#pragma once
// The basic theme, "Simple", which the theme registry holds from its creation: the theme an effect
// naming an unknown theme builds as. It declares no parameters and has no default music. Building the
// layout groups, credits, titles and timing is not there yet: those calls leave their outputs untouched
// and give no timing.
#include "MotionFramework/Themes/ThemePlugIn.h"

namespace Orbel::MotionFramework {

inline constexpr wchar_t BasicThemeIdentifier[] = L"com.orbelworks.motion.theme.Basic";

class BasicThemePlugIn final : public ThemePlugIn {
public:
    BasicThemePlugIn();

    std::list<Foundation::Properties> parameterDescriptions() const override;
    void buildGroups(const EffectPtr& theme, const SlideGroups& groups, float aspectRatio,
                     std::vector<std::shared_ptr<DecoratorClip>>& decoratedClips,
                     std::vector<std::shared_ptr<Transition>>& transitions, const TimingPtr& timing) override;
    void buildOpeningCredits(const EffectPtr& theme, const std::shared_ptr<NewConnectedClip>& credits,
                             const Foundation::String& text, const TimingPtr& timing) override;
    void buildClosingCredits(const EffectPtr& theme, const std::shared_ptr<NewConnectedClip>& credits,
                             const Foundation::String& text, const TimingPtr& timing) override;
    std::list<Foundation::Properties> titlePropertiesList(const EffectPtr& theme, const SlideGroups& groups,
                                                          const Foundation::String& openingText,
                                                          const Foundation::String& closingText,
                                                          const TimingPtr& timing) override;
    bool audioEntry(const EffectPtr& theme, Foundation::String& fileName, Foundation::String& title,
                    Foundation::String& credit) override;
    TimingPtr makeThemeTiming(const EffectPtr& theme, const MediaTime& musicDuration,
                              const SlideGroups& groups) override;
};

} // namespace Orbel::MotionFramework

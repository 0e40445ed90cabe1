#pragma once
// A theme: turns slide groups of photos into a movie's structure (layout groups with their transitions,
// opening and closing credits, titles) with a timing fitted to the music. Themes keep no per-use state,
// so one shared object serves every build.
// Thread contract: registered at start-up on the main thread; built with on the main thread.
#include <list>
#include <memory>
#include <vector>

#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"

namespace Orbel::MotionFramework {

class ConfigurableEffect;
class DecoratorClip;
class MediaTime;
class NewConnectedClip;
class SlideGroup;
class ThemeTiming;
class Transition;

// The entries of a theme parameter description; the texts are those of the transition schema.
inline constexpr wchar_t THEME_DESCRIPTION_KEY[] = L"TRANSITION_DESCRIPTION_KEY";
inline constexpr wchar_t THEME_DESCRIPTION_DEFAULT[] = L"TRANSITION_DESCRIPTION_DEFAULT";
inline constexpr wchar_t THEME_DESCRIPTION_TYPE[] = L"TRANSITION_DESCRIPTION_TYPE";
inline constexpr wchar_t THEME_DESCRIPTION_LABEL[] = L"TRANSITION_DESCRIPTION_LABEL";

class ThemePlugIn {
public:
    using EffectPtr = std::shared_ptr<ConfigurableEffect>;
    using SlideGroups = std::vector<std::shared_ptr<SlideGroup>>;
    using TimingPtr = std::shared_ptr<ThemeTiming>;

    // The display name is given translated.
    ThemePlugIn(const Foundation::String& identifier, const Foundation::String& displayName);
    ThemePlugIn(const ThemePlugIn&) = delete;
    ThemePlugIn& operator=(const ThemePlugIn&) = delete;
    virtual ~ThemePlugIn();

    const Foundation::String& identifier() const { return m_identifier; }
    const Foundation::String& displayName() const { return m_display_name; }

    // One bag per parameter, with the THEME_DESCRIPTION_* entries.
    virtual std::list<Foundation::Properties> parameterDescriptions() const = 0;
    // Appends one decorated layout group per run of photos, and the transitions between them.
    virtual void buildGroups(const EffectPtr& theme, const SlideGroups& groups, float aspectRatio,
                             std::vector<std::shared_ptr<DecoratorClip>>& decoratedClips,
                             std::vector<std::shared_ptr<Transition>>& transitions, const TimingPtr& timing) = 0;
    virtual void buildOpeningCredits(const EffectPtr& theme, const std::shared_ptr<NewConnectedClip>& credits,
                                     const Foundation::String& text, const TimingPtr& timing) = 0;
    virtual void buildClosingCredits(const EffectPtr& theme, const std::shared_ptr<NewConnectedClip>& credits,
                                     const Foundation::String& text, const TimingPtr& timing) = 0;
    // One bag per title of the movie.
    virtual std::list<Foundation::Properties> titlePropertiesList(const EffectPtr& theme, const SlideGroups& groups,
                                                                  const Foundation::String& openingText,
                                                                  const Foundation::String& closingText,
                                                                  const TimingPtr& timing) = 0;
    // The theme's default music; false, with the texts untouched, when it has none.
    virtual bool audioEntry(const EffectPtr& theme, Foundation::String& fileName, Foundation::String& title,
                            Foundation::String& credit) = 0;
    virtual TimingPtr makeThemeTiming(const EffectPtr& theme, const MediaTime& musicDuration,
                                      const SlideGroups& groups) = 0;

private:
    Foundation::String m_identifier;
    Foundation::String m_display_name;
};

} // namespace Orbel::MotionFramework

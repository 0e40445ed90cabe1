#pragma once
// The common theme: the photos of all slide groups laid out one layout group after another, the slide
// duration fitted to the music, titled photos given extra time, blank slides under the opening and
// closing credits, and the list of titles. A theme derived from it picks only the look (group
// properties, layout, background, frame, photo effects) and its default music.
// Thread contract: main thread only; keeps no per-build state.
#include <cstddef>

#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Themes/ThemePlugIn.h"

namespace Orbel::MotionFramework {

class NewClip;
class SlideEntry;

class SequentialThemePlugIn : public ThemePlugIn {
public:
    // The group property holding how many photos a layout group takes.
    static constexpr wchar_t GroupCountKey[] = L"count";

    using SlideEntries = std::vector<std::shared_ptr<SlideEntry>>;

    // One run of photos that becomes one layout group, with the group properties it is laid out by.
    struct GroupRun {
        Foundation::Properties properties;
        std::size_t photoCount;
    };

    // Slides of 5 seconds (3 to 7 when fitted to music), transitions of 1, credits of 5 and 5.
    SequentialThemePlugIn(const Foundation::String& identifier, const Foundation::String& displayName);

    // The slide and transition durations used without music; the bounds of a slide fitted to music.
    void setSlideDurationRange(const MediaTime& slide, const MediaTime& minimum, const MediaTime& maximum,
                               const MediaTime& transition);

    bool audioEntry(const EffectPtr& theme, Foundation::String& fileName, Foundation::String& title,
                    Foundation::String& credit) override;

    // The timing of slides with these title flags: without music (under a second) the theme's own
    // durations; otherwise slides fitted so that the movie lasts as long as the music. Music too short
    // for the credits or the slides takes the timing without music.
    std::shared_ptr<ThemeTiming> timingForMusic(const MediaTime& musicDuration, std::vector<bool> titleFlags) const;

    // How photoCount photos split into layout groups by the property sets, taken in turn: each set's
    // "count" photos (below 1 counts as 1), and the run that reaches the last photo takes the rest with
    // the first set. The list must not be empty.
    static std::vector<GroupRun> groupRuns(const std::list<Foundation::Properties>& propertySets,
                                           std::size_t photoCount);

    // Gives the clip a primary effect group over its whole length holding the theme's photo effects.
    void updatePhotoStyle(const std::shared_ptr<NewClip>& clip) const;

    // One property set per kind of layout group; by default one set of "count" 9999 (a single group).
    virtual std::list<Foundation::Properties> groupProperties(const SlideEntries& entries) const;
    // Each does nothing by default.
    virtual void updateLayout(const std::shared_ptr<DecoratorClip>& group,
                              const Foundation::Properties& groupProperties) const;
    virtual void updateBackground(const std::shared_ptr<DecoratorClip>& group) const;
    virtual void updateFrame(const std::shared_ptr<DecoratorClip>& group) const;
    // New effects on each call, each with the clip-effect behaviour; none by default.
    virtual std::list<std::shared_ptr<ConfigurableEffect>> clipEffects() const;

protected:
    // Names a default music track, whose file is its title with ".mp3", and answers true.
    static bool nameDefaultMusic(const wchar_t* trackTitle, const wchar_t* composer, Foundation::String& fileName,
                                 Foundation::String& title, Foundation::String& credit);
    // A new clip effect with its behaviour and defaults, then the given parameters.
    static std::shared_ptr<ConfigurableEffect> newClipEffect(const Foundation::String& identifier,
                                                             const Foundation::Properties& parameters);
    // Gives the group a layout effect of the identifier with its defaults, then the given parameters.
    static void setGroupLayout(DecoratorClip& group, const Foundation::String& identifier,
                               const Foundation::Properties& parameters);
    // Gives the group the textured background with its defaults, then the given parameters.
    static void setGroupTexturedBackground(DecoratorClip& group, const Foundation::Properties& parameters);

private:
    MediaTime m_slide_duration = 5.0f;
    MediaTime m_minimum_slide_duration = 3.0f;
    MediaTime m_maximum_slide_duration = 7.0f;
    MediaTime m_transition_duration = 1.0f;
    MediaTime m_opening_duration = 5.0f;
    MediaTime m_closing_duration = 5.0f;
};

} // namespace Orbel::MotionFramework

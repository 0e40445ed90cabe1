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

    // One layout group per run of photos (groupRuns), each photo a motion path of the slide duration in
    // the theme's photo style, joined within the group by transitions; a transition after every group
    // but the last.
    void buildGroups(const EffectPtr& theme, const SlideGroups& groups, float aspectRatio,
                     std::vector<std::shared_ptr<DecoratorClip>>& decoratedClips,
                     std::vector<std::shared_ptr<Transition>>& transitions, const TimingPtr& timing) override;
    // A transparent slide held for the credits' duration on the theme's background; the text's lines
    // become titles (titlePropertiesList).
    void buildOpeningCredits(const EffectPtr& theme, const std::shared_ptr<NewConnectedClip>& credits,
                             const Foundation::String& text, const TimingPtr& timing) override;
    void buildClosingCredits(const EffectPtr& theme, const std::shared_ptr<NewConnectedClip>& credits,
                             const Foundation::String& text, const TimingPtr& timing) override;
    // The opening lines, appearing half a second apart from the top down; every slide's title; the
    // closing lines, appearing together and leaving half a second apart from the last line up.
    std::list<Foundation::Properties> titlePropertiesList(const EffectPtr& theme, const SlideGroups& groups,
                                                          const Foundation::String& openingText,
                                                          const Foundation::String& closingText,
                                                          const TimingPtr& timing) override;
    // timingForMusic for the entries of the groups.
    TimingPtr makeThemeTiming(const EffectPtr& theme, const MediaTime& musicDuration,
                              const SlideGroups& groups) override;
    // No default music.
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
    // Lets the layout of the effect choose the frame shape of every entry, within a group of the aspect
    // ratio, and stores it as the entry's computed aspect ratio; entries of behaviour 1 keep their
    // picture's shape and those of behaviour 2 their fixed ratio.
    static void updateSlideEntryComputedAspectRatios(float aspectRatio,
                                                     const std::shared_ptr<ConfigurableEffect>& layoutEffect,
                                                     const SlideEntries& entries);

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
    // Names one of the shipped music tracks, whose file is its title with ".mp3" and whose credit is our
    // sound studio, and answers true.
    static bool nameDefaultMusic(const wchar_t* trackTitle, Foundation::String& fileName, Foundation::String& title,
                                 Foundation::String& credit);
    // New photo effects, each with the clip-effect behaviour and its defaults: a white border of size 1,
    // and a shadow of the strength.
    static std::shared_ptr<ConfigurableEffect> newWhiteBorderEffect();
    static std::shared_ptr<ConfigurableEffect> newShadowEffect(double strength);
    // Gives the group a layout effect of the identifier with its defaults, then the given parameters.
    static void setGroupLayout(DecoratorClip& group, const wchar_t* identifier,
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

#pragma once
// Builds a whole movie from a theme: empties the model's master clip and fills it with a photo track
// of layout groups (made by the theme from the slide groups' entries) framed by opening and closing
// credits, an audio track of the music entries with their credits, and a track of titles. The theme
// decides the groups, transitions, credits and titles; the director the order of the build, the
// tracks, the audio timing and the title clips.
// Thread contract: main thread only.
#include <list>
#include <memory>
#include <vector>

#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"

namespace Orbel::MotionFramework {

class AudioEntry;
class ConfigurableEffect;
class NewCompositedClip;
class NewConnectedClip;
class NewMotionModel;
class SlideGroup;
class ThemePlugIn;
class ThemeTiming;

class Director {
public:
    // The music is cut at one day.
    static constexpr float MaximumAudioSeconds = 86400.0f;

    // The theme effect's identifier names the theme; its parameters go to every call of the theme.
    Director(const std::shared_ptr<NewMotionModel>& model, const std::shared_ptr<ConfigurableEffect>& themeEffect);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // The inputs of the next build.
    void setSlideGroups(std::vector<std::shared_ptr<SlideGroup>> groups);
    void setAudioEntries(std::vector<std::shared_ptr<AudioEntry>> entries);
    void setOpeningTitle(const Foundation::String& title) { m_opening_title = title; }
    void setClosingTitle(const Foundation::String& title) { m_closing_title = title; }
    const std::vector<std::shared_ptr<SlideGroup>>& slideGroups() const { return m_slide_groups; }
    const std::vector<std::shared_ptr<AudioEntry>>& audioEntries() const { return m_audio_entries; }

    // Replaces the master clip's layers: photo track, audio track, then the title track and the music
    // credits when there are any. Fails the check "m_model != NULL" without a model, and fails when the
    // theme effect names no registered theme; a build can be repeated.
    void build();

    // What the last build made; null before one or when it made none.
    const std::shared_ptr<NewConnectedClip>& photoTrack() const { return m_photo_track; }
    const std::shared_ptr<NewConnectedClip>& openingGroup() const { return m_opening_group; }
    const std::shared_ptr<NewConnectedClip>& closingGroup() const { return m_closing_group; }

    // Null when no theme is registered under the effect's identifier.
    std::shared_ptr<ThemePlugIn> themePlugIn() const;
    // A new timing for the model's music as mixed now and the slide groups.
    std::shared_ptr<ThemeTiming> themeTiming() const;
    // Per audio entry, in order: its "URL" and, when its attributes hold them, "creditName" and
    // "creditArtist".
    std::list<Foundation::Properties> audioPropertiesList() const;

    // The steps of build, in this order.
    void prepareBuild();
    void buildAudioTrack();
    void buildOpeningCredits();
    void buildPhotoTrack();
    void buildClosingCredits();
    void buildTitleTrack();

private:
    // The theme of the effect; a failed check when none is registered.
    std::shared_ptr<ThemePlugIn> requiredThemePlugIn() const;
    // Whether the movie gets credits: the first group exists and has entries.
    bool hasCredits() const;
    float aspectRatio() const;
    // A new track of the clip type inserted at layer index 2 of the master clip.
    std::shared_ptr<NewCompositedClip> insertObjectTrack() const;

    std::shared_ptr<NewMotionModel> m_model;
    std::shared_ptr<ConfigurableEffect> m_theme_effect;
    std::vector<std::shared_ptr<SlideGroup>> m_slide_groups;
    std::vector<std::shared_ptr<AudioEntry>> m_audio_entries;
    Foundation::String m_opening_title;
    Foundation::String m_closing_title;
    std::shared_ptr<NewConnectedClip> m_photo_track;
    std::shared_ptr<NewConnectedClip> m_opening_group;
    std::shared_ptr<NewConnectedClip> m_closing_group;
};

} // namespace Orbel::MotionFramework

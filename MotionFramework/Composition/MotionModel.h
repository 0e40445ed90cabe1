#pragma once
// The root of a movie: its aspect ratio, background colour and display name, the master clip that
// holds every track, and the movie's durations and sound mix, cached until anything in the movie
// changes. An observer of its own (which records no undo) watches the whole movie for that.
// Always owned by a std::shared_ptr, made only by newMotionModel, unarchiveMotionModel and copy.
// Thread contract: main thread only.
#include <memory>
#include <unordered_set>

#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/RenderingTypes.h"
#include "MotionFramework/Core/TimeInterval.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::Foundation {
class Observer;
}

namespace Orbel::MotionFramework {

class ImageSource;
class MediaReferences;
class MixedAudioMovie;
class NewCompositedClip;
class NewMasterClip;
class TimelineState;

class NewMotionModel : public Foundation::Observable, public Foundation::Unarchivable, public Foundation::Archivable {
public:
    // Key-value coding keys.
    static constexpr wchar_t AspectRatioKey[] = L"aspectRatio";
    static constexpr wchar_t BackgroundColorKey[] = L"backgroundColor";
    static constexpr wchar_t DisplayNameKey[] = L"displayName";
    static constexpr wchar_t CompositedClipKey[] = L"compositedClip";

    // An empty movie: a master clip of the aspect ratio without tracks.
    static std::shared_ptr<NewMotionModel> newMotionModel(float aspectRatio, const Graphics::Color& backgroundColor);
    // A movie of aspect ratio 1 on grey, filled from the element when there is one.
    static std::shared_ptr<NewMotionModel>
    unarchiveMotionModel(const boost::shared_ptr<Foundation::UnarchiverNode>& node);

    NewMotionModel(const NewMotionModel&) = delete;
    NewMotionModel& operator=(const NewMotionModel&) = delete;
    ~NewMotionModel() override;

    std::shared_ptr<NewCompositedClip> compositedClip() const;
    float aspectRatio() const { return m_aspect_ratio; }
    const Graphics::Color& backgroundColor() const { return m_background_color; }
    const Foundation::String& displayName() const { return m_display_name; }
    const geometry::Size& movieSize() const { return m_movie_size; }
    bool isEmpty() const;
    // 4:3 and 16:9, within 0.0001.
    bool isStandard() const;
    bool isWidescreen() const;

    // Announces on every call, then reshapes the tracks, groups and motion paths through the master
    // clip's changeAspectRatio. Key-value coding and reading a document store and announce only.
    void setAspectRatio(float aspectRatio);
    // An equal colour does nothing; otherwise the clips hear of the change after the announcement.
    void setBackgroundColor(const Graphics::Color& backgroundColor);
    void setDisplayName(const Foundation::String& displayName);
    // Written by the document, not announced.
    void setMovieSize(const geometry::Size& movieSize) { m_movie_size = movieSize; }

    // The cached durations become stale.
    void beginChanges();
    void endChanges();
    // Called by the own observer on every change in the movie.
    void modelChanged();
    // Drops the cached mix; called by the master clip when the sound of a clip changed.
    void audioChanged();

    // The master clip's first end time.
    float totalDuration() const;
    // The master clip's second end time, never below 0.
    MediaTime totalExportDuration() const;

    // The movie's sound, unmuted: the cached mix, or a new one kept only when some clip added sound.
    // Null for a movie without sound or where the platform makes no mix.
    std::shared_ptr<MixedAudioMovie> audioTrack() const;
    // A fresh mix filled the same way, whether or not anything was added; never cached. Null only
    // where the platform makes no mix.
    std::shared_ptr<MixedAudioMovie> audioTrackCopy() const;

    std::unordered_set<std::shared_ptr<ImageSource>> imageSourcesInTimeInterval(const TimeInterval& interval) const;
    // Hands the session the markers of the clips of the audio tracks at their movie times. Other clips
    // apply their own markers while they draw.
    void updateMarkers(const MotionSessionPtr& session) const;
    void buildMediaReferences(const std::shared_ptr<MediaReferences>& references) const;
    void willSaveToPath(const Foundation::String& path);
    void didLoadFromPath(const Foundation::String& path);

    // A deep copy: nothing is shared with this movie; the flag decides whether the clips keep their
    // identities.
    std::shared_ptr<NewMotionModel> copy(bool keepIdentity) const;
    std::shared_ptr<TimelineState> getTimelineState() const;
    void setTimelineState(const std::shared_ptr<TimelineState>& state);

    // Key-value coding: "aspectRatio", "backgroundColor", "displayName"; to-one "compositedClip", which
    // cannot be replaced.
    std::list<Foundation::String> allAttributeKeys() const override;
    std::list<Foundation::String> toOneKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectForKey(const Foundation::String& key) override;
    void setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key) override;
    // "document.motionModel".
    std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifier() const override;

    // "aspect-ratio", "background-color", "display-name" and the master clip as "composited-clip"; the
    // type name is "motion-model".
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    // Reads the master clip in place, so observers of this movie stay attached.
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

private:
    NewMotionModel(float aspectRatio, const Graphics::Color& backgroundColor);
    // Links the master clip to this movie and starts the own observation.
    void finishCreation();
    // Stores and announces the aspect ratio without reshaping the clips.
    void storeAspectRatio(float aspectRatio);
    void refreshTiming() const;
    // A new unmuted mix filled by the master clip; `added` tells whether any clip added sound.
    std::shared_ptr<MixedAudioMovie> filledMix(bool& added) const;

    float m_aspect_ratio;
    Graphics::Color m_background_color;
    Foundation::String m_display_name;
    std::shared_ptr<NewMasterClip> m_composited_clip;
    geometry::Size m_movie_size;
    std::shared_ptr<Foundation::Observer> m_observer;
    mutable bool m_timing_valid = false;
    mutable float m_cached_total_duration = 0.0f;
    mutable MediaTime m_cached_total_export_duration;
    mutable std::shared_ptr<MixedAudioMovie> m_audio_track;
};

} // namespace Orbel::MotionFramework

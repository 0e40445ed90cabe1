#pragma once
// The data of one open document: its movie (a NewMotionModel whose master clip holds the photo, audio
// and object tracks as layers, bottom first), the movie size, frame rate and render settings that belong
// to the document, typed access to the tracks, and the top level of the document file. It listens to the
// master clip to tell its window when the tracks or a clip's picture change, and to keep linked titles on
// their photo's span and audio and objects in step when the media after a time shifts.
// Track wrappers are made fresh on every call; compare and key them as boost::shared_ptr<DocumentTrack>.
// Always owned by a std::shared_ptr. The movie may outlive the model: the model disconnects on destruction.
// Thread contract: main thread only.
#include <map>
#include <memory>
#include <vector>

#include <boost/signals2/connection.hpp>
#include <boost/unordered_set.hpp>

#include "Kinemora/Document/SequenceClipTracks.h"
#include "MotionFramework/Core/MediaTime.h"
#include "OrbelApplication/Documents/BaseDocumentModel.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {
class ImageSetEntry;
class ImageSource;
class KeyFrame;
class MediaReferences;
class NewClip;
class NewMotionModel;
class NewMotionPath;
class TimelineState;
} // namespace Orbel::MotionFramework
namespace Orbel::Imaging {
class ImageSourceProperties;
}
namespace Orbel::Foundation {
class URL;
}

class AudioDocumentTrack;
class DocumentModelWindow;
class DocumentTrack;
class ObjectDocumentTrack;
class PhotoDocumentTrack;
class VideoPromise;

class DocumentModel : public Orbel::Application::BaseDocumentModel {
public:
    using Clip = std::shared_ptr<Orbel::MotionFramework::NewClip>;
    using TrackPtr = boost::shared_ptr<DocumentTrack>;
    using TrackSet = boost::unordered_set<TrackPtr>;

    // Key-value coding keys.
    static constexpr wchar_t MovieSizeKey[] = L"movieSize";
    static constexpr wchar_t FrameRateKey[] = L"frameRate";
    static constexpr wchar_t ExportSettingsKey[] = L"exportSettings";
    static constexpr wchar_t MotionModelKey[] = L"motionModel";
    // The object clip attribute that links a title or graphic to a sequence clip: the clip's uuid as text.
    static constexpr wchar_t SyncTimingClipAttribute[] = L"syncTimingClip";

    // A new document as the preferences say: their aspect ratio (4:3 unless within 0.01 of 4:3 or 16:9),
    // background colour, render settings, movie height (480 when the stored size is not positive) and
    // frame rate; no tracks. The window may be null.
    explicit DocumentModel(DocumentModelWindow* window);
    ~DocumentModel() override;

    // Document settings. Each setter announces on every call, also when nothing changes.
    // Only the height counts: the width follows from the movie's aspect ratio. The movie gets the size too.
    void setMovieSize(const Orbel::geometry::Size& size);
    void setFrameRate(float frameRate);
    void setRenderSettings(const Orbel::Foundation::Properties& settings);
    // In one undo group; the movie size is left for the caller to set.
    void setAspectRatio(float aspectRatio);
    const std::shared_ptr<Orbel::MotionFramework::NewMotionModel>& motionModel() const { return m_motion_model; }
    const Orbel::geometry::Size& movieSize() const { return m_movie_size; }
    float frameRate() const { return m_frame_rate; }
    const Orbel::Foundation::Properties& exportSettings() const { return m_export_settings; }

    std::shared_ptr<Orbel::MotionFramework::TimelineState> getTimelineState() const;
    // In one undo group.
    void setTimelineState(const std::shared_ptr<Orbel::MotionFramework::TimelineState>& state);

    // Tracks in the master clip's order.
    std::vector<TrackPtr> allTracks() const;
    std::vector<boost::shared_ptr<PhotoDocumentTrack>> allPhotoTracks() const;
    std::vector<boost::shared_ptr<AudioDocumentTrack>> allAudioTracks() const;
    std::vector<boost::shared_ptr<ObjectDocumentTrack>> allObjectTracks() const;
    boost::shared_ptr<PhotoDocumentTrack> firstPhotoTrack() const;
    // The first track that holds a clip; null when none does.
    TrackPtr firstNonEmptyTrack() const;
    // The only photo track whatever the clip, else the first that holds the clip; null when none does.
    boost::shared_ptr<PhotoDocumentTrack> photoTrackForSequenceClip(const Clip& clip) const;
    // New empty tracks on top, at the unit frame from time 0.
    boost::shared_ptr<PhotoDocumentTrack> addPhotoTrack();
    boost::shared_ptr<AudioDocumentTrack> addAudioTrack();
    boost::shared_ptr<ObjectDocumentTrack> addObjectTrack();
    // Before `before`, or on top when it is null or not a track here; then configureTracks.
    void insertTrack(const Clip& trackClip, const Orbel::geometry::Rectangle& frame, float startTime,
                     const TrackPtr& before);
    void removeTracks(const TrackSet& tracks);
    // Fails "ASSERT FAILED model()->compositedClip()->clipCount() == 0" when a clip remains.
    void removeAllTracks();
    Orbel::geometry::Rectangle frameForTrack(const TrackPtr& track) const;
    void setFrameForTrack(const TrackPtr& track, const Orbel::geometry::Rectangle& frame);
    Orbel::MotionFramework::MediaTime startTimeForTrack(const TrackPtr& track) const;
    // Puts every photo track at the unit frame, moving a frame it had onto its first layout group.
    void configureTracks();
    // True without tracks; a document with an empty track is not empty.
    bool isEmpty() const override;
    // The latest end of any audio track; 0 without audio tracks.
    Orbel::MotionFramework::MediaTime lastAudioTime() const;

    // Linked titles and graphics take the span of the clip on its photo track. A link to a clip that is on
    // no photo track is skipped.
    void clipTimingChanged(const Clip& clip);
    // The titles and graphics linked to `from` are linked to `to` instead (a copy put in its place), in the
    // caller's undo group.
    void moveLinks(const Clip& from, const Clip& to);
    // Moves every audio and object clip that starts at or after `from` and before `until` by `shift`;
    // nothing while the document undoes or redoes, or keeps its media in place.
    void slipMedia(const Orbel::MotionFramework::MediaTime& shift, const Orbel::MotionFramework::MediaTime& from,
                   const Orbel::MotionFramework::MediaTime& until);
    // The motion path first at the time on the first photo track that shows one there; null when none does.
    std::shared_ptr<Orbel::MotionFramework::NewMotionPath> findNearestMotionPath(float time) const;

    // A photo becomes a motion path inserted into the track before `before` (at the end when it is null or
    // not on the track) with the preferred transition. It takes the shape of `before`, else of the track's
    // last clip, else of the movie; with default motion it gets the preferred holds and travel framed by
    // the import preset, otherwise no key frames. A null track is a failed check that changes nothing.
    std::shared_ptr<Orbel::MotionFramework::NewMotionPath>
    receiveImage(const std::shared_ptr<Orbel::Imaging::ImageSourceProperties>& properties,
                 const Orbel::Foundation::URL& url, const boost::shared_ptr<PhotoDocumentTrack>& photoTrack,
                 const Clip& before, bool useDefaultMotion);
    // The shape a new clip of the track takes: that of `before` when given, else of the track's last
    // clip, else the movie's.
    float aspectRatioForNewSequenceClip(const PhotoDocumentTrack& track, const Clip& before) const;
    // A video file, to arrive once its source is ready: nothing is inserted until the promise is polled.
    // A null track is a failed check.
    boost::shared_ptr<VideoPromise> receiveVideo(const Orbel::Foundation::URL& url,
                                                 const boost::shared_ptr<PhotoDocumentTrack>& photoTrack,
                                                 const Clip& before);
    // Two endpoints: the first travels `motionDuration`, both hold as the preferences say; framed by the
    // import preset. The aspect ratio must be positive.
    static std::shared_ptr<Orbel::MotionFramework::NewMotionPath>
    defaultMotionPathForImageSource(const std::shared_ptr<Orbel::MotionFramework::ImageSource>& imageSource,
                                    float aspectRatio, float motionDuration);
    // After a picture's orientation changed: the import preset again on every motion path of every photo
    // track that shows an equal picture, in one undo group.
    void
    applyPresetToAllMotionPathsWithImageSetEntry(const std::shared_ptr<Orbel::MotionFramework::ImageSetEntry>& entry);

    // The replacements of missing media files: a file's URL to the URL of the file found in its place.
    using ReplacedFiles = std::map<Orbel::Foundation::URL, Orbel::Foundation::URL>;
    // Points the photo at another picture file (a local file; another URL changes nothing), in one undo
    // group. A picture of another size gets the import preset again; one of the same size keeps its key
    // frames.
    void changeMotionPath(const std::shared_ptr<Orbel::MotionFramework::NewMotionPath>& path,
                          const Orbel::Foundation::URL& url);
    // Every clip of the movie that refers to `from` refers to `to` afterwards; in the caller's undo group.
    void changeMediaFromURL(const Orbel::Foundation::URL& from, const Orbel::Foundation::URL& to);
    // Repairs the clips whose files are missing, in one undo group. For each role among the references: the
    // missing photos whose replacement is a readable picture (changeMotionPath), the missing videos whose
    // replacement is available (a new clip at the old one's place with its in and out times, zoom and
    // volume), the missing or unreadable audio files; after these the whole map goes through the movie
    // (changeMediaFromURL), which covers graphics and every other clip of a replaced file. The set's order
    // does not matter. A null or empty set changes nothing.
    void updateMediaReferences(const std::shared_ptr<Orbel::MotionFramework::MediaReferences>& references,
                               const ReplacedFiles& replacements);

    // A motion endpoint without hold that travels for `duration` seconds, eased as the preferences say,
    // framing (0, 0, aspectRatio, 1), straight and smooth, without handles or rotation.
    static std::shared_ptr<Orbel::MotionFramework::KeyFrame> emptyKeyFrameWithDuration(float duration,
                                                                                       float aspectRatio);
    // The same without hold or travel, framing `frame`.
    static std::shared_ptr<Orbel::MotionFramework::KeyFrame>
    defaultKeyFrameWithFrame(const Orbel::geometry::Rectangle& frame);

    // Key-value coding: "movieSize", "frameRate", "exportSettings"; to-one "motionModel", which cannot be
    // replaced. A value of the wrong type for the size or the settings is a failed cast.
    std::list<Orbel::Foundation::String> allAttributeKeys() const override;
    std::list<Orbel::Foundation::String> toOneKeys() const override;
    boost::any valueForKey(const Orbel::Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Orbel::Foundation::String& key) override;
    std::shared_ptr<Orbel::Foundation::Observable> objectForKey(const Orbel::Foundation::String& key) override;
    // "document".
    std::shared_ptr<Orbel::Foundation::ObjectSpecifier> objectSpecifier() const override;

    // The version attributes on the node, then "model", "movie-size", "frame-rate" and "export-settings";
    // the type name is "document".
    void archive(const boost::shared_ptr<Orbel::Foundation::ArchiverNode>& node,
                 Orbel::Foundation::String& typeName) override;
    // Fills the movie in place, in one undo group. Each of the four children must be there exactly once (a
    // failed check before anything changes otherwise); a frame rate or movie height that is not a positive
    // number takes the preference's value.
    void unarchive(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node) override;

    // Runs the body inside one undo group of the model, closed also when the body throws.
    template <typename Body>
    void inUndoGroup(Body body)
    {
        beginUndoGroup();
        try {
            body();
        } catch (...) {
            endUndoGroup();
            throw;
        }
        endUndoGroup();
    }

    // Runs the body with slipMedia off, also when it throws: for an edit that rebuilds the photo track's
    // structure but keeps every clip's time, whose removals and insertions on the way would move the sound
    // and the titles.
    template <typename Body>
    void keepingMediaInPlace(Body body)
    {
        ++m_media_kept_in_place;
        try {
            body();
        } catch (...) {
            --m_media_kept_in_place;
            throw;
        }
        --m_media_kept_in_place;
    }

private:
    void tracksChanged();
    void clipImageSourceChanged(const Clip& clip, bool flag);
    // The size as given, announced, and handed to the movie.
    void storeMovieSize(const Orbel::geometry::Size& size);

    std::shared_ptr<Orbel::MotionFramework::NewMotionModel> m_motion_model;
    DocumentModelWindow* const m_document_window;
    float m_frame_rate = 0;
    Orbel::geometry::Size m_movie_size;
    Orbel::Foundation::Properties m_export_settings;
    std::vector<boost::signals2::scoped_connection> m_master_clip_connections;
    // The photo track of each sequence clip, for photoTrackForSequenceClip.
    mutable SequenceClipTracks m_sequence_clip_tracks;
    // Nests as a count; while above 0 slipMedia moves nothing.
    unsigned int m_media_kept_in_place = 0;
};

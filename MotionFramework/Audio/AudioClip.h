#pragma once
// A piece of music or narration on an audio track. Its sound comes from an audio file (through a media
// reference) or from audio bytes kept in the document (a recorded sound). The clip's audio is the part
// of the source from trimInTime lasting duration(); inTime and outTime choose the heard part of it,
// measured from its start, and fadeInTime and fadeOutTime are the lengths of its fades. The clip's
// start time in its track is where its audio would begin, so the heard part sounds from start + inTime
// to start + outTime. Archive type "audio-clip". Always owned by a std::shared_ptr.
// Thread contract: main thread only; the cached audio movie is guarded by a lock of its own. Its
// waveform is decoded and drawn on worker threads that hold it weakly and hand back through the
// main-thread queue.
#include <cstdint>
#include <mutex>

#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>

#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Core/MediaReferenceContainer.h"
#include "OrbelFoundation/Data.h"

namespace Orbel::Imaging {
class Image;
}

namespace Orbel::Graphics {
class BezierPath;
}

namespace Orbel::MotionFramework {

class AudioInfo;
class AudioMovie;
class DrawWaveformTask;
class MediaReference;
class NewCompositedClip;
class WaveformDataTask;

class NewAudioClip : public NewClip, public MediaReferenceContainer {
public:
    // Key-value coding keys.
    static constexpr wchar_t InTimeKey[] = L"inTime";
    static constexpr wchar_t OutTimeKey[] = L"outTime";
    static constexpr wchar_t FadeInTimeKey[] = L"fadeInTime";
    static constexpr wchar_t FadeOutTimeKey[] = L"fadeOutTime";
    static constexpr wchar_t VolumeKey[] = L"volume";
    static constexpr wchar_t MediaReferenceKey[] = L"mediaReference";
    // The length of the source as its file was last read.
    static constexpr wchar_t SourceDurationKey[] = L"sourceDuration";

    // The kinds of setAudioTiming: fade-in takes the time its fade ends, fade-out the time its fade
    // begins, both measured like inTime.
    enum AudioTimingKind {
        AUDIO_TIMING_IN = 1,
        AUDIO_TIMING_OUT = 2,
        AUDIO_TIMING_FADE_IN = 3,
        AUDIO_TIMING_FADE_OUT = 4,
    };

    // No source; used by the clip reader and by copy.
    NewAudioClip();
    // A file; opens it to measure it and hears all of it.
    explicit NewAudioClip(const Foundation::URL& url);
    // Recorded bytes; opens them to measure them and hears all of them.
    NewAudioClip(const Foundation::String& name, const Foundation::Data& data, const Foundation::String& mimeType);
    // Every member as given; opens nothing. An empty file name becomes the file name of the reference.
    NewAudioClip(const std::shared_ptr<MediaReference>& mediaReference, const Foundation::Data& data,
                 const Foundation::String& mimeType, const Foundation::String& filename, bool isRecorded,
                 const MediaTime& sourceDuration, const MediaTime& inTime, const MediaTime& outTime,
                 const MediaTime& fadeInTime, const MediaTime& fadeOutTime, const MediaTime& trimInTime,
                 const MediaTime& trimDuration, float volume);
    ~NewAudioClip() override;

    std::shared_ptr<NewAudioClip> shared_from_this();
    std::shared_ptr<const NewAudioClip> shared_from_this() const;

    // Source.
    const std::shared_ptr<MediaReference>& mediaReference() const { return m_media_reference; }
    // The reference's URL; empty without one.
    Foundation::URL URL() const;
    const Foundation::String& filename() const { return m_filename; }
    const Foundation::String& mimeType() const { return m_mime_type; }
    const Foundation::Data& audioData() const { return m_audio_data; }
    bool isRecorded() const { return m_is_recorded; }
    // Points the reference at another file and forgets what was read of the old one; the times stay.
    // Announces nothing itself.
    void setURL(const Foundation::URL& url);
    // The cached movie, made on demand (a failed attempt is retried on the next call).
    std::shared_ptr<AudioMovie> rawAudioMovie() const;
    // A new movie on every call; null without a source or a reader.
    std::shared_ptr<AudioMovie> audioMovieCopy() const;

    // Metadata, read once and kept until setURL or trim.
    virtual bool isValidAudio() const;
    std::shared_ptr<AudioInfo> audioInfo() const;
    virtual Foundation::String name() const;
    virtual Foundation::String artist() const;
    virtual Foundation::String album() const;
    virtual Foundation::String kind() const;
    virtual int bitRate() const;
    virtual int sampleRate() const;
    // The local path of a file URL; empty otherwise.
    virtual Foundation::String where() const;
    virtual boost::shared_ptr<Imaging::Image> artwork() const;
    MediaTime rawDuration() const;

    // Times.
    const MediaTime& sourceDuration() const { return m_source_duration; }
    const MediaTime& inTime() const { return m_in_time; }
    const MediaTime& outTime() const { return m_out_time; }
    const MediaTime& fadeInTime() const { return m_fade_in_time; }
    const MediaTime& fadeOutTime() const { return m_fade_out_time; }
    const MediaTime& trimInTime() const { return m_trim_in_time; }
    const MediaTime& trimDuration() const { return m_trim_duration; }
    float volume() const { return m_volume; }

    // Each announces its key (even for an unchanged value), stores the value unchecked and tells the
    // container that the movie's sound changed.
    void setInTime(const MediaTime& time);
    void setOutTime(const MediaTime& time);
    void setFadeInTime(const MediaTime& time);
    void setFadeOutTime(const MediaTime& time);
    // Limited to 0..4.
    void setVolume(float volume);
    void setAudioTiming(const MediaTime& inTime, const MediaTime& outTime, const MediaTime& fadeInTime,
                        const MediaTime& fadeOutTime);
    // The editing entry: keeps the value inside the heard part and shortens the fades to fit, then
    // stores all four times.
    void setAudioTiming(int kind, const MediaTime& value);
    // The length is the source's; setting it is a failed check.
    void setDuration(const MediaTime& duration);

    // Cuts the source down to the heard part so that it starts at 0, without announcements; returns
    // the old inTime, by which the caller moves the clip later. A file is not touched: the trim times
    // say which part of it is used. Recorded bytes are replaced by the cut as WAV; when the sound
    // cannot be opened or cut the clip stays as it is and the result is 0.
    MediaTime trim();

    // Waveform. The path drawn so far for pixelLength columns over the clip's audio, in columns by
    // levels (see DrawWaveformTask); starts the decoding and the drawing that are missing. Empty for a
    // clip whose sound is not a local file, without sound, or for 0 columns.
    Graphics::BezierPath waveformWithPixelLength(std::uint32_t pixelLength);
    // Starts decoding the file once; a clip without a local file URL gets no decoding.
    void launchWaveformDataThread();
    // Main-thread hand-backs of the waveform tasks; they do nothing once the clip or the task is gone
    // or the task is no longer the clip's.
    static void waveformDataUpdated(const std::weak_ptr<NewAudioClip>& clip,
                                    const std::weak_ptr<WaveformDataTask>& task);
    static void drawWaveformUpdated(const std::weak_ptr<NewAudioClip>& clip,
                                    const std::weak_ptr<DrawWaveformTask>& task);
    const std::shared_ptr<WaveformDataTask>& waveformDataTask() const { return m_waveform_data_task; }
    const std::shared_ptr<DrawWaveformTask>& drawWaveformTask() const { return m_draw_waveform_task; }

    // The track holding the clip; null when it is in none.
    std::shared_ptr<NewCompositedClip> audioClipContainer() const;
    // Where the clip's audio begins in its track; the clip must be in one.
    MediaTime audioClipStartTime() const;
    void setAudioClipStartTime(const MediaTime& time);
    MediaTime audioClipEndTime() const;

    // Key-value coding: "inTime", "outTime", "fadeInTime", "fadeOutTime", "volume"; to-one
    // "mediaReference" (read only).
    std::list<Foundation::String> allAttributeKeys() const override;
    std::list<Foundation::String> toOneKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectForKey(const Foundation::String& key) override;
    void setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key) override;

    std::shared_ptr<NewClip> copy(bool keepIdentity) const override;
    // The source must be an audio clip. isRecorded and the caches are not copied.
    void copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity) override;
    std::shared_ptr<TimelineState> getTimelineState() const override;
    void setTimelineState(const std::shared_ptr<TimelineState>& state) override;

    // 2: sound only.
    int clipMediaType() const override;
    void willSaveToPath(const Foundation::String& path) override;
    void didLoadFromPath(const Foundation::String& path) override;
    // duration() and outTime.
    void calculateEndTime(MediaTime& first, MediaTime& second) const override;
    // trimDuration when set, else the source's length.
    MediaTime duration() const override;
    float aspectRatio() const override;
    void buildMediaReferences(const std::shared_ptr<MediaReferences>& references) override;
    bool doesContainMedia() const override;
    void changeMediaFromURL(const Foundation::URL& from, const Foundation::URL& to) override;
    // Adds the heard part, with its fades and volume, at start + inTime of the mix; true when there was
    // no sound to add.
    bool addAudioToMovie(const std::shared_ptr<MixedAudioMovie>& movie, const MediaTime& start) override;

    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    // Opens no audio.
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

    // "<this clip>.mediaReference", whichever reference is asked about.
    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForMediaReference(const std::shared_ptr<MediaReference>& reference) const override;

private:
    void adoptMediaReference(const std::shared_ptr<MediaReference>& reference);
    void changeTime(const wchar_t* key, MediaTime& member, const MediaTime& value);
    void dropCaches();
    // After the reference's URL changed (also by an undo or a replayed log): the file's name, no stored
    // sound, what was read forgotten, and the new file's length when it can be read (an undoable change).
    void followMediaReference();
    // Cancels and forgets the decoding of the old source; the drawing stays until it is asked for again.
    void releaseWaveformThread();

    std::shared_ptr<MediaReference> m_media_reference;
    boost::signals2::scoped_connection m_reference_connection;
    Foundation::String m_filename;
    Foundation::String m_mime_type;
    Foundation::Data m_audio_data;
    mutable std::shared_ptr<AudioMovie> m_raw_audio_movie;
    std::shared_ptr<WaveformDataTask> m_waveform_data_task;
    std::shared_ptr<DrawWaveformTask> m_draw_waveform_task;
    bool m_is_recorded = false;
    MediaTime m_source_duration;
    MediaTime m_in_time;
    MediaTime m_out_time;
    MediaTime m_fade_in_time;
    MediaTime m_fade_out_time;
    MediaTime m_trim_in_time;
    MediaTime m_trim_duration;
    float m_volume = 1.0f;
    mutable std::shared_ptr<AudioInfo> m_audio_info;
    mutable std::recursive_mutex m_lock;
};

// Every audio clip hashes to 1, so hashed sets of audio clips keep them in one bucket.
std::size_t hash_value(const std::shared_ptr<NewAudioClip>& clip);

} // namespace Orbel::MotionFramework

/*
 * Ties an audio clip to its source, which is a media reference or stored bytes, and answers
 * questions about its sound, length and place in a track. The movie is opened on first need and
 * cached, and the metadata record is built from it and cached too, so both must be dropped
 * together when the source changes. Changes of the reference's URL arrive through its signal at
 * followMediaReference, which refreshes everything derived from the old file. Start times belong
 * to the containing track, not to the clip.
 */
#include "MotionFramework/Audio/AudioClip.h"

#include "Imaging/Images/Image.h"
#include "MotionFramework/Audio/AudioInfo.h"
#include "MotionFramework/Audio/AudioMovie.h"
#include "MotionFramework/Audio/AudioMovieFactory.h"
#include "MotionFramework/Audio/DrawWaveformTask.h"
#include "MotionFramework/Audio/WaveformDataTask.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/FileInfo.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

using Foundation::Data;
using Foundation::String;

namespace {

// The file name of a local file URL; empty for any other URL.
String localFileName(const Foundation::URL& url)
{
    if (url.isEmpty() || !url.isLocalFileURL())
        return String();
    return Foundation::FileInfo(url.localFile()).fileName();
}

} // namespace

NewAudioClip::NewAudioClip() = default;

NewAudioClip::NewAudioClip(const Foundation::URL& url)
{
    adoptMediaReference(std::make_shared<MediaReference>(url, MediaReference::MEDIA_ROLE_AUDIO));
    // The name is set before the file is measured, because measuring builds the cached record,
    // which borrows this name when the sound has none.
    m_filename = localFileName(url);
    m_source_duration = rawDuration();
    // With no trim set, duration() is the source length stored just above, so the order matters
    // and the whole sound is heard.
    m_out_time = duration();
}

NewAudioClip::NewAudioClip(const String& name, const Data& data, const String& mimeType)
    : m_filename(name)
    , m_mime_type(mimeType)
    , m_audio_data(data)
    , m_is_recorded(true)
{
    m_source_duration = rawDuration();
    m_out_time = duration();
}

NewAudioClip::NewAudioClip(const std::shared_ptr<MediaReference>& mediaReference, const Data& data,
                           const String& mimeType, const String& filename, bool isRecorded,
                           const MediaTime& sourceDuration, const MediaTime& inTime, const MediaTime& outTime,
                           const MediaTime& fadeInTime, const MediaTime& fadeOutTime, const MediaTime& trimInTime,
                           const MediaTime& trimDuration, float volume)
    : m_filename(filename)
    , m_mime_type(mimeType)
    , m_audio_data(data)
    , m_is_recorded(isRecorded)
    , m_source_duration(sourceDuration)
    , m_in_time(inTime)
    , m_out_time(outTime)
    , m_fade_in_time(fadeInTime)
    , m_fade_out_time(fadeOutTime)
    , m_trim_in_time(trimInTime)
    , m_trim_duration(trimDuration)
    , m_volume(volume)
{
    if (mediaReference) {
        adoptMediaReference(mediaReference);
        // A file name given by the caller wins over the one taken from the reference.
        if (m_filename.isEmpty())
            m_filename = localFileName(mediaReference->URL());
    }
}

NewAudioClip::~NewAudioClip()
{
    // The tasks may outlive the clip; their work for it ends here.
    if (m_waveform_data_task)
        m_waveform_data_task->cancel();
    if (m_draw_waveform_task)
        m_draw_waveform_task->cancel();
    // The reference is shared and may outlive the clip, so its pointer back to the clip is
    // cleared.
    if (m_media_reference)
        m_media_reference->setMediaReferenceContainer(nullptr);
}

std::shared_ptr<NewAudioClip> NewAudioClip::shared_from_this()
{
    // The base class returns the clip as a NewClip; the object is known to be a NewAudioClip, so
    // no checked cast is needed.
    return std::static_pointer_cast<NewAudioClip>(NewClip::shared_from_this());
}

std::shared_ptr<const NewAudioClip> NewAudioClip::shared_from_this() const
{
    return std::static_pointer_cast<const NewAudioClip>(NewClip::shared_from_this());
}

// Makes the clip the container of the reference, which must not be null, and detaches it from the
// one held before.
void NewAudioClip::adoptMediaReference(const std::shared_ptr<MediaReference>& reference)
{
    if (m_media_reference)
        m_media_reference->setMediaReferenceContainer(nullptr);
    reference->setMediaReferenceContainer(this);
    m_media_reference = reference;
    // Assigning the scoped connection ends the one to the former reference, so only one reference
    // drives the clip. The callback holds a bare this, which is valid because the connection ends
    // with the clip.
    m_reference_connection = reference->changedSignal().connect([this] { followMediaReference(); });
}

Foundation::URL NewAudioClip::URL() const
{
    return m_media_reference ? m_media_reference->URL() : Foundation::URL();
}

// When the reference already has this URL, the refresh is called directly, so setting the same URL
// again rereads the file.
void NewAudioClip::setURL(const Foundation::URL& url)
{
    // A reference whose URL changes announces it, and the clip follows from there.
    if (m_media_reference && m_media_reference->URL() != url)
        m_media_reference->setURL(url);
    else
        followMediaReference();
}

void NewAudioClip::followMediaReference()
{
    releaseWaveformThread();
    m_filename = localFileName(URL());
    m_audio_data = Data();
    // This must come before rawDuration, which would otherwise answer with the length of the old
    // file from the cached record.
    dropCaches();
    // A file that cannot be read keeps the length last known, as a document read without its file does.
    const MediaTime read = rawDuration();
    // If the old length is 12, a new file of 8 s changes it to 8, while a length read as 0 leaves
    // it at 12.
    if (read > MEDIA_TIME_ZERO && read.seconds() != m_source_duration.seconds())
        changeTime(SourceDurationKey, m_source_duration, read);
}

void NewAudioClip::dropCaches()
{
    {
        // The lock covers the cached movie only; the metadata record below is left to the main
        // thread.
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_raw_audio_movie.reset();
    }
    m_audio_info.reset();
}

std::shared_ptr<AudioMovie> NewAudioClip::rawAudioMovie() const
{
    // The lock is held while the movie is made, so two threads asking at once share one movie
    // instead of opening the sound twice.
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!m_raw_audio_movie)
        m_raw_audio_movie = audioMovieCopy();
    return m_raw_audio_movie;
}

std::shared_ptr<AudioMovie> NewAudioClip::audioMovieCopy() const
{
    const Foundation::URL url = URL();
    // A URL takes precedence; stored bytes are used only when there is none.
    if (!url.isEmpty())
        return AudioMovieFactory::instance().createAudioMovie(url);
    if (!m_audio_data.isEmpty())
        return AudioMovieFactory::instance().createAudioMovie(m_audio_data, m_filename, m_mime_type);
    return {};
}

bool NewAudioClip::isValidAudio() const
{
    const auto movie = rawAudioMovie();
    return movie && movie->isValidAudio();
}

std::shared_ptr<AudioInfo> NewAudioClip::audioInfo() const
{
    if (m_audio_info)
        return m_audio_info;
    std::shared_ptr<AudioInfo> info;
    if (const auto movie = rawAudioMovie()) {
        // The movie's own record stays as it is.
        info = std::make_shared<AudioInfo>(movie->audioInfo());
        // A file without a title tag is thus listed by its file name.
        if (info->name.isEmpty() && !m_filename.isEmpty())
            info->name = m_filename;
    } else {
        info = std::make_shared<AudioInfo>();
        const String fileName = localFileName(URL());
        if (!fileName.isEmpty())
            info->name = fileName;
    }
    // The record is kept even when no movie could be made. A later rawAudioMovie tries again, but
    // the record stays as it is until dropCaches.
    m_audio_info = info;
    return info;
}

// Like the getters below, this goes through the cached record, so the first call may have to open
// the sound.
String NewAudioClip::name() const
{
    return audioInfo()->name;
}

String NewAudioClip::artist() const
{
    return audioInfo()->artist;
}

String NewAudioClip::album() const
{
    return audioInfo()->album;
}

String NewAudioClip::kind() const
{
    return audioInfo()->kind;
}

int NewAudioClip::bitRate() const
{
    return audioInfo()->bitRate;
}

int NewAudioClip::sampleRate() const
{
    return audioInfo()->sampleRate;
}

boost::shared_ptr<Imaging::Image> NewAudioClip::artwork() const
{
    return audioInfo()->artwork;
}

String NewAudioClip::where() const
{
    const Foundation::URL url = URL();
    if (url.isEmpty() || !url.isLocalFileURL())
        return String();
    return url.localFile();
}

// The length of the whole source as read from the sound itself, regardless of any trim.
MediaTime NewAudioClip::rawDuration() const
{
    return audioInfo()->duration;
}

MediaTime NewAudioClip::duration() const
{
    // A 30 s source trimmed to 4 s lasts 4; with a trim duration of 0 it lasts 30.
    return m_trim_duration > MEDIA_TIME_ZERO ? m_trim_duration : m_source_duration;
}

void NewAudioClip::calculateEndTime(MediaTime& first, MediaTime& second) const
{
    first = duration();
    second = m_out_time;
}

float NewAudioClip::aspectRatio() const
{
    return 1.0f;
}

int NewAudioClip::clipMediaType() const
{
    return 2;
}

bool NewAudioClip::doesContainMedia() const
{
    return true;
}

std::shared_ptr<NewCompositedClip> NewAudioClip::audioClipContainer() const
{
    return compositedClipContainer();
}

MediaTime NewAudioClip::audioClipStartTime() const
{
    const auto container = audioClipContainer();
    // A clip outside any track fails here, before the null container would be used.
    DoThrowCheck(audioClipContainer() != NULL);
    return container->startTimeForClip(std::const_pointer_cast<NewClip>(NewClip::shared_from_this()));
}

void NewAudioClip::setAudioClipStartTime(const MediaTime& time)
{
    const auto container = audioClipContainer();
    DoThrowCheck(audioClipContainer() != NULL);
    container->setStartTimeForClip(NewClip::shared_from_this(), time);
}

MediaTime NewAudioClip::audioClipEndTime() const
{
    // This is the end of the clip's whole audio, not of the heard part: starting at 5 with
    // duration 30 and outTime 12 it gives 35, though the sound stops at 17.
    return audioClipStartTime() + duration();
}

void NewAudioClip::buildMediaReferences(const std::shared_ptr<MediaReferences>& references)
{
    // A clip made from recorded bytes has no reference and adds nothing.
    if (m_media_reference)
        references->addMediaReference(m_media_reference);
}

void NewAudioClip::changeMediaFromURL(const Foundation::URL& from, const Foundation::URL& to)
{
    // Only a clip that uses exactly the old URL is moved to the new one.
    if (URL() == from)
        setURL(to);
}

void NewAudioClip::willSaveToPath(const String& path)
{
    if (m_media_reference)
        m_media_reference->setDocumentPath(path);
}

void NewAudioClip::didLoadFromPath(const String& path)
{
    const Foundation::URL before = URL();
    if (before.isEmpty() || !m_media_reference)
        return;
    // The document path is set first, so that the reference knows where the document lies when it
    // resolves its URL.
    m_media_reference->setDocumentPath(path);
    m_media_reference->resolveURL();
    const Foundation::URL after = m_media_reference->URL();
    // The reference already holds the new URL here, so setURL goes straight to
    // followMediaReference and the file is read from its new place.
    if (after != before)
        setURL(after);
}

std::shared_ptr<Foundation::ObjectSpecifier>
NewAudioClip::objectSpecifierForMediaReference(const std::shared_ptr<MediaReference>&) const
{
    return std::make_shared<Foundation::PropertySpecifier>(objectSpecifier(), MediaReferenceKey);
}

std::size_t hash_value(const std::shared_ptr<NewAudioClip>&)
{
    // A constant keeps the rule that equal clips hash alike, but a hashed lookup then has to
    // compare clip by clip.
    return 1;
}

} // namespace Orbel::MotionFramework

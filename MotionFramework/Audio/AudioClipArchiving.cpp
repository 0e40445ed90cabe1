// The audio clip's archive element, key-value coding, copies and timeline memento.
#include "MotionFramework/Audio/AudioClip.h"

#include "MotionFramework/Audio/AudioClipTimelineState.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/ReadValueRepair.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/FileInfo.h"
#include "OrbelFoundation/KeyedArchiving.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {

using Foundation::ArchiverNode;
using Foundation::Data;
using Foundation::String;
using Foundation::UnarchiverNode;

namespace Names = ArchiveNames;

namespace {

// Failed checks name the unit of the audio clip.
constexpr std::string_view SourceUnit = "MotionFramework/AudioClip";

// What an element without a MIME type holds.
const wchar_t DefaultMimeType[] = L"audio/x-aiff";

// Reads a child value stored as float seconds. When the child cannot be read it returns false and
// leaves time as it was, so each caller picks its own fallback: zero, another time, or the value
// the member already has.
bool readTime(const boost::shared_ptr<UnarchiverNode>& node, const wchar_t* name, MediaTime& time)
{
    float seconds = 0;
    if (!node->readChildValue(name, seconds))
        return false;
    // A stored number goes through the repair before it becomes a time, so the members take no raw
    // value from the document.
    time = ReadValueRepair::repairedSeconds(seconds);
    return true;
}

} // namespace

// Writes the fields that unarchive() reads back, with times as float seconds. The base class goes
// first and also receives typeName, so the audio type has to be assigned after that call or the
// base class could overwrite it.
void NewAudioClip::archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName)
{
    NewClip::archive(node, typeName);
    if (m_media_reference) {
        node->addChild(Names::AudioClipMediaReference, archivableHandle(m_media_reference));
        node->addChildValue<Foundation::URL>(Names::AudioClipURL, URL());
    }
    // The MIME type describes the embedded bytes, so the two are written together or not at all. A
    // clip that only refers to a file gets neither child.
    if (!m_audio_data.isEmpty()) {
        node->addChildValue<Data>(Names::AudioClipData, m_audio_data);
        node->addChildValue<String>(Names::AudioClipMimeType, m_mime_type);
    }
    // Each trim value is written only when it is above zero. A missing trim duration has a meaning
    // for unarchive(): it sends the reader into the branch for older documents.
    if (m_trim_in_time > MEDIA_TIME_ZERO)
        node->addChildValue<float>(Names::AudioClipTrimInTime, m_trim_in_time.seconds());
    if (m_trim_duration > MEDIA_TIME_ZERO)
        node->addChildValue<float>(Names::AudioClipTrimDuration, m_trim_duration.seconds());
    node->addChildValue<String>(Names::AudioClipFilename, m_filename);
    node->addChildValue<float>(Names::AudioClipDuration, m_source_duration.seconds());
    node->addChildValue<float>(Names::AudioClipInTime, m_in_time.seconds());
    node->addChildValue<float>(Names::AudioClipOutTime, m_out_time.seconds());
    node->addChildValue<float>(Names::AudioClipFadeInTime, m_fade_in_time.seconds());
    node->addChildValue<float>(Names::AudioClipFadeOutTime, m_fade_out_time.seconds());
    node->addChildValue<float>(Names::AudioClipVolume, m_volume);
    node->addChildValue<bool>(Names::AudioClipIsRecorded, m_is_recorded);
    typeName = Names::AudioClipType;
}

// Rebuilds the clip in an order that matters: the reference before the URL is asked for, the bytes
// before the recorded flag is guessed, and the out time before the source length that may fall
// back on it. Most times are assigned straight to their members, without the notifications the
// setters send.
void NewAudioClip::unarchive(const boost::shared_ptr<UnarchiverNode>& node)
{
    NewClip::unarchive(node);
    // "url" is not read: the reference carries the file.
    if (const auto child = node->child(Names::AudioClipMediaReference))
        adoptMediaReference(MediaReference::unarchiveMediaReference(child, MediaReference::MEDIA_ROLE_AUDIO));
    node->readChildValue(Names::AudioClipFilename, m_filename);
    node->readChildValue(Names::AudioClipData, m_audio_data);
    if (!node->readChildValue(Names::AudioClipMimeType, m_mime_type))
        m_mime_type = DefaultMimeType;
    // The reference has been adopted by now, so the URL can stand in for a missing name. Only a
    // local file supplies one; for a remote or empty URL the name stays empty.
    const Foundation::URL url = URL();
    if (m_filename.isEmpty() && !url.isEmpty() && url.isLocalFileURL())
        m_filename = Foundation::FileInfo(url.localFile()).fileName();

    if (!readTime(node, Names::AudioClipInTime, m_in_time))
        m_in_time = MEDIA_TIME_ZERO;
    // Before the trims are read.
    if (!readTime(node, Names::AudioClipOutTime, m_out_time))
        m_out_time = duration();
    // The length falls back on the out time, which therefore has to be settled first.
    if (!readTime(node, Names::AudioClipDuration, m_source_duration))
        m_source_duration = m_out_time;
    // A stored length of zero counts as unknown when the clip has an audible end. With a stored
    // length of 0 and an out time of 12.5 s, the length becomes 12.5 s.
    if (m_source_duration == MEDIA_TIME_ZERO && m_out_time > MEDIA_TIME_ZERO)
        m_source_duration = m_out_time;
    readTime(node, Names::AudioClipFadeInTime, m_fade_in_time);
    readTime(node, Names::AudioClipFadeOutTime, m_fade_out_time);
    readTime(node, Names::AudioClipTrimInTime, m_trim_in_time);
    // The fallback runs only when the element has no trim duration. Embedded bytes then end with
    // both trims at zero, whatever was read.
    if (!readTime(node, Names::AudioClipTrimDuration, m_trim_duration)) {
        readTime(node, Names::AudioClipTrimOutTime, m_trim_duration);
        // Older documents kept the whole recording and trimmed it on playback; the times now count
        // from the start of the bytes.
        if (!m_audio_data.isEmpty()) {
            // With a trim in of 3 s and an out time of 10 s, the out time becomes 7 s. The
            // subtraction must come before the trim in is cleared. An element without a trim in
            // leaves the out time alone as long as the member is still zero.
            m_out_time -= m_trim_in_time;
            m_trim_in_time = MEDIA_TIME_ZERO;
            m_trim_duration = MEDIA_TIME_ZERO;
        }
    }
    // The 1.0 is just a place to read into: without a stored volume, m_volume keeps its present
    // value. A stored one goes through the setter and its limits, so 6 becomes 4.
    float volume = 1.0f;
    if (node->readChildValue(Names::AudioClipVolume, volume))
        setVolume(volume);
    // The guess is set first and a stored flag then replaces it. An element without the flag
    // counts as recorded exactly when it holds audio bytes.
    m_is_recorded = !m_audio_data.isEmpty();
    node->readChildValue(Names::AudioClipIsRecorded, m_is_recorded);
}

// Adds the audio attributes to those of the base class. These are the same six keys that
// valueForKey() and setValueForKey() handle here, so a new attribute has to be added in all three
// places.
std::list<String> NewAudioClip::allAttributeKeys() const
{
    std::list<String> keys = NewClip::allAttributeKeys();
    for (const wchar_t* key : {InTimeKey, OutTimeKey, FadeInTimeKey, FadeOutTimeKey, VolumeKey, SourceDurationKey})
        keys.push_back(key);
    return keys;
}

std::list<String> NewAudioClip::toOneKeys() const
{
    std::list<String> keys = Foundation::Observable::toOneKeys();
    keys.push_back(MediaReferenceKey);
    return keys;
}

// Times leave as float seconds, not as MediaTime, which matches what setValueForKey() takes and
// what changeTime() announces. Keys not known here go on to the base class.
boost::any NewAudioClip::valueForKey(const String& key)
{
    if (key == InTimeKey)
        return m_in_time.seconds();
    if (key == OutTimeKey)
        return m_out_time.seconds();
    if (key == FadeInTimeKey)
        return m_fade_in_time.seconds();
    if (key == FadeOutTimeKey)
        return m_fade_out_time.seconds();
    if (key == VolumeKey)
        return m_volume;
    if (key == SourceDurationKey)
        return m_source_duration.seconds();
    return NewClip::valueForKey(key);
}

// Values are converted loosely to float, so a caller need not box exactly that type. The edits run
// through the announcing setters, but the times are not checked against each other as
// setAudioTiming() with a kind does. The source length has no setter here and goes to changeTime()
// directly.
void NewAudioClip::setValueForKey(const boost::any& value, const String& key)
{
    if (key == InTimeKey)
        setInTime(Foundation::loose_real_cast<float>(value));
    else if (key == OutTimeKey)
        setOutTime(Foundation::loose_real_cast<float>(value));
    else if (key == FadeInTimeKey)
        setFadeInTime(Foundation::loose_real_cast<float>(value));
    else if (key == FadeOutTimeKey)
        setFadeOutTime(Foundation::loose_real_cast<float>(value));
    else if (key == VolumeKey)
        setVolume(Foundation::loose_real_cast<float>(value));
    else if (key == SourceDurationKey)
        changeTime(SourceDurationKey, m_source_duration, Foundation::loose_real_cast<float>(value));
    else
        NewClip::setValueForKey(value, key);
}

std::shared_ptr<Foundation::Observable> NewAudioClip::objectForKey(const String& key)
{
    if (key == MediaReferenceKey)
        return m_media_reference;
    return Foundation::Observable::objectForKey(key);
}

void NewAudioClip::setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const String& key)
{
    Foundation::Observable::setObjectForKey(object, key);
}

// Needs a clip that is already owned by a shared_ptr, because it passes itself on through
// shared_from_this(). The new clip then pulls the state over in copyFrom().
std::shared_ptr<NewClip> NewAudioClip::copy(bool keepIdentity) const
{
    const auto clip = std::make_shared<NewAudioClip>();
    clip->copyFrom(NewClip::shared_from_this(), keepIdentity);
    return clip;
}

// Copies the audio state by plain assignment, so no attribute notifications are sent for the times
// and the volume.
void NewAudioClip::copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity)
{
    NewClip::copyFrom(other, keepIdentity);
    const auto audio_clip = std::dynamic_pointer_cast<const NewAudioClip>(other);
    // A clip of another type gives a null pointer here and fails the check, before any audio
    // member is touched.
    DoThrowIn(SourceUnit, audio_clip != NULL);
    // The reference is copied, not shared, so a later change to one clip's reference does not
    // reach the other clip.
    if (audio_clip->m_media_reference)
        adoptMediaReference(audio_clip->m_media_reference->copy());
    m_filename = audio_clip->m_filename;
    m_audio_data = audio_clip->m_audio_data;
    m_mime_type = audio_clip->m_mime_type;
    m_in_time = audio_clip->m_in_time;
    // A source that cannot be opened now (a missing file) keeps the length it was known to have.
    const MediaTime measured = audio_clip->rawDuration();
    // If the source measures 0 now but was known to last 30 s, the copy gets 30 s. A positive
    // measurement wins over the stored length.
    m_source_duration = measured > MEDIA_TIME_ZERO ? measured : audio_clip->m_source_duration;
    m_out_time = audio_clip->m_out_time;
    m_fade_in_time = audio_clip->m_fade_in_time;
    m_fade_out_time = audio_clip->m_fade_out_time;
    m_trim_in_time = audio_clip->m_trim_in_time;
    m_trim_duration = audio_clip->m_trim_duration;
    m_volume = audio_clip->m_volume;
}

// Wraps the base class's memento inside the audio one; setTimelineState() unpacks the two layers
// again. The trims and the audio bytes are not part of it.
std::shared_ptr<TimelineState> NewAudioClip::getTimelineState() const
{
    return std::make_shared<AudioClipTimelineState>(NewClip::getTimelineState(), m_in_time, m_out_time, m_fade_in_time,
                                                    m_fade_out_time, m_volume);
}

// Restores through the setters, so each value is announced and audioChanged() runs for each. The
// time setters do not limit one time by another, so a passing mix of old and new times is accepted
// and their order does not alter the result.
void NewAudioClip::setTimelineState(const std::shared_ptr<TimelineState>& state)
{
    const auto audio_clip_state = std::dynamic_pointer_cast<AudioClipTimelineState>(state);
    // A null memento or one of another type fails here, before anything is changed.
    DoThrowIn(SourceUnit, audio_clip_state != NULL);
    setInTime(audio_clip_state->inTime());
    setOutTime(audio_clip_state->outTime());
    setFadeInTime(audio_clip_state->fadeInTime());
    setFadeOutTime(audio_clip_state->fadeOutTime());
    setVolume(audio_clip_state->volume());
    NewClip::setTimelineState(audio_clip_state->clipState());
}

} // namespace Orbel::MotionFramework

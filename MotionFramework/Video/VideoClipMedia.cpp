// The video clip's sound in the movie's mix and the facts of its movie file.
#include <QDateTime>
#include <QFileInfo>

#include "MotionFramework/Audio/AudioMovieFactory.h"
#include "MotionFramework/Audio/MixedAudioMovie.h"
#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoSource.h"
#include "OrbelFoundation/DateTime.h"
#include "OrbelFoundation/FileInfo.h"

namespace Orbel::MotionFramework {

using Foundation::String;

namespace {

const MediaTime SoundFade(0.5f);

// Keys of the metadata.
const wchar_t FilenameMetadataKey[] = L"filename";
const wchar_t TitleMetadataKey[] = L"title";
const wchar_t DateMetadataKey[] = L"date";

} // namespace

// A missing movie, source, URL or sound is no error: each returns early with the mix untouched.
bool VideoClip::addAudioToMovie(const std::shared_ptr<MixedAudioMovie>& movie, const MediaTime& start)
{
    if (!movie || !m_video_source)
        return true;
    const Foundation::URL url = m_video_source->URL();
    if (url.isEmpty())
        return true;
    const auto audio = AudioMovieFactory::instance().createAudioMovie(url);
    if (!audio)
        return true;
    // The start is a place in the movie, the in-time a place in the file. A clip from 2 s to 6 s
    // starting at 10 s adds 4 s of sound, heard from 10 s to 14 s.
    movie->addAudio(audio, start, m_in_time, duration(), SoundFade, SoundFade, m_volume);
    return false;
}

Foundation::Properties VideoClip::metadata() const
{
    const Foundation::URL url = m_video_source ? m_video_source->URL() : Foundation::URL();
    const String path = !url.isEmpty() && url.isLocalFileURL() ? url.localFile() : String();
    Foundation::Properties result;
    // Without a local file both names are present but empty, and there is no date key at all.
    if (path.isEmpty()) {
        result.setPropertyForKey(String(), FilenameMetadataKey);
        result.setPropertyForKey(String(), TitleMetadataKey);
        return result;
    }
    // A path that is not empty came from the source's URL, so the source is not null from here on.
    result.setPropertyForKey(Foundation::FileInfo(path).fileName(), FilenameMetadataKey);
    // Only the last suffix goes: "trip.day1.mov" has the title "trip.day1".
    result.setPropertyForKey(Foundation::makeString(QFileInfo(Foundation::getQString(path)).completeBaseName()),
                             TitleMetadataKey);
    // The movie's own date, never the photo metadata reader's: its movie parsers can hang or abort.
    QDateTime date = Foundation::getQDateTime(m_video_source->date());
    if (date.isValid()) {
        date = date.toLocalTime();
        // Cuts the time to whole seconds, so 12:30:15.250 becomes 12:30:15.
        date = date.addMSecs(-date.time().msec());
    }
    result.setPropertyForKey(Foundation::makeDateTime(date), DateMetadataKey);
    return result;
}

} // namespace Orbel::MotionFramework

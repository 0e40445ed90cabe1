#pragma once
// One audio source that can be measured, cut, described and turned into file bytes: an audio file,
// audio bytes kept in a document, or a cut of either. Made only by AudioMovieFactory (and by the
// platform movie's own segment).
// Thread contract: used by one thread at a time; nothing is locked.
#include <memory>

#include "MotionFramework/Core/MediaTime.h"

namespace Orbel::Foundation {
class Data;
class String;
} // namespace Orbel::Foundation

namespace Orbel::MotionFramework {

class AudioInfo;

class AudioMovie {
public:
    AudioMovie();
    AudioMovie(const AudioMovie&) = delete;
    AudioMovie& operator=(const AudioMovie&) = delete;

    // The part of the first audio track from start lasting length, placed at 0; null when it cannot be
    // made.
    virtual std::shared_ptr<AudioMovie> segment(const MediaTime& start, const MediaTime& length) const = 0;
    // The source has at least one audio track.
    virtual bool isValidAudio() const = 0;
    virtual MediaTime duration() const = 0;
    // The whole sound as the bytes of a self-contained audio file; their MIME type goes into mimeType.
    virtual Foundation::Data data(Foundation::String& mimeType) const = 0;
    virtual ~AudioMovie();

    // Made by populateAudioInfo on the first call, then the same record every time: copy it to change it.
    std::shared_ptr<AudioInfo> audioInfo() const;

protected:
    // Fills the record from the source's metadata.
    virtual void populateAudioInfo(const std::shared_ptr<AudioInfo>& info) const = 0;

private:
    mutable std::shared_ptr<AudioInfo> m_audio_info;
};

} // namespace Orbel::MotionFramework

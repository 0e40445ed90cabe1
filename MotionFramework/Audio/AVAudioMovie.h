#pragma once
// The platform audio movie: an audio file, or audio bytes of a document written to a temporary file,
// read through the media layer; a cut holds its decoded sound. Made only by AudioMovieFactory and by
// its own segment.
// Thread contract: used by one thread at a time; immutable after construction.
#include <cstdint>
#include <memory>
#include <vector>

#include "MotionFramework/Audio/AudioMovie.h"
#include "OrbelFoundation/String.h"

namespace Kinemora::Platform {
class AudioFile;
}

namespace Orbel::Foundation {
class URL;
}

namespace Orbel::MotionFramework {

class AVAudioMovie : public AudioMovie {
public:
    // A file that is missing or unreadable gives a movie without sound.
    explicit AVAudioMovie(const Foundation::URL& url);
    // Writes the bytes to a new file "av-audio-1-<n>.wav" of the temporary folder, readable by this user
    // only, and removed with the movie. The name and MIME type are not used.
    AVAudioMovie(const Foundation::Data& data, const Foundation::String& name, const Foundation::String& mimeType);
    ~AVAudioMovie() override;

    std::shared_ptr<AudioMovie> segment(const MediaTime& start, const MediaTime& length) const override;
    bool isValidAudio() const override;
    MediaTime duration() const override;
    // WAV bytes of 16-bit stereo at 44100 Hz; the MIME type "audio/wav".
    Foundation::Data data(Foundation::String& mimeType) const override;

    // The file the bytes were written to; empty for other movies.
    const Foundation::String& temporaryPath() const { return m_temporary_path; }

protected:
    void populateAudioInfo(const std::shared_ptr<AudioInfo>& info) const override;

private:
    // A cut: interleaved stereo frames at 44100 Hz.
    explicit AVAudioMovie(std::vector<std::int16_t> samples);
    void open(const Foundation::String& path);

    std::shared_ptr<Kinemora::Platform::AudioFile> m_file;
    std::shared_ptr<const std::vector<std::int16_t>> m_samples;
    Foundation::String m_temporary_path;
};

} // namespace Orbel::MotionFramework

#pragma once
// An audio clip without sound, of a given name and length, made only by the built-in interaction
// tests. It archives as a plain "audio-clip" and reads back as one without sound.
// Thread contract: main thread only.
#include "MotionFramework/Audio/AudioClip.h"

namespace Orbel::MotionFramework {

class NewPlaceholderAudioClip : public NewAudioClip {
public:
    // Length 0.
    explicit NewPlaceholderAudioClip(const Foundation::String& name);
    // No name; heard for the whole length (the out time is set, announced).
    explicit NewPlaceholderAudioClip(const MediaTime& duration);

    // Unannounced; hides the refused setter of audio clips.
    void setDuration(const MediaTime& duration) { m_duration = duration; }
    void setName(const Foundation::String& name) { m_name = name; }

    bool isValidAudio() const override;
    Foundation::String name() const override;
    Foundation::String artist() const override;
    Foundation::String album() const override;
    Foundation::String kind() const override;
    int bitRate() const override;
    int sampleRate() const override;
    Foundation::String where() const override;
    boost::shared_ptr<Imaging::Image> artwork() const override;
    MediaTime duration() const override;
    // A placeholder of the same name only: length 0 and default times.
    std::shared_ptr<NewClip> copy(bool keepIdentity) const override;

private:
    Foundation::String m_name;
    MediaTime m_duration;
};

} // namespace Orbel::MotionFramework

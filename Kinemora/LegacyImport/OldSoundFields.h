#pragma once
// What the old documents' audio clips and audio elements keep of their sound, read by the same keys and
// repairs: the file's name, the embedded sound, the times, the volume and whether it was recorded.
// Thread contract: one thread at a time.
#include "Platform/KeyedArchive/KeyedObject.h"

#include <QString>

#include <memory>

namespace Kinemora::Platform {
class KeyedUnarchiver;
}

class OldSoundFields {
public:
    const std::shared_ptr<Kinemora::Platform::KeyedData>& data() const { return m_data; }
    const QString& filename() const { return m_filename; }
    float inTime() const { return m_in_time; }
    float outTime() const { return m_out_time; }
    float fadeInTime() const { return m_fade_in_time; }
    float fadeOutTime() const { return m_fade_out_time; }
    float trimInTime() const { return m_trim_in_time; }
    float trimDuration() const { return m_trim_duration; }
    float volume() const { return m_volume; }
    bool isRecorded() const { return m_is_recorded; }

protected:
    ~OldSoundFields() = default;

    // The name (the local URL's file name when the archive names none), the embedded sound, the in time,
    // the fades and the trim's start.
    void readSoundFields(Kinemora::Platform::KeyedUnarchiver& coder,
                         const std::shared_ptr<Kinemora::Platform::KeyedUrl>& url);
    // The trim's duration under its older key; embedded sound then drops its trim and ends that much earlier.
    void readOldTrimOutTime(Kinemora::Platform::KeyedUnarchiver& coder);
    // The volume, kept within 0..1, and whether the sound was recorded: by default when it is embedded.
    void readVolumeAndRecording(Kinemora::Platform::KeyedUnarchiver& coder);

    float m_out_time = 0;
    float m_trim_duration = 0;

private:
    QString m_filename;
    std::shared_ptr<Kinemora::Platform::KeyedData> m_data;
    float m_in_time = 0;
    float m_fade_in_time = 0;
    float m_fade_out_time = 0;
    float m_trim_in_time = 0;
    float m_volume = 1;
    bool m_is_recorded = false;
};

/*
 * Reads the sound keys of an archived object into fields shared by the audio readers. A derived
 * constructor calls readSoundFields first, sets m_out_time, and only then calls readOldTrimOutTime
 * if it needs the older key, because that step uses the embedded data, the out time and the trim
 * start.
 */
#include "Kinemora/LegacyImport/OldSoundFields.h"

#include "Kinemora/LegacyImport/KeyedReading.h"
#include "Platform/KeyedArchive/KeyedUnarchiver.h"

#include <QUrl>

void OldSoundFields::readSoundFields(Kinemora::Platform::KeyedUnarchiver& coder,
                                     const std::shared_ptr<Kinemora::Platform::KeyedUrl>& url)
{
    m_filename = decodeKeyedText(coder, "filename");
    // A URL that is not a local file leaves the name empty.
    if (m_filename.isEmpty() && url) {
        const QUrl local(url->text);
        if (local.isLocalFile())
            m_filename = local.fileName();
    }
    m_data = decodeKeyedAs<Kinemora::Platform::KeyedData>(coder, "data");
    m_in_time = coder.decodeFloatForKey(QStringLiteral("in-time"));
    m_fade_in_time = coder.decodeFloatForKey(QStringLiteral("fade-in-time"));
    m_fade_out_time = coder.decodeFloatForKey(QStringLiteral("fade-out-time"));
    if (coder.containsValueForKey(QStringLiteral("trim-in-time")))
        m_trim_in_time = coder.decodeFloatForKey(QStringLiteral("trim-in-time"));
}

void OldSoundFields::readOldTrimOutTime(Kinemora::Platform::KeyedUnarchiver& coder)
{
    if (!coder.containsValueForKey(QStringLiteral("trim-out-time")))
        return;
    m_trim_duration = coder.decodeFloatForKey(QStringLiteral("trim-out-time"));
    // With embedded sound, an out time of 10 and a trim start of 2 become 8 and 0, and the
    // duration just read is dropped.
    if (m_data) {
        m_out_time -= m_trim_in_time;
        m_trim_in_time = 0;
        m_trim_duration = 0;
    }
}

void OldSoundFields::readVolumeAndRecording(Kinemora::Platform::KeyedUnarchiver& coder)
{
    if (coder.containsValueForKey(QStringLiteral("volume")))
        m_volume = coder.decodeFloatForKey(QStringLiteral("volume"));
    m_volume = m_volume < 0 ? 0 : m_volume > 1 ? 1 : m_volume;
    // Without the key the answer rests on m_data, so readSoundFields must have run.
    m_is_recorded = coder.containsValueForKey(QStringLiteral("is-recorded"))
        ? coder.decodeBoolForKey(QStringLiteral("is-recorded"))
        : m_data != nullptr;
}

/*
 * Builds the second generation's objects from named keys on the unarchiver. Several keys are
 * tested for presence first, so that a member's initial value or an explicit fallback applies when
 * they are missing. Linked objects such as titles and key frames are held as generic pointers,
 * without a check of their kind. The audio element gets most of its values through the steps of
 * OldSoundFields, which depend on the order its constructor uses.
 */
#include "Kinemora/LegacyImport/ReadersV2.h"

#include "Kinemora/LegacyImport/EffectReadersV4.h"
#include "Kinemora/LegacyImport/KeyedReading.h"

#include <QStringList>

#include <atomic>

namespace {

using Kinemora::Platform::KeyedData;
using Kinemora::Platform::KeyedObjectPointer;
using Kinemora::Platform::KeyedUnarchiver;
using Kinemora::Platform::KeyedUrl;

// Atomic, so blank image sources built on different threads still get different ids. Counting
// starts at 1.
std::atomic<std::uint64_t> s_image_source_id{1};

// The text form of a decoded object for a description.
QString readerV2Description(const KeyedObjectPointer& object)
{
    if (!object)
        return QStringLiteral("(null)");
    // Strings show their text and other objects a fixed mark, so a description never follows links
    // into further objects.
    if (auto text = std::dynamic_pointer_cast<Kinemora::Platform::KeyedString>(object))
        return text->text;
    return QStringLiteral("<object>");
}

} // namespace

MotionPathV2::MotionPathV2(KeyedUnarchiver& coder)
    : m_transition(coder.decodeObjectForKey(QStringLiteral("transition")))
    , m_key_frames(decodeKeyedArrayOf<Kinemora::Platform::KeyedObject>(coder, "key-frames"))
    , m_image_source(coder.decodeObjectForKey(QStringLiteral("image-set-entry")))
{
}

QString MotionPathV2::description() const
{
    QStringList keyFrames;
    for (const auto& keyFrame : m_key_frames)
        keyFrames << readerV2Description(keyFrame);
    return QStringLiteral("MotionPathV2 { %1 (%2) %3 }")
        .arg(readerV2Description(m_transition), keyFrames.join(QStringLiteral(", ")),
             readerV2Description(m_image_source));
}

AudioElementV2::AudioElementV2(KeyedUnarchiver& coder)
    : m_url(decodeKeyedAs<KeyedUrl>(coder, "url"))
    , m_start_time(coder.decodeFloatForKey(QStringLiteral("start-time")))
{
    // The URL is already set by the initialiser list, so the file name can be taken from it here.
    readSoundFields(coder, m_url);
    // The out time has to be settled before the trim is read, because readOldTrimOutTime may
    // subtract the trim start from it. Without the key it is duration(), which is 0 for this
    // class.
    m_out_time = coder.containsValueForKey(QStringLiteral("out-time"))
        ? coder.decodeFloatForKey(QStringLiteral("out-time"))
        : duration();
    // The newer key wins: when it is present "trim-out-time" is not looked at, and embedded sound
    // keeps its trim.
    if (coder.containsValueForKey(QStringLiteral("trim-duration")))
        m_trim_duration = coder.decodeFloatForKey(QStringLiteral("trim-duration"));
    else
        readOldTrimOutTime(coder);
    readVolumeAndRecording(coder);
}

std::shared_ptr<Kinemora::Platform::KeyedDictionary> AudioElementV2::audioInfo() const
{
    // A new empty dictionary on each call, so the caller never gets null and can change the result
    // without affecting the element.
    return std::make_shared<Kinemora::Platform::KeyedDictionary>();
}

float AudioElementV2::duration() const
{
    return 0;
}

TitleElementV2::TitleElementV2(KeyedUnarchiver& coder)
{
    // C++ does not fix the order in which these arguments are evaluated. That is harmless here
    // because values are fetched by key and not by their position in the archive.
    commonInitWithTitle(
        coder.decodeObjectForKey(QStringLiteral("title")), coder.decodePointForKey(QStringLiteral("location")),
        coder.decodeFloatForKey(QStringLiteral("start-time")), coder.decodeFloatForKey(QStringLiteral("duration")),
        coder.decodeFloatForKey(QStringLiteral("fade-in-time")),
        coder.decodeFloatForKey(QStringLiteral("fade-out-time")));
}

void TitleElementV2::commonInitWithTitle(KeyedObjectPointer title, const QPointF& location, float startTime,
                                         float duration, float fadeInTime, float fadeOutTime)
{
    m_title = std::move(title);
    m_location = location;
    m_start_time = startTime;
    m_duration = duration;
    m_fade_in_time = fadeInTime;
    m_fade_out_time = fadeOutTime;
}

// A missing type falls back to the code "dslv". The duration has no such test and takes whatever
// the coder returns for a missing key.
TransitionV2::TransitionV2(KeyedUnarchiver& coder)
    : m_transition_type(coder.containsValueForKey(QStringLiteral("transition-type"))
                            ? coder.decodeIntForKey(QStringLiteral("transition-type"))
                            : fourLetterCode("dslv"))
    , m_duration(coder.decodeFloatForKey(QStringLiteral("duration")))
{
    if (coder.containsValueForKey(QStringLiteral("direction")))
        m_direction = coder.decodeIntForKey(QStringLiteral("direction"));
    if (coder.containsValueForKey(QStringLiteral("in-out")))
        m_in_out = coder.decodeIntForKey(QStringLiteral("in-out"));
    if (coder.containsValueForKey(QStringLiteral("balance")))
        m_balance = coder.decodeFloatForKey(QStringLiteral("balance"));
    // The presence of the key decides, not the decoded result: white stands in only when the key
    // is absent, and a key that decodes to null leaves the colour null.
    m_color = coder.containsValueForKey(QStringLiteral("color")) ? coder.decodeObjectForKey(QStringLiteral("color"))
                                                                 : KeyedObjectPointer(legacyWhiteColor());
    m_transition_qt_data = decodeKeyedAs<KeyedData>(coder, "transition-qt-data");
    // Code that uses this field can count on a non-null pointer; no data becomes an empty block.
    if (!m_transition_qt_data)
        m_transition_qt_data = std::make_shared<KeyedData>(QByteArray());
}

ImageSetEntryV2::ImageSetEntryV2(KeyedUnarchiver& coder)
    : m_url(decodeKeyedAs<KeyedUrl>(coder, "url"))
    , m_thumbnail_data(decodeKeyedAs<KeyedData>(coder, "thumbnail"))
    , m_image_size(coder.decodeSizeForKey(QStringLiteral("image-size")))
{
    // The image data and the transpose type are assigned only when archived, otherwise both
    // members keep their initial values.
    if (coder.containsValueForKey(QStringLiteral("imaging-image-data")))
        m_imaging_data = coder.decodeObjectForKey(QStringLiteral("imaging-image-data"));
    if (coder.containsValueForKey(QStringLiteral("transpose-type")))
        m_transpose_type = coder.decodeIntForKey(QStringLiteral("transpose-type"));
}

// The id is counted up for each object built and not read from the archive, so decoding the same
// document twice gives different ids. It identifies a source only within the running process.
BlankImageSourceV2::BlankImageSourceV2(KeyedUnarchiver& coder)
    : m_color(coder.decodeObjectForKey(QStringLiteral("color")))
    , m_aspect_ratio(coder.decodeFloatForKey(QStringLiteral("aspect-ratio")))
    , m_image_source_id(s_image_source_id++)
{
}

// The URL is the only key read, so anything else archived for this object is ignored.
QTVRImageSourceV2::QTVRImageSourceV2(KeyedUnarchiver& coder)
    : m_url(decodeKeyedAs<KeyedUrl>(coder, "url"))
{
}

/*
 * Holds the objects of an old document as plain values: each constructor takes the unarchiver, and
 * const getters hand the results out afterwards. The classes declared here have no setters, so
 * their own members do not change once an object is built. Links to other old objects are mostly
 * kept as general keyed-object pointers, which leaves it to the consumer to find out the concrete
 * class. The image sources form a small family under one empty base, so a motion path can refer to
 * one of them without knowing its kind.
 */
#pragma once
// The objects of the second generation of old documents, read by key and kept as read; nothing converts
// them.
// Thread contract: one thread at a time.
#include "Kinemora/LegacyImport/ClipReadersV4.h"
#include "Kinemora/LegacyImport/OldSoundFields.h"
#include "Platform/KeyedArchive/KeyedObject.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace Kinemora::Platform {
// A declaration is enough because the unarchiver is only named by reference here; a source file
// that reads from it needs its full header.
class KeyedUnarchiver;
}

class MotionPathV2 : public Kinemora::Platform::KeyedObject {
public:
    explicit MotionPathV2(Kinemora::Platform::KeyedUnarchiver& coder);
    QString description() const;

    // The reference points into this object, so copy the pointer if it has to outlive the motion
    // path.
    const Kinemora::Platform::KeyedObjectPointer& transition() const { return m_transition; }
    // Returns a copy of the vector on each call, unlike the getters beside it. Keep the result in
    // a variable before iterating: begin() and end() taken from two calls belong to two different
    // vectors.
    std::vector<Kinemora::Platform::KeyedObjectPointer> keyFrames() const { return m_key_frames; }
    const Kinemora::Platform::KeyedObjectPointer& imageSource() const { return m_image_source; }

private:
    Kinemora::Platform::KeyedObjectPointer m_transition;
    std::vector<Kinemora::Platform::KeyedObjectPointer> m_key_frames;
    Kinemora::Platform::KeyedObjectPointer m_image_source;
};

// Joins the keyed-object base, which lets general pointers refer to it, with the sound fields it
// takes from its second base. Only the URL and the start time are its own.
class AudioElementV2 : public Kinemora::Platform::KeyedObject, public OldSoundFields {
public:
    explicit AudioElementV2(Kinemora::Platform::KeyedUnarchiver& coder);

    const std::shared_ptr<Kinemora::Platform::KeyedUrl>& url() const { return m_url; }
    float startTime() const { return m_start_time; }
    // The element never measures its sound: no information, so the duration is 0.
    std::shared_ptr<Kinemora::Platform::KeyedDictionary> audioInfo() const;
    float duration() const;

private:
    std::shared_ptr<Kinemora::Platform::KeyedUrl> m_url;
    float m_start_time = 0;
};

class TitleElementV2 : public Kinemora::Platform::KeyedObject {
public:
    explicit TitleElementV2(Kinemora::Platform::KeyedUnarchiver& coder);

    const Kinemora::Platform::KeyedObjectPointer& title() const { return m_title; }
    QPointF location() const { return m_location; }
    float startTime() const { return m_start_time; }
    float duration() const { return m_duration; }
    float fadeInTime() const { return m_fade_in_time; }
    float fadeOutTime() const { return m_fade_out_time; }

private:
    // The parameters match the six fields in declared order. Four floats stand in a row, so the
    // compiler accepts two swapped times without complaint; check the order at each call.
    void commonInitWithTitle(Kinemora::Platform::KeyedObjectPointer title, const QPointF& location, float startTime,
                             float duration, float fadeInTime, float fadeOutTime);

    Kinemora::Platform::KeyedObjectPointer m_title;
    QPointF m_location;
    float m_start_time = 0;
    float m_duration = 0;
    float m_fade_in_time = 0;
    float m_fade_out_time = 0;
};

class TransitionV2 : public Kinemora::Platform::KeyedObject {
public:
    // The balance is 0.5 and the colour white when absent.
    explicit TransitionV2(Kinemora::Platform::KeyedUnarchiver& coder);

    std::int32_t transitionType() const { return m_transition_type; }
    float duration() const { return m_duration; }
    int direction() const { return m_direction; }
    int inOut() const { return m_in_out; }
    float balance() const { return m_balance; }
    const Kinemora::Platform::KeyedObjectPointer& color() const { return m_color; }
    const std::shared_ptr<Kinemora::Platform::KeyedData>& transitionQtData() const { return m_transition_qt_data; }

private:
    // Of the number fields here only the type has a fixed 32-bit width; direction and in-out are
    // plain int.
    std::int32_t m_transition_type = 0;
    float m_duration = 0;
    // Direction and in-out start at 1, not 0, so a 0 in either must have been assigned.
    int m_direction = 1;
    int m_in_out = 1;
    float m_balance = 0.5f;
    // Null until assigned: unlike the balance, the white default has no initializer here and has
    // to come from the constructor.
    Kinemora::Platform::KeyedObjectPointer m_color;
    std::shared_ptr<Kinemora::Platform::KeyedData> m_transition_qt_data;
};

// The keys and repairs of the version-4 key frame.
class KeyFrameV2 : public KeyFrameV4 {
public:
    using KeyFrameV4::KeyFrameV4;
};

// Carries no data of its own; it gives the image sources below a common type.
class ImageSourceV2 : public Kinemora::Platform::KeyedObject {
public:
    ImageSourceV2() = default;
    // The unarchiver is left unnamed because nothing is read from it. The parameter gives the base
    // the same constructor form as the other readers, so it can be built in the same way.
    explicit ImageSourceV2(Kinemora::Platform::KeyedUnarchiver&) {}
};

class ImageSetEntryV2 : public ImageSourceV2 {
public:
    explicit ImageSetEntryV2(Kinemora::Platform::KeyedUnarchiver& coder);

    const Kinemora::Platform::KeyedObjectPointer& imagingData() const { return m_imaging_data; }
    const std::shared_ptr<Kinemora::Platform::KeyedData>& thumbnailData() const { return m_thumbnail_data; }
    const std::shared_ptr<Kinemora::Platform::KeyedUrl>& url() const { return m_url; }
    int transposeType() const { return m_transpose_type; }
    // A size that was never set is Qt's invalid size, -1 by -1, and not 0 by 0. Test it with
    // isValid() or isEmpty() before dividing by a side.
    QSizeF imageSize() const { return m_image_size; }

private:
    Kinemora::Platform::KeyedObjectPointer m_imaging_data;
    std::shared_ptr<Kinemora::Platform::KeyedUrl> m_url;
    // Starts at 4, so 0 is a real value here and does not mean that nothing was set.
    int m_transpose_type = 4;
    std::shared_ptr<Kinemora::Platform::KeyedData> m_thumbnail_data;
    QSizeF m_image_size;
};

class BlankImageSourceV2 : public ImageSourceV2 {
public:
    // Numbered in the order read in this process, from 1.
    explicit BlankImageSourceV2(Kinemora::Platform::KeyedUnarchiver& coder);

    const Kinemora::Platform::KeyedObjectPointer& color() const { return m_color; }
    float aspectRatio() const { return m_aspect_ratio; }
    // Depends on what the process has read before, so the same slide can get another number in the
    // next run. Use it to tell slides apart in memory, not as a lasting key.
    std::uint64_t imageSourceId() const { return m_image_source_id; }

private:
    Kinemora::Platform::KeyedObjectPointer m_color;
    // Starts at 0, so code that divides by the ratio has to check it first.
    float m_aspect_ratio = 0;
    // 0 marks an unnumbered source, since the numbers given out begin at 1.
    std::uint64_t m_image_source_id = 0;
};

class QTVRImageSourceV2 : public ImageSourceV2 {
public:
    explicit QTVRImageSourceV2(Kinemora::Platform::KeyedUnarchiver& coder);
    const std::shared_ptr<Kinemora::Platform::KeyedUrl>& url() const { return m_url; }

private:
    std::shared_ptr<Kinemora::Platform::KeyedUrl> m_url;
};

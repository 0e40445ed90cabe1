#pragma once
// The objects of the first generation of old documents: each archived as one dictionary in sequence. They
// are kept as read; nothing converts them. Writing gives the same dictionary back.
// Thread contract: one thread at a time.
#include "Platform/KeyedArchive/KeyedObject.h"

#include <QRectF>
#include <QString>

#include <memory>

namespace Kinemora::Platform {
class KeyedUnarchiver;
}

// The keys of the dictionaries.
inline constexpr char OLDDURATIONKEY[] = "duration";
inline constexpr char OLDTIMEAKEY[] = "time-a";
inline constexpr char OLDTIMEBKEY[] = "time-b";
inline constexpr char OLDFRAMEKEY[] = "frame";
inline constexpr char OLDTRANSITIONKEY[] = "transition";
inline constexpr char OLDHOLDSTARTKEY[] = "hold-start";
inline constexpr char OLDHOLDENDKEY[] = "hold-end";

// A rectangle as the platform writes it: "{{x, y}, {w, h}}".
QString legacyRectangleText(const QRectF& rectangle);

class TransitionV1 : public Kinemora::Platform::KeyedObject {
public:
    TransitionV1(float duration, float timeA, float timeB);
    explicit TransitionV1(const Kinemora::Platform::KeyedDictionary& dictionary);
    explicit TransitionV1(Kinemora::Platform::KeyedUnarchiver& coder);

    std::shared_ptr<Kinemora::Platform::KeyedDictionary> encodeWithCoder() const;
    QString description() const;

    float duration() const { return m_duration; }
    float timeA() const { return m_time_a; }
    float timeB() const { return m_time_b; }

private:
    float m_duration = 0;
    float m_time_a = 0;
    float m_time_b = 0;
};

class KeyFrameV1 : public Kinemora::Platform::KeyedObject {
public:
    // Keeps the given transition.
    KeyFrameV1(const QRectF& frame, float duration, std::shared_ptr<TransitionV1> transition);
    // With a copy of the other's transition.
    KeyFrameV1(const KeyFrameV1& other);
    KeyFrameV1& operator=(const KeyFrameV1&) = delete;
    explicit KeyFrameV1(const Kinemora::Platform::KeyedDictionary& dictionary);
    explicit KeyFrameV1(Kinemora::Platform::KeyedUnarchiver& coder);

    // The transition last; none without one.
    std::shared_ptr<Kinemora::Platform::KeyedDictionary> encodeWithCoder() const;
    QString description() const;

    QRectF frame() const { return m_frame; }
    float duration() const { return m_duration; }
    const std::shared_ptr<TransitionV1>& transition() const { return m_transition; }

private:
    QRectF m_frame;
    float m_duration = 0;
    std::shared_ptr<TransitionV1> m_transition;
};

// The first generation's piece of a motion path (distinct from the model's segments).
class Segment : public Kinemora::Platform::KeyedObject {
public:
    Segment(const QRectF& frame, float duration, float timeA, float timeB, float holdStart, float holdEnd);
    explicit Segment(const Kinemora::Platform::KeyedDictionary& dictionary);
    explicit Segment(Kinemora::Platform::KeyedUnarchiver& coder);

    std::shared_ptr<Kinemora::Platform::KeyedDictionary> encodeWithCoder() const;
    QString description() const;

    QRectF frame() const { return m_frame; }
    float duration() const { return m_duration; }
    float holdStart() const { return m_hold_start; }
    float holdEnd() const { return m_hold_end; }
    float timeA() const { return m_time_a; }
    float timeB() const { return m_time_b; }

private:
    QRectF m_frame;
    float m_duration = 0;
    float m_time_a = 0;
    float m_time_b = 0;
    float m_hold_start = 0;
    float m_hold_end = 0;
};

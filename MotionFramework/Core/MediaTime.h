#pragma once
// The time type of the motion model: seconds as one 32-bit float. Values only; safe on any thread.
#include <limits>

namespace Orbel::MotionFramework {

class MediaTime {
public:
    MediaTime() = default;
    MediaTime(float seconds)
        : m_seconds(seconds)
    {
    }

    float seconds() const { return m_seconds; }

    MediaTime operator+(const MediaTime& other) const { return MediaTime(m_seconds + other.m_seconds); }
    MediaTime operator-(const MediaTime& other) const { return MediaTime(m_seconds - other.m_seconds); }
    MediaTime& operator+=(const MediaTime& other)
    {
        m_seconds += other.m_seconds;
        return *this;
    }
    MediaTime& operator-=(const MediaTime& other)
    {
        m_seconds -= other.m_seconds;
        return *this;
    }

    bool operator==(const MediaTime& other) const { return m_seconds == other.m_seconds; }
    bool operator!=(const MediaTime& other) const { return m_seconds != other.m_seconds; }
    bool operator<(const MediaTime& other) const { return m_seconds < other.m_seconds; }
    bool operator<=(const MediaTime& other) const { return m_seconds <= other.m_seconds; }
    bool operator>(const MediaTime& other) const { return m_seconds > other.m_seconds; }
    bool operator>=(const MediaTime& other) const { return m_seconds >= other.m_seconds; }

private:
    float m_seconds = 0;
};

inline const MediaTime MEDIA_TIME_ZERO(0.0f);
// Later than every time: the open end of a span.
inline const MediaTime MEDIA_TIME_ENDLESS(std::numeric_limits<float>::infinity());

// What the index-of operations of the model return for an absent object.
inline constexpr unsigned int NOT_FOUND = 0x7fffffff;

} // namespace Orbel::MotionFramework

// An insertion time that means after everything.
inline constexpr float END_TIME = std::numeric_limits<float>::max();

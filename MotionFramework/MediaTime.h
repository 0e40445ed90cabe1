#pragma once
// The model's time: seconds as one 32-bit float, and the closed intervals of it that drawing and
// image-source queries take.
#include <boost/numeric/interval.hpp>

namespace Orbel::MotionFramework {

class MediaTime {
public:
    MediaTime() = default;
    explicit MediaTime(float seconds)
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
    float m_seconds = 0.0f;
};

inline const MediaTime MEDIA_TIME_ZERO(0.0f);

} // namespace Orbel::MotionFramework

namespace boost::numeric::interval_lib {

// What the interval needs of its bound type; MediaTime is ordered like its float.
template <>
struct checking_strict<Orbel::MotionFramework::MediaTime> {
    using T = Orbel::MotionFramework::MediaTime;
    static T pos_inf() { return T(std::numeric_limits<float>::infinity()); }
    static T neg_inf() { return T(-std::numeric_limits<float>::infinity()); }
    static T nan() { return T(std::numeric_limits<float>::quiet_NaN()); }
    static bool is_nan(const T& x) { return x.seconds() != x.seconds(); }
    static T empty_lower() { return nan(); }
    static T empty_upper() { return nan(); }
    static bool is_empty(const T& l, const T& u) { return !(l <= u); }
};

} // namespace boost::numeric::interval_lib

namespace Orbel::MotionFramework {

// A closed interval of times, with strict checking (an inverted or NaN interval is an error).
using TimeInterval = boost::numeric::interval<
    MediaTime,
    boost::numeric::interval_lib::policies<boost::numeric::interval_lib::rounded_math<MediaTime>,
                                           boost::numeric::interval_lib::checking_strict<MediaTime>>>;

} // namespace Orbel::MotionFramework

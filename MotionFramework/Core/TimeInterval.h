#pragma once
// A closed interval of model times, with strict checking (an inverted or NaN interval is an error);
// drawing and image-source queries take one.
#include <limits>

#include <boost/numeric/interval.hpp>

#include "MotionFramework/Core/MediaTime.h"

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

using TimeInterval = boost::numeric::interval<
    MediaTime,
    boost::numeric::interval_lib::policies<boost::numeric::interval_lib::rounded_math<MediaTime>,
                                           boost::numeric::interval_lib::checking_strict<MediaTime>>>;

} // namespace Orbel::MotionFramework

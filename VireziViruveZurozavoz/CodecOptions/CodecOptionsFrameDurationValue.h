#pragma once
// One frame duration as a rational number of seconds: value / timescale; the frame rate is
// timescale / value.
// Thread contract: a value.
#include <QString>

#include <cstdint>

namespace Orbel::Rendering {

struct CodecOptionsFrameDurationValue {
    std::int64_t value = 1;
    std::int32_t timescale = 30;

    CodecOptionsFrameDurationValue() = default;
    CodecOptionsFrameDurationValue(std::int64_t valueValue, std::int32_t timescaleValue)
        : value(valueValue)
        , timescale(timescaleValue)
    {
    }

    // Frames per second, the division in double precision rounded to float.
    float rate() const;
    // The rate in the system locale, 'g' with 4 significant digits: "29.97".
    QString text() const;

    bool operator==(const CodecOptionsFrameDurationValue& other) const
    {
        return value == other.value && timescale == other.timescale;
    }
};

} // namespace Orbel::Rendering

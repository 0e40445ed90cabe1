#pragma once
// The decoded levels of one sound for its waveform: signed 8-bit samples (two's complement), 4000 a
// second of sound. It grows by appends while the sound is decoded and never shrinks.
// Thread contract: thread-safe; every operation holds the buffer's mutex for its whole run.
#include <mutex>

#include "OrbelFoundation/Data.h"

namespace Orbel::MotionFramework {

class WaveformDataBuffer {
public:
    void append(const Foundation::Data& samples);
    unsigned int length() const;
    // The lowest and highest sample of the indices from `from` below both `to` and the length, each as
    // the sample plus 128 (0 to 255, 128 being silence); 128 and 128 for an empty range.
    void minMax(unsigned int from, unsigned int to, unsigned int& minimum, unsigned int& maximum) const;

private:
    mutable std::mutex m_mutex;
    Foundation::Data m_samples;
};

} // namespace Orbel::MotionFramework

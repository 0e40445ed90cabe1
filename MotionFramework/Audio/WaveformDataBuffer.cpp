/*
 * Keeps the samples behind one mutex, so one thread can append while another reads the length or
 * the extremes of a range.
 */
#include "MotionFramework/Audio/WaveformDataBuffer.h"

#include <algorithm>

namespace Orbel::MotionFramework {

void WaveformDataBuffer::append(const Foundation::Data& samples)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_samples.append(samples);
}

unsigned int WaveformDataBuffer::length() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_samples.length();
}

void WaveformDataBuffer::minMax(unsigned int from, unsigned int to, unsigned int& minimum, unsigned int& maximum) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Both start at silence, so levels from 140 to 150 give 128 and 150.
    minimum = 128;
    maximum = 128;
    const unsigned int end = std::min(to, m_samples.length());
    const unsigned char* bytes = m_samples.bytes();
    for (unsigned int i = from; i < end; ++i) {
        // Flipping the top bit turns the two's-complement sample into 0..255.
        const unsigned int level = bytes[i] ^ 0x80u;
        // For example, the byte 0xFF (-1) becomes 127 and 0x7F (127) becomes 255.
        minimum = std::min(minimum, level);
        maximum = std::max(maximum, level);
    }
}

} // namespace Orbel::MotionFramework

#pragma once
// Sound files with a known envelope for the waveform tests.
#include <vector>

#include <QString>

#include "Support/TemporaryFolder.h"

namespace WaveformTest {

// Writes a stereo 16-bit WAV at 8000 Hz lasting one second per level: during second k the second
// channel swings between +levels[k] and -levels[k] (as 8-bit levels) and the first stays silent.
QString writeEnvelopeFile(const Kinemora::Testing::TemporaryFolder& folder, const QString& name,
                          const std::vector<int>& levels);

} // namespace WaveformTest

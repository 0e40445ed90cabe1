#pragma once
// The sound of a composition as a readable stream of 16-bit stereo PCM at 44100 Hz for an audio
// output; silence past the end, so a running output keeps its clock going.
// Thread contract: read on the thread of the output that pulls from it (the main thread).
#include <QIODevice>

#include <cstdint>
#include <memory>

namespace Kinemora::Platform {

class AudioComposition;
class AudioMixParameters;

class AudioMixFeed : public QIODevice {
public:
    AudioMixFeed(const AudioComposition& composition, std::shared_ptr<const AudioMixParameters> parameters,
                 std::int64_t firstFrame);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    const AudioComposition& m_composition;
    std::shared_ptr<const AudioMixParameters> m_parameters;
    std::int64_t m_next_frame;
};

} // namespace Kinemora::Platform

#pragma once
// The sound output of the desktop: a Qt Multimedia output on the default device, living with its feed
// on a thread of its own, so a busy main thread does not starve it.
// Thread contract: start and stop from one thread (the main thread).
#include <atomic>
#include <memory>

#include "Platform/Media/AudioSink.h"

class QThread;
class QObject;

namespace Kinemora::Platform {

class QtAudioSink : public AudioSink {
public:
    QtAudioSink();
    ~QtAudioSink() override;

    // False at once without a default output device that takes the format.
    bool start(AudioSinkSource& source) override;
    void stop() override;
    std::int64_t framesPlayed() const override { return m_frames_played.load(); }
    bool failed() const override { return m_failed.load(); }

private:
    struct Output;

    std::unique_ptr<QThread> m_thread;
    // Lives on m_thread; made and dropped there.
    std::unique_ptr<Output> m_output;
    QObject* m_context = nullptr;
    std::atomic<std::int64_t> m_frames_played{0};
    std::atomic<bool> m_failed{false};
};

} // namespace Kinemora::Platform

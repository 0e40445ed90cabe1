#pragma once
// The recording engine of the sound recorder: each prepared take records into a fresh temporary WAV
// file, created exclusively in the user's temporary folder as "sr-1-XXXXXX.wav"; stop hands its bytes on
// with the MIME type "audio/x-wav". A take's file stays until the next preparation or the grabber's end.
// Each failing call is false and leaves the reason in lastError.
// Thread contract: main thread only.
#include <QByteArray>
#include <QString>

#include <memory>

class SequenceGrabberPrivate;

class SequenceGrabber {
public:
    SequenceGrabber();
    ~SequenceGrabber();
    SequenceGrabber(const SequenceGrabber&) = delete;
    SequenceGrabber& operator=(const SequenceGrabber&) = delete;

    bool prepare();
    bool start();
    // Fills `data` with the whole WAV file and `mime_type` with "audio/x-wav"; false, with both empty, when
    // the take failed or holds no frame.
    bool stop(QByteArray& data, QString& mime_type);
    void stop();
    bool isGrabbing() const;
    // The peak of the first channel since the last reading, 1.0 at full scale.
    float meterLevel();
    void idle() {}
    void settings() {}
    QString lastError() const;
    // The file of the current take; empty before the first preparation.
    QString temporaryPath() const;

private:
    std::unique_ptr<SequenceGrabberPrivate> d;
};

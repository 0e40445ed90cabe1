/*
 * Records sound into a temporary file and returns the finished bytes. A take runs through prepare,
 * start and stop, and the private object carries the file, the recorder, the running flag and the
 * last error between these calls. The recorder writes to a file it does not own, so wherever both
 * are released the recorder goes first. A new take needs a new prepare to get an empty file.
 */
#include "Kinemora/Dialogs/SequenceGrabber.h"

#include "Platform/AudioInput/AudioRecorderBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

namespace {

constexpr char SequenceGrabberMimeType[] = "audio/x-wav";

} // namespace

class SequenceGrabberPrivate {
public:
    std::unique_ptr<QTemporaryFile> file;
    std::unique_ptr<Kinemora::Platform::AudioRecorderBackend> recorder;
    bool grabbing = false;
    QString error;
};

SequenceGrabber::SequenceGrabber()
    : d(std::make_unique<SequenceGrabberPrivate>())
{
}

SequenceGrabber::~SequenceGrabber()
{
    stop();
    // The recorder goes before the file it writes; the file removes itself.
    d->recorder.reset();
    d->file.reset();
}

bool SequenceGrabber::prepare()
{
    // Preparing while a take runs abandons that take: its recorder and file are dropped and its
    // bytes are not handed to anyone.
    d->recorder.reset();
    d->file.reset();
    d->grabbing = false;
    d->error.clear();
    auto file = std::make_unique<QTemporaryFile>(QDir(QDir::tempPath()).filePath(QStringLiteral("sr-1-XXXXXX.wav")));
    if (!file->open()) {
        d->error = QCoreApplication::translate("SoundRecorderView", "The recording file could not be created: %1")
                       .arg(file->errorString());
        return false;
    }
    d->file = std::move(file);
    d->recorder = std::make_unique<Kinemora::Platform::AudioRecorderBackend>();
    if (!d->recorder->open(d->file.get())) {
        d->error = d->recorder->lastError();
        return false;
    }
    return true;
}

bool SequenceGrabber::start()
{
    // Starting twice is harmless: the running take continues and the call reports success.
    if (d->grabbing)
        return true;
    if (!d->recorder) {
        // A reason left by a failed prepare says more than the general message, so it is kept.
        if (d->error.isEmpty())
            d->error = QCoreApplication::translate("SoundRecorderView", "No recording was prepared.");
        return false;
    }
    if (!d->recorder->start()) {
        d->error = d->recorder->lastError();
        return false;
    }
    d->grabbing = true;
    return true;
}

bool SequenceGrabber::stop(QByteArray& data, QString& mime_type)
{
    data.clear();
    mime_type.clear();
    if (!d->grabbing)
        return false;
    // Cleared before the recorder is stopped, so a failure below still ends the take and a second
    // stop returns at once.
    d->grabbing = false;
    if (!d->recorder->stop()) {
        d->error = d->recorder->lastError();
        return false;
    }
    // The file was written through this same object, so reading must first go back to the start to
    // include the header.
    if (!d->file->seek(0)) {
        d->error = d->file->errorString();
        return false;
    }
    data = d->file->readAll();
    mime_type = QString::fromLatin1(SequenceGrabberMimeType);
    return true;
}

// Ends a take and discards its bytes; the destructor relies on this doing nothing when no take
// runs.
void SequenceGrabber::stop()
{
    QByteArray data;
    QString mime_type;
    stop(data, mime_type);
}

bool SequenceGrabber::isGrabbing() const
{
    return d->grabbing;
}

float SequenceGrabber::meterLevel()
{
    return d->recorder ? d->recorder->takePeak() : 0.0f;
}

QString SequenceGrabber::lastError() const
{
    return d->error;
}

QString SequenceGrabber::temporaryPath() const
{
    return d->file ? d->file->fileName() : QString();
}

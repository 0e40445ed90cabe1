/*
 * Keeps sound in one of two forms: an audio file in m_file, decoded when asked, or a cut held as
 * decoded samples in m_samples. A movie has at most one of them, and with neither it is not valid
 * audio. Bytes are first written to a temporary file and then opened like any other file; the
 * destructor removes it. Cutting either form with segment gives a movie of samples, and data turns
 * either form into WAV bytes.
 */
#include "MotionFramework/Audio/AVAudioMovie.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "Imaging/Images/Image.h"
#include "MotionFramework/Audio/AudioInfo.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/URL.h"
#include "Platform/Media/AudioFile.h"

namespace Orbel::MotionFramework {

using Foundation::Data;
using Foundation::String;
using Kinemora::Platform::AudioFile;

namespace {

const int FrameRate = AudioFile::SampleRate;
const int Channels = AudioFile::Channels;

std::string localPath(const String& path)
{
    return Foundation::getQString(path).toStdString();
}

// Writes the whole buffer or reports failure. A write may take fewer bytes than asked, so the loop
// moves on by the number taken.
bool writeAll(int descriptor, const unsigned char* bytes, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(descriptor, bytes, length);
        if (written < 0) {
            // A signal that interrupts the call before anything is written is no failure; the same
            // bytes are tried again.
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

// A new file of the temporary folder holding the bytes, made exclusively (no existing file or link is
// followed or overwritten) and readable by this user only; empty when it cannot be written.
String writeTemporaryFile(const Data& data)
{
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString path = QDir(QDir::tempPath()).absoluteFilePath(QString("av-audio-%1-%2.wav").arg(1).arg(rand()));
        const QByteArray encoded = QFile::encodeName(path);
        const int descriptor = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            // Only a taken name is worth another try with a new random number; any other error
            // ends with an empty path.
            if (errno == EEXIST)
                continue;
            return String();
        }
        const bool written = writeAll(descriptor, data.bytes(), data.length());
        // The descriptor is closed even after a failed write. Closing can still report an earlier
        // write error, so the file is kept only when both succeeded.
        const bool closed = ::close(descriptor) == 0;
        if (written && closed)
            return Foundation::makeString(path);
        ::unlink(encoded.constData());
        return String();
    }
    return String();
}

} // namespace

AVAudioMovie::AVAudioMovie(const Foundation::URL& url)
{
    if (!url.isEmpty() && url.isLocalFileURL())
        open(url.localFile());
}

AVAudioMovie::AVAudioMovie(const Data& data, const String&, const String&)
    : m_temporary_path(writeTemporaryFile(data))
{
    // The path is empty when the bytes could not be written; m_file then stays null and the movie
    // has no sound.
    if (!m_temporary_path.isEmpty())
        open(m_temporary_path);
}

AVAudioMovie::AVAudioMovie(std::vector<std::int16_t> samples)
    : m_samples(std::make_shared<const std::vector<std::int16_t>>(std::move(samples)))
{
}

AVAudioMovie::~AVAudioMovie()
{
    if (!m_temporary_path.isEmpty()) {
        QFile::remove(Foundation::getQString(m_temporary_path));
        m_temporary_path = String();
    }
}

void AVAudioMovie::open(const String& path)
{
    m_file = AudioFile::open(localPath(path));
}

std::shared_ptr<AudioMovie> AVAudioMovie::segment(const MediaTime& start, const MediaTime& length) const
{
    if (!isValidAudio())
        return {};
    // The constructor from samples is private and out of reach of make_shared, hence the plain
    // new.
    if (m_file)
        return std::shared_ptr<AudioMovie>(new AVAudioMovie(m_file->decode(start.seconds(), length.seconds())));
    const std::size_t frames = m_samples->size() / Channels;
    const auto frameAt = [frames](float seconds) {
        return std::min<std::size_t>(frames,
                                     static_cast<std::size_t>(std::llround(std::max(0.0f, seconds) * FrameRate)));
    };
    const std::size_t first = frameAt(start.seconds());
    // For a cut of 1 s, start 0.5 and length 1 give first 22050 and last min(44100, 66150) =
    // 44100, so 0.5 s is left. Both count frames; multiplying by Channels keeps left and right
    // samples paired.
    const std::size_t last = std::min(frames, first + frameAt(length.seconds()));
    return std::shared_ptr<AudioMovie>(new AVAudioMovie(
        std::vector<std::int16_t>(m_samples->begin() + first * Channels, m_samples->begin() + last * Channels)));
}

bool AVAudioMovie::isValidAudio() const
{
    // A cut counts as valid even when it holds no samples, since only the pointer is tested; a
    // file must report sound.
    return m_samples || (m_file && m_file->hasAudio());
}

MediaTime AVAudioMovie::duration() const
{
    if (m_samples)
        return MediaTime(float(double(m_samples->size() / Channels) / FrameRate));
    return MediaTime(m_file ? float(m_file->duration()) : 0.0f);
}

Data AVAudioMovie::data(String& mimeType) const
{
    std::vector<std::int16_t> decoded;
    if (m_file && m_file->hasAudio())
        decoded = m_file->decode(0, -1);
    const auto bytes = Kinemora::Platform::wavFileBytes(m_samples ? *m_samples : decoded, FrameRate, Channels);
    mimeType = String(L"audio/wav");
    return Data(bytes.data(), static_cast<unsigned int>(bytes.size()));
}

void AVAudioMovie::populateAudioInfo(const std::shared_ptr<AudioInfo>& info) const
{
    if (m_file) {
        info->name = Foundation::makeString(QString::fromStdString(m_file->title()));
        info->artist = Foundation::makeString(QString::fromStdString(m_file->artist()));
        info->album = Foundation::makeString(QString::fromStdString(m_file->album()));
        if (!m_file->artwork().empty()) {
            const Data bytes(m_file->artwork().data(), static_cast<unsigned int>(m_file->artwork().size()));
            info->artwork = Imaging::Image::readImage(bytes);
        }
        info->sampleRate = m_file->sampleRate();
        info->bitRate = m_file->bitRate();
    } else if (m_samples) {
        info->sampleRate = FrameRate;
        // 44100 frames of 2 channels at 16 bits give 1411200 bits per second.
        info->bitRate = FrameRate * Channels * 16;
    }
    info->duration = duration();
}

} // namespace Orbel::MotionFramework

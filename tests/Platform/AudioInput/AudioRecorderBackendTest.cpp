// Recording into WAV files from a synthetic input: headers complete at stop, the level of channel 0, and
// every failure reported with its reason.
#include "Platform/AudioInput/AudioRecorderBackend.h"
#include "Platform/AudioInput/QtAudioInputSource.h"
#include "Platform/AudioInput/SyntheticAudioInput.h"
#include "Platform/AudioInput/WavFormat.h"

#include <QAudioDeviceInfo>
#include <QFile>
#include <QTemporaryFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kinemora::Platform::AudioInputSource;
using Kinemora::Platform::AudioRecorderBackend;
using Kinemora::Platform::SyntheticAudioInput;

class AudioRecorderBackendTest : public ::testing::Test {
protected:
    // The maker is set through a static call and so outlives the fixture object. Resetting it
    // after each test keeps one test's input from reaching the next.
    void TearDown() override { AudioRecorderBackend::setSourceMaker(nullptr); }

    static void useInput(std::function<std::unique_ptr<SyntheticAudioInput>()> make)
    {
        // The lambda holds its own copy of make, because useInput has returned by the time a
        // recorder asks for its source.
        AudioRecorderBackend::setSourceMaker([make] { return std::unique_ptr<AudioInputSource>(make()); });
    }

    static QByteArray contents(QTemporaryFile& file)
    {
        // QTemporaryFile buffers its writes, so they are flushed before the file is opened a
        // second time by name. Reading through that second handle also leaves the position of the
        // recorder's own handle alone.
        file.flush();
        QFile again(file.fileName());
        EXPECT_TRUE(again.open(QIODevice::ReadOnly));
        return again.readAll();
    }

    // Reads four bytes without a bounds check: the caller must know that at + 4 lies within bytes,
    // which is why the test asserts the size first.
    static quint32 field32(const QByteArray& bytes, int at)
    {
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    }
    static quint16 field16(const QByteArray& bytes, int at)
    {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    }
};

TEST_F(AudioRecorderBackendTest, HeaderIsCompleteAtStop)
{
    // No sound at all, the shortest recording, and one full second at 44100 Hz.
    for (const qint64 frames : {qint64(0), qint64(1), qint64(44100)}) {
        SCOPED_TRACE(frames);
        useInput([frames] { return SyntheticAudioInput::countedSine(0.25, frames); });
        QTemporaryFile file;
        ASSERT_TRUE(file.open());
        AudioRecorderBackend recorder;
        ASSERT_TRUE(recorder.open(&file));
        ASSERT_TRUE(recorder.start());
        // An empty recording makes stop() return false, yet every header check below still applies
        // to it: the file must be a well-formed WAV with no data.
        EXPECT_EQ(recorder.stop(), frames > 0);
        const QByteArray bytes = contents(file);
        // A 44-byte header, then four bytes a frame (two channels of two bytes): 44100 frames make
        // 176444 bytes. It is an assertion because the reads below go up to byte 43.
        ASSERT_EQ(bytes.size(), 44 + frames * 4);
        EXPECT_EQ(bytes.left(4), "RIFF");
        // The RIFF size leaves out the eight bytes of the tag and the size field itself. One frame
        // gives a file of 48 bytes and a value of 40 here.
        EXPECT_EQ(field32(bytes, 4), 36 + frames * 4);
        EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(field32(bytes, 16), 16u);
        EXPECT_EQ(field16(bytes, 20), 1) << "PCM";
        EXPECT_EQ(field16(bytes, 22), 2) << "stereo";
        EXPECT_EQ(field32(bytes, 24), 44100u);
        EXPECT_EQ(field32(bytes, 28), 44100u * 4);
        EXPECT_EQ(field16(bytes, 32), 4);
        EXPECT_EQ(field16(bytes, 34), 16);
        EXPECT_EQ(bytes.mid(36, 4), "data");
        EXPECT_EQ(field32(bytes, 40), frames * 4);
        EXPECT_EQ(Kinemora::Platform::wavFrameCount(bytes), frames);
        EXPECT_EQ(bytes.left(44), Kinemora::Platform::wavHeader(frames));
    }
}

TEST_F(AudioRecorderBackendTest, FrameCountRefusesWhatIsNoWholeRecordedFile)
{
    // Two whole frames, 52 bytes in all; cutting this to 50 bytes below ends it in the middle of
    // the second frame.
    const QByteArray good = Kinemora::Platform::wavHeader(2) + QByteArray(8, '\1');
    QByteArray mono = good;
    // Byte 22 is the low byte of the little-endian channel count, so this turns 2 into 1 and
    // leaves the rest valid.
    mono[22] = 1;
    QByteArray odd_size = Kinemora::Platform::wavHeader(1);
    // Byte 40 is the low byte of the data size: 4 becomes 3, which is no multiple of the four-byte
    // frame.
    odd_size[40] = 3;
    const std::vector<QByteArray> refused{QByteArray(), QByteArray("RIFF"), good.left(50),
                                          mono,         odd_size,           QByteArray("RIFX") + good.mid(4)};
    for (const auto& bytes : refused) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_EQ(Kinemora::Platform::wavFrameCount(bytes), -1);
    }
    // The unaltered bytes are accepted, so the refusals above come from the changes made to them.
    EXPECT_EQ(Kinemora::Platform::wavFrameCount(good), 2);
}

TEST_F(AudioRecorderBackendTest, PeakIsChannelZerosSinceTheLastReading)
{
    // Channel 0 at half scale, channel 1 louder: only channel 0 counts.
    QByteArray frames;
    // The largest magnitude is negative and stands in the middle, so a peak that ignored the sign
    // or kept just the last sample would give 200 / 32767 instead.
    for (const qint16 left : {qint16(100), qint16(-16384), qint16(200)}) {
        char frame[4];
        qToLittleEndian(left, frame);
        qToLittleEndian(qint16(32000), frame + 2);
        frames.append(frame, 4);
    }
    useInput([frames] { return SyntheticAudioInput::givenFrames(frames); });
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    AudioRecorderBackend recorder;
    ASSERT_TRUE(recorder.open(&file));
    EXPECT_FLOAT_EQ(recorder.takePeak(), 0.0f);
    ASSERT_TRUE(recorder.start());
    // There is no wait after start(): the given frames must already be counted when it returns.
    // The result is about 0.50002; channel 1 would have given about 0.977.
    EXPECT_NEAR(recorder.takePeak(), 16384.0f / 32767.0f, 1e-6);
    EXPECT_FLOAT_EQ(recorder.takePeak(), 0.0f) << "a reading starts the next peak";
    EXPECT_TRUE(recorder.stop());
    // Taking the peak resets the level alone, not the number of frames recorded.
    EXPECT_EQ(recorder.frames(), 3);
}

TEST_F(AudioRecorderBackendTest, FailuresAreReportedWithTheirReason)
{
    {
        useInput([] { return SyntheticAudioInput::failing("No sound input device was found."); });
        QTemporaryFile file;
        ASSERT_TRUE(file.open());
        AudioRecorderBackend recorder;
        ASSERT_TRUE(recorder.open(&file));
        EXPECT_FALSE(recorder.start());
        EXPECT_EQ(recorder.lastError(), "No sound input device was found.");
        EXPECT_FALSE(recorder.isRecording());
    }
    {
        // An input that starts properly but delivers nothing: start() succeeds and the failure
        // shows only at stop().
        useInput([] { return SyntheticAudioInput::countedSine(0.5, 0); });
        QTemporaryFile file;
        ASSERT_TRUE(file.open());
        AudioRecorderBackend recorder;
        ASSERT_TRUE(recorder.open(&file));
        ASSERT_TRUE(recorder.start());
        EXPECT_FALSE(recorder.stop());
        EXPECT_EQ(recorder.lastError(), "No sound was recorded.");
    }
    {
        // A full disk refuses the header.
        QFile full("/dev/full");
        // Unbuffered, so that the header's write reaches the device at once and its error is seen
        // inside open(); a buffered write would seem to succeed until a later flush. The skip
        // leaves the whole test, but the two cases above have already run.
        if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            GTEST_SKIP() << "no /dev/full";
        AudioRecorderBackend recorder;
        EXPECT_FALSE(recorder.open(&full));
        EXPECT_TRUE(recorder.lastError().startsWith("The recording file could not be written:"));
        EXPECT_FALSE(recorder.start());
    }
}

TEST_F(AudioRecorderBackendTest, DesktopInputWithoutADeviceSaysSo)
{
    // The message can be provoked only where Qt finds no default input device.
    if (!QAudioDeviceInfo::defaultInputDevice().isNull())
        GTEST_SKIP() << "this machine has a sound input device";
    Kinemora::Platform::QtAudioInputSource input;
    QString error;
    EXPECT_FALSE(input.start([](const QByteArray&) {}, error));
    EXPECT_EQ(error, "No sound input device was found.");
}

TEST_F(AudioRecorderBackendTest, DeviceFormatsAreConvertedToStereoSixteenBitAt44100)
{
    // Mono 32-bit float at 88200 Hz: every second frame, both channels alike.
    QAudioFormat format;
    format.setSampleRate(88200);
    format.setChannelCount(1);
    format.setSampleSize(32);
    format.setCodec("audio/pcm");
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::Float);
    QByteArray input;
    for (const float sample : {0.5f, 0.0f, -1.0f, 0.0f, 0.25f, 0.0f}) {
        char bytes[4];
        qToLittleEndian(sample, bytes);
        input.append(bytes, 4);
    }
    // Passed by reference and checked at the end: 88200 / 44100 is a step of two input frames, so
    // six frames are used up exactly and nothing is left over.
    double position = 0;
    const QByteArray output = Kinemora::Platform::convertToRecordedFormat(input, format, position);
    ASSERT_EQ(output.size(), 3 * 4);
    std::vector<qint16> samples;
    for (int at = 0; at < output.size(); at += 2)
        samples.push_back(qFromLittleEndian<qint16>(output.constData() + at));
    // Samples are scaled by 32767 and rounded: 0.5 gives 16383.5 and so 16384, 0.25 gives 8191.75
    // and so 8192, and -1.0 gives -32767, not -32768. A zero here would mean that one of the
    // frames in between had been picked.
    EXPECT_EQ(samples, (std::vector<qint16>{16384, 16384, -32767, -32767, 8192, 8192}));
    EXPECT_DOUBLE_EQ(position, 0.0);
}

} // namespace

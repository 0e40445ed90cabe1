/*
 * Describes one audio setting and builds its display text. The text does more than inform:
 * AudioFormats::audioFormatMatching compares descriptions to find equal formats, so a change of
 * wording or rounding here also changes which formats match.
 */
#include "VireziViruveZurozavoz/Formats/AudioFormat.h"

#include <QCoreApplication>

namespace Orbel::Rendering {

namespace {

const char* const AudioFormatContext = "AudioFormat";

QString translatedAudioText(const char* text)
{
    return QCoreApplication::translate(AudioFormatContext, text);
}

} // namespace

AudioFormat::AudioFormat(std::uint32_t channelCount, std::uint32_t sampleRate, std::uint32_t bytesPerSecond,
                         std::uint32_t sampleBits, std::uint32_t passes, bool variableBitRate,
                         const QString& description)
    : channels(channelCount)
    , samplesPerSecond(sampleRate)
    , averageBytesPerSecond(bytesPerSecond)
    , bitsPerSample(sampleBits)
    , numberOfPasses(passes)
    , isVariableBitRate(variableBitRate)
    , m_intrinsic_description(description)
{
}

AudioFormat::~AudioFormat() = default;

std::shared_ptr<AudioFormat> AudioFormat::defaultAudioFormat()
{
    // The same figures as the last, preferred entry of the audio format table.
    return std::make_shared<AudioFormat>(2, 48000, 32768, 16, 1, true);
}

QString AudioFormat::description(const QString& codecName, unsigned int detail) const
{
    // A description given at construction replaces the whole text, so codec name and detail have
    // no effect on it.
    if (!m_intrinsic_description.isEmpty())
        return m_intrinsic_description;
    QString channelText;
    if (channels <= 1)
        channelText = translatedAudioText("Mono");
    else if (channels == 2)
        channelText = translatedAudioText("Stereo");
    else
        channelText = translatedAudioText("%1 Channel").arg(channels);
    QString passText;
    QString variableText;
    if (detail == 1) {
        if (numberOfPasses > 1)
            passText = translatedAudioText(" %1 pass").arg(numberOfPasses);
        if (isVariableBitRate)
            variableText = translatedAudioText(" VBR");
    }
    // Integer division by 1024 drops the remainder: 32768 bytes per second give 256, and 20500
    // give 160, the same as 20480.
    const std::uint32_t kilobitsPerSecond = averageBytesPerSecond * 8u / 1024u;
    // One arg call fills these places in a single pass, so a percent sign inside the codec name is
    // not taken for a placeholder.
    return QStringLiteral("%1 %2 - %3 kHz - %4 kbps (%5 bit)%6%7")
        .arg(codecName, channelText, QString::number(samplesPerSecond / 1000.0, 'g', 6),
             QString::number(kilobitsPerSecond), QString::number(bitsPerSample), passText, variableText);
}

} // namespace Orbel::Rendering

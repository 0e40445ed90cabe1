/*
 * Builds the table of selectable audio formats and finds the entry closest to a given one. The
 * table is keyed by translated codec names, while settings store identifiers, so lookups go from
 * identifier to name to list. Both steps must run under the same translation, which is why the
 * names are fetched at each call and not kept.
 */
#include "VireziViruveZurozavoz/Formats/AudioFormats.h"

#include <QCoreApplication>

#include "VireziViruveZurozavoz/Formats/MovieFormatArchiveNames.h"

namespace Orbel::Rendering {

namespace Names = MovieFormatArchiveNames;

namespace {

const char* const AudioFormatsContext = "AVAudioFormats";

QString aacName()
{
    return QCoreApplication::translate(AudioFormatsContext, "AAC");
}

QString pcmName()
{
    return QCoreApplication::translate(AudioFormatsContext, "PCM");
}

AudioFormats tableFormats()
{
    AudioFormats formats;
    formats.formats = {
        std::make_shared<AudioFormat>(1, 11025, 2048, 8, 1, false),
        std::make_shared<AudioFormat>(1, 22050, 16384, 8, 1, false),
        std::make_shared<AudioFormat>(2, 44100, 16384, 16, 1, false),
        std::make_shared<AudioFormat>(2, 48000, 16384, 16, 1, true),
        std::make_shared<AudioFormat>(2, 48000, 20480, 16, 1, true),
        std::make_shared<AudioFormat>(2, 48000, 24576, 16, 1, true),
        std::make_shared<AudioFormat>(2, 48000, 32768, 16, 1, true),
    };
    // Shares the object of the last entry, 48 kHz stereo at 256 kbps.
    formats.preferred = formats.formats.back();
    return formats;
}

} // namespace

std::shared_ptr<AudioFormat> AudioFormats::audioFormatMatching(const std::shared_ptr<AudioFormat>& candidate) const
{
    if (!candidate)
        return preferred;
    // Both sides use an empty codec name, so only the figures count, and detail 1 brings in passes
    // and variable bit rate. Rates are compared as whole kbps: 20500 bytes per second finds the
    // 20480 entry, both being 160.
    const QString wanted = candidate->description(QString(), 1);
    for (const auto& format : formats) {
        if (format->description(QString(), 1) == wanted)
            return format;
    }
    const auto sameKind = [&](const AudioFormat& format) {
        return format.channels == candidate->channels && format.samplesPerSecond == candidate->samplesPerSecond
            && format.numberOfPasses == candidate->numberOfPasses
            && format.isVariableBitRate == candidate->isVariableBitRate;
    };
    // Still needed after the text comparison, since a candidate with its own description can have
    // the figures of an entry whose text differs.
    for (const auto& format : formats) {
        if (sameKind(*format) && format->averageBytesPerSecond == candidate->averageBytesPerSecond
            && format->bitsPerSample == candidate->bitsPerSample)
            return format;
    }
    // Ignores data rate and depth, and the first entry of the kind wins, not the nearest: 48 kHz
    // stereo VBR at 30000 bytes per second gets the 16384 entry.
    for (const auto& format : formats) {
        if (sameKind(*format))
            return format;
    }
    // An empty list without a preferred format gives null, so callers must expect that.
    if (preferred || formats.empty())
        return preferred;
    return formats.front();
}

QMap<QString, AudioFormats> GetAVAudioFormats()
{
    QMap<QString, AudioFormats> table;
    table.insert(aacName(), tableFormats());
    table.insert(pcmName(), tableFormats());
    return table;
}

Foundation::String audioCodecIdentifierFromCodecName(const QString& name)
{
    // By the name itself: a translation may sort the two names either way.
    return Foundation::String(name == pcmName() ? Names::PcmCodec : Names::AacCodec);
}

AudioFormats audioFormatsForAudioCodecIdentifier(const Foundation::String& identifier)
{
    const QString name = identifier == Foundation::String(Names::PcmCodec) ? pcmName() : aacName();
    return GetAVAudioFormats().value(name);
}

QString audioCodecNameFromAudioCodecIdentifier(const Foundation::String& identifier)
{
    if (identifier == Foundation::String(Names::AacCodec))
        return aacName();
    if (identifier == Foundation::String(Names::PcmCodec))
        return pcmName();
    return QCoreApplication::translate(AudioFormatsContext, "Unknown");
}

} // namespace Orbel::Rendering

#pragma once
// The fixed table of audio formats a movie may use, grouped by audio codec under the codec's translated
// name, and the translations between the stored codec identifiers ("aac", "pcm") and those names.
// Thread contract: main thread only (names are translated at every call).
#include <QMap>
#include <QString>

#include <memory>
#include <vector>

#include "OrbelFoundation/String.h"
#include "VireziViruveZurozavoz/Formats/AudioFormat.h"

namespace Orbel::Rendering {

// The formats offered for one audio codec, in the order they are shown, and the one chosen when
// nothing better matches.
struct AudioFormats {
    std::vector<std::shared_ptr<AudioFormat>> formats;
    std::shared_ptr<AudioFormat> preferred;

    // The format of the list that best matches the candidate: the same description, else the same
    // fields, else the same channels, rate, passes and VBR, else the preferred (or first) format. A null
    // candidate gives the preferred format.
    std::shared_ptr<AudioFormat> audioFormatMatching(const std::shared_ptr<AudioFormat>& candidate) const;
};

// Made anew at every call: the translated "AAC" and "PCM" names, each with its own seven formats.
QMap<QString, AudioFormats> GetAVAudioFormats();

// "pcm" for the translated PCM name, "aac" for anything else.
Foundation::String audioCodecIdentifierFromCodecName(const QString& name);
// The PCM formats for "pcm", the AAC formats for anything else.
AudioFormats audioFormatsForAudioCodecIdentifier(const Foundation::String& identifier);
// The translated "AAC", "PCM", or "Unknown" for any other identifier (compared case-sensitively).
QString audioCodecNameFromAudioCodecIdentifier(const Foundation::String& identifier);

} // namespace Orbel::Rendering

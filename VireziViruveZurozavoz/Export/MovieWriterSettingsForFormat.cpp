/*
 * Translates a movie format's stored codec names and numbers into the settings the movie writer
 * takes, with video and sound handled separately.
 */
#include "VireziViruveZurozavoz/Export/MovieWriterSettingsForFormat.h"

#include <climits>
#include <cmath>

#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"
#include "VireziViruveZurozavoz/Formats/MovieFormatArchiveNames.h"

namespace Orbel::Rendering {

namespace Names = MovieFormatArchiveNames;
using namespace Kinemora::Platform;

MovieVideoSettings movieVideoSettings(const AVMovieFormat& format)
{
    MovieVideoSettings video;
    // Two names are recognised; every other one, an unknown name included, selects H264.
    if (format.videoCodec == Foundation::String(Names::JpegCodec))
        video.codec = MovieVideoCodec::PhotoJpeg;
    else if (format.videoCodec == Foundation::String(Names::Uncompressed422Codec))
        video.codec = MovieVideoCodec::ProRes422;
    else
        video.codec = MovieVideoCodec::H264;
    format.getPixelDimensions(video.width, video.height);
    video.timescale = format.timescale;
    video.frameDuration = format.frameDuration;
    video.averageBitRate = format.videoBitRate;
    // Whole frames, never more apart than asked.
    if (format.keyFrameInterval >= 1 && format.keyFrameInterval < float(INT_MAX))
        video.maxKeyFrameInterval = int(std::floor(format.keyFrameInterval));
    // A key frame interval of 29.97 has become 29. One below 1, not a number or too large for an
    // int leaves the default of MovieVideoSettings.
    return video;
}

MovieAudioSettings movieAudioSettings(const AVMovieFormat& format)
{
    // A format without an audio format of its own uses the default one, so audio is read below
    // without a further check.
    const std::shared_ptr<AudioFormat> audio =
        format.audioFormat ? format.audioFormat : AudioFormat::defaultAudioFormat();
    MovieAudioSettings settings;
    // Every codec name other than the AAC one gives linear PCM.
    settings.codec =
        format.audioCodec == Foundation::String(Names::AacCodec) ? MovieAudioCodec::Aac : MovieAudioCodec::LinearPcm;
    settings.sampleRate = int(audio->samplesPerSecond);
    settings.channels = int(audio->channels);
    // The bit rate that follows is bytes per second times eight: 176400 gives 1411200.
    settings.bitsPerSample = int(audio->bitsPerSample);
    // In 32 bits, as the format's data rate is.
    settings.bitRate = std::uint32_t(audio->averageBytesPerSecond * 8u);
    return settings;
}

} // namespace Orbel::Rendering

/*
 * Checks how a movie format is turned into the video and audio settings a movie writer takes.
 * Codec identifiers choose the codecs, with a fallback for unknown ones, and the numbers are
 * carried over, cut to whole numbers or converted from bytes to bits.
 */
#include <gtest/gtest.h>

#include "VireziViruveZurozavoz/Export/MovieWriterSettingsForFormat.h"
#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"

namespace Orbel::Rendering {
namespace {

using Kinemora::Platform::MovieAudioCodec;
using Kinemora::Platform::MovieVideoCodec;

AVMovieFormat makeFormat(const wchar_t* videoCodec, const wchar_t* audioCodec)
{
    return AVMovieFormat(L"av-720p", MotionFramework::AspectRatio(16, 9), 720, 1001, 30000, videoCodec, 0, audioCodec,
                         AudioFormat::defaultAudioFormat());
}

TEST(MovieWriterSettingsForFormat, CodecIdentifiersChooseTheCodecsAndUnknownVideoIsH264)
{
    for (const auto& [identifier, codec] :
         {std::pair{L"h264", MovieVideoCodec::H264}, std::pair{L"jpeg", MovieVideoCodec::PhotoJpeg},
          std::pair{L"u422", MovieVideoCodec::ProRes422}, std::pair{L"mp4v", MovieVideoCodec::H264},
          std::pair{L"", MovieVideoCodec::H264}})
        EXPECT_EQ(movieVideoSettings(makeFormat(identifier, L"aac")).codec, codec) << identifier;
    // The comparison is case-sensitive: "AAC" is not "aac" and falls back to linear PCM, whereas
    // an unknown video identifier falls back to H.264.
    for (const auto& [identifier, codec] :
         {std::pair{L"aac", MovieAudioCodec::Aac}, std::pair{L"pcm", MovieAudioCodec::LinearPcm},
          std::pair{L"AAC", MovieAudioCodec::LinearPcm}})
        EXPECT_EQ(movieAudioSettings(makeFormat(L"h264", identifier)).codec, codec) << identifier;
}

TEST(MovieWriterSettingsForFormat, SizeTimingRatesAndKeyFramesComeFromTheFormat)
{
    AVMovieFormat format = makeFormat(L"h264", L"aac");
    format.videoBitRate = 4000000;
    format.keyFrameInterval = 12.7f;
    const auto video = movieVideoSettings(format);
    EXPECT_EQ(video.width, 1280);
    EXPECT_EQ(video.height, 720);
    EXPECT_EQ(video.timescale, 30000);
    EXPECT_EQ(video.frameDuration, 1001);
    EXPECT_EQ(video.averageBitRate, 4000000u);
    // The fraction is cut off, not rounded: 12.7 becomes 12.
    EXPECT_EQ(video.maxKeyFrameInterval, 12);
    format.keyFrameInterval = 0;
    EXPECT_EQ(movieVideoSettings(format).maxKeyFrameInterval, 0);

    const auto audio = movieAudioSettings(format);
    EXPECT_EQ(audio.sampleRate, 48000);
    EXPECT_EQ(audio.channels, 2);
    EXPECT_EQ(audio.bitsPerSample, 16);
    // The format stores bytes per second and the writer takes bits: 32768 * 8 = 262144 here, and
    // 2048 * 8 = 16384 for the mono format below.
    EXPECT_EQ(audio.bitRate, 262144);
    format.audioFormat = std::make_shared<AudioFormat>(1, 11025, 2048, 8, 1, false);
    EXPECT_EQ(movieAudioSettings(format).bitRate, 16384);
    EXPECT_EQ(movieAudioSettings(format).bitsPerSample, 8);
    // A format may have no audio format at all; the settings then come from the default one, with
    // its 48000 Hz.
    format.audioFormat = nullptr;
    EXPECT_EQ(movieAudioSettings(format).sampleRate, 48000);
}

} // namespace
} // namespace Orbel::Rendering

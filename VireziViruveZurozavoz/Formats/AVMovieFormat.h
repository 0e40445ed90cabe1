#pragma once
// The QuickTime movie format: H.264, Photo JPEG or ProRes 422 video ("h264", "jpeg", "u422"; any other
// text is written as H.264) with AAC or linear PCM sound ("aac", "pcm").
// Thread contract: main thread only.
#include <cstdint>
#include <memory>

#include "VireziViruveZurozavoz/Formats/AudioFormat.h"
#include "VireziViruveZurozavoz/Formats/MovieFormat.h"

namespace Orbel::Rendering {

class AVMovieFormat : public MovieFormat {
public:
    Foundation::String videoCodec;
    int pixelWidth = 640;
    int pixelHeight = 480;
    // Timescale units per frame and per second: frames per second = timescale / frameDuration.
    std::int64_t frameDuration = 1;
    int timescale = 30;
    // The most frames between key frames; 0: not set.
    float keyFrameInterval = 0;
    // Bits per second; 0: not set.
    std::uint32_t videoBitRate = 0;
    Foundation::String audioCodec;
    // Null only before settings data has been applied to a default format.
    std::shared_ptr<AudioFormat> audioFormat;

    // 640x480 at 30 frames per second, no codecs, no audio format (the start of unarchiving).
    AVMovieFormat();
    // The width follows from the ratio and the height; both are rounded down to multiples of 4.
    AVMovieFormat(const Foundation::String& identifierValue, const MotionFramework::AspectRatio& aspectRatioValue,
                  unsigned int height, std::int64_t frameDurationValue, int timescaleValue,
                  const Foundation::String& videoCodecValue, std::uint32_t videoBitRateValue,
                  const Foundation::String& audioCodecValue, const std::shared_ptr<AudioFormat>& audioFormatValue);
    // Everything that matters travels through the settings data.
    AVMovieFormat(const AVMovieFormat& other);

    boost::shared_ptr<MovieFormat> copy() const override;
    // "H.264, 640x480, 30fps".
    Foundation::String videoBlurb() const override;
    // The audio format's description with the codec's name; empty without an audio format.
    Foundation::String audioBlurb() const override;
    void customize(QWidget* parent) override;
    Foundation::String extension() const override;
    // Sizes, frame durations and timescales that are not positive are ignored (the old values stay).
    void setSettingsData(const Foundation::Data& data, bool fromRenderSettings) override;
    Foundation::Data getSettingsData() const override;
    // Rounds the width up to a multiple of 4 (the height then follows from the ratio) and the height up
    // to a multiple of 4. Sizes that are not positive are ignored.
    void setPixelDimensions(int width, int height) override;
    void getPixelDimensions(int& width, int& height) const override;
    Foundation::String movieFormatTypeString() const override;
    // An AVMovieFormatExporter over this format.
    std::shared_ptr<MovieFormatExporter>
    movieFormatExporter(const std::shared_ptr<MotionFramework::NewMotionModel>& model,
                        const Foundation::String& filename) override;

private:
    void setFrameTiming(std::int64_t duration, int scale);
};

} // namespace Orbel::Rendering

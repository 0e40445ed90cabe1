#pragma once
// Converts ARGB pictures into frames of a video track's pixel format and colours: H.264's pictures of the
// frame's size with our own one-pass conversion, the rest with one reused scaler; a picture of another
// size is scaled to fit inside the frame, aspect kept, with black bars.
// Private to Platform/Media. Thread contract: one thread at a time; each converting thread has its own.
#include "Platform/Media/FFmpeg/FFmpegHandles.h"
#include "Platform/Media/MovieFrame.h"
#include "Platform/Media/MovieWriterSettings.h"
#include "Platform/Media/Rgb32ToYuv420.h"

namespace Kinemora::Platform::FFmpeg {

// The pixel format, matrix and range a codec's frames are written in.
struct VideoColourSetup {
    AVPixelFormat format;
    AVColorSpace matrix;
    AVColorRange range;
    int scalerMatrix;
};

VideoColourSetup videoColourSetup(MovieVideoCodec codec);

// Throws Error (EINVAL) for a picture without pixels or with rows shorter than its width.
void checkMovieFrame(const MovieFrame& picture);

class VideoFrameConverter {
public:
    explicit VideoFrameConverter(const MovieVideoSettings& settings);

    // A new frame of the track's size, format and colour tags.
    FramePtr newFrame() const;
    // Writes the picture into the frame, into new buffers while an encoder still holds its old ones.
    void convert(const MovieFrame& picture, AVFrame* frame);

private:
    void allocateBuffers(AVFrame* frame) const;
    void prepareScaler(int sourceWidth, int sourceHeight);

    MovieVideoSettings m_settings;
    VideoColourSetup m_colours;
    // Pictures of the frame's size take it when it converts to the track's format.
    bool m_direct;
    Rgb32ToYuv420 m_direct_conversion;
    ScalerPtr m_scaler;
    // What the scaler was made for, and where its picture lands in the frame.
    int m_source_width = 0;
    int m_source_height = 0;
    int m_target_x = 0;
    int m_target_y = 0;
    int m_target_width = 0;
    int m_target_height = 0;
};

} // namespace Kinemora::Platform::FFmpeg

/*
 * Serves single video frames by pairing one stream decoder with one ARGB converter behind a mutex.
 * open builds both for the asset's first video track; copyFrameAt then decodes, asks the caller
 * for memory and converts straight into it. The queries and release take the same mutex, so they
 * wait while a frame is being decoded or converted. An FFmpeg error in open or copyFrameAt is
 * reported and becomes a null or false result.
 */
#include "Platform/Media/VideoFrameGenerator.h"

#include <mutex>

#include "Platform/Media/FFmpeg/ArgbFrameConverter.h"
#include "Platform/Media/FFmpeg/FFmpegError.h"
#include "Platform/Media/FFmpeg/FFmpegLog.h"
#include "Platform/Media/FFmpeg/VideoStreamDecoder.h"
#include "Platform/Media/MediaAsset.h"

namespace Kinemora::Platform {

struct VideoFrameGenerator::PrivateData {
    PrivateData(std::shared_ptr<const MediaAsset> opened, const MediaAsset::Track& track)
        : asset(std::move(opened))
        , decoder(asset->path(), track.stream, asset->origin(), track.end)
    {
    }

    // Must stay declared before the decoder: members are initialised in this order, and the
    // decoder's arguments are read through asset.
    std::shared_ptr<const MediaAsset> asset;
    mutable std::mutex lock;
    FFmpeg::VideoStreamDecoder decoder;
    FFmpeg::ArgbFrameConverter converter;
};

VideoFrameGenerator::VideoFrameGenerator(std::unique_ptr<PrivateData> data)
    : m_data(std::move(data))
{
}

VideoFrameGenerator::~VideoFrameGenerator() = default;

std::shared_ptr<VideoFrameGenerator> VideoFrameGenerator::open(std::shared_ptr<const MediaAsset> asset)
{
    const MediaAsset::Track* track = asset ? asset->firstTrack(MediaAsset::TrackType::Video) : nullptr;
    if (!track)
        return nullptr;
    try {
        // Plain new, because make_shared could not reach the private constructor.
        return std::shared_ptr<VideoFrameGenerator>(
            new VideoFrameGenerator(std::make_unique<PrivateData>(asset, *track)));
    } catch (const FFmpeg::Error& error) {
        FFmpeg::report(error.what());
        return nullptr;
    }
}

bool VideoFrameGenerator::copyFrameAt(double seconds, const FrameMemory& memory)
{
    // The memory callback runs under this lock too, so it must not call back into this generator:
    // the mutex is not recursive.
    const std::lock_guard<std::mutex> held(m_data->lock);
    try {
        const AVFrame* frame = m_data->decoder.frameAt(seconds);
        if (!frame || frame->width <= 0 || frame->height <= 0)
            return false;
        int bytesPerLine = 0;
        std::uint8_t* pixels = memory(frame->width, frame->height, bytesPerLine);
        // A pixel takes four bytes, so a frame 1920 wide needs rows at least 7680 bytes apart; a
        // negative distance is refused as well.
        if (!pixels || bytesPerLine < frame->width * 4)
            return false;
        m_data->converter.convert(frame, pixels, bytesPerLine);
        return true;
    } catch (const FFmpeg::Error& error) {
        FFmpeg::report(error.what());
        return false;
    }
}

std::int64_t VideoFrameGenerator::framesDecoded() const
{
    const std::lock_guard<std::mutex> held(m_data->lock);
    return m_data->decoder.framesDecoded();
}

bool VideoFrameGenerator::decoderOpen() const
{
    const std::lock_guard<std::mutex> held(m_data->lock);
    return m_data->decoder.decoderOpen();
}

void VideoFrameGenerator::release()
{
    const std::lock_guard<std::mutex> held(m_data->lock);
    m_data->decoder.release();
}

} // namespace Kinemora::Platform

#pragma once
// The frame of a movie's first video track displayed at an asset time, exactly (no tolerance), as rows
// of 32-bit ARGB words (B, G, R, A in memory on little-endian, alpha 255) at the coded picture size,
// with no rotation or pixel-aspect correction. The colour matrix and range are the frame's own (BT.709
// for untagged pictures of 720 lines or more, BT.601 below). Requests that move forward decode on from
// the last frame; a jump back, or past the next key frame, seeks first.
// Thread contract: thread-safe; requests are served one at a time.
#include <cstdint>
#include <functional>
#include <memory>

namespace Kinemora::Platform {

class MediaAsset;

class VideoFrameGenerator {
public:
    // Null when the asset has no video track or it cannot be decoded; FFmpeg's reason goes to standard
    // error.
    static std::shared_ptr<VideoFrameGenerator> open(std::shared_ptr<const MediaAsset> asset);
    ~VideoFrameGenerator();
    VideoFrameGenerator(const VideoFrameGenerator&) = delete;
    VideoFrameGenerator& operator=(const VideoFrameGenerator&) = delete;

    // Given the frame's size, answers memory for `height` rows of `width` ARGB words, `bytesPerLine`
    // apart, or null to refuse the frame.
    using FrameMemory = std::function<std::uint8_t*(int width, int height, int& bytesPerLine)>;
    // Converts the frame displayed at `seconds` into the memory the caller gives. False when no frame
    // is displayed then (before 0, at or past the end of the video track) or none can be decoded.
    bool copyFrameAt(double seconds, const FrameMemory& memory);

    // The frames decoded so far, over every request.
    std::int64_t framesDecoded() const;
    // False once the track's last frame has been decoded (it may be decoded a frame ahead of the time
    // asked for): the codec's threads and frames are let go until a request for an earlier frame.
    bool decoderOpen() const;
    // Lets go of the codec and the frames in hand, for a movie not drawn for a while: the next request
    // seeks and decodes the same frames again.
    void release();

private:
    struct PrivateData;
    explicit VideoFrameGenerator(std::unique_ptr<PrivateData> data);

    std::unique_ptr<PrivateData> m_data;
};

} // namespace Kinemora::Platform

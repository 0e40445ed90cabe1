#include "Platform/Media/MediaAsset.h"

#include <algorithm>
#include <limits>
#include <optional>

extern "C" {
#include <libavutil/dict.h>
#include <libavutil/parseutils.h>
}

#include "Platform/Media/FFmpeg/FFmpegError.h"
#include "Platform/Media/FFmpeg/FFmpegHandles.h"
#include "Platform/Media/FFmpeg/FFmpegLog.h"
#include "Platform/Media/FFmpeg/InputFile.h"

namespace Kinemora::Platform {

namespace {

std::string tag(const AVDictionary* dictionary, const char* key)
{
    const AVDictionaryEntry* entry = av_dict_get(dictionary, key, nullptr, 0);
    return entry && entry->value ? std::string(entry->value) : std::string();
}

// A sound whose decoder refuses its parameters (a header claiming 65535 channels) gives no sample; the
// reason goes to standard error.
bool soundDecoderOpens(const AVStream* stream, const std::string& path)
{
    if (!avcodec_find_decoder(stream->codecpar->codec_id))
        return true;
    try {
        FFmpeg::openDecoder(stream, path);
        return true;
    } catch (const FFmpeg::Error& error) {
        FFmpeg::report(error.what());
        return false;
    }
}

bool isTrack(const AVStream* stream, const std::string& path)
{
    if (stream->disposition & AV_DISPOSITION_ATTACHED_PIC)
        return false;
    switch (stream->codecpar->codec_type) {
    case AVMEDIA_TYPE_VIDEO:
        // No picture size, no picture: a frame of it could never be shown.
        return stream->codecpar->width > 0 && stream->codecpar->height > 0;
    case AVMEDIA_TYPE_AUDIO:
        return stream->codecpar->sample_rate >= MediaAsset::MinimumSampleRate
            && stream->codecpar->sample_rate <= MediaAsset::MaximumSampleRate && soundDecoderOpens(stream, path);
    default:
        return false;
    }
}

// Stream seconds of the first and past the last packet of every stream.
struct Extent {
    double start = std::numeric_limits<double>::infinity();
    double end = -std::numeric_limits<double>::infinity();
    std::int64_t bytes = 0;
    bool seen() const { return end >= start; }
};

// Reads every packet once; a read error ends the count where it stopped.
std::vector<Extent> countPackets(AVFormatContext* format)
{
    std::vector<Extent> extents(format->nb_streams);
    const FFmpeg::PacketPtr packet(FFmpeg::allocated(av_packet_alloc(), "making a packet"));
    while (av_read_frame(format, packet.get()) >= 0) {
        const AVStream* stream = format->streams[packet->stream_index];
        const std::int64_t time = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        if (time != AV_NOPTS_VALUE) {
            Extent& extent = extents[static_cast<std::size_t>(packet->stream_index)];
            const double base = av_q2d(stream->time_base);
            extent.start = std::min(extent.start, time * base);
            extent.end = std::max(extent.end, (time + std::max<std::int64_t>(0, packet->duration)) * base);
            extent.bytes += packet->size;
        }
        av_packet_unref(packet.get());
    }
    return extents;
}

// Microseconds since 1970 UTC of the tag's date ("2024-05-01T10:20:30.000000Z"); none when absent or
// not a date.
std::optional<std::int64_t> dateOf(const AVDictionary* dictionary, const char* key)
{
    const std::string text = tag(dictionary, key);
    std::int64_t microseconds = 0;
    if (text.empty() || av_parse_time(&microseconds, text.c_str(), 0) < 0)
        return std::nullopt;
    return microseconds;
}

} // namespace

MediaAsset::MediaAsset(std::string path)
    : m_path(std::move(path))
{
}

const MediaAsset::Track* MediaAsset::firstTrack(TrackType type) const
{
    const auto found =
        std::find_if(m_tracks.begin(), m_tracks.end(), [type](const Track& t) { return t.type == type; });
    return found == m_tracks.end() ? nullptr : &*found;
}

int MediaAsset::trackCount(TrackType type) const
{
    return static_cast<int>(
        std::count_if(m_tracks.begin(), m_tracks.end(), [type](const Track& t) { return t.type == type; }));
}

std::shared_ptr<const MediaAsset> MediaAsset::open(const std::string& path)
{
    std::vector<bool> stated;
    FFmpeg::InputFormatPtr format;
    try {
        format = FFmpeg::openInput(path, [&stated](const AVFormatContext* opened) {
            for (unsigned int i = 0; i < opened->nb_streams; ++i)
                stated.push_back(opened->streams[i]->duration != AV_NOPTS_VALUE && opened->streams[i]->duration > 0);
        });
    } catch (const FFmpeg::Error& error) {
        FFmpeg::report(error.what());
        return nullptr;
    }
    stated.resize(format->nb_streams, false);
    std::shared_ptr<MediaAsset> asset(new MediaAsset(path));
    // The container's durations stand unless it guessed them from its bit rate or stated none for a track.
    bool count = format->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE;
    const AVStream* firstAudio = nullptr;
    std::vector<Extent> extents(format->nb_streams);
    for (unsigned int i = 0; i < format->nb_streams; ++i) {
        const AVStream* stream = format->streams[i];
        if (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) {
            asset->m_artwork.assign(stream->attached_pic.data, stream->attached_pic.data + stream->attached_pic.size);
            continue;
        }
        if (!isTrack(stream, path))
            continue;
        Track track;
        track.stream = static_cast<int>(i);
        track.type = stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO ? TrackType::Audio : TrackType::Video;
        if (track.type == TrackType::Audio) {
            if (!firstAudio)
                firstAudio = stream;
            track.sampleRate = stream->codecpar->sample_rate;
            track.bitRate = stream->codecpar->bit_rate > 0 ? stream->codecpar->bit_rate : format->bit_rate;
        } else {
            track.width = stream->codecpar->width;
            track.height = stream->codecpar->height;
        }
        if (avcodec_find_decoder(stream->codecpar->codec_id))
            asset->m_readable = true;
        const double base = av_q2d(stream->time_base);
        Extent& extent = extents[i];
        extent.start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time * base : 0.0;
        extent.end = extent.start + (stream->duration != AV_NOPTS_VALUE ? stream->duration * base : 0.0);
        count = count || !stated[i];
        asset->m_tracks.push_back(track);
    }
    // A duration the file's bytes cannot hold is not believed: only the packets there count, and a track
    // without any lasts nothing.
    const std::int64_t fileBytes = format->pb ? avio_size(format->pb) : -1;
    double longest = 0;
    for (const Track& track : asset->m_tracks) {
        const Extent& extent = extents[static_cast<std::size_t>(track.stream)];
        longest = std::max(longest, extent.end - extent.start);
    }
    bool unbelievable = fileBytes >= 0 && longest * MinimumBytesPerSecond > double(fileBytes);
    // Nor is a track whose own data rate over its stated duration comes to far more than the file.
    for (const Track& track : asset->m_tracks) {
        const Extent& extent = extents[static_cast<std::size_t>(track.stream)];
        const std::int64_t rate = track.bitRate > 0 ? track.bitRate : format->streams[track.stream]->codecpar->bit_rate;
        if (fileBytes >= 0 && rate > 0
            && (extent.end - extent.start) * double(rate) / 8 > MaximumStatedBytesRatio * double(fileBytes))
            unbelievable = true;
    }
    if ((count || unbelievable) && !asset->m_tracks.empty()) {
        const std::vector<Extent> counted = countPackets(format.get());
        for (Track& track : asset->m_tracks) {
            const Extent& found = counted[static_cast<std::size_t>(track.stream)];
            Extent& extent = extents[static_cast<std::size_t>(track.stream)];
            if (!found.seen()) {
                if (unbelievable)
                    extent.end = extent.start;
                continue;
            }
            extent = found;
            // The mean rate of what is there, rather than the rate of the first packets.
            if (track.type == TrackType::Audio && found.end > found.start)
                track.bitRate = static_cast<std::int64_t>(double(found.bytes) * 8 / (found.end - found.start));
        }
    }
    if (!asset->m_tracks.empty()) {
        asset->m_origin = std::numeric_limits<double>::infinity();
        for (const Track& track : asset->m_tracks)
            asset->m_origin = std::min(asset->m_origin, extents[static_cast<std::size_t>(track.stream)].start);
        for (Track& track : asset->m_tracks) {
            const Extent& extent = extents[static_cast<std::size_t>(track.stream)];
            track.start = extent.start - asset->m_origin;
            track.end = std::max(track.start, extent.end - asset->m_origin);
            asset->m_duration = std::max(asset->m_duration, track.end);
        }
    }
    // Movies date themselves on the file or on the picture's stream.
    asset->m_creationTime = dateOf(format->metadata, "creation_time");
    for (const Track& track : asset->m_tracks) {
        if (!asset->m_creationTime && track.type == TrackType::Video)
            asset->m_creationTime = dateOf(format->streams[track.stream]->metadata, "creation_time");
    }
    // Containers keep their tags on the file or (Ogg, for one) on the stream.
    for (const AVDictionary* tags : {static_cast<const AVDictionary*>(format->metadata),
                                     firstAudio ? static_cast<const AVDictionary*>(firstAudio->metadata) : nullptr}) {
        if (asset->m_title.empty())
            asset->m_title = tag(tags, "title");
        if (asset->m_artist.empty())
            asset->m_artist = tag(tags, "artist");
        if (asset->m_album.empty())
            asset->m_album = tag(tags, "album");
    }
    return asset;
}

} // namespace Kinemora::Platform

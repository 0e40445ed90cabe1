#pragma once
// Small movie formats and a scripted source of frames for the tests of the movie writer.
#include <boost/make_shared.hpp>

#include <QColor>
#include <QImage>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Imaging/Images/Image.h"
#include "VireziViruveZurozavoz/Export/MovieFormatExporter.h"
#include "VireziViruveZurozavoz/Export/MovieFrameSource.h"
#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"

namespace ExportTest {

using namespace Orbel::Rendering;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::TimeInterval;

// An H.264 movie with AAC sound of the size, at timescale / frameDuration frames per second.
inline boost::shared_ptr<AVMovieFormat> smallFormat(int timescale = 30, std::int64_t frameDuration = 1, int width = 32,
                                                    int height = 24)
{
    const auto format = boost::make_shared<AVMovieFormat>();
    format->videoCodec = L"h264";
    format->audioCodec = L"aac";
    format->audioFormat = AudioFormat::defaultAudioFormat();
    format->pixelWidth = width;
    format->pixelHeight = height;
    format->timescale = timescale;
    format->frameDuration = frameDuration;
    return format;
}

// Gives a frame of changing colour for every interval and records what it was asked; cancels on the
// given call of isCancelled and gives no frame for the given frame index.
class ScriptedFrames : public MovieFrameSource {
public:
    explicit ScriptedFrames(float seconds)
        : m_seconds(seconds)
    {
    }

    MediaTime duration() const override { return MediaTime(m_seconds); }

    bool isCancelled() const override { return ++m_cancelCalls == cancelOnCall; }

    boost::shared_ptr<Orbel::Imaging::Image> imageForTimeInterval(const TimeInterval& interval,
                                                                  const Orbel::geometry::Size& size) override
    {
        const int index = int(intervals.size());
        intervals.emplace_back(interval.lower().seconds(), interval.upper().seconds());
        if (exporter)
            progress.push_back(exporter->progress());
        if (onFrame)
            onFrame(index);
        if (index == missingFrame)
            return nullptr;
        QImage image(int(size.width), int(size.height), QImage::Format_ARGB32);
        image.fill(QColor::fromHsv((index * 17) % 360, 200, 200));
        if (noise) {
            std::uint32_t state = 2654435761u * std::uint32_t(index + 1);
            for (int y = 0; y < image.height(); ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    state = state * 1664525u + 1013904223u;
                    row[x] = 0xff000000u | (state >> 8);
                }
            }
        }
        return Orbel::Imaging::makeImage(image);
    }

    // Counted from 1; 0 never cancels.
    int cancelOnCall = 0;
    int missingFrame = -1;
    // Frames of random pixels, which make large movies.
    bool noise = false;
    // Called with each frame's index before the frame is made.
    std::function<void(int index)> onFrame;
    // Whose progress is recorded before each frame.
    const MovieFormatExporter* exporter = nullptr;
    std::vector<std::pair<float, float>> intervals;
    std::vector<float> progress;

private:
    float m_seconds;
    mutable int m_cancelCalls = 0;
};

} // namespace ExportTest

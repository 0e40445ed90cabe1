#pragma once
// One render job: writes the movie of a model in a format to a file through the format's exporter,
// hands the exporter the finished frames, and reports progress and the result to its controller. An
// exception while writing is reported with the context "Renderer::render" (no result follows), one
// while rendering a frame with "Renderer::imageForTimeInterval" (the frame is then missing).
// With more than one render thread, the frames the writer announces are rendered ahead on copies of the
// movie, one per thread, and handed over in order; progress and cancel stay on the job's thread.
// Thread contract: one thread (the render tool's main thread); made by std::make_shared.
#include <cstddef>
#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "MotionFramework/Core/RenderingTypes.h"
#include "OrbelFoundation/String.h"
#include "VireziViruveZurozavoz/Export/MovieFrameSource.h"

namespace Orbel::MotionFramework {
class Exporter;
class NewMotionModel;
} // namespace Orbel::MotionFramework

namespace Orbel::Rendering {

class FrameRenderAhead;
class MovieFormat;
class MovieFormatExporter;
class RendererController;

class Renderer : public MovieFrameSource, public std::enable_shared_from_this<Renderer> {
public:
    // Puts the session into export mode; a null session is a failed check.
    Renderer(const std::shared_ptr<MotionFramework::NewMotionModel>& model,
             const boost::shared_ptr<MovieFormat>& movieFormat, const Foundation::String& outputPath,
             const MotionFramework::MotionSessionPtr& renderingSettings,
             const std::shared_ptr<RendererController>& controller);
    ~Renderer() override;

    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Runs the job once: error(code) after a cancel or a failure of the file, success() after a
    // written movie, neither after an exception (which is logged).
    void render();

    // The exporter's fraction within 0..1; 0 outside render.
    float completionPercentage() const;
    // The model's export duration.
    MotionFramework::MediaTime duration() const override;
    // True when the waiting input line is exactly "Cancel"; consumes one line.
    bool isCancelled() const override;
    // Reports progress, then renders; null at or after the end and when rendering throws.
    boost::shared_ptr<Imaging::Image> imageForTimeInterval(const MotionFramework::TimeInterval& interval,
                                                           const geometry::Size& size) override;
    // Bottom row first: the frames are left as drawn, and the writer reads them from the far end.
    Imaging::RowOrder imageRowOrder() const override { return Imaging::RowOrder::BottomRowFirst; }
    // Starts rendering ahead when the job has more than one render thread.
    void willRequestFrames(const std::vector<MotionFramework::TimeInterval>& intervals,
                           const geometry::Size& size) override;

    // 1 renders every frame on the job's thread. By default one per processor the process may run
    // on (usableProcessorCount), at most MostRenderThreads.
    void setRenderThreads(unsigned int threads) { m_renderThreads = threads > 0 ? threads : 1; }
    unsigned int renderThreads() const { return m_renderThreads; }
    static unsigned int defaultRenderThreads();
    static constexpr unsigned int MostRenderThreads = 2;
    // How many finished frames of that size the render threads may keep ahead of the writer: twice the
    // threads, fewer where that would hold more than RenderAheadBytes, but never fewer than one frame
    // beyond each thread's own.
    static std::size_t renderAheadFrames(unsigned int threads, const geometry::Size& size);
    static constexpr double RenderAheadBytes = 64.0 * 1024 * 1024;
    // The pixels of finished frames that may wait for the writer besides the next one, whatever the number
    // of threads: two frames of 1080p. A thread whose frame does not fit keeps it until it does.
    static constexpr std::size_t WaitingFrameBytes = 16 * 1024 * 1024;
    // Every so many frames the writer asks for, the freed image memory goes back to the system, so that
    // what a busy stretch of the movie needed is not held to its end (mixed job, 2 processors, small pages,
    // one run each: a peak of 950 MB releasing every 10 frames, 987 every 30); the render threads' heaps
    // give back theirs while the next frame is drawn.
    static constexpr unsigned int FramesBetweenMemoryReleases = 10;

private:
    std::shared_ptr<MotionFramework::NewMotionModel> m_model;
    std::shared_ptr<MovieFormatExporter> m_movieExporter;
    std::shared_ptr<MotionFramework::Exporter> m_frameRenderer;
    boost::shared_ptr<MovieFormat> m_movieFormat;
    Foundation::String m_outputPath;
    MotionFramework::MotionSessionPtr m_renderingSettings;
    std::shared_ptr<RendererController> m_controller;
    unsigned int m_renderThreads = defaultRenderThreads();
    std::unique_ptr<FrameRenderAhead> m_renderAhead;
    geometry::Size m_renderAheadSize;
    std::size_t m_nextRenderedAhead = 0;
    unsigned int m_framesSinceMemoryRelease = 0;
};

} // namespace Orbel::Rendering

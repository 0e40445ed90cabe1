#include "VireziViruveZurozavoz/Render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageMemory.h"
#include "Imaging/Models/PixelBufferFactory.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Audio/MixedAudioMovie.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Rendering/Exporter.h"
#include "MotionFramework/Video/AVVideoSource.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "Platform/Processors/UsableProcessors.h"
#include "VireziViruveZurozavoz/Export/MovieFormatExporter.h"
#include "VireziViruveZurozavoz/Formats/MovieFormat.h"
#include "VireziViruveZurozavoz/Render/FrameRenderAhead.h"
#include "VireziViruveZurozavoz/Render/RendererController.h"

namespace Orbel::Rendering {

Renderer::Renderer(const std::shared_ptr<MotionFramework::NewMotionModel>& model,
                   const boost::shared_ptr<MovieFormat>& movieFormat, const Foundation::String& outputPath,
                   const MotionFramework::MotionSessionPtr& renderingSettings,
                   const std::shared_ptr<RendererController>& controller)
    : m_model(model)
    , m_movieFormat(movieFormat)
    , m_outputPath(outputPath)
    , m_renderingSettings(renderingSettings)
    , m_controller(controller)
{
    DoThrowAt(ORBEL_SOURCE_NAME, __LINE__, m_renderingSettings != NULL);
    m_renderingSettings->setRenderingMode(Imaging::RenderSessionKeys::ExportRenderingMode);
}

Renderer::~Renderer() = default;

unsigned int Renderer::defaultRenderThreads()
{
    // One per processor the process may run on: the writer's conversion and encoding threads share them,
    // and a render thread that is ahead of the writer waits. Each thread holds a frame's working memory
    // (the frame, a dissolve's two layers, the blurred photos: about 70 MB at 1080p over 6-megapixel
    // photos), and the encoder does most of the work, so beyond MostRenderThreads more threads only cost
    // memory: on 8 processors, with x264 on 12 threads, a third took 64 MB more at the same frames per
    // second (40-42 against 40, the encoder waited for none). At nice 10 under x264 they measured the same
    // (40.6-43.0 against 37.3-42.0 frames per second): x264's threads waited on the run queue as long as before.
    return unsigned(std::clamp(Kinemora::Platform::usableProcessorCount(), 1, int(MostRenderThreads)));
}

std::size_t Renderer::renderAheadFrames(unsigned int threads, const geometry::Size& size)
{
    const std::size_t most = 2 * std::size_t(threads);
    const std::size_t least = std::size_t(threads) + 1;
    const double frameBytes = 4.0 * std::max(double(size.width), 1.0) * std::max(double(size.height), 1.0);
    const double fitting = std::floor(RenderAheadBytes / frameBytes);
    return std::clamp(fitting < double(most) ? std::size_t(fitting) : most, std::min(least, most), most);
}

void Renderer::willRequestFrames(const std::vector<MotionFramework::TimeInterval>& intervals,
                                 const geometry::Size& size)
{
    m_renderAhead.reset();
    m_nextRenderedAhead = 0;
    if (m_renderThreads < 2 || intervals.size() < 2)
        return;
    // The copies are made here, on the job's thread; each render thread then owns one.
    std::vector<std::shared_ptr<MotionFramework::NewMotionModel>> copies;
    for (unsigned int i = 0; i < m_renderThreads; ++i)
        copies.push_back(m_model->copy(false));
    m_renderAheadSize = size;
    m_renderAhead = std::make_unique<FrameRenderAhead>(std::move(copies), m_renderingSettings->settings, intervals,
                                                       size, renderAheadFrames(m_renderThreads, size),
                                                       WaitingFrameBytes, imageRowOrder());
}

void Renderer::render()
{
    m_movieExporter = m_movieFormat->movieFormatExporter(m_model, m_outputPath);
    m_frameRenderer = std::make_shared<MotionFramework::Exporter>(m_model);
    const std::shared_ptr<MotionFramework::MixedAudioMovie> audio = m_model->audioTrack();

    unsigned int code = 0;
    bool thrown = false;
    try {
        code = m_movieExporter->exportToFile(shared_from_this(), audio);
        if (code != 0)
            m_controller->error(code);
    } catch (...) {
        Foundation::ExceptionManager::instance().logStandardException("Renderer::render");
        thrown = true;
    }
    m_renderAhead.reset();
    m_movieExporter.reset();
    if (code == 0 && !thrown)
        m_controller->success();
}

float Renderer::completionPercentage() const
{
    if (!m_movieExporter)
        return 0;
    return std::clamp(m_movieExporter->progress(), 0.0f, 1.0f);
}

MotionFramework::MediaTime Renderer::duration() const
{
    return m_model->totalExportDuration();
}

bool Renderer::isCancelled() const
{
    std::string line;
    return m_controller->getInput(line) && line == "Cancel";
}

boost::shared_ptr<Imaging::Image> Renderer::imageForTimeInterval(const MotionFramework::TimeInterval& interval,
                                                                 const geometry::Size& size)
{
    try {
        if (interval.lower() >= duration())
            return nullptr;
        m_controller->progress(completionPercentage());
        if (++m_framesSinceMemoryRelease >= FramesBetweenMemoryReleases) {
            m_framesSinceMemoryRelease = 0;
            Imaging::releaseFreedImageMemory();
        } else if (m_framesSinceMemoryRelease == 1) {
            // The render threads gave back their heaps' free tops while they drew the frame before.
            Imaging::endFreedImageMemoryRelease();
        }
        if (m_renderAhead && m_nextRenderedAhead < m_renderAhead->frameCount() && size == m_renderAheadSize) {
            const MotionFramework::TimeInterval& next = m_renderAhead->interval(m_nextRenderedAhead);
            if (next.lower() == interval.lower() && next.upper() == interval.upper())
                return m_renderAhead->take(m_nextRenderedAhead++);
        }
        boost::shared_ptr<Imaging::Image> image =
            m_frameRenderer->imageForTimeInterval(interval, size, m_renderingSettings, imageRowOrder());
        Imaging::PixelBufferFactory::instance()->releaseIdleBuffer();
        MotionFramework::AVVideoSource::releaseIdleFrames();
        return image;
    } catch (...) {
        Foundation::ExceptionManager::instance().logStandardException("Renderer::imageForTimeInterval");
        return nullptr;
    }
}

} // namespace Orbel::Rendering

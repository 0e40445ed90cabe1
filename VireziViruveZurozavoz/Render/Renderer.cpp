#include "VireziViruveZurozavoz/Render/Renderer.h"

#include <algorithm>

#include "Imaging/Images/Image.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Audio/MixedAudioMovie.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Rendering/Exporter.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "VireziViruveZurozavoz/Export/MovieFormatExporter.h"
#include "VireziViruveZurozavoz/Formats/MovieFormat.h"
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
        return m_frameRenderer->imageForTimeInterval(interval, size, m_renderingSettings);
    } catch (...) {
        Foundation::ExceptionManager::instance().logStandardException("Renderer::imageForTimeInterval");
        return nullptr;
    }
}

} // namespace Orbel::Rendering

/*
 * Runs one render at a time for a dialog tab and supplies do-nothing defaults that panels may
 * override. startRenderController takes ownership of a controller, connects its signals and starts
 * it on the stored model, so the model has to be set before. When the controller reports its end,
 * the panel lets it go and passes the result on with its post action. The export folder is kept in
 * the application's settings.
 */
#include "VireziViruveZurozavoz/RenderDialog/BaseRenderPanel.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "MotionFramework/Composition/MotionModel.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Properties.h"
#include "VireziViruveZurozavoz/Render/RenderController.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderSettingsKeys.h"

namespace Orbel::Rendering {

BaseRenderPanel::BaseRenderPanel(const MotionFramework::AspectRatio& aspectRatio, const geometry::Size& movieSize)
    : m_aspect_ratio(aspectRatio)
    , m_movie_size(movieSize)
{
    // Lets the type travel as a signal argument through queued connections.
    qRegisterMetaType<RenderPostAction>();
}

BaseRenderPanel::~BaseRenderPanel()
{
    // Done here rather than left to the parent's child cleanup, which runs after this class's
    // members are gone.
    delete m_render_controller;
}

int BaseRenderPanel::start()
{
    return Started;
}

void BaseRenderPanel::cancel()
{
    if (m_render_controller)
        m_render_controller->cancelRendering();
}

RenderPostAction BaseRenderPanel::renderPostAction() const
{
    return RenderPostAction();
}

void BaseRenderPanel::loadFromRenderSettings(const Foundation::Properties&) {}

void BaseRenderPanel::saveToRenderSettings(Foundation::Properties&) {}

QString BaseRenderPanel::defaultIdentifier(const MotionFramework::AspectRatio&) const
{
    return QString();
}

void BaseRenderPanel::viewWillBeSwappedIn() {}

void BaseRenderPanel::viewWillBeSwappedOut() {}

void BaseRenderPanel::setRenderingProgress(float) {}

QString BaseRenderPanel::defaultDirectory()
{
    const QString stored = QSettings().value(RenderSettingsKeys::ExportDirectory).toString();
    // Checked on each call, so a stored folder on an unmounted drive is passed over but stays
    // stored.
    if (!stored.isEmpty() && QFileInfo(stored).isDir())
        return stored;
    const QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    if (!movies.isEmpty() && QFileInfo(movies).isDir())
        return movies;
    return QDir::homePath();
}

void BaseRenderPanel::setDefaultDirectory(const QString& folder)
{
    QSettings().setValue(RenderSettingsKeys::ExportDirectory, folder);
}

QString BaseRenderPanel::defaultFilename() const
{
    return QFileInfo(m_document_name).baseName();
}

void BaseRenderPanel::startRenderController(RenderController* render_controller)
{
    // clang-format off
    DoThrowCheck(m_render_controller == NULL);
    DoThrowCheck(render_controller != NULL);
    // clang-format on
    m_render_controller = render_controller;
    render_controller->setParent(this);
    // Connected before the start, so that progress sent from within startRendering is not missed.
    connect(render_controller, &RenderController::updateRenderingProgress, this,
            &BaseRenderPanel::setRenderingProgress);
    connect(render_controller, &RenderController::finished, this, &BaseRenderPanel::renderControllerFinished);
    render_controller->startRendering(m_model);
}

void BaseRenderPanel::finishRenderController()
{
    // This can run inside the controller's own finished signal, so deleting it at once would
    // destroy the sender in mid-call. Clearing the pointer makes a later cancel do nothing and
    // allows the next start.
    if (m_render_controller)
        m_render_controller->deleteLater();
    m_render_controller = nullptr;
}

void BaseRenderPanel::renderControllerFinished(bool success, QString error_string, QString exception_string)
{
    // Released before the signal goes out, so a receiver may start another render at once without
    // failing the one-at-a-time check.
    finishRenderController();
    emit renderPanelFinished(success, error_string, exception_string, renderPostAction());
}

} // namespace Orbel::Rendering

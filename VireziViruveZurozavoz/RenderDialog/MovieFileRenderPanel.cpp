/*
 * Puts a save dialog between the start of a panel and its render. start returns WaitingForUser
 * straight after opening it, and the dialog's finished signal later brings the answer to the
 * subclass.
 */
#include "VireziViruveZurozavoz/RenderDialog/MovieFileRenderPanel.h"

#include "VireziViruveZurozavoz/RenderDialog/MovieSaveDialog.h"

namespace Orbel::Rendering {

MovieFileRenderPanel::MovieFileRenderPanel(const MotionFramework::AspectRatio& aspectRatio,
                                           const geometry::Size& movieSize)
    : BaseRenderPanel(aspectRatio, movieSize)
    , m_save_dialog(new MovieSaveDialog(this))
{
    connect(m_save_dialog, &QDialog::finished, this, &MovieFileRenderPanel::saveDialogDialogDone);
}

MovieFileRenderPanel::~MovieFileRenderPanel()
{
    // The dialog is a child and is destroyed after this body, when the subclass part is gone; a
    // late finished signal must not reach movieFileChosen.
    disconnect(m_save_dialog, nullptr, this, nullptr);
}

int MovieFileRenderPanel::start()
{
    if (BaseRenderPanel::start() != Started)
        return NotStarted;
    const std::optional<QString> extension = movieExtension();
    if (!extension)
        return NotStarted;
    m_save_dialog->setMovieExtension(*extension);
    m_save_dialog->setDirectory(defaultDirectory());
    m_save_dialog->selectFile(QStringLiteral("%1.%2").arg(proposedMovieName(), *extension));
    m_save_dialog->setWindowModality(Qt::WindowModal);
    m_save_dialog->open();
    m_save_dialog->setFocus();
    return WaitingForUser;
}

void MovieFileRenderPanel::cancel()
{
    BaseRenderPanel::cancel();
    // Rejecting emits finished, so the subclass still gets its movieFileChosen call, with an empty
    // path.
    if (m_save_dialog->isVisible())
        m_save_dialog->reject();
}

void MovieFileRenderPanel::saveDialogDialogDone(int result)
{
    const QStringList files = m_save_dialog->selectedFiles();
    // Anything but one accepted file becomes an empty path.
    movieFileChosen(result == QDialog::Accepted && files.size() == 1 ? files.front() : QString());
}

} // namespace Orbel::Rendering

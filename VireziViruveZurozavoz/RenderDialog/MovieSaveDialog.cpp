/*
 * Rewrites the selected name inside accept, ahead of the base class's checks: with "mov" set,
 * "Trip.avi" becomes "Trip.mov".
 */
#include "VireziViruveZurozavoz/RenderDialog/MovieSaveDialog.h"

#include <QFileInfo>

#include "VireziViruveZurozavoz/Render/RenderController.h"

namespace Orbel::Rendering {

MovieSaveDialog::MovieSaveDialog(QWidget* parent)
    : QFileDialog(parent, tr("Make Movie"))
{
    // Our own dialog: its accept runs before the question about an existing file.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
}

void MovieSaveDialog::setMovieExtension(const QString& extension)
{
    m_extension = extension;
    setNameFilters({QStringLiteral("*.%1").arg(extension)});
    setDefaultSuffix(extension);
}

void MovieSaveDialog::accept()
{
    const QStringList files = selectedFiles();
    // A folder, an empty name or an unset extension is passed to QFileDialog unchanged.
    if (files.size() == 1 && !m_extension.isEmpty() && !QFileInfo(files.front()).isDir()
        && !QFileInfo(files.front()).fileName().isEmpty()) {
        const QString written = RenderController::outputPathFor(files.front(), m_extension);
        // QFileDialog::accept reads the selection again, so the new name has to be selected before
        // that call.
        if (written != files.front())
            selectFile(written);
    }
    QFileDialog::accept();
}

} // namespace Orbel::Rendering

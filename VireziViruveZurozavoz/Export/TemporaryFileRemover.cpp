/*
 * Deletes the file at a stored path on destruction or an earlier dispose; the path is kept, so the
 * destructor checks again. Directories are left alone.
 */
#include "VireziViruveZurozavoz/Export/TemporaryFileRemover.h"

#include <QDir>
#include <QFileInfo>

namespace Orbel::Rendering {

TemporaryFileRemover::TemporaryFileRemover(const Foundation::String& path)
    : m_path(path)
{
}

TemporaryFileRemover::~TemporaryFileRemover()
{
    dispose();
}

void TemporaryFileRemover::dispose()
{
    if (m_path.isEmpty())
        return;
    const QFileInfo file(Foundation::getQString(m_path));
    if (file.exists() && !file.isDir())
        file.dir().remove(file.fileName());
}

} // namespace Orbel::Rendering

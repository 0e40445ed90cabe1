/*
 * Turns the two texts into UTF-8 bytes and hands them to the streaming base class, which also gets
 * the movie's path.
 */
#include "VireziViruveZurozavoz/Sharing/FacebookUploadData.h"

namespace Orbel::Rendering {

FacebookUploadData::FacebookUploadData(const QString& moviePath, const QString& leading, const QString& trailing)
    : StreamedUploadBody(moviePath, "FacebookUploadData")
{
    setParts(leading.toUtf8(), trailing.toUtf8());
}

} // namespace Orbel::Rendering

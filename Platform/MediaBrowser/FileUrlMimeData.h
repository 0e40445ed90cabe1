#pragma once
// The drag data of the browsers: the files' URLs, in the order given.
// Thread contract: main thread only.
#include <QStringList>

class QMimeData;

namespace Kinemora::Platform {

// A new URL list of the local files; the caller owns it.
QMimeData* fileUrlMimeData(const QStringList& paths);

} // namespace Kinemora::Platform

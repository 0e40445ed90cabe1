#pragma once
// The per-user folder of the application's own files (recovery logs, crash records).
// Thread contract: thread-safe once the application's name and domain are set.
#include <QString>

namespace Orbel::Application {

// "<generic data folder>/<reversed organisation domain>.<application name>": the domain's parts split
// at ".", empty ones kept, in reverse order ("first.second" and "Kinemora" give "second.first.Kinemora").
// The folder is created with its parents; the path is returned whether or not that succeeded. Needs no
// application object beyond the Qt core's names.
QString dataLocation();

} // namespace Orbel::Application

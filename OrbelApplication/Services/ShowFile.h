#pragma once
// Revealing a file in the desktop's file manager (Platform/FileManager): the file shown selected, or its
// folder opened when no file manager answers. An empty path does nothing. `done`, when given, hears
// through the event loop whether either way worked.
// Main thread only.
#include <functional>

class QString;

namespace Orbel::Application::Services {

void ShowFile(const QString& path, std::function<void(bool shown)> done = {});

} // namespace Orbel::Application::Services

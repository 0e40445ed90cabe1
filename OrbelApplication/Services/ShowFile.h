#pragma once
// Revealing a file in the desktop's file manager (Platform/FileManager): the file shown selected, or its
// folder opened when no file manager answers. An empty path does nothing. Reports nothing to the caller.
// Main thread only.
class QString;

namespace Orbel::Application::Services {

void ShowFile(const QString& path);

} // namespace Orbel::Application::Services

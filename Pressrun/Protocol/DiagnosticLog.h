#pragma once
// Qt's diagnostics of the render tool go to standard error like its protocol lines; each of their lines
// is marked "log: " so that none reads as a protocol line, and each message goes out in one write.
// Thread contract: install on the main thread at start; messages may come from any thread.

namespace Pressrun {

void installDiagnosticLog();

} // namespace Pressrun

#pragma once
// The user's messages for the result codes of the render tool.
// Thread contract: main thread (translations).
#include <QString>

namespace Orbel::Rendering {

// The message of a result code 1 to 6; empty for any other code.
QString RenderErrorDescription(unsigned int code);

// The message of a render tool that died by the signal: the movie could not be made, and why.
QString RenderToolCrashDescription(int signal_number);

} // namespace Orbel::Rendering

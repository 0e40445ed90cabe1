/*
 * Formats a caught exception's place and message as one line and writes it immediately.
 */
#include "Pressrun/Protocol/PressrunExceptionHandler.h"

#include "Pressrun/Protocol/ProtocolLines.h"

namespace Pressrun {

void PressrunExceptionHandler::handleException(const std::string& where, const std::string& what)
{
    writeStandardErrorLine(exceptionLine(where, what));
}

} // namespace Pressrun

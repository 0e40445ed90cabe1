/*
 * Picks Qt's offscreen platform through the environment; a variable set to an empty string counts
 * the same as one not set.
 */
#include "Platform/Display/HeadlessPlatform.h"

#include <QByteArray>
#include <QtGlobal>

namespace Kinemora::Platform {

bool chooseOffscreenPlatformWithoutDisplay()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return false;
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

} // namespace Kinemora::Platform

#include "Platform/GL/SoftwareRasterizerThreads.h"

#include <QByteArray>
#include <QtGlobal>

namespace Kinemora::Platform {

void useRenderToolRasterizerThreads()
{
    // Mesa reads it once, when its first screen is made.
    if (!qEnvironmentVariableIsSet("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", QByteArray::number(RenderToolRasterizerThreads));
}

} // namespace Kinemora::Platform

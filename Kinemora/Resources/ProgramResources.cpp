#include "Kinemora/Resources/ProgramResources.h"

#include <QtGlobal>

#include <mutex>

// Outside any namespace, as the resource compiler's initialiser is.
static void registerProgramResourceSet()
{
    Q_INIT_RESOURCE(resources);
    // The licence page, made at build time.
    Q_INIT_RESOURCE(licenses);
}

void initializeProgramResources()
{
    static std::once_flag registered;
    std::call_once(registered, registerProgramResourceSet);
}

/*
 * Keeps one process-wide title list, handed out by reference for appending.
 */
#include "ProgramStartUp.h"

namespace ProgramTest {

QStringList& windowsAfterStartUp()
{
    static QStringList titles;
    return titles;
}

} // namespace ProgramTest

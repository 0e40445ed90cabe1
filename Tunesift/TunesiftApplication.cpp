/*
 * Starts the toolkit with fixed arguments and schedules one call of an empty slot after half a
 * second.
 */
#include "Tunesift/TunesiftApplication.h"

#include <QTimer>

namespace {

char g_program_name[] = "Tunesift";
char* g_toolkit_arguments[] = {g_program_name, nullptr};
// QApplication keeps references to this count and the array, so both must outlive it.
int g_toolkit_argument_count = 1;

} // namespace

TunesiftApplication::TunesiftApplication(int argc, char** argv, bool guiEnabled)
    : QApplication(g_toolkit_argument_count, g_toolkit_arguments, guiEnabled)
    , m_argc(argc)
    , m_argv(argv)
{
    QTimer::singleShot(500, this, SLOT(serve()));
}

void TunesiftApplication::serve() {}

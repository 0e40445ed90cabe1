/*
 * Turns the outcome of a render into translated text for the user. A result code picks a fixed
 * sentence, while a signal number is put into words and inserted into one sentence. Neither
 * function keeps state, and both look up their text in the "RenderController" context, so changing
 * that name or a source sentence loses its existing translations.
 */
#include "VireziViruveZurozavoz/Render/RenderErrorDescription.h"

#include <QCoreApplication>

#include <cstring>

namespace Orbel::Rendering {

QString RenderErrorDescription(unsigned int code)
{
    switch (code) {
    case 1:
        return QCoreApplication::translate(
            "RenderController", "A  problem occurred while making the movie. Please contact the software vendor.");
    case 2:
        return QCoreApplication::translate("RenderController",
                                           "The volume does not have enough space to make the movie.");
    case 3:
        return QCoreApplication::translate(
            "RenderController",
            "The movie cannot be created due to an I/O error. Make sure the volume is working properly.");
    case 4:
        return QCoreApplication::translate(
            "RenderController", "The movie cannot be created. You may not have permissions to save the file.");
    case 5:
        return QCoreApplication::translate(
            "RenderController", "The volume cannot be found. You may need to remove a slash (/) from the volume name.");
    case 6:
        return QCoreApplication::translate(
            "RenderController", "The connection to the renderer was broken. Please contact the software vendor.");
    // A null string, for 0 as well, so a caller can test the result with isEmpty().
    default:
        return {};
    }
}

QString RenderToolCrashDescription(int signal_number)
{
    // The C library may reuse the buffer behind this pointer, so the text is copied into a QString
    // straight away.
    const char* described = signal_number > 0 ? ::strsignal(signal_number) : nullptr;
    // Signal 11 typically gives "Segmentation fault, signal 11"; 0 gives "signal 0".
    const QString cause = described
        ? QStringLiteral("%1, signal %2").arg(QString::fromLocal8Bit(described)).arg(signal_number)
        : QStringLiteral("signal %1").arg(signal_number);
    return QCoreApplication::translate("RenderController",
                                       "The movie could not be made: the render tool Pressrun crashed (%1). Please "
                                       "contact the software vendor.")
        .arg(cause);
}

} // namespace Orbel::Rendering

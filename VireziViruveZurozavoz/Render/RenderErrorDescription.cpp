#include "VireziViruveZurozavoz/Render/RenderErrorDescription.h"

#include <QCoreApplication>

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
    default:
        return {};
    }
}

} // namespace Orbel::Rendering

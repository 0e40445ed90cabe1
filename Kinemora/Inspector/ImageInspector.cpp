/*
 * Returns a fixed identifier and refuses a selection without looking at it, even null.
 */
#include "Kinemora/Inspector/ImageInspector.h"

ImageInspector::ImageInspector(DocumentWindowServices* window)
    : Inspector(window)
{
}

QString ImageInspector::identifier() const
{
    return QStringLiteral("image");
}

bool ImageInspector::handlesSelection(std::shared_ptr<Selection>) const
{
    return false;
}

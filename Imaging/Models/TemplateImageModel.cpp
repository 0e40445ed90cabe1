/*
 * Prints a fixed description and has an empty drawing body, so neither the context nor the list is
 * touched.
 */
#include "Imaging/Models/TemplateImageModel.h"

#include <ostream>

namespace Orbel::Imaging {

std::ostream& TemplateImageModel::descriptionStream(std::ostream& stream) const
{
    return stream << "TemplateImageModel { }";
}

void TemplateImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext>, const TransformAndClipList&) {}

} // namespace Orbel::Imaging

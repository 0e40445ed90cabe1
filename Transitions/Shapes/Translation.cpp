/*
 * Shifts an image model within the picture plane by handing the factory a pure translation, with
 * no scaling or turning and with z left as it is.
 */
#include "Transitions/Shapes/Translation.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/AffineTransform.h"

namespace Orbel::Transitions {

boost::shared_ptr<Imaging::ImageModel> imageModelTranslatedBy(boost::shared_ptr<Imaging::ImageModel> model, float dx,
                                                              float dy)
{
    geometry::AffineTransform move;
    move.translate(dx, dy, 0);
    return Imaging::ImageModelFactory::instance()->imageModelTransformedBy(model, move);
}

} // namespace Orbel::Transitions

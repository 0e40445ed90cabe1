#pragma once
// A model moved by a distance: an identity transform translated by (dx, dy, 0). A null model fails the
// factory's check. Thread-safe.
#include <boost/shared_ptr.hpp>

namespace Orbel::Imaging {
class ImageModel;
}

namespace Orbel::Transitions {

boost::shared_ptr<Imaging::ImageModel> imageModelTranslatedBy(boost::shared_ptr<Imaging::ImageModel> model, float dx,
                                                              float dy);

} // namespace Orbel::Transitions

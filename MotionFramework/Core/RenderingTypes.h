#pragma once
// The pointer types of drawing, declared once for the model's headers.
#include <boost/shared_ptr.hpp>

namespace Orbel::Imaging {
class ImageModel;
}

namespace Orbel::MotionFramework {

class MotionSession;

using ImageModelPtr = boost::shared_ptr<Imaging::ImageModel>;
using MotionSessionPtr = boost::shared_ptr<MotionSession>;

} // namespace Orbel::MotionFramework

#pragma once
// Shared helpers of the clip-effect tests: the bag a clip-effect group hands an effect (the effect's
// defaults and the group's shared entries), a render session, and the drawing of a model over any area.
#include <QImage>

#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Core/RenderingTypes.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {
class ClipEffectPlugIn;
}

namespace ClipEffectTest {

using ModelPtr = Orbel::Imaging::ImageModelFactory::ImageModelPtr;

// Every described default under its key, and the group's entries: the output and master size, the mode
// ("export"), timing style 2 (weight 1), time 0 of a 4 s clip over the whole clip.
Orbel::Foundation::Properties effectProperties(const Orbel::MotionFramework::ClipEffectPlugIn& effect,
                                               const Orbel::geometry::Size& output,
                                               const Orbel::geometry::Size& master);
// The same with the master size equal to the output size.
Orbel::Foundation::Properties effectProperties(const Orbel::MotionFramework::ClipEffectPlugIn& effect,
                                               const Orbel::geometry::Size& output);

Orbel::MotionFramework::MotionSessionPtr newSession();

// The model drawn over the area (y up): what lies outside is cut off, what the model leaves empty is
// transparent. Pixel (x, y) of the image is the area's point (area.x + x, area.y + area.height - 1 - y).
QImage renderArea(const ModelPtr& model, const Orbel::geometry::Rectangle& area);

// A picture of one opaque colour over the rectangle.
ModelPtr colourPicture(const Orbel::geometry::Rectangle& rectangle, int red, int green, int blue);

} // namespace ClipEffectTest

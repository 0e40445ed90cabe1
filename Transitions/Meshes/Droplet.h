#pragma once
// A ripple runs outward from the centre of the frame like a drop falling into water: the outgoing picture
// is displaced inside a ring, and within the ring a growing hole shows the incoming picture.
// Thread contract: stateless; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

#include <list>

namespace Orbel::geometry {
class Point;
}

namespace Orbel::Imaging {
class DrawingListEntry;
}

namespace Orbel::Transitions {

class DropletTransition : public CataloguedTransition {
public:
    DropletTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

// The ring's inner radius in half frame widths at the progress, on a frame of aspect ratio W / H: -0.25
// at 0, entering at the centre, to the centre's distance to a corner at 1, just past it.
float dropletRingRadius(float progress, float aspect);

// The texture position of the mesh point p = (px, py) of the unit square: inside the ring it moves out
// along the ray from the centre by a bump rising from 0 at the ring's edges to half a frame width.
geometry::Point DropletMap(const geometry::Point& p, float progress, float aspect);

// The one-entry drawing list of the outgoing picture as a mesh with the ripple sampled into it, over the
// whole frame of "inputOutputSize"; 96 cells a side when "inputMode" is "preview", else 256.
std::list<Imaging::DrawingListEntry> dropletRipple(const boost::shared_ptr<Imaging::ImageModel>& from, float progress,
                                                   const Foundation::Properties& properties);

} // namespace Orbel::Transitions

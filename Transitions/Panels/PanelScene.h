#pragma once
// The scene of the panel transitions: one picture, the panel, moves in front of the other, which lies flat
// at the back filling the frame. "in out" 1 makes the outgoing picture the panel with t = progress; 2 (and
// any other value, as the default) the incoming picture with t = 1 - progress.
// Pure functions: thread-safe.
#include <boost/shared_ptr.hpp>

namespace Orbel::geometry {
class AffineTransform;
struct Size;
} // namespace Orbel::geometry

namespace Orbel::Imaging {
class ImageModel;
}

namespace Orbel::Transitions {

struct PanelRoles {
    boost::shared_ptr<Imaging::ImageModel> panel;
    boost::shared_ptr<Imaging::ImageModel> background;
    float t;
};

// The axis a side direction turns the panel about: 1 y, 2 -y, 3 x, 4 -x; another direction as the
// default, 1.
struct PanelAxis {
    double x, y;
};

PanelAxis panelAxis(unsigned int sideDirection);

PanelRoles panelRoles(int inOut, const boost::shared_ptr<Imaging::ImageModel>& from,
                      const boost::shared_ptr<Imaging::ImageModel>& to, float progress);

// Under the camera with that far plane (5 or 8): the background entry, laid flat just in front of the far plane at 5 or 7 (filling the frame), then the
// panel entry, as a model of the frame's size.
boost::shared_ptr<Imaging::ImageModel> panelScene(const PanelRoles& roles,
                                                  const geometry::AffineTransform& panelModelView, double farPlane,
                                                  const geometry::Size& size);

} // namespace Orbel::Transitions

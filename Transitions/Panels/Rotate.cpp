#include "Transitions/Panels/Rotate.h"

#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Panels/PanelScene.h"
#include "Transitions/Scenes/SceneConventions.h"

#include <cmath>

namespace Orbel::Transitions {

using geometry::AffineTransform;

RotateTransition::RotateTransition()
    : CataloguedTransition(L"Rotate")
{
}

boost::shared_ptr<Imaging::ImageModel>
RotateTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                           boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                           const Foundation::Properties& properties)
{
    const geometry::Size size = outputSizeInput(properties);
    const int inOut = ORBEL_INT_INPUT(properties, L"inputInOut");
    const unsigned int side = ORBEL_UNSIGNED_INPUT(properties, L"inputSideDirection");
    const PanelRoles roles = panelRoles(inOut, from, to, progress);

    // The leaving panel turns away to edge-on; the arriving one turns from edge-on in the same sense.
    const float angle = inOut == 1 ? 90 * progress : -90 * (1 - progress);
    PanelAxis axis = panelAxis(side);
    // Pushed back by the sine of the turn, so that the nearer edge stays just behind the near plane.
    const double depth = std::sin(roles.t * -1.5707963267948966) - 3.0 - Scene::DepthNudge;
    AffineTransform panel;
    panel.translate(0, 0, depth);
    panel.rotate(angle, axis.x, axis.y, 0);
    return panelScene(roles, panel, 5, size);
}

} // namespace Orbel::Transitions

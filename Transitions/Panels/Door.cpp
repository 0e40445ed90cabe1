#include "Transitions/Panels/Door.h"

#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Panels/PanelScene.h"
#include "Transitions/Scenes/SceneConventions.h"

namespace Orbel::Transitions {

using geometry::AffineTransform;

DoorTransition::DoorTransition()
    : CataloguedTransition(L"Door")
{
}

boost::shared_ptr<Imaging::ImageModel>
DoorTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                         boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                         const Foundation::Properties& properties)
{
    const geometry::Size size = outputSizeInput(properties);
    const int inOut = ORBEL_INT_INPUT(properties, L"inputInOut");
    const int edge = ORBEL_INT_INPUT(properties, L"inputEdge");
    const PanelRoles roles = panelRoles(inOut, from, to, progress);

    // 180 degrees less arctan 3: a door hinged at distance 3 is then edge-on as the eye sees it.
    const float angle = static_cast<float>(roles.t * 108.43494882292201);

    // The hinge line runs through (-px, -py); a growing angle moves the free edge away. Another edge
    // swings as the default, the top one.
    double px = 0, py = -1, axisX = 1, axisY = 0;
    switch (edge) {
    case 2: // right
        px = -1, py = 0, axisX = 0, axisY = -1;
        break;
    case 3: // bottom
        px = 0, py = 1, axisX = -1, axisY = 0;
        break;
    case 4: // left
        px = 1, py = 0, axisX = 0, axisY = 1;
        break;
    default:
        break;
    }
    AffineTransform panel;
    panel.translate(-px, -py, -3 - Scene::DepthNudge);
    panel.rotate(angle, axisX, axisY, 0);
    panel.translate(px, py, 0);
    return panelScene(roles, panel, 5, size);
}

} // namespace Orbel::Transitions

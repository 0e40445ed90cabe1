#include "Transitions/Panels/Tumble.h"

#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Panels/PanelScene.h"
#include "Transitions/Scenes/SceneConventions.h"

#include <cmath>

namespace Orbel::Transitions {

using geometry::AffineTransform;

TumbleTransition::TumbleTransition()
    : CataloguedTransition(L"Tumble")
{
}

boost::shared_ptr<Imaging::ImageModel>
TumbleTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                           boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                           const Foundation::Properties& properties)
{
    const geometry::Size size = outputSizeInput(properties);
    const unsigned int side = ORBEL_UNSIGNED_INPUT(properties, L"inputSideDirection");
    const int inOut = ORBEL_INT_INPUT(properties, L"inputInOut");
    const PanelRoles roles = panelRoles(inOut, from, to, progress);
    const float t = roles.t;

    // The arriving panel spins the other way.
    PanelAxis axis = panelAxis(side);
    if (inOut != 1)
        axis = {-axis.x, -axis.y};

    // The first quarter recedes from depth 3 to 4 spinning a quarter turn; the rest spins on at depth 4
    // while the panel shrinks to nothing.
    const double depth = t < 0.25f ? std::sin(t * -6.283185307179586) - 3.0 : -4;
    AffineTransform panel;
    panel.translate(0, 0, depth);
    panel.rotate(360 * t, axis.x, axis.y, 0);
    if (t > 0.25f) {
        const float scale = 4.0f / 3.0f - 4.0f / 3.0f * t;
        panel.scale(scale, scale, 1);
    }
    return panelScene(roles, panel, 8, size);
}

} // namespace Orbel::Transitions

/*
 * Supplies what the panel transitions share: panelRoles picks the moving picture and its time,
 * panelAxis the turning axis, and panelScene draws the caller's panel transform over the
 * background.
 */
#include "Transitions/Panels/PanelScene.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "Transitions/Scenes/SceneConventions.h"

namespace Orbel::Transitions {

using geometry::AffineTransform;
using Imaging::DrawingListEntry;

PanelAxis panelAxis(unsigned int sideDirection)
{
    switch (sideDirection) {
    case 2:
        return {0, -1};
    case 3:
        return {1, 0};
    case 4:
        return {-1, 0};
    default:
        return {0, 1};
    }
}

// Callers write the motion once, as a panel leaving from t = 0; an arriving panel plays it
// backwards. With inOut 2, progress 0.25 gives t = 0.75.
PanelRoles panelRoles(int inOut, const boost::shared_ptr<Imaging::ImageModel>& from,
                      const boost::shared_ptr<Imaging::ImageModel>& to, float progress)
{
    if (inOut == 1)
        return {from, to, progress};
    return {to, from, 1 - progress};
}

boost::shared_ptr<Imaging::ImageModel> panelScene(const PanelRoles& roles, const AffineTransform& panelModelView,
                                                  double farPlane, const geometry::Size& size)
{
    // A far plane of 6 would count as deep and put the background near 7, beyond it.
    const AffineTransform projection = Scene::projection(farPlane);
    // Far plane 5: just in front of it; far plane 8: just in front of depth 7.
    const bool deep = farPlane > 5;
    const double fill = deep ? Scene::FillScaleAt7 : Scene::FillScaleAt5;
    AffineTransform background;
    // The enlargement offsets the perspective shrinking at that depth; z keeps scale 1, so the
    // depth stays exact.
    background.scale(fill, fill, 1);
    background.translate(0, 0, (deep ? -7 : -5) + Scene::DepthNudge);
    return Imaging::ImageModelFactory::instance()->imageModelFromDrawingList(
        {DrawingListEntry(roles.background, background, projection),
         DrawingListEntry(roles.panel, panelModelView, projection)},
        size);
}

} // namespace Orbel::Transitions

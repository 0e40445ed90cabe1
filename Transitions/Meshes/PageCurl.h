#pragma once
// The outgoing picture turns over like the page of a book: it curls up around a cylinder along a straight
// fold line that sweeps across the frame at an adjustable angle, uncovering the incoming picture behind.
// Thread contract: stateless; any thread may call it.
#include "OrbelFoundation/AffineTransform.h"
#include "Transitions/Catalogue/CataloguedTransition.h"

namespace Orbel::geometry {
class Point;
}

namespace Orbel::Transitions {

struct MeshVertex;

class PageCurlTransition : public CataloguedTransition {
public:
    PageCurlTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

// The curl length, half the cylinder's circumference, for the "inputRadius" value: radius / 240. A length
// of 0 or less (or not a number) would put a point on the fold line at 0 / 0: it becomes a tiny positive
// one, which folds the page over flat.
float pageCurlLength(float radius);

// The curled vertex of the page point p = (px, py) of the unit square. The page is turned by `angle`
// degrees so that the fold line is vertical, with equal units on both axes (the longer side from -1 to 1);
// points left of the fold line lie flat, those within `length` of it wrap around the cylinder of radius
// length / pi, and those beyond lie flat on top, reversed. Then the turn is undone.
MeshVertex PageCurlMap(const geometry::Point& p, float angle, float length, float progress, float aspect);

// PageCurlMap for one frame's angle, length, progress and aspect: the turns and the fold line made once
// for every point of the mesh.
class PageCurlFold {
public:
    PageCurlFold(float angle, float length, float progress, float aspect);
    MeshVertex vertexOf(const geometry::Point& p) const;

private:
    geometry::AffineTransform m_turn;
    geometry::AffineTransform m_back;
    float m_length;
    double m_radius;
    float m_fold;
};

} // namespace Orbel::Transitions

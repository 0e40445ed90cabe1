#pragma once
// One entry of a 3-D drawing list: an image model used as a texture, drawn with its own model-view and
// projection matrices, either as a quad over its extent or as the triangles of a mesh.
#include "OrbelFoundation/AffineTransform.h"

#include <boost/shared_ptr.hpp>

#include <vector>

namespace Orbel::Imaging {

class ImageModel;

// One vertex of a mesh: the texture position as fractions (0 to 1) of the image's width and height, and
// the vertex in the entry's own coordinates. Three consecutive points make one triangle.
struct DrawingListTexturePoint {
    float u = 0;
    float v = 0;
    float x = 0;
    float y = 0;
    float z = 0;
};

class DrawingListEntry {
public:
    DrawingListEntry(const boost::shared_ptr<ImageModel>& imageModel, const geometry::AffineTransform& modelView,
                     const geometry::AffineTransform& projection)
        : m_image_model(imageModel)
        , m_model_view(modelView)
        , m_projection(projection)
    {
    }

    boost::shared_ptr<ImageModel> m_image_model;
    geometry::AffineTransform m_model_view;
    geometry::AffineTransform m_projection;
    // Empty unless the caller fills it with a mesh.
    std::vector<DrawingListTexturePoint> m_texture_points;
    // Set where the entry lies farther from the eye than every later entry wherever they meet (a
    // background plane): where those are all opaque the renderer draws it after them, and the depth test
    // spares it the pixels they cover. The pixels come out the same.
    bool m_behind_later_entries = false;
};

} // namespace Orbel::Imaging

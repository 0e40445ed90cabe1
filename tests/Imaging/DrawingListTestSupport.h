#pragma once
// Image models over test images, drawing lists of them, and the seam that takes OpenGL away.
#include "Imaging/Images/Image.h"
#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/PixelBufferFactory.h"
#include "OrbelFoundation/AffineTransform.h"
#include "Platform/GL/GLTestSupport.h"
#include "Platform/GL/PixelBufferSupport.h"

#include <boost/shared_ptr.hpp>

#include <QImage>

#include <list>

namespace Kinemora::Testing {

using Orbel::Imaging::DrawingListEntry;
using Orbel::Imaging::ImageModelFactory;

// A model showing the image (top row first) over (0, 0, width, height), its top row at the largest y.
inline boost::shared_ptr<Orbel::Imaging::ImageModel> imageModel(const QImage& image)
{
    return ImageModelFactory::instance()->imageModelFromImage(Orbel::Imaging::makeImage(image));
}

// An entry drawn with identity matrices: its model's extent in canvas pixels.
inline DrawingListEntry plainEntry(const boost::shared_ptr<Orbel::Imaging::ImageModel>& model)
{
    return DrawingListEntry(model, Orbel::geometry::AffineTransform(), Orbel::geometry::AffineTransform());
}

inline boost::shared_ptr<Orbel::Imaging::ImageModel> drawingListModel(const std::list<DrawingListEntry>& entries,
                                                                      float width, float height)
{
    return ImageModelFactory::instance()->imageModelFromDrawingList(entries, Orbel::geometry::Size(width, height));
}

// The drawing list of a canvas of that size rendered as an image, top row first (the canvas's largest y).
inline QImage renderedDrawingList(const std::list<DrawingListEntry>& entries, float width, float height)
{
    return Orbel::Imaging::getQImage(drawingListModel(entries, width, height)->image());
}

// Sets the seam for the lifetime of the object; the factory starts and ends without a kept buffer, so no
// buffer made with or without OpenGL crosses the seam.
class NoOpenGL {
public:
    NoOpenGL()
    {
        Platform::setPixelBuffersUnavailableForTesting(true);
        Orbel::Imaging::PixelBufferFactory::initInstance();
    }
    ~NoOpenGL()
    {
        Platform::setPixelBuffersUnavailableForTesting(false);
        Orbel::Imaging::PixelBufferFactory::initInstance();
    }
    NoOpenGL(const NoOpenGL&) = delete;
    NoOpenGL& operator=(const NoOpenGL&) = delete;
};

} // namespace Kinemora::Testing

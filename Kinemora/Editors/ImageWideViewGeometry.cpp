// Where the photo lies in the wide editor and the mappings between view points and image units.
#include "Kinemora/Editors/ImageWideView.h"

#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Exception.h"

using Orbel::geometry::AffineTransform;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

namespace {

// The text of the failed check names the photo editor's source at a fixed line.
constexpr char GeometrySource[] = "Kinemora/ImageWideView";
constexpr int GeometryCheckLine = 1470;

// The calls apply to a point in reverse order: the centre is moved to the origin, the turn is made
// there, and the centre is moved back. The centre itself therefore maps to itself.
AffineTransform turnAbout(const Point& centre, float degrees)
{
    AffineTransform transform;
    transform.translate(centre.x(), centre.y(), 0);
    transform.rotate(degrees, 0, 0, 1);
    transform.translate(-centre.x(), -centre.y(), 0);
    return transform;
}

} // namespace

// Without an image source the 640 by 480 fallback keeps the divisions by the photo size in the
// mappings below away from zero.
Size ImageWideView::imageModelSize() const
{
    return m_image_source ? m_image_source->naturalSize() : Size(640, 480);
}

// The view's own bounds scaled about the view's centre. An 800 by 600 view at zoom 0.5 gives
// origin (200, 150) and size 400 by 300; a zoom above 1 gives a negative origin.
Rectangle ImageWideView::zoomedRect() const
{
    const float w = float(width());
    const float h = float(height());
    return Rectangle(w * 0.5f - w * m_zoom * 0.5f, h * 0.5f - h * m_zoom * 0.5f, w * m_zoom, h * m_zoom);
}

// Fits the photo into the rectangle with its proportions kept and centres it along the axis with
// room to spare. Needs a valid image source. The scale handed back is rectangle units per photo
// unit. A 1600 by 900 photo in an 800 by 600 rectangle at the origin has ratios 0.5 and 0.667, so
// the scale is 0.5, the height 450 and the top 75.
Rectangle ImageWideView::calculateDestinationViewRect(const Rectangle& rect, float& scale) const
{
    // clang-format off
    DoThrowAt(GeometrySource, GeometryCheckLine, isImageSourceValid());
    // clang-format on
    const Size size = imageModelSize();
    const float sx = rect.size.width / size.width;
    const float sy = rect.size.height / size.height;
    // The smaller ratio wins, so neither side overflows the rectangle. Equal ratios take the path
    // below, where the centring offset comes out as zero.
    if (sx > sy) {
        scale = sy;
        const float w = size.width * sy;
        return Rectangle(float(rect.origin.x() + double(rect.size.width - w) * 0.5), rect.origin.y(), w,
                         rect.size.height);
    }
    scale = sx;
    const float h = size.height * sx;
    return Rectangle(rect.origin.x(), float(rect.origin.y() + double(rect.size.height - h) * 0.5), rect.size.width, h);
}

// Worked out again on each call from the view size, zoom and photo size, so the mappings that use
// it follow a resize or zoom without any cached state to refresh.
Rectangle ImageWideView::imageRectInView() const
{
    float scale = 0;
    return calculateDestinationViewRect(zoomedRect(), scale);
}

// The inverse of mapImagePointToView. Nothing is clamped: a point outside the photo gives
// coordinates below zero or beyond the photo size. The map includes an offset, so a distance has
// to be mapped as the difference of two mapped points.
Point ImageWideView::mapViewPointToImage(const Point& point) const
{
    const Rectangle r = imageRectInView();
    const Size s = imageModelSize();
    return Point((point.x() - r.origin.x()) * s.width / r.size.width,
                 (point.y() - r.origin.y()) * s.height / r.size.height);
}

Point ImageWideView::mapImagePointToView(const Point& point) const
{
    const Rectangle r = imageRectInView();
    const Size s = imageModelSize();
    return Point(point.x() / s.width * r.size.width + r.origin.x(),
                 point.y() / s.height * r.size.height + r.origin.y());
}

// The origin is scaled and shifted, the size only scaled. A key frame's rotation plays no part
// here; transformForKeyframe supplies it separately.
Rectangle ImageWideView::mapImageRectToView(const Rectangle& rect) const
{
    const Rectangle r = imageRectInView();
    const Size s = imageModelSize();
    return Rectangle(rect.origin.x() / s.width * r.size.width + r.origin.x(),
                     rect.origin.y() / s.height * r.size.height + r.origin.y(),
                     rect.size.width / s.width * r.size.width, rect.size.height / s.height * r.size.height);
}

// One factor, taken from the widths, serves both axes, so the destination must have the photo's
// proportions, as the rectangles from calculateDestinationViewRect do.
Rectangle ImageWideView::mapFromImageRect(const Rectangle& rect, const Rectangle& destination) const
{
    const float k = destination.size.width / imageModelSize().width;
    return Rectangle(rect.origin.x() * k + destination.origin.x(), rect.origin.y() * k + destination.origin.y(),
                     rect.size.width * k, rect.size.height * k);
}

Point ImageWideView::mapFromImagePoint(const Point& point, const Rectangle& destination) const
{
    const float k = destination.size.width / imageModelSize().width;
    return Point(point.x() * k + destination.origin.x(), point.y() * k + destination.origin.y());
}

// The matrix form of mapFromImagePoint, for mapping whole curves: a point is scaled first and then
// shifted by the destination's origin, so the shift itself is not scaled.
AffineTransform ImageWideView::transformFromImageToViewRect(const Rectangle& destination) const
{
    const double k = double(destination.size.width) / double(imageModelSize().width);
    AffineTransform transform;
    transform.translate(destination.origin.x(), destination.origin.y(), 0);
    transform.scale(k, k, k);
    return transform;
}

// The turn happens in view points, about the centre of the frame's mapped rectangle. Half of the
// size plus twice the origin is that centre: x 100 and width 50 give (50 + 200) * 0.5 = 125.
AffineTransform ImageWideView::transformForKeyframe(const KeyFramePtr& keyFrame) const
{
    const Rectangle v = mapImageRectToView(keyFrame->frameRectangle());
    const Point centre(float((v.size.width + 2 * v.origin.x()) * 0.5), float((v.size.height + 2 * v.origin.y()) * 0.5));
    return turnAbout(centre, keyFrame->rotation());
}

// Uses the same centre with the opposite angle, so it undoes transformForKeyframe and takes a view
// point back into the frame's unturned space.
AffineTransform ImageWideView::invertedTransformForKeyframe(const KeyFramePtr& keyFrame) const
{
    const Rectangle v = mapImageRectToView(keyFrame->frameRectangle());
    const Point centre(float((v.size.width + 2 * v.origin.x()) * 0.5), float((v.size.height + 2 * v.origin.y()) * 0.5));
    return turnAbout(centre, -keyFrame->rotation());
}

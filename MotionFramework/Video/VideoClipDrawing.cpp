// The video clip's pictures: the frame of a clip time and the thumbnail.
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoSource.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryUtilities.h"

namespace Orbel::MotionFramework {

using geometry::Rectangle;
using geometry::Size;

ImageModelPtr VideoClip::imageModelForTime(const MediaTime& t, const Size& size, const MotionSessionPtr& session)
{
    if (!m_video_source)
        return {};
    // The time passed in counts from the clip's start: with an in-time of 2 s, t = 1 s shows the
    // source at 3 s.
    const MediaTime source_time = m_in_time + t;
    const int rendering_mode = session ? session->renderingMode() : 0;
    if (session)
        session->setFloatValue(size.width, Imaging::RenderSessionKeys::DestFrameWidth);
    const Rectangle destination(0, 0, size.width, size.height);
    Rectangle source_rectangle(0, 0, 0, 0);
    const ImageModelPtr frame = m_video_source->imageModelForTime(
        source_time, shared_from_this(), size, source_rectangle, m_aspect_ratio, rendering_mode, session);
    if (!frame)
        return {};
    if (m_zoom) {
        // The largest part of the destination's shape inside the area the frame covers.
        const Size natural = m_video_source->naturalSize();
        // For a 640 by 480 frame and a 1600 by 900 destination, the first fit changes nothing and
        // the second leaves 640 by 360, which is then scaled by 2.5. The size checks keep both
        // divisions from having a zero divisor.
        if (natural.width > 0 && natural.height > 0 && size.width > 0 && size.height > 0)
            source_rectangle = source_rectangle.fitToAspectRatio(natural.width / natural.height)
                                   .fitToAspectRatio(size.width / size.height);
    }
    auto* factory = Imaging::ImageModelFactory::instance();
    const ImageModelPtr placed = factory->imageModelTransformedBy(
        frame, geometry::TransformFromRectToRect(source_rectangle, destination, false));
    // The transform moves the whole frame, including what zooming left outside the source
    // rectangle. In the example above the frame becomes 1200 high, and this cuts it to 900.
    return factory->imageModelCroppedBy(placed, destination);
}

ImageModelPtr VideoClip::thumbnailImageModelWithSize(const Size& size)
{
    if (!m_video_source)
        return {};
    // Uses the source's own thumbnail, whatever the in-time and zoom. Until there is one the
    // result is empty; sendImageSourceChanged announces its arrival.
    const ImageModelPtr thumbnail = m_video_source->thumbnailImageModel();
    if (!thumbnail)
        return {};
    return Imaging::ImageModelFactory::instance()->imageModelTransformedBy(
        thumbnail,
        geometry::TransformFromRectToRect(thumbnail->extent(), Rectangle(0, 0, size.width, size.height), true));
}

} // namespace Orbel::MotionFramework

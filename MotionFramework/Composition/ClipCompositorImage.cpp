// The layer's picture: the clip drawn into its frame through the image-model graph.
#include "MotionFramework/Composition/ClipCompositor.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Core/Clip.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryUtilities.h"

namespace Orbel::MotionFramework {

ImageModelPtr ClipCompositor::imageModelForTime(const MediaTime& t, const geometry::Size& size,
                                                const MotionSessionPtr& session)
{
    if (!m_clip)
        return {};
    const MediaTime local = t - m_start_time;
    // Both ends of [0, duration] belong to the layer.
    if (local < MEDIA_TIME_ZERO || local > m_clip->duration())
        return {};
    const geometry::Rectangle frame(m_frame.origin.x() * size.width, m_frame.origin.y() * size.height,
                                    m_frame.size.width * size.width, m_frame.size.height * size.height);
    const geometry::Rectangle fitted = frame.fitToAspectRatio(m_clip->aspectRatio());
    // The clip's bare picture: clip effects are applied above this level.
    const ImageModelPtr model = m_clip->imageModelForTime(local, fitted.size, session);
    if (!model)
        return {};
    return Imaging::ImageModelFactory::instance()->imageModelTransformedBy(
        model, geometry::TransformTranslationToPoint(fitted.origin));
}

} // namespace Orbel::MotionFramework

// The decorated clip's picture: its layout draws the contents, its background plug-in what lies behind.
#include "MotionFramework/Composition/DecoratorClip.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/BackgroundPlugIn.h"
#include "MotionFramework/PlugIns/BackgroundPlugInManager.h"
#include "MotionFramework/PlugIns/LayoutPlugIn.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::MotionFramework {

ImageModelPtr DecoratorClip::imageModelForTime(const MediaTime& t, const geometry::Size& size,
                                               const MotionSessionPtr& session)
{
    const auto& motion_session = session;
    DoThrowCheck(motion_session != NULL);
    // The full output size goes into the session before the layout draws, because the plug-in
    // itself is handed only the frame in pixels.
    motion_session->setSizeValue(size, Imaging::RenderSessionKeys::LayoutMasterSize);
    // Scales the unit frame to the output. A frame at (0.25, 0.5) of size 0.5 by 0.5 in a 1000 by
    // 600 picture becomes (250, 300) with size 500 by 300.
    const geometry::Rectangle pixelFrame(m_frame.origin.x() * size.width, m_frame.origin.y() * size.height,
                                         m_frame.size.width * size.width, m_frame.size.height * size.height);
    const auto layout_plug_in = layoutPlugIn();
    // A missing layout plug-in is an error here, whereas a missing background plug-in only yields
    // an empty picture.
    DoThrowCheck(layout_plug_in != NULL);
    // shared_from_this requires that a shared pointer already owns the clip.
    return layout_plug_in->imageModelForTime(std::static_pointer_cast<DecoratorClip>(NewClip::shared_from_this()), t,
                                             pixelFrame, session);
}

ImageModelPtr DecoratorClip::backgroundImageModelForTime(const MediaTime& t, const geometry::Size& size,
                                                         const MotionSessionPtr& session)
{
    const auto plugIn =
        BackgroundPlugInManager::instance()->backgroundPlugInForIdentifier(m_background_effect->identifier());
    if (!plugIn)
        return Imaging::ImageModelFactory::instance()->nullImageModelWithSize(size);
    // The background is given the full output size, not the frame, and the session's recorded size
    // is left alone.
    return plugIn->imageModelForTime(std::static_pointer_cast<DecoratorClip>(NewClip::shared_from_this()), t, size,
                                     session);
}

} // namespace Orbel::MotionFramework

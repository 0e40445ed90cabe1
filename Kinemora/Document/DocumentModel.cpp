#include "Kinemora/Document/DocumentModel.h"

#include "Kinemora/Preferences/Preferences.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "OrbelFoundation/GeometryPrimitives.h"

using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::MediaTime;

namespace {

std::shared_ptr<KeyFrame> endpointKeyFrame(float motionDuration, const Orbel::geometry::Rectangle& frame)
{
    const Preferences& preferences = *Preferences::instance();
    return std::make_shared<KeyFrame>(true, MediaTime(0.0f), MediaTime(motionDuration), preferences.easeInEnabled(),
                                      preferences.easeInPercentage(), preferences.easeOutEnabled(),
                                      preferences.easeOutPercentage(), frame, true, Orbel::geometry::Point(),
                                      Orbel::geometry::Point(), true, 0.0f);
}

} // namespace

std::shared_ptr<KeyFrame> DocumentModel::emptyKeyFrameWithDuration(float duration, float aspectRatio)
{
    return endpointKeyFrame(duration, Orbel::geometry::Rectangle(0.0f, 0.0f, aspectRatio, 1.0f));
}

std::shared_ptr<KeyFrame> DocumentModel::defaultKeyFrameWithFrame(const Orbel::geometry::Rectangle& frame)
{
    return endpointKeyFrame(0.0f, frame);
}

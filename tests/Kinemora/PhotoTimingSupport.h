#pragma once
// Photos whose key frames have chosen holds and travels, and a stand-in for a video clip, for the photo
// track's tests.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MotionFramework/Video/TestVideoSource.h"
#include "MotionFramework/Video/VideoClip.h"
#include "PhotoTrackSupport.h"

namespace Kinemora::Testing {

using Timing = std::initializer_list<std::pair<float, float>>;

// Key frames as (hold, travel) pairs; a negative hold marks a pass-through key frame.
inline std::vector<std::shared_ptr<KeyFrame>> framesOf(Timing timing)
{
    std::vector<std::shared_ptr<KeyFrame>> made;
    for (const auto& [hold, travel] : timing)
        made.push_back(keyFrame(hold >= 0, hold >= 0 ? hold : 0, travel));
    return made;
}

// A photo of the file named after `picture`, kept in the fixture under `name`.
inline std::shared_ptr<NewMotionPath> timedPhoto(PhotoTrackFixture& fixture, const std::string& name, Timing timing,
                                                 const std::string& picture = "")
{
    return fixture.adopt(
        name,
        motionPathOfPhotoFile(QString::fromStdString("/nowhere/" + (picture.empty() ? name : picture) + ".jpg"),
                              Orbel::geometry::Size(1600, 900), framesOf(timing), PhotoTrackFixture::AspectRatio));
}

inline std::shared_ptr<Orbel::MotionFramework::NewClip> videoClip(PhotoTrackFixture& fixture, const std::string& name)
{
    return fixture.adopt(
        name,
        std::shared_ptr<Orbel::MotionFramework::NewClip>(Orbel::MotionFramework::VideoClip::newVideoClip(
            std::make_shared<Orbel::MotionFramework::TestVideoSource>(), PhotoTrackFixture::AspectRatio)));
}

} // namespace Kinemora::Testing

/*
 * Answers every frame request with a plain grey computed from the requested time alone, so no file
 * is opened and no decoder state is kept between calls. The two constants below feed the frame,
 * the duration and the natural size, which keeps the three in agreement. Copies go through
 * copyFrom, which hands all the work to the base class because this class adds no fields.
 */
#include "MotionFramework/Video/TestVideoSource.h"

#include <ostream>

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"

namespace Orbel::MotionFramework {

namespace {

constexpr float Seconds = 5.0f;
const geometry::Size FrameSize(640, 480);

} // namespace

TestVideoSource::TestVideoSource() = default;

TestVideoSource::TestVideoSource(const std::shared_ptr<TestVideoSource>& other)
    : VideoSource(other)
{
}

std::shared_ptr<VideoSource> TestVideoSource::copy(bool deep) const
{
    // The copy starts as a default source and takes its attributes from this one, which must
    // itself be held by a shared_ptr for shared_from_this to work.
    const auto source = std::make_shared<TestVideoSource>();
    source->copyFrom(std::static_pointer_cast<const VideoSource>(shared_from_this()), deep);
    return source;
}

void TestVideoSource::copyFrom(const std::shared_ptr<const VideoSource>& other, bool deep)
{
    VideoSource::copyFrom(other, deep);
}

ImageModelPtr TestVideoSource::imageModelForTime(const MediaTime& t, const std::shared_ptr<VideoClip>&,
                                                 const geometry::Size&, geometry::Rectangle& rectangle, float, int,
                                                 const MotionSessionPtr&)
{
    rectangle = geometry::Rectangle(geometry::Point(0, 0), FrameSize);
    // At 1.25 s the level is 1.25 / 5 = 0.25, used alike for red, green and blue.
    const float grey = t.seconds() / Seconds;
    // An empty path fills the whole plane: the shape is the frame.
    return Imaging::ImageModelFactory::instance()->imageModelWithShape(Graphics::BezierPath(), FrameSize,
                                                                       Graphics::Color(grey, grey, grey, 1.0f));
}

MediaTime TestVideoSource::duration() const
{
    return MediaTime(Seconds);
}

geometry::Size TestVideoSource::naturalSize() const
{
    return FrameSize;
}

Foundation::String TestVideoSource::className() const
{
    return Foundation::String(L"TestVideoSource");
}

std::ostream& TestVideoSource::description(std::ostream& stream) const
{
    return stream << "TestVideoSource (" << static_cast<const void*>(this) << " { "
                  << " }";
}

} // namespace Orbel::MotionFramework

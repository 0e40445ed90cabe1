#pragma once
// What a movie writer asks of the job it writes for: the length of the movie, whether the user has
// cancelled, and the finished picture of each frame interval.
// Thread contract: called on the thread that runs the writer, once per frame and in frame order.
#include <boost/shared_ptr.hpp>

#include <vector>

#include "Imaging/Images/RowOrder.h"
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/TimeInterval.h"
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::Imaging {
class Image;
}

namespace Orbel::Rendering {

class MovieFrameSource {
public:
    virtual MotionFramework::MediaTime duration() const = 0;
    // Consumes at most one request of the job's owner.
    virtual bool isCancelled() const = 0;
    // Null at or after the end of the movie or when the frame could not be rendered.
    virtual boost::shared_ptr<Imaging::Image> imageForTimeInterval(const MotionFramework::TimeInterval& interval,
                                                                   const geometry::Size& size) = 0;
    // The order the rows of every image it gives run in; top row first by default.
    virtual Imaging::RowOrder imageRowOrder() const;
    // Told before the first frame which intervals will be asked for, in order, so frames can be
    // rendered ahead; nothing by default.
    virtual void willRequestFrames(const std::vector<MotionFramework::TimeInterval>& intervals,
                                   const geometry::Size& size);

protected:
    virtual ~MovieFrameSource() = default;
};

} // namespace Orbel::Rendering

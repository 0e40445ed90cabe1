#pragma once
// Turns a movie into finished frames: the master clip's picture of a time, brought from the super-sampled
// size onto the output rectangle (stretched where the output's shape differs from the movie's), cropped
// to it and composited over the movie's background; for a movie frame also several time samples of the
// frame's interval averaged into one image (motion blur). Everything that lasts between frames lives in
// the session: its settings, model cache and last prepared model.
// Thread contract: an exporter and its session on one thread at a time. Exporters over separate copies
// of a movie (NewMotionModel::copy), each with its own session, may run on threads side by side.
#include "Imaging/Images/RowOrder.h"
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/RenderingTypes.h"
#include "MotionFramework/Core/TimeInterval.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <memory>

namespace Orbel::Imaging {
class Image;
}

namespace Orbel::MotionFramework {

class NewMotionModel;

class Exporter {
public:
    explicit Exporter(const std::shared_ptr<NewMotionModel>& model);

    // Passed to the master clip (a playback starts or ends).
    void beginRendering(int mode);
    void endRendering(int mode);

    // The clip tree's picture of the time, at the rectangle fitted to the movie's aspect ratio; stores
    // the master scale (rectangle height over 480) in the session. Null when the tree has none.
    ImageModelPtr generateImageModelForTime(const MediaTime& time, const geometry::Rectangle& rectangle,
                                            const MotionSessionPtr& session);
    // The picture brought onto the rectangle over the background; null for a null picture.
    ImageModelPtr preparedImageModel(ImageModelPtr imageModel, MediaTime time, geometry::Rectangle rectangle,
                                     const MotionSessionPtr& session);
    // The finished frame of the interval at the size: "motionBlurSampleCount" samples at
    // lower + i * (upper - lower) / n, averaged with more than 8 bits per channel (a still picture comes
    // out as with one sample). A sample without a picture counts as transparent; null when no sample has
    // one. While the samples after the first are built the session answers 1 for the count. Its rows run
    // in the order asked (the movie writer takes them bottom row first, which saves turning the frame over).
    boost::shared_ptr<Imaging::Image> imageForTimeInterval(const TimeInterval& interval, geometry::Size size,
                                                           const MotionSessionPtr& session,
                                                           Imaging::RowOrder rows = Imaging::RowOrder::TopRowFirst);

private:
    boost::shared_ptr<Imaging::Image> averagedSamples(const TimeInterval& interval, unsigned int samples,
                                                      const geometry::Rectangle& renderRectangle,
                                                      const geometry::Rectangle& outputRectangle,
                                                      const MotionSessionPtr& session, Imaging::RowOrder rows);

    const std::shared_ptr<NewMotionModel> m_model;
};

} // namespace Orbel::MotionFramework

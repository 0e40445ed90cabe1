/*
 * Renders a frame in two stages: the clip tree builds a model at the super-sampled size, then that
 * model is scaled down, placed on the output rectangle and laid over the background before it
 * becomes pixels. With a motion blur count above 1, several such frames are built across the
 * interval and averaged. The session carries the settings into both stages and takes the master
 * scale and last model back out, so its super-sample count must not change between them.
 */
#include "MotionFramework/Rendering/Exporter.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageMemory.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelCache.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Rendering/FrameAverager.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryUtilities.h"

#include <algorithm>
#include <vector>

namespace Orbel::MotionFramework {

namespace Keys = Imaging::RenderSessionKeys;

namespace {

// Sets the sample count for the extra samples and puts the frame's count back however the build ends.
class SingleSampleScope {
public:
    SingleSampleScope(const MotionSessionPtr& session, unsigned int count)
        : m_session(session)
        , m_count(count)
    {
        m_session->setUnsignedIntValue(1, Keys::MotionBlurSampleCount);
    }
    ~SingleSampleScope() { m_session->setUnsignedIntValue(m_count, Keys::MotionBlurSampleCount); }
    SingleSampleScope(const SingleSampleScope&) = delete;
    SingleSampleScope& operator=(const SingleSampleScope&) = delete;

private:
    // A reference to the caller's pointer, which must therefore outlive the scope.
    const MotionSessionPtr& m_session;
    unsigned int m_count;
};

} // namespace

Exporter::Exporter(const std::shared_ptr<NewMotionModel>& model)
    : m_model(model)
{
    // Frame after frame needs the same large buffers.
    Imaging::keepImageMemoryForReuse();
}

void Exporter::beginRendering(int mode)
{
    m_model->compositedClip()->beginRendering(mode);
}

void Exporter::endRendering(int mode)
{
    m_model->compositedClip()->endRendering(mode);
}

ImageModelPtr Exporter::generateImageModelForTime(const MediaTime& time, const geometry::Rectangle& rectangle,
                                                  const MotionSessionPtr& session)
{
    // The super-sampled height counts here: output 480 high with 2 super samples is drawn 960
    // high, at a master scale of 2.
    session->setMasterScale(rectangle.size.height / 480.0f);
    const geometry::Rectangle fitted = rectangle.fitToAspectRatio(m_model->aspectRatio());
    return m_model->compositedClip()->imageModelForTime(time, fitted.size, session);
}

ImageModelPtr Exporter::preparedImageModel(ImageModelPtr imageModel, MediaTime /*time*/, geometry::Rectangle rectangle,
                                           const MotionSessionPtr& session)
{
    // There is no background either for a missing picture; a caller that wants the bare background
    // passes an empty model.
    if (!imageModel)
        return imageModel;
    auto* factory = Imaging::ImageModelFactory::instance();
    const unsigned int superSamples = session->unsignedIntValueForKey(Keys::SuperSampleCount, 1);
    // Undoes the enlargement made in imageForTimeInterval: with 2 super samples a 1280 by 960
    // picture is scaled by 0.5 to 640 by 480. The transform below counts on this, as it takes the
    // fitted output size for the picture's size.
    if (superSamples >= 2)
        imageModel = factory->imageModelLanczosScaledBy(imageModel, float(1.0 / superSamples));

    // The frame drawn at the fitted size covers the whole rectangle, stretched where their shapes differ.
    const geometry::Rectangle fitted = rectangle.fitToAspectRatio(m_model->aspectRatio());
    imageModel = factory->imageModelTransformedBy(
        imageModel,
        geometry::TransformFromRectToRect(geometry::Rectangle(0, 0, fitted.size.width, fitted.size.height), rectangle,
                                          false));
    imageModel = factory->imageModelCroppedBy(imageModel, rectangle);

    Graphics::Color color = m_model->backgroundColor();
    // An alpha below 0.0001 counts as no background, and the stored hue is dropped with it.
    if (color.alphaComponent() < 0.0001f)
        color = Graphics::Color::transparentWhite();
    ImageModelPtr background = factory->imageModelWithShape(Graphics::BezierPath(), rectangle.size, color);
    // The shape is made from a size alone, so it has to be moved to the rectangle's origin before
    // the crop.
    background = factory->imageModelTransformedBy(background, geometry::TransformTranslationToPoint(rectangle.origin));
    background = factory->imageModelCroppedBy(background, rectangle);
    return factory->imageModelCompositedOver(imageModel, background, Imaging::CompositionModeSourceOver);
}

boost::shared_ptr<Imaging::Image> Exporter::imageForTimeInterval(const TimeInterval& interval, geometry::Size size,
                                                                 const MotionSessionPtr& session,
                                                                 Imaging::RowOrder rows)
{
    // Unmarking comes before the first sample and purging after the last, so all samples of a
    // frame fall into one round of the cache.
    session->imageModelCache->unmark();
    const unsigned int superSamples = session->unsignedIntValueForKey(Keys::SuperSampleCount, 1);
    const geometry::Rectangle outputRectangle(0, 0, size.width, size.height);
    const geometry::Rectangle renderRectangle(0, 0, size.width * float(superSamples),
                                              size.height * float(superSamples));
    const unsigned int samples = session->unsignedIntValueForKey(Keys::MotionBlurSampleCount, 1);

    boost::shared_ptr<Imaging::Image> result;
    if (samples > 1) {
        result = averagedSamples(interval, samples, renderRectangle, outputRectangle, session, rows);
    } else {
        // A single sample shows the start of the interval; the upper end plays no part.
        const ImageModelPtr frame = generateImageModelForTime(interval.lower(), renderRectangle, session);
        if (frame) {
            const ImageModelPtr prepared = preparedImageModel(frame, interval.lower(), outputRectangle, session);
            result = Imaging::Image::imageFromImageModel(prepared, rows);
            // Set only when there is a picture, so a frame without one leaves the previous model
            // in the session.
            session->lastImageModel = prepared;
        }
    }
    session->imageModelCache->purge();
    return result;
}

boost::shared_ptr<Imaging::Image> Exporter::averagedSamples(const TimeInterval& interval, unsigned int samples,
                                                            const geometry::Rectangle& renderRectangle,
                                                            const geometry::Rectangle& outputRectangle,
                                                            const MotionSessionPtr& session, Imaging::RowOrder rows)
{
    const MediaTime start = interval.lower();
    const float duration = (interval.upper() - start).seconds();
    std::vector<ImageModelPtr> models;
    models.reserve(samples);
    // The first sample is built outside the scope, while the session still answers the frame's
    // full count.
    models.push_back(generateImageModelForTime(start, renderRectangle, session));
    for (unsigned int i = 1; i < samples; ++i) {
        // The upper end is not sampled: a start of 2 s, a duration of 0.04 s and 4 samples give
        // 2.00, 2.01, 2.02 and 2.03 s.
        const MediaTime time(float(i) * duration / float(samples) + start.seconds());
        const SingleSampleScope single(session, samples);
        models.push_back(generateImageModelForTime(time, renderRectangle, session));
    }
    // Checked before the averager exists, so an empty frame costs no sum buffer and leaves
    // lastImageModel alone.
    if (std::none_of(models.begin(), models.end(), [](const ImageModelPtr& model) { return bool(model); }))
        return {};

    // Each sample over the background, averaged: the same as the average over the background, since both
    // steps are linear in premultiplied pixels.
    FrameAverager averager(int(outputRectangle.size.width), int(outputRectangle.size.height));
    auto* factory = Imaging::ImageModelFactory::instance();
    for (ImageModelPtr& model : models) {
        // preparedImageModel would hand a null straight back, and this sample would then lack the
        // background. The empty model lets the background through.
        if (!model)
            model = factory->nullImageModelWithSize(renderRectangle.size);
        // The average of samples in one row order is in that order.
        averager.add(
            Imaging::Image::imageFromImageModel(preparedImageModel(model, start, outputRectangle, session), rows));
        // Lets go of this model as soon as its pixels are summed, rather than holding them all to
        // the end.
        model.reset();
    }
    boost::shared_ptr<Imaging::Image> average = averager.average();
    session->lastImageModel = factory->imageModelFromImage(average);
    if (rows == Imaging::RowOrder::BottomRowFirst) {
        // A bitmap's first row lies at the top of its model: turned over, the picture stands upright.
        geometry::AffineTransform upright;
        // Mirroring alone would put the picture between -height and 0; the shift by the height
        // brings it back onto the rectangle. Only the session's model is turned, and the returned
        // image keeps its rows bottom first.
        upright.translate(0, outputRectangle.size.height, 0);
        upright.scale(1, -1, 1);
        session->lastImageModel = factory->imageModelTransformedBy(session->lastImageModel, upright);
    }
    return average;
}

} // namespace Orbel::MotionFramework

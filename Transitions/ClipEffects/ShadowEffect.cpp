/*
 * Draws something behind the picture: a soft, still shadow or two coloured mats that jump about.
 * Shadow blurs a frame-sized shape, shifts it, cuts away the part under the frame and caches the
 * result through the session. Matte moves two enlarged rectangles, each by its own three numbers,
 * and builds them again on each call that draws them. Both return the input itself when the
 * strength, or for Matte the weighted amount, is below 0.001.
 */
#include "Transitions/ClipEffects/ShadowEffect.h"

#include <cmath>
#include <vector>

#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/ClipEffects/ClipEffectInputs.h"
#include "Transitions/Timing/DiscreteParameters.h"

namespace Orbel::Effects {

using Graphics::BezierPath;
using Graphics::Color;
using MotionFramework::ImageModelPtr;

namespace {

geometry::AffineTransform translation(double x, double y)
{
    geometry::AffineTransform transform;
    transform.translate(x, y, 0);
    return transform;
}

} // namespace

ShadowEffect::ShadowEffect()
    : CataloguedClipEffect(L"ShadowEffect")
{
}

ImageModelPtr ShadowEffect::imageModelWithProperties(const ImageModelPtr& input, float,
                                                     const Foundation::Properties& properties,
                                                     const MotionFramework::MotionSessionPtr& session)
{
    const geometry::Size size = Transitions::outputSizeInput(properties);
    const geometry::Rectangle frame(0, 0, size.width, size.height);
    // The strength only switches the shadow on; nothing of it depends on the moment.
    const float strength = ORBEL_REAL_INPUT(properties, L"inputStrength");
    if (strength < 0.001f)
        return input;
    const Color color(Color::black(), 0.5f);
    // 6 pixels at 480 lines: the blur radius; the blurred shape gets a margin of 1.5 of it.
    const float unit = 6.0f * size.height / 480.0f;
    // At height 480, unit is 6, margin 9 and offset 12; at 720 they are 9, 13.5 and 18. Two
    // margins equal 3 units, which is why the padded size below adds 3 times unit.
    const float margin = 1.5f * unit;
    const float offset = 12.0f * size.height / 480.0f;

    auto* factory = Imaging::ImageModelFactory::instance();
    // Moved in by the margin so that the shape sits centred in the larger padded area.
    const ImageModelPtr shape = factory->imageModelTransformedBy(
        factory->imageModelWithShape(BezierPath::fromRectangle(frame), size, color), translation(margin, margin));
    // The transparent model only widens the extent, so the blur has room on every side.
    const ImageModelPtr padded = factory->imageModelCompositedOver(
        factory->nullImageModelWithSize(geometry::Size(size.width + 3.0f * unit, size.height + 3.0f * unit)), shape,
        Imaging::CompositionModeSourceOver);
    const ImageModelPtr blurred = factory->imageModelGaussian2BlurredByRadius(padded, unit);
    geometry::AffineTransform placed;
    // Takes back the margin added for the blur and moves the shadow along +x and -y. At 480 lines
    // its corner lands at (3, -21), which is also the origin of the clip rectangle below, so the
    // two must change together.
    placed.translate(offset, -offset, 0);
    placed.translate(-margin, -margin, 0);
    // Only what lies outside the frame remains.
    BezierPath outside = BezierPath::fromRectangle(
        geometry::Rectangle(offset - margin, -offset - margin, size.width + 3.0f * unit, size.height + 3.0f * unit));
    // Without this cut the shadow would show through transparent parts of the picture.
    outside.subtract(BezierPath::fromRectangle(frame));
    const ImageModelPtr shadow =
        factory->imageModelClippedBy(factory->imageModelTransformedBy(blurred, placed), outside);
    // Only the shadow goes through the cache; the input is composited afterwards, as it can differ
    // between calls. The session is dereferenced here, so it must not be null once the strength
    // reaches 0.001.
    return factory->imageModelCompositedOver(input, factory->imageModelCached(shadow, session->imageModelCache),
                                             Imaging::CompositionModeSourceOver);
}

MatteEffect::MatteEffect()
    : CataloguedClipEffect(L"MatteEffect")
{
}

ImageModelPtr MatteEffect::imageModelWithProperties(const ImageModelPtr& input, float progress,
                                                    const Foundation::Properties& properties,
                                                    const MotionFramework::MotionSessionPtr&)
{
    const geometry::Size size = Transitions::outputSizeInput(properties);
    // Margin and shift scale with the layout's master height, while the rectangle and its turning
    // point use the output size.
    const float masterHeight = layoutMasterSizeInput(properties).height;
    const Color light(0.46666667f, 0.8666667f, 0.46666667f, 1.0f);
    const Color pale(0.6862745f, 0.93333334f, 0.93333334f, 1.0f);
    const float strength = ORBEL_REAL_INPUT(properties, L"inputStrength");
    const float amount = strength * modulatedWeight(properties, progress);
    if (amount < 0.001f)
        return input;
    const float time = clipTimeInput(properties);
    // Runs from 1 at amount 0 to 2 at amount 1, so e - 1 is the growing factor. At amount 0.5 and
    // a master height of 480, shift is about 6.6 pixels and turn about 3.3 degrees.
    const double e = std::pow(2.0, double(amount));
    // Held halfway between one period's set and the next: the mats jump every 0.15 s.
    std::vector<float> values(6);
    Transitions::CalculateDiscreteParameters(0, 5, true, values, MotionFramework::MediaTime(time),
                                             MotionFramework::MediaTime(0.15f));
    // The frame widened by 12 pixels at 480 lines on every side.
    const float margin = static_cast<float>(12.0 * double(masterHeight) / 480.0);
    const BezierPath mat = BezierPath::fromRectangle(
        geometry::Rectangle(-margin, -margin, size.width + 2.0f * margin, size.height + 2.0f * margin));
    const float shift = static_cast<float>(16.0 * double(masterHeight) / 480.0 * (e - 1.0));
    const float turn = static_cast<float>((e - 1.0) * 8.0);

    auto* factory = Imaging::ImageModelFactory::instance();
    // Reads three values from first on: x shift, y shift and angle. Starting at 0 and at 3 gives
    // each mat its own movement and uses up the six values exactly.
    const auto moved = [&](const Color& color, std::size_t first) {
        geometry::AffineTransform transform;
        transform.translate(values[first] * shift, values[first + 1] * shift, 0);
        transform.translate(size.width / 2.0f, size.height / 2.0f, 0);
        transform.rotate(values[first + 2] * turn, 0, 0, 1);
        transform.translate(-size.width / 2.0f, -size.height / 2.0f, 0);
        return factory->imageModelTransformedBy(factory->imageModelWithShape(mat, size, color), transform);
    };
    const ImageModelPtr lowest = moved(light, 0);
    const ImageModelPtr middle = moved(pale, 3);
    // The picture covers the pale mat, which in turn covers the light one where they overlap.
    return factory->imageModelCompositedOver(
        factory->imageModelCompositedOver(input, middle, Imaging::CompositionModeSourceOver), lowest,
        Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Effects

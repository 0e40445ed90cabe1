/*
 * Builds a clip path from angular bands and draws one picture through it over the other. Direction
 * and progress are first reduced to a single fill amount t, and the concurrency input decides how
 * much the bands' fill times overlap. Each band is then placed, filled and cut to one full turn
 * from the start angle.
 */
#include "Transitions/RadialWipes/RadialBands.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Shapes/TransitionsUtility.h"

namespace Orbel::Transitions {

using Imaging::ImageModelFactory;

namespace {
constexpr double BandRadians = 0.017453292519943295;
constexpr double Band = 0.3490658503988659; // 20 degrees
constexpr double BandTwoPi = 6.283185307179586;
} // namespace

RadialBandsTransition::RadialBandsTransition()
    : CataloguedTransition(L"RadialBands")
{
}

boost::shared_ptr<Imaging::ImageModel>
RadialBandsTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                                const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const int rotation = ORBEL_INT_INPUT(properties, L"inputRotationDirection");
    const float startAngle = ORBEL_REAL_INPUT(properties, L"inputStartAngle");
    const float concurrency = ORBEL_REAL_INPUT(properties, L"inputMotionConcurrency");

    // The bands show `bands` over `behind`; null pictures for another direction fail the factory's check.
    boost::shared_ptr<Imaging::ImageModel> bands;
    boost::shared_ptr<Imaging::ImageModel> behind;
    float t = 0;
    if (rotation == 1) {
        bands = from;
        behind = to;
        // Direction 1 runs the pattern backwards: t falls from 1 to 0, so the bands of \"from\"
        // begin complete and empty out over \"to\".
        t = 1 - progress;
    } else if (rotation == 2) {
        bands = to;
        behind = from;
        t = progress;
    }

    // Each band fills over `span` of t, the next starting (1 - span) / 17 later.
    const float span = concurrency * 17 / 18 + 0.0555555559694767f;
    // With concurrency 0, span is 1/18, lead is 18t and delay is 17, so raw below becomes 18t - i:
    // the bands fill one by one, and at t = 0.5 those up to i = 8 are full. With concurrency 1,
    // span is 1 and delay 0, so they fill together.
    const float lead = (1 / span) * t;
    const float delay = (1 - span) / span;
    const double origin = startAngle * BandRadians;
    const double turn = t * Band;
    const double limit = origin + BandTwoPi;

    const geometry::Rectangle frame = geometry::Rectangle::fromSize(size);
    Graphics::BezierPath path;
    // Eighteen bands make a full turn. The extra one at -1 lies just before the start angle at t =
    // 0 and moves in as the pattern turns, taking the room that band 17 leaves when it passes the
    // limit at t = 1.
    for (int i = -1; i <= 17; ++i) {
        // Not a number stays so, and the band adds nothing.
        const float raw = i * delay / -17 + lead;
        const float fill = raw < 0 ? 0.0f : raw;
        const float bandStart = static_cast<float>(i * Band + origin + turn);
        const double sweep = fill > 1 ? Band : fill * Band;
        const float bandEnd = static_cast<float>(sweep + bandStart);
        // Cutting at both ends of the turn keeps the entering and the leaving band from covering
        // each other's sector.
        const float first = origin > bandStart ? static_cast<float>(origin) : bandStart;
        const float last = bandEnd > limit ? static_cast<float>(limit) : bandEnd;
        if (last > first)
            path.append(bezierPathWithSectorInRect(frame, first, last));
    }
    return factory->imageModelCompositedOver(factory->imageModelClippedBy(bands, path), behind,
                                             Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Transitions

#include "Transitions/Backgrounds/MedallionTextBackground.h"

#include <cmath>

#include <QPainterPath>
#include <QRectF>

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/GeometryUtilities.h"
#include "Transitions/Resources/TransitionsStrings.h"

namespace Orbel::Effects {

using Graphics::Color;

namespace {

constexpr float CornerRadius = 12.0f;
constexpr float RimWidth = 3.0f;
constexpr float InnerCornerRadius = 10.0f;
constexpr double SweepSeconds = 5.0;

Color amber()
{
    return Color(0.8f, 0.57f, 0.28f, 0.8f);
}

Color cream()
{
    return Color(0.98f, 0.95f, 0.78f, 0.8f);
}

Color rimBrown()
{
    return Color(0.24f, 0.12f, 0.03f, 1.0f);
}

Graphics::BezierPath roundedRectangle(const geometry::Rectangle& rectangle, float radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(rectangle.origin.x(), rectangle.origin.y(), rectangle.size.width, rectangle.size.height),
                        radius, radius, Qt::AbsoluteSize);
    return Graphics::makeBezierPath(path);
}

} // namespace

MedallionTextBackground::MedallionTextBackground()
    : TextBackgroundPlugIn(MedallionTextBackgroundIdentifier, Transitions::lookupTransitionsString(L"Medallion"))
{
}

Imaging::GradientStops MedallionTextBackground::gradientStops(const MotionFramework::MediaTime& time)
{
    // Before 0 the sweep runs on backwards in the same cycle, so no stop leaves [0, 1].
    double phase = std::fmod(static_cast<double>(time.seconds()), SweepSeconds);
    if (phase < 0)
        phase += SweepSeconds;
    const float p = static_cast<float>(phase / SweepSeconds) * 0.75f;
    return {Imaging::GradientStop(0.0f, amber()), Imaging::GradientStop(p, amber()),
            Imaging::GradientStop(p + 0.125f, cream()), Imaging::GradientStop(p + 0.25f, amber()),
            Imaging::GradientStop(1.0f, amber())};
}

std::list<Foundation::Properties> MedallionTextBackground::parameterDescriptions() const
{
    return {};
}

MotionFramework::ImageModelPtr MedallionTextBackground::backgroundImageModel(const MotionFramework::MediaTime& time,
                                                                             const geometry::Rectangle& textFrame,
                                                                             const geometry::Size& size) const
{
    auto* factory = Imaging::ImageModelFactory::instance();
    const Graphics::BezierPath outer = roundedRectangle(textFrame, CornerRadius);
    const geometry::Rectangle inset(textFrame.origin.x() + RimWidth, textFrame.origin.y() + RimWidth,
                                    textFrame.size.width - 2 * RimWidth, textFrame.size.height - 2 * RimWidth);
    Graphics::BezierPath rim = outer;
    rim.subtract(roundedRectangle(inset, InnerCornerRadius));

    const float w = textFrame.size.width;
    const float h = textFrame.size.height;
    MotionFramework::ImageModelPtr plate = factory->imageModelWithLinearGradient(
        geometry::Point(-0.5f * w, h), geometry::Point(1.5f * w, 0), geometry::Size(w, h), gradientStops(time));
    plate = factory->imageModelTransformedBy(plate, geometry::TransformTranslationToPoint(textFrame.origin));
    plate = factory->imageModelClippedBy(plate, outer);
    const auto rimImage = factory->imageModelWithShape(rim, size, rimBrown());
    return factory->imageModelCompositedOver(rimImage, plate, Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Effects

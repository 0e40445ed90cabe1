/*
 * Builds the cache values and decides when two of them count as equal. Each create wraps a new
 * object in the shared base pointer, and the constructors are private, so values come into being
 * only through these functions. Apart from the fail value, each compare first narrows its argument
 * to its own class and then applies its own test to the stored data. Floats, unsigned numbers and
 * colours accept a tolerance, taken from the object being asked and never from the argument; the
 * others have none. Nothing is changed after construction.
 */
#include "Imaging/Models/ImageModelCacheValue.h"

#include "Imaging/Models/ImageModel.h"

#include <cmath>
#include <cstdlib>

namespace Orbel::Imaging {

namespace {

// The other value as this one's class, or null.
template <typename T>
const T* sameClass(const ImageModelCacheValue::Ptr& other)
{
    // dynamic_cast gives null both for a null pointer and for an object of another class, so
    // callers handle the two as one mismatch.
    return dynamic_cast<const T*>(other.get());
}

// The quotient in single precision, the difference and the test in double precision.
bool withinRelativeTolerance(float otherNumber, float number, float tolerance)
{
    // Dividing by the asking object's number makes the test one-sided. With a tolerance of 0.1,
    // 100 asked about 110.5 gives a ratio of 1.105 and fails, while 110.5 asked about 100 gives
    // about 0.905 and passes.
    const float ratio = otherNumber / number;
    // The limit itself is accepted. A zero divisor gives an infinite ratio, or NaN for zero by
    // zero; NaN fails the test, and infinity fails it for every finite tolerance, which is why
    // callers also test for exact equality.
    return std::fabs(1.0 - double(ratio)) <= double(tolerance);
}

} // namespace

ImageModelCacheValue::~ImageModelCacheValue() = default;

ImageModelCacheValue::Ptr ImageModelCacheFloatValue::create(float value, float tolerance)
{
    // boost::make_shared could not reach the private constructor, so the object is allocated here
    // and handed to the pointer at once.
    return Ptr(new ImageModelCacheFloatValue(value, tolerance));
}

bool ImageModelCacheFloatValue::compare(const Ptr& other) const
{
    const auto* value = sameClass<ImageModelCacheFloatValue>(other);
    if (!value)
        return false;
    // The exact test lets 0 match 0 and an infinity match itself, cases where the ratio would be
    // NaN.
    return value->m_value == m_value || withinRelativeTolerance(value->m_value, m_value, m_tolerance);
}

ImageModelCacheValue::Ptr ImageModelCacheUnsignedValue::create(std::uint32_t value, std::uint32_t tolerance)
{
    return Ptr(new ImageModelCacheUnsignedValue(value, tolerance));
}

bool ImageModelCacheUnsignedValue::compare(const Ptr& other) const
{
    const auto* value = sameClass<ImageModelCacheUnsignedValue>(other);
    if (!value)
        return false;
    // The wrapped difference read as a signed 32-bit number; its magnitude taken in 64 bits.
    const auto difference = static_cast<std::int32_t>(value->m_value - m_value);
    // With 10 here, 7 in the argument and a tolerance of 3, the subtraction wraps to 4294967293,
    // which reads as -3, and the magnitude 3 matches. Numbers on either side of the wrap count as
    // close too: 4294967295 and 1 differ by 2. In 64 bits the magnitude of the lowest 32-bit
    // number and the largest tolerance both fit.
    return std::llabs(static_cast<long long>(difference)) <= static_cast<long long>(m_tolerance);
}

ImageModelCacheValue::Ptr ImageModelCacheColorValue::create(const Graphics::Color& color, float tolerance)
{
    return Ptr(new ImageModelCacheColorValue(color, tolerance));
}

bool ImageModelCacheColorValue::compare(const Ptr& other) const
{
    const auto* value = sameClass<ImageModelCacheColorValue>(other);
    if (!value)
        return false;
    const float mine[4] = {m_color.redComponent(), m_color.greenComponent(), m_color.blueComponent(),
                           m_color.alphaComponent()};
    const Graphics::Color& color = value->m_color;
    const float theirs[4] = {color.redComponent(), color.greenComponent(), color.blueComponent(),
                             color.alphaComponent()};
    // Both flags cover the whole colour: either all four components are exactly equal or all four
    // pass the ratio test. With a tolerance of 0.02, (1, 0, 0, 1) asked about (0.99, 0, 0, 1) is
    // not identical because of red, and not near because green gives 0 / 0, so the result is
    // false.
    bool identical = true;
    bool near = true;
    for (int i = 0; i < 4; ++i) {
        identical = identical && theirs[i] == mine[i];
        near = near && withinRelativeTolerance(theirs[i], mine[i], m_tolerance);
    }
    return identical || near;
}

ImageModelCacheValue::Ptr ImageModelCacheBitmapValue::create(const boost::shared_ptr<BitmapSource>& bitmapSource)
{
    return Ptr(new ImageModelCacheBitmapValue(bitmapSource));
}

bool ImageModelCacheBitmapValue::compare(const Ptr& other) const
{
    const auto* value = sameClass<ImageModelCacheBitmapValue>(other);
    // Compares addresses, so two sources with the same pixels differ and two null sources match.
    // The held pointer keeps the source alive, so its address cannot be reused by another source
    // while this value exists.
    return value && value->m_bitmap_source == m_bitmap_source;
}

ImageModelCacheValue::Ptr ImageModelCacheURLValue::create(const Foundation::URL& url)
{
    return Ptr(new ImageModelCacheURLValue(url));
}

bool ImageModelCacheURLValue::compare(const Ptr& other) const
{
    const auto* value = sameClass<ImageModelCacheURLValue>(other);
    return value && value->m_url == m_url;
}

ImageModelCacheValue::Ptr ImageModelCacheBezierPathValue::create(const Graphics::BezierPath& path)
{
    return Ptr(new ImageModelCacheBezierPathValue(path));
}

bool ImageModelCacheBezierPathValue::compare(const Ptr& other) const
{
    const auto* value = sameClass<ImageModelCacheBezierPathValue>(other);
    return value && value->m_path == m_path;
}

ImageModelCacheValue::Ptr ImageModelCacheGradientStopsValue::create(const GradientStops& stops)
{
    return Ptr(new ImageModelCacheGradientStopsValue(stops));
}

bool ImageModelCacheGradientStopsValue::compare(const Ptr& other) const
{
    const auto* value = sameClass<ImageModelCacheGradientStopsValue>(other);
    // The size test also keeps the loop's index inside both lists. Two empty lists match.
    if (!value || value->m_stops.size() != m_stops.size())
        return false;
    for (std::size_t i = 0; i < m_stops.size(); ++i) {
        // Stops are compared in order, without the tolerance a single colour value has, so the
        // same stops in another order do not match.
        if (value->m_stops[i].first != m_stops[i].first || value->m_stops[i].second != m_stops[i].second)
            return false;
    }
    return true;
}

ImageModelCacheValue::Ptr ImageModelCacheAffineTransformValue::create(const geometry::AffineTransform& transform)
{
    return Ptr(new ImageModelCacheAffineTransformValue(transform));
}

bool ImageModelCacheAffineTransformValue::compare(const Ptr& other) const
{
    const auto* value = sameClass<ImageModelCacheAffineTransformValue>(other);
    return value && value->m_transform == m_transform;
}

ImageModelCacheValue::Ptr ImageModelCacheAttributedStringValue::create(const Graphics::AttributedString& string)
{
    return Ptr(new ImageModelCacheAttributedStringValue(string));
}

bool ImageModelCacheAttributedStringValue::compare(const Ptr& other) const
{
    const auto* value = sameClass<ImageModelCacheAttributedStringValue>(other);
    return value && value->m_string == m_string;
}

ImageModelCacheValue::Ptr ImageModelCachePointValue::create(const geometry::Point& point)
{
    return Ptr(new ImageModelCachePointValue(point));
}

bool ImageModelCachePointValue::compare(const Ptr& other) const
{
    const auto* value = sameClass<ImageModelCachePointValue>(other);
    return value && value->m_point.equalAlmost(m_point, 0);
}

ImageModelCacheValue::Ptr ImageModelCacheSizeValue::create(const geometry::Size& size)
{
    return Ptr(new ImageModelCacheSizeValue(size));
}

bool ImageModelCacheSizeValue::compare(const Ptr& other) const
{
    const auto* value = sameClass<ImageModelCacheSizeValue>(other);
    return value && value->m_size.equalAlmost(m_size, 0);
}

ImageModelCacheValue::Ptr ImageModelCacheRectangleValue::create(const geometry::Rectangle& rectangle)
{
    return Ptr(new ImageModelCacheRectangleValue(rectangle));
}

bool ImageModelCacheRectangleValue::compare(const Ptr& other) const
{
    const auto* value = sameClass<ImageModelCacheRectangleValue>(other);
    return value && value->m_rectangle.equalAlmost(m_rectangle, 0);
}

ImageModelCacheValue::Ptr ImageModelCacheFailValue::create(const boost::shared_ptr<const ImageModel>& imageModel)
{
    return Ptr(new ImageModelCacheFailValue(imageModel));
}

bool ImageModelCacheFailValue::compare(const Ptr&) const
{
    // A signature holding this value therefore equals no other and not even its own copy: at that
    // position the test is false whichever side is asked.
    return false;
}

} // namespace Orbel::Imaging

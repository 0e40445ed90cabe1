#pragma once
// The typed values of cache signatures. compare is asked of the looked-up value with the cached value as
// the argument; values of different classes never compare equal. Floats and colours match exactly or
// within a relative tolerance |1 - other / this|; a zero in the looked-up value therefore matches only
// an exact zero.
// Thread contract: immutable values.
#include "Imaging/Painter/GraphicsTypes.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/URL.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>

namespace Orbel::Imaging {

class BitmapSource;
class ImageModel;

class ImageModelCacheValue {
public:
    using Ptr = boost::shared_ptr<ImageModelCacheValue>;

    virtual ~ImageModelCacheValue();
    virtual bool compare(const Ptr& other) const = 0;
};

class ImageModelCacheFloatValue : public ImageModelCacheValue {
public:
    static Ptr create(float value, float tolerance);
    bool compare(const Ptr& other) const override;

private:
    ImageModelCacheFloatValue(float value, float tolerance)
        : m_value(value)
        , m_tolerance(tolerance)
    {
    }
    float m_value;
    float m_tolerance;
};

class ImageModelCacheUnsignedValue : public ImageModelCacheValue {
public:
    static Ptr create(std::uint32_t value, std::uint32_t tolerance);
    bool compare(const Ptr& other) const override;

private:
    ImageModelCacheUnsignedValue(std::uint32_t value, std::uint32_t tolerance)
        : m_value(value)
        , m_tolerance(tolerance)
    {
    }
    std::uint32_t m_value;
    std::uint32_t m_tolerance;
};

class ImageModelCacheColorValue : public ImageModelCacheValue {
public:
    static Ptr create(const Graphics::Color& color, float tolerance);
    bool compare(const Ptr& other) const override;

private:
    ImageModelCacheColorValue(const Graphics::Color& color, float tolerance)
        : m_color(color)
        , m_tolerance(tolerance)
    {
    }
    Graphics::Color m_color;
    float m_tolerance;
};

// Equal only to the same bitmap source object.
class ImageModelCacheBitmapValue : public ImageModelCacheValue {
public:
    static Ptr create(const boost::shared_ptr<BitmapSource>& bitmapSource);
    bool compare(const Ptr& other) const override;

private:
    explicit ImageModelCacheBitmapValue(const boost::shared_ptr<BitmapSource>& source)
        : m_bitmap_source(source)
    {
    }
    boost::shared_ptr<BitmapSource> m_bitmap_source;
};

class ImageModelCacheURLValue : public ImageModelCacheValue {
public:
    static Ptr create(const Foundation::URL& url);
    bool compare(const Ptr& other) const override;

private:
    explicit ImageModelCacheURLValue(const Foundation::URL& url)
        : m_url(url)
    {
    }
    Foundation::URL m_url;
};

class ImageModelCacheBezierPathValue : public ImageModelCacheValue {
public:
    static Ptr create(const Graphics::BezierPath& path);
    bool compare(const Ptr& other) const override;

private:
    explicit ImageModelCacheBezierPathValue(const Graphics::BezierPath& path)
        : m_path(path)
    {
    }
    Graphics::BezierPath m_path;
};

// Same number of stops, positions exactly equal and colours equal.
class ImageModelCacheGradientStopsValue : public ImageModelCacheValue {
public:
    static Ptr create(const GradientStops& stops);
    bool compare(const Ptr& other) const override;

private:
    explicit ImageModelCacheGradientStopsValue(const GradientStops& stops)
        : m_stops(stops)
    {
    }
    GradientStops m_stops;
};

class ImageModelCacheAffineTransformValue : public ImageModelCacheValue {
public:
    static Ptr create(const geometry::AffineTransform& transform);
    bool compare(const Ptr& other) const override;

private:
    explicit ImageModelCacheAffineTransformValue(const geometry::AffineTransform& t)
        : m_transform(t)
    {
    }
    geometry::AffineTransform m_transform;
};

class ImageModelCacheAttributedStringValue : public ImageModelCacheValue {
public:
    static Ptr create(const Graphics::AttributedString& string);
    bool compare(const Ptr& other) const override;

private:
    explicit ImageModelCacheAttributedStringValue(const Graphics::AttributedString& s)
        : m_string(s)
    {
    }
    Graphics::AttributedString m_string;
};

// Points, sizes and rectangles match within 0 (equalAlmost).
class ImageModelCachePointValue : public ImageModelCacheValue {
public:
    static Ptr create(const geometry::Point& point);
    bool compare(const Ptr& other) const override;

private:
    explicit ImageModelCachePointValue(const geometry::Point& point)
        : m_point(point)
    {
    }
    geometry::Point m_point;
};

class ImageModelCacheSizeValue : public ImageModelCacheValue {
public:
    static Ptr create(const geometry::Size& size);
    bool compare(const Ptr& other) const override;

private:
    explicit ImageModelCacheSizeValue(const geometry::Size& size)
        : m_size(size)
    {
    }
    geometry::Size m_size;
};

class ImageModelCacheRectangleValue : public ImageModelCacheValue {
public:
    static Ptr create(const geometry::Rectangle& rectangle);
    bool compare(const Ptr& other) const override;

private:
    explicit ImageModelCacheRectangleValue(const geometry::Rectangle& rectangle)
        : m_rectangle(rectangle)
    {
    }
    geometry::Rectangle m_rectangle;
};

// Never equal, not even to itself: the mark of a model without a signature of its own. Keeps the model
// alive while a signature holds it.
class ImageModelCacheFailValue : public ImageModelCacheValue {
public:
    static Ptr create(const boost::shared_ptr<const ImageModel>& imageModel);
    bool compare(const Ptr& other) const override;

private:
    explicit ImageModelCacheFailValue(const boost::shared_ptr<const ImageModel>& model)
        : m_image_model(model)
    {
    }
    boost::shared_ptr<const ImageModel> m_image_model;
};

} // namespace Orbel::Imaging

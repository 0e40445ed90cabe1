/*
 * Builds image models out of lambdas and sets up a small bitmap to draw them on. The solid, empty
 * and transformed models all go through makeModel, which pairs a lambda with an extent. A test
 * draws such a model with a Canvas's context and a transform and clip list, which the model hands
 * to its lambda unchanged, and reads the pixels from finish.
 */
#pragma once
// Small image models made by hand for drawing tests, and a canvas with a painter context on it.
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Painter/GraphicsContext.h"
#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/TransformAndClip.h"

#include <boost/make_shared.hpp>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>

namespace Kinemora::Testing {

using Orbel::Imaging::GraphicsContext;
using Orbel::Imaging::ImageModel;
using Orbel::Imaging::TransformAndClipList;
using ModelPtr = boost::shared_ptr<ImageModel>;
using DrawFunction = std::function<void(boost::shared_ptr<GraphicsContext>, const TransformAndClipList&)>;

// A model with a given extent that performs whatever drawing the test hands it.
class LambdaImageModel : public ImageModel {
public:
    // draw must not be empty, since calling an empty std::function throws std::bad_function_call.
    // The extent is not compared with what draw paints.
    LambdaImageModel(const Orbel::geometry::Rectangle& extent, DrawFunction draw)
        : m_extent(extent)
        , m_draw(std::move(draw))
    {
    }
    Orbel::geometry::Rectangle extent() const override { return m_extent; }
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override
    {
        m_draw(context, list);
    }

private:
    Orbel::geometry::Rectangle m_extent;
    DrawFunction m_draw;
};

inline ModelPtr makeModel(const Orbel::geometry::Rectangle& extent, DrawFunction draw)
{
    return boost::make_shared<LambdaImageModel>(extent, std::move(draw));
}

inline Orbel::Graphics::Color colorOf(const QColor& c)
{
    return Orbel::Graphics::Color(float(c.redF()), float(c.greenF()), float(c.blueF()), float(c.alphaF()));
}

// The rectangle filled with one colour.
inline ModelPtr solidModel(const Orbel::geometry::Rectangle& rect, const QColor& color)
{
    // Captured by value, as the lambda runs after this function has returned. The path keeps the
    // rectangle's position but the size argument does not: (10, 20, 30, 40) fills x 10 to 40 and y
    // 20 to 60, and passes the size 30 by 40.
    return makeModel(rect, [rect, color](auto context, const TransformAndClipList& list) {
        context->fillBezierPath(Orbel::Graphics::BezierPath::fromRectangle(rect), colorOf(color),
                                Orbel::Imaging::CompositionModeSourceOver, list, rect.size);
    });
}

// Draws nothing over the extent.
inline ModelPtr emptyModel(const Orbel::geometry::Rectangle& rect)
{
    return makeModel(rect, [](auto, const TransformAndClipList&) {});
}

inline Orbel::geometry::AffineTransform translation(float x, float y)
{
    Orbel::geometry::AffineTransform t;
    t.translate(x, y, 0);
    return t;
}

inline Orbel::geometry::AffineTransform scaling(float x, float y)
{
    Orbel::geometry::AffineTransform t;
    t.scale(x, y, 1);
    return t;
}

// The extent is not worked out from t: the caller states it. The captured shared pointer keeps the
// inner model alive.
inline ModelPtr transformedModel(const ModelPtr& model, const Orbel::geometry::AffineTransform& t,
                                 const Orbel::geometry::Rectangle& extent)
{
    return makeModel(
        extent, [model, t](auto context, const TransformAndClipList& list) { context->transform(model, t, list); });
}

// A transparent canvas in painter coordinates (top row first) with a context on its painter.
struct Canvas {
    // Keep this member order: destruction runs in reverse, so the context goes before its painter,
    // and the painter before the image it paints on.
    QImage image;
    std::unique_ptr<QPainter> painter;
    boost::shared_ptr<GraphicsContext> context;

    Canvas(int width, int height)
        : image(width, height, QImage::Format_ARGB32_Premultiplied)
    {
        // A QImage made from a size starts with uninitialised pixels.
        image.fill(Qt::transparent);
        painter = std::make_unique<QPainter>(&image);
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        context = Orbel::Imaging::makeGraphicsContextForQPainter(painter.get());
    }

    // Ends painting and gives the pixels.
    const QImage& finish()
    {
        // A second call skips end and returns the same image.
        if (painter->isActive())
            painter->end();
        return image;
    }
};

} // namespace Kinemora::Testing

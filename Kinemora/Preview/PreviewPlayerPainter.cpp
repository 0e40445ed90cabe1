// The player's frame drawn on the preview's painter.
#include "Kinemora/Preview/PreviewPlayerPainter.h"

#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "OrbelFoundation/GeometryPrimitives.h"

// Keeps the painter as a plain pointer without owning it, so the painter must outlive this object.
PreviewPlayerPainter::PreviewPlayerPainter(QPainter* painter, const QRectF& viewRectangle)
    : m_painter(painter)
    , m_view_rectangle(viewRectangle)
{
}

PreviewPlayerPainter::~PreviewPlayerPainter() = default;

void PreviewPlayerPainter::drawImageModel(Orbel::MotionFramework::ImageModelPtr imageModel)
{
    // The rectangle is passed on whole, only narrowed from qreal to float; no fitting to the
    // movie's aspect ratio happens here.
    const Orbel::geometry::Rectangle rectangle(float(m_view_rectangle.x()), float(m_view_rectangle.y()),
                                               float(m_view_rectangle.width()), float(m_view_rectangle.height()));
    Orbel::Imaging::drawImageModel(*m_painter, imageModel, rectangle);
}

/*
 * Measures and paints one key frame's picture with its shadow, selection frame and two buttons.
 * The geometry methods build on each other: the picture's rectangle comes from the cell's, the
 * insert button from the picture and the clear button from the insert button, so a change to one
 * moves the ones after it. The path, key frame and aspect have to be set before the cell is
 * measured.
 */
#include "Kinemora/Timeline/KeyFrames/KeyFrameViewCell.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/KeyFrames/KeyFrameView.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryUtilities.h"

#include <QPainter>
#include <QPen>
#include <QRect>

namespace {

// Failed checks of a cell name the strip's source.
const char* const KeyFrameViewCellSource = "Kinemora/KeyFrameView";

Orbel::geometry::Rectangle cellGeometryRectangle(const QRectF& rect)
{
    return Orbel::geometry::Rectangle(float(rect.x()), float(rect.y()), float(rect.width()), float(rect.height()));
}

QColor cellColourWithAlpha(const Orbel::Graphics::Color& color, double alpha)
{
    QColor colour = getQColor(color);
    colour.setAlphaF(alpha);
    return colour;
}

} // namespace

KeyFrameViewCell::KeyFrameViewCell(KeyFrameView* view)
    : m_key_frame_view(view)
{
}

// The bounds do not matter. An aspect of 1.5 gives 103 + 2 * 7 = 117 wide and 85 high.
QSize KeyFrameViewCell::cellSizeForBounds(const QRect&) const
{
    // clang-format off
    DoThrowIn(KeyFrameViewCellSource, m_key_frame_view != NULL);
    DoThrowIn(KeyFrameViewCellSource, m_motion_path != NULL);
    DoThrowIn(KeyFrameViewCellSource, m_key_frame != NULL);
    // clang-format on
    return QSize(imageWidthInPixels() + 2 * KeyFrameView::IMAGE_BORDER, KeyFrameView::KEYFRAME_HEIGHT);
}

float KeyFrameViewCell::imageWidth() const
{
    return m_aspect * float(KeyFrameView::IMAGE_HEIGHT);
}

int KeyFrameViewCell::imageWidthInPixels() const
{
    // Truncates: 1.5 * 69 = 103.5 becomes 103, and the layout and the picture's rectangle share
    // this whole number.
    return int(imageWidth());
}

QRectF KeyFrameViewCell::imageRectForCell(const QRectF& cell) const
{
    return QRectF(cell.x() + KeyFrameView::IMAGE_BORDER, cell.y() + KeyFrameView::IMAGE_BORDER, imageWidthInPixels(),
                  KeyFrameView::IMAGE_HEIGHT);
}

QRectF KeyFrameViewCell::insertButtonRectForCell(const QRectF& cell) const
{
    const QRectF image = imageRectForCell(cell);
    // A step is 12 + 6 = 18. With the cell at 0 and a picture from 7 to 110, the button spans 92
    // to 104 across and 13 to 25 up.
    const double step = KeyFrameView::KFSIZE + KeyFrameView::KFHSIZE;
    return QRectF(image.right() - step, image.y() + KeyFrameView::KFHSIZE, KeyFrameView::KFSIZE, KeyFrameView::KFSIZE);
}

QRectF KeyFrameViewCell::clearButtonRectForCell(const QRectF& cell) const
{
    const double step = KeyFrameView::KFSIZE + KeyFrameView::KFHSIZE;
    // One step left, 74 to 86 in that example, which leaves a gap of 6.
    return insertButtonRectForCell(cell).translated(-step, 0);
}

QRectF KeyFrameViewCell::buttonHitRect(const QRectF& button)
{
    // One unit more on each side: the hit areas of the two buttons end up 4 apart and do not
    // overlap.
    return button.adjusted(-1, -1, 1, 1);
}

QPointF KeyFrameViewCell::anchorPointForCell(const QRectF& cell) const
{
    // The middle of the picture, 8 below its upper edge as y grows upwards: 58.5 and 68 for a
    // picture 103 wide in a cell at 0.
    return QPointF(cell.x() + double(imageWidthInPixels()) / 2 + KeyFrameView::IMAGE_BORDER,
                   cell.y() + KeyFrameView::IMAGE_BORDER + KeyFrameView::IMAGE_HEIGHT - 8);
}

bool KeyFrameViewCell::isSelected() const
{
    // A cell without a window or key frame counts as unselected.
    const DocumentWindowServices* window = m_key_frame_view ? m_key_frame_view->documentWindow() : nullptr;
    return window && m_key_frame && window->selection()->selectionContainsKeyFrame(m_key_frame);
}

bool KeyFrameViewCell::showsButtons() const
{
    // drawWithFrame applies the same two conditions before painting the buttons, so change them
    // together.
    return isSelected() && !KeyFrameView::showsBlankSlide(m_motion_path);
}

void KeyFrameViewCell::drawShadowImageRect(QPainter& painter, const QRectF& image) const
{
    painter.save();
    QColor shadow(Qt::gray);
    shadow.setAlphaF(0.25);
    painter.setPen(shadow);
    painter.setBrush(shadow);
    // With y upwards the copies go right and down. Where all three overlap, the fill covers 1 -
    // 0.75^3, about 58 percent.
    for (int offset = 1; offset <= 3; ++offset)
        painter.drawRect(image.translated(offset, -offset));
    painter.restore();
}

void KeyFrameViewCell::drawWithFrame(QPainter& painter, const QRectF& cell, const QRectF& strip) const
{
    const QRectF image = imageRectForCell(cell);
    drawShadowImageRect(painter, image);
    if (m_motion_path && m_key_frame) {
        if (const auto thumbnail = m_motion_path->thumbnailImageModelForKeyFrame(m_key_frame)) {
            const auto toImage =
                Orbel::geometry::TransformFromRectToRect(thumbnail->extent(), cellGeometryRectangle(image), true);
            Orbel::Imaging::drawImageModel(
                painter, Orbel::Imaging::ImageModelFactory::instance()->imageModelTransformedBy(thumbnail, toImage),
                cellGeometryRectangle(strip));
        }
    }
    if (!isSelected())
        return;
    painter.save();
    painter.setPen(QPen(getQColor(m_color), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(image);
    painter.restore();
    if (!KeyFrameView::showsBlankSlide(m_motion_path))
        drawButtons(painter, cell);
}

void KeyFrameViewCell::drawButtons(QPainter& painter, const QRectF& cell) const
{
    const QRectF insert = insertButtonRectForCell(cell);
    const QRectF clear = clearButtonRectForCell(cell);
    const double inset = KeyFrameView::KFINSET;
    painter.save();
    const QColor face = cellColourWithAlpha(m_color, 0.5);
    painter.setPen(face);
    painter.setBrush(face);
    painter.drawRect(insert);
    painter.drawRect(clear);
    painter.setPen(QPen(QBrush(QColor(32, 32, 32)), KeyFrameView::KFSTROKE, Qt::SolidLine, Qt::RoundCap));
    // The inset keeps the round caps inside the button: a bar from 95 to 101 reaches 93.75 to
    // 102.25 within 92 to 104.
    painter.drawLine(QPointF(insert.left() + inset, insert.center().y()),
                     QPointF(insert.right() - inset, insert.center().y()));
    painter.drawLine(QPointF(insert.center().x(), insert.top() + inset),
                     QPointF(insert.center().x(), insert.bottom() - inset));
    const QRectF cross = clear.adjusted(inset, inset, -inset, -inset);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.bottomLeft(), cross.topRight());
    painter.restore();
}

// What the preview paints: the background (with the hint on an empty movie), the player's frame, the
// selection outlines while not playing, and the title-safe guides.
#include "Kinemora/Preview/PreviewView.h"

#include "Imaging/Painter/OpenGLRectangleClear.h"
#include "Imaging/Painter/OpenGLStencilNeed.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preview/CanvasDrawing.h"
#include "Kinemora/Preview/PreviewPlayerPainter.h"
#include "Kinemora/Preview/TitleSafeRectangle.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Window/DocumentWindowServices.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/Playback/Player.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "UILibrary/Drawing/DrawingFunctions.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <vector>

using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::NewObjectClip;

namespace {

Rectangle rectangleOf(const QRectF& rect)
{
    return Rectangle(float(rect.x()), float(rect.y()), float(rect.width()), float(rect.height()));
}

// y grows upward from the bottom-left corner of the view.
void flipUpward(QPainter& painter, const QRectF& viewRectangle)
{
    // The later call acts on a point first: y is negated, then moved by the height. In a view 300
    // high, y 10 becomes -10 and then 290. With the two calls swapped it would become -310,
    // outside the view.
    painter.translate(0.0, viewRectangle.height());
    painter.scale(1.0, -1.0);
}

QRectF qRectangleOf(const Rectangle& rect)
{
    return QRectF(rect.origin.x(), rect.origin.y(), rect.size.width, rect.size.height);
}

// The view's fills: a clear where the OpenGL engine gives the same pixels that way, for a fraction of the
// cost of a shaded pass over every sample.
void fillPreviewRectangle(QPainter& painter, const Rectangle& rect, const Orbel::Graphics::Color& color,
                          QPainter::CompositionMode mode)
{
    // A false result means nothing was painted by clearing, so the same rectangle goes to
    // DrawFilledRect with the same colour and mode.
    if (!Orbel::Imaging::fillRectangleByClearing(painter, qRectangleOf(rect), Orbel::Graphics::getQColor(color), mode))
        DrawFilledRect(painter, rect, color, mode);
}

} // namespace

void PreviewView::drawContents(QPainter& painter, const QRectF& viewRectangle)
{
    // The background, outline and foreground methods use m_player without a check of their own and
    // rely on this one.
    if (!m_player)
        return;
    drawBackgroundContents(painter, viewRectangle);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // drawBackgroundContents has undone its own flip by now. If it had not, this one would cancel
    // it and the frame would be drawn with y downward.
    flipUpward(painter, viewRectangle);
    if (!m_player->motionModel()->isEmpty()) {
        // Source replaces the pixels, alpha included, so a translucent background colour is not
        // blended a second time over the fill that drawBackgroundContents has just made.
        fillPreviewRectangle(painter, rectangleOf(viewRectangle), m_background_color, QPainter::CompositionMode_Source);
        const Rectangle movie = movieRectangle(viewRectangle);
        m_player->drawImage(std::make_shared<PreviewPlayerPainter>(&painter, viewRectangle), movie);
        // Outlines come after the image so that they lie on top of it. drawSelectionOutlines uses
        // the window and its selection unchecked, so both must be tested here.
        if (m_window && m_window->selection() && !m_player->isPlaying())
            drawSelectionOutlines(painter, movie);
    }
    painter.restore();
    // Runs after the restore, so the guides are drawn in the caller's coordinates, without the
    // flip.
    drawForegroundContents(painter, viewRectangle);
}

// Expects the painter already flipped, and the same movie rectangle that the player's image was
// drawn into; otherwise the outlines would not lie on the picture.
void PreviewView::drawSelectionOutlines(QPainter& painter, const Rectangle& movie)
{
    for (const auto& clip : m_window->selection()->selectedObjectClips()) {
        // The play time is global, while the frame parameters are asked for in the clip's own
        // time, so it is converted for each clip.
        const auto clipTime = clip->convertGlobalTimeToClipTime(m_player->playTime());
        std::vector<NewObjectClip::FrameDrawingParameters> outlines;
        clip->frameDrawingParametersListForDestinationRect(outlines, movie, clipTime);
        for (const auto& outline : outlines) {
            const Rectangle& frame = outline.frame;
            const float cx = frame.origin.x() + frame.size.width / 2;
            const float cy = frame.origin.y() + frame.size.height / 2;
            Orbel::geometry::AffineTransform turn;
            // The two translations enclose the scale and the rotation so that both work about the
            // frame's centre and not the origin. Both axes share one scale factor, so the order of
            // scaling and turning does not change the result.
            turn.translate(cx, cy, 0);
            turn.scale(outline.scale, outline.scale, 1);
            turn.rotate(outline.rotation, 0, 0, 1);
            turn.translate(-cx, -cy, 0);
            Orbel::Graphics::BezierPath path = Orbel::Graphics::BezierPath::fromRectangle(frame);
            // The path is transformed rather than the painter, so outline.scale changes the size
            // of the outline but not the width of the pen.
            path.transform(turn);
            Orbel::Imaging::strokePathNotingStencil(painter, getQPainterPath(path), QPen(getQColor(outline.color)));
        }
    }
}

void PreviewView::drawBackgroundContents(QPainter& painter, const QRectF& viewRectangle)
{
    painter.save();
    flipUpward(painter, viewRectangle);
    // Painted for an empty movie too, and in the painter's current mode, unlike the Source fill in
    // drawContents.
    fillPreviewRectangle(painter, rectangleOf(viewRectangle), m_background_color, painter.compositionMode());
    // Remembers whether this paint showed the empty state; the hint below follows the same value.
    m_last_drawn_blank = m_player->motionModel()->isEmpty();
    if (m_last_drawn_blank)
        DragAnImageHere(painter, rectangleOf(viewRectangle));
    painter.restore();
}

void PreviewView::drawForegroundContents(QPainter& painter, const QRectF& viewRectangle)
{
    if (m_player->motionModel()->isEmpty() || !Preferences::instance()->titleSafe())
        return;
    const Rectangle movie = movieRectangle(viewRectangle);
    painter.save();
    painter.setPen(QPen(Qt::cyan));
    // For a movie of 1000 by 500 at the origin this gives 50, 25 with size 900 by 450, and the
    // tenth below gives 100, 50 with size 800 by 400.
    const QRectF fivePercent = qRectangleOf(titleSafeRectangle(movie, 0.05));
    painter.drawRects(&fivePercent, 1);
    const QRectF tenPercent = qRectangleOf(titleSafeRectangle(movie, 0.1));
    painter.drawRects(&tenPercent, 1);
    painter.restore();
}

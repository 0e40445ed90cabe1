/*
 * Lays out and paints a row of key frame cells and answers which cell lies at a point. A document
 * or selection change rebuilds the cells from the selection's common motion path; painting, hit
 * tests and arrow anchors then work out positions afresh from the cell widths. The arrows match
 * key frames to cells by index, so the cells have to be rebuilt whenever the path's key frames
 * change.
 */
#include "Kinemora/Timeline/KeyFrames/KeyFrameView.h"

#include "Kinemora/Preview/CanvasDrawing.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Shell/MacPasteboardMimeExtras.h"
#include "Kinemora/Timeline/KeyFrames/KeyFrameViewCell.h"
#include "Kinemora/Timeline/KeyFrames/KeyFrameViewMouseTrackers.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/String.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace {

constexpr float KeyFrameArrowLength = 11;
constexpr float KeyFrameArrowHalfOpening = 0.523599f;

Orbel::geometry::Point stripPoint(const QPointF& point)
{
    return Orbel::geometry::Point(float(point.x()), float(point.y()));
}

} // namespace

KeyFrameView::KeyFrameView(DocumentWindowServices* window, QWidget* parent)
    : MouseTrackerWidget(parent)
    , m_document_window(window)
    , m_pasteboard_converter(std::make_shared<MacPasteboardMimeExtras>())
{
    setFocusPolicy(Qt::ClickFocus);
    addMouseTracker(std::make_shared<KeyFrameViewMotionPathMouseTracker>(this));
    addMouseTracker(std::make_shared<KeyFrameViewCellMouseTracker>(this));
    addMouseTracker(std::make_shared<KeyFrameViewSelectionMouseTracker>(this));
}

KeyFrameView::~KeyFrameView() = default;

void KeyFrameView::documentChanged()
{
    rebuildCells();
}

void KeyFrameView::selectionChanged()
{
    rebuildCells();
}

KeyFrameView::MotionPathPtr KeyFrameView::commonMotionPath() const
{
    return m_document_window ? m_document_window->selection()->commonMotionPath() : nullptr;
}

bool KeyFrameView::showsBlankSlide(const MotionPathPtr& motionPath)
{
    return motionPath
        && std::dynamic_pointer_cast<Orbel::MotionFramework::BlankImageSource>(motionPath->imageSource()) != nullptr;
}

void KeyFrameView::rebuildCells()
{
    const MotionPathPtr motionPath = commonMotionPath();
    // The conditional yields a temporary list either way, kept alive by the reference, so the loop
    // runs on its own copy of the pointers.
    const auto& keyFrames =
        motionPath ? motionPath->keyFrames() : std::vector<std::shared_ptr<Orbel::MotionFramework::KeyFrame>>();
    for (std::size_t i = 0; i < keyFrames.size(); ++i) {
        // Cells are reused in place: going from 3 cells to 5 key frames refills 0 to 2 and appends
        // 3 and 4.
        if (i == m_cells.size())
            m_cells.push_back(std::make_unique<KeyFrameViewCell>(this));
        KeyFrameViewCell& cell = *m_cells[i];
        cell.setMotionPath(motionPath);
        cell.setKeyFrame(keyFrames[i]);
        cell.setColor(motionPath->colorForKeyFrame(keyFrames[i]));
        cell.setAspect(motionPath->aspectRatio());
    }
    // Surplus cells are destroyed here, so a pointer from cellAtIndex must not be kept across a
    // rebuild.
    m_cells.resize(keyFrames.size());
    update();
}

KeyFrameViewCell* KeyFrameView::cellAtIndex(unsigned int index) const
{
    return index < m_cells.size() ? m_cells[index].get() : nullptr;
}

QRectF KeyFrameView::cellRectAtIndex(unsigned int index) const
{
    if (index >= m_cells.size())
        return QRectF(0, 0, 0, 0);
    int x = 0;
    // The left edge is the sum of the widths before it: with two cells 117 wide in front, index 2
    // starts at 234.
    for (unsigned int i = 0; i < index; ++i)
        x += m_cells[i]->cellSizeForBounds(rect()).width();
    return QRectF(QPointF(x, 0), QSizeF(m_cells[index]->cellSizeForBounds(rect())));
}

KeyFrameViewCell* KeyFrameView::hitTestForKeyFrameViewCell(const QPointF& point, QRectF* cellRect) const
{
    int x = 0;
    for (const auto& cell : m_cells) {
        const QRectF box(QPointF(x, 0), QSizeF(cell->cellSizeForBounds(rect())));
        // With cells 117 wide, x 117 belongs to the second cell. On a miss the caller's rectangle
        // is left untouched.
        if (point.x() >= box.left() && point.x() < box.right() && point.y() >= box.top() && point.y() < box.bottom()) {
            if (cellRect)
                *cellRect = box;
            return cell.get();
        }
        x += int(box.width());
    }
    return nullptr;
}

QPointF KeyFrameView::anchorPointAtIndex(unsigned int index) const
{
    const KeyFrameViewCell* cell = cellAtIndex(index);
    return cell ? cell->anchorPointForCell(cellRectAtIndex(index)) : QPointF();
}

void KeyFrameView::paintEvent(QPaintEvent*)
{
    // Qt does not support exceptions thrown through its event handling, so they stop here.
    try {
        QPainter painter(this);
        paintStrip(painter);
    } catch (...) {
        Orbel::Foundation::ExceptionManager::instance().logStandardException("KeyFrameView::paintEvent");
    }
}

void KeyFrameView::paintStrip(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Move the origin to the lower edge, then flip: in a widget 100 high, y 85 lands 15 below the
    // top. The other order would shift the strip out of sight.
    painter.translate(0, height());
    painter.scale(1, -1);
    const QRectF strip(0, 0, width(), height());
    painter.fillRect(strip, palette().window());
    for (unsigned int i = 0; i < cellCount(); ++i) {
        const QRectF cell = cellRectAtIndex(i);
        if (cell.intersects(strip))
            m_cells[i]->drawWithFrame(painter, cell, strip);
    }
    const MotionPathPtr motionPath = commonMotionPath();
    // Arrows come after the cells so that they lie over the pictures.
    if (!m_cells.empty() && motionPath && !showsBlankSlide(motionPath))
        drawMotionPath(painter, motionPath);
    if (m_cells.empty())
        HintTextInFrame(painter, Orbel::geometry::Rectangle(0, 0, float(width()), float(height())),
                        Orbel::Foundation::makeString(tr("No key frames selected.")));
}

void KeyFrameView::drawMotionPath(QPainter& painter, const MotionPathPtr& motionPath) const
{
    // Needs a window; paintStrip calls this only with a motion path, which commonMotionPath
    // returns only when there is a window.
    const Selection& selection = *m_document_window->selection();
    const Orbel::Graphics::Color blue = Orbel::Graphics::Color::blue();
    painter.save();
    bool previousSelected = false;
    for (const auto& path : motionPath->paths()) {
        const auto start = path->startKeyFrame;
        const auto end = path->endKeyFrame();
        const bool selected = selection.selectionContainsSegment(path);
        const QPointF from = anchorPointAtIndex(motionPath->indexOfKeyFrame(start));
        // A path that starts and ends on one key frame has no line to draw, just its marker.
        if (start == end) {
            if (!previousSelected)
                DrawPathMarker(painter, stripPoint(from), blue, selected);
            continue;
        }
        const QPointF to = anchorPointAtIndex(motionPath->indexOfKeyFrame(end));
        // Where paths meet, this start is the previous path's end. If A to B is selected and B to
        // C is not, B keeps its selected marker instead of being painted over.
        if (!previousSelected)
            DrawPathMarker(painter, stripPoint(from), blue, selected);
        DrawPathMarker(painter, stripPoint(to), blue, selected);
        // Flat ends: a selected line does not cover the markers before its start.
        painter.setPen(QPen(QBrush(Qt::blue), selected ? 2.5 : 0.5, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(QBrush(Qt::blue));
        Orbel::Graphics::BezierPath head;
        head.moveTo(stripPoint(to));
        AppendArrowAtAngle(head, 0, KeyFrameArrowLength, KeyFrameArrowHalfOpening);
        painter.drawPath(getQPainterPath(head));
        painter.drawLine(from, to);
        previousSelected = selected;
    }
    painter.restore();
}

// The photo wide editor: its picture, zoom, selection access and the nudging of the selected key frame.
#include "Kinemora/Editors/ImageWideView.h"

#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Window/DocumentWindowServices.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/ImageSetEntryGraphic.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"

#include <QAction>
#include <QShortcut>

#include <algorithm>
#include <cfloat>
#include <cmath>

using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using Orbel::MotionFramework::ImageSetEntry;

namespace {

// The offset of the edge moves: beyond any view, so that only the photo's edge stops them.
constexpr float EdgeOffset = FLT_MAX;

// The exact comparison works because the edge moves pass EdgeOffset itself, with either sign, and
// nothing is computed on it before this test. A nudge of 1 gives false.
bool isEdgeOffset(float offset)
{
    return std::fabs(offset) == EdgeOffset;
}

// Keeps [origin, origin + extent] inside [0, limit]; a rectangle longer than the limit ends flush with
// the far edge.
float keptInside(float origin, float extent, float limit)
{
    // The order of the two tests decides the oversized case: origin -10, extent 120 and limit 100
    // give 0 first, then -20. Infinities end at an edge, but NaN fails both comparisons and comes
    // out unchanged.
    if (origin < 0)
        origin = 0;
    if (origin + extent > limit)
        origin = limit - extent;
    return origin;
}

// Pairs the name under which the action manager knows an action with the slot its keys trigger
// here.
struct MoveShortcut {
    const char* action;
    const char* slot;
};

// SLOT() makes strings that Qt resolves at run time, so a renamed slot still compiles and only
// fails to connect. Action and slot names need not match, as with moveToStartOfLine.
const MoveShortcut MoveShortcuts[] = {
    {"moveToBeginning", SLOT(moveToBeginningOfDocument())},
    {"moveToEnd", SLOT(moveToEndOfDocument())},
    {"moveToStartOfLine", SLOT(moveToBeginningOfLine())},
    {"moveToEndOfLine", SLOT(moveToEndOfLine())},
    {"moveUp", SLOT(moveUp())},
    {"moveDown", SLOT(moveDown())},
    {"moveRight", SLOT(moveRight())},
    {"moveLeft", SLOT(moveLeft())},
};

} // namespace

ImageWideView::ImageWideView(DocumentWindowServices* window, QWidget* parent)
    : ImageSourceWideView(window, parent)
{
    addTrackers();
    addMoveShortcuts();
}

// The graphic is shared and can outlive the view, while its slot captures this.
ImageWideView::~ImageWideView()
{
    m_graphic_connection.disconnect();
}

void ImageWideView::addMoveShortcuts()
{
    const ActionManager* manager = m_document_window->actionManager();
    if (!manager)
        return;
    // Actions the manager does not know are skipped. The key sequence is copied now, so a later
    // change of the action's shortcut does not reach the view. Each QShortcut is a child of the
    // view and is deleted with it.
    for (const MoveShortcut& entry : MoveShortcuts)
        if (const QAction* action = manager->action(QLatin1String(entry.action)))
            new QShortcut(action->shortcut(), this, entry.slot, nullptr, Qt::WidgetShortcut);
}

// A null source, or one that is not a photo, leaves the graphic null, so the old one is released
// and nothing replaces it. The old connection is cut even if the same graphic comes back, which
// keeps it at one connection.
void ImageWideView::imageSourceChanged()
{
    std::shared_ptr<Orbel::MotionFramework::ImageSetEntryGraphic> graphic;
    if (const auto entry = std::dynamic_pointer_cast<ImageSetEntry>(m_image_source)) {
        graphic = entry->imageSetEntryGraphic();
        // Starts the photo's loading; the paint asks again.
        graphic->imageModel();
    }
    if (m_image_graphic) {
        m_graphic_connection.disconnect();
        m_image_graphic.reset();
    }
    if (graphic) {
        m_image_graphic = graphic;
        m_graphic_connection = m_image_graphic->changedSignal().connect([this] { imageSourceGraphicChanged(); });
    }
    update();
}

// A repaint is enough, because the paint asks the graphic for its image model again.
void ImageWideView::imageSourceGraphicChanged()
{
    update();
}

void ImageWideView::zoomBy(float factor)
{
    // From 1, zooming out gives 0.75, 0.5625 and so on, reaching MinimumZoom at the fifth step; a
    // sixth changes nothing. The two factors are reciprocals, so a step in undoes a step out
    // unless a limit was hit.
    m_zoom = std::max(std::min(factor * m_zoom, 1.0f), MinimumZoom);
    update();
}

void ImageWideView::zoomIn()
{
    zoomBy(ZoomInFactor);
}

void ImageWideView::zoomOut()
{
    zoomBy(ZoomOutFactor);
}

bool ImageWideView::isImageSourceValid() const
{
    return std::dynamic_pointer_cast<ImageSetEntry>(m_image_source) != nullptr;
}

ImageWideView::KeyFramePtr ImageWideView::selectedKeyFrame() const
{
    return m_selection ? m_selection->singleSelectedKeyFrame() : nullptr;
}

// Needs a selection to be set, unlike selectedKeyFrame(), which answers null without one.
void ImageWideView::setSingleSelectedKeyFrame(const KeyFramePtr& keyFrame)
{
    m_selection->setSingleSelectedKeyFrame(keyFrame);
}

bool ImageWideView::handleMoveWithOffset(const Point& offset)
{
    const KeyFramePtr keyFrame = selectedKeyFrame();
    // The mapping needs the photo; a key frame of a blank slide is not this editor's.
    if (!keyFrame || !isImageSourceValid())
        return false;
    const Rectangle frame = keyFrame->frameRectangle();
    const Size size = imageModelSize();
    // The offset is a distance, so it is mapped as the difference of two points, which cancels the
    // photo's position in the view and leaves the scale. With 4000 image units shown across 400
    // view points, an offset of 1 moves the frame by 10 units.
    const Point moved = mapViewPointToImage(offset);
    const Point origin = mapViewPointToImage(Point(0, 0));
    float x = frame.origin.x() + (moved.x() - origin.x());
    float y = frame.origin.y() + (moved.y() - origin.y());
    // Snapping here means staying inside the photo, with no rounding to a grid. It acts on both
    // axes, so a sideways nudge also brings back a frame that hung over the top. The limits apply
    // to the unturned rectangle.
    const bool snap = Preferences::instance()->snapToGrid();
    // The edge moves end on the photo's edge with snapping off too: their offset has no finite image.
    if (snap || isEdgeOffset(offset.x()))
        x = keptInside(x, frame.size.width, size.width);
    if (snap || isEdgeOffset(offset.y()))
        y = keptInside(y, frame.size.height, size.height);
    // Stops what keptInside() lets through, such as NaN, before it reaches the model.
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    keyFrame->setFrameRectangle(Rectangle(x, y, frame.size.width, frame.size.height));
    return true;
}

// The y axis points up, so the beginning is the photo's top edge and takes the positive offset.
void ImageWideView::moveToBeginningOfDocument()
{
    handleMoveWithOffset(Point(0, EdgeOffset));
}

void ImageWideView::moveToEndOfDocument()
{
    handleMoveWithOffset(Point(0, -EdgeOffset));
}

void ImageWideView::moveToEndOfLine()
{
    handleMoveWithOffset(Point(EdgeOffset, 0));
}

void ImageWideView::moveToBeginningOfLine()
{
    handleMoveWithOffset(Point(-EdgeOffset, 0));
}

// One view point, not one image unit: the further the view is zoomed out, the larger the step in
// the photo.
void ImageWideView::moveUp()
{
    handleMoveWithOffset(Point(0, 1));
}

void ImageWideView::moveLeft()
{
    handleMoveWithOffset(Point(-1, 0));
}

void ImageWideView::moveDown()
{
    handleMoveWithOffset(Point(0, -1));
}

void ImageWideView::moveRight()
{
    handleMoveWithOffset(Point(1, 0));
}

/*
 * Shows the organizer's rows as a wrapping grid of icons and handles drags within itself, with a
 * line marking where the rows would land. A press records the item and the grip point, and
 * startDrag() builds the payload and picture from them and the selection. Entering with a fitting
 * payload turns the indicator on, moving updates it, and leaving or a successful drop turns it
 * off. Moving and dropping both use getDropPosition(), so the line and the landing place follow
 * one rule.
 */
#include "Kinemora/Dialogs/ImageListView.h"

#include "Kinemora/Dialogs/ImageListModel.h"
#include "Kinemora/Preview/CanvasDrawing.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace {

ImageListView::DragRunner& imageListDragRunner()
{
    // One runner shared by all views; while it is empty, startDrag() runs the drag itself.
    static ImageListView::DragRunner runner;
    return runner;
}

} // namespace

ImageListView::ImageListView(QWidget* parent)
    : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setIconSize(QSize(ImageListModel::IconWidth, ImageListModel::IconHeight));
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The drag and drop settings have to follow the view mode and movement, because QListView
    // switches dragging and dropping by those, and static movement turns them off.
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDragDropOverwriteMode(false);
    setDropIndicatorShown(true);
    setAutoScroll(true);
    setMinimumSize(536, 330);
}

ImageListView::DragRunner ImageListView::setDragRunner(DragRunner runner)
{
    // The former runner goes back to the caller, who can put it in place again later.
    DragRunner previous = std::move(imageListDragRunner());
    imageListDragRunner() = std::move(runner);
    return previous;
}

QStringList ImageListView::mimeTypes() const
{
    return model() ? model()->mimeTypes() : QStringList();
}

int ImageListView::getDropPosition(const QPoint& point, int& indicatorRow, IndicatorSide& side) const
{
    const int count = model() ? model()->rowCount() : 0;
    if (count == 0) {
        indicatorRow = 0;
        side = Before;
        return 0;
    }
    const QModelIndex index = indexAt(point);
    // A point on no item, a gap between two items included, means the end of the list.
    if (!index.isValid()) {
        indicatorRow = count - 1;
        side = After;
        return count;
    }
    QRect leftHalf = visualRect(index);
    // An item from x = 100 with width 120 has its left half at 100 to 159: a point at 150 drops
    // before it, one at 170 after it.
    leftHalf.setWidth(leftHalf.width() / 2);
    indicatorRow = index.row();
    if (leftHalf.contains(point)) {
        side = Before;
        return index.row();
    }
    side = After;
    return index.row() + 1;
}

void ImageListView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    // The row is checked again because the model may have shrunk since the last move, and for an
    // empty model getDropPosition() gives row 0, which does not exist.
    if (!m_indicator || !model() || m_indicator_row < 0 || m_indicator_row >= model()->rowCount())
        return;
    const QRect rect = visualRect(model()->index(m_indicator_row, 0));
    const int x = m_indicator_side == Before ? rect.left() : rect.right();
    QPainter painter(viewport());
    painter.setPen(QPen(QBrush(Qt::gray), 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(QPoint(x, rect.top()), QPoint(x, rect.bottom()));
}

void ImageListView::mousePressEvent(QMouseEvent* event)
{
    QListView::mousePressEvent(event);
    m_pressed = indexAt(event->pos());
    // The grip point inside the item: a press at (150, 100) on an item at (120, 90) gives (30,
    // 10), so the drag picture stays under the pointer where it was taken.
    m_hot_spot = event->pos() - visualRect(m_pressed).topLeft();
}

QPixmap ImageListView::dragPixmap() const
{
    if (!m_pressed.isValid())
        return {};
    QStyleOptionViewItem option = viewOptions();
    const QSize size = itemDelegate()->sizeHint(option, m_pressed);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Moved to the origin, since the delegate paints at the option's rectangle and the pixmap
    // holds just this one item.
    option.rect = QRect(QPoint(0, 0), size);
    itemDelegate()->paint(&painter, option, m_pressed);
    const int selected = selectedIndexes().size();
    if (selected > 1)
        DrawBadge(painter, selected, QRectF(pixmap.rect()), Qt::AlignRight | Qt::AlignBottom, 1, QBrush(Qt::red),
                  QPen(Qt::red), true);
    return pixmap;
}

void ImageListView::startDrag(Qt::DropActions supportedActions)
{
    const QModelIndexList indexes = selectedIndexes();
    if (indexes.isEmpty() || !model())
        return;
    // The rows follow the order of the selection, which does no harm as dropMimeData() sorts them.
    QMimeData* payload = model()->mimeData(indexes);
    if (!payload)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(payload);
    const QPixmap pixmap = dragPixmap();
    if (!pixmap.isNull())
        drag->setPixmap(pixmap);
    drag->setHotSpot(m_hot_spot);
    // The result of the drag is not needed: the drop itself has already moved the rows in the
    // model, so nothing is left to remove here.
    if (const DragRunner runner = imageListDragRunner())
        runner(drag, supportedActions);
    else
        drag->exec(supportedActions, Qt::MoveAction);
}

void ImageListView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() != this || !(event->possibleActions() & Qt::MoveAction))
        return;
    const QStringList types = mimeTypes();
    if (!types.isEmpty() && event->mimeData()->hasFormat(types.front())) {
        event->accept();
        // Also marks the drag as accepted: dragMoveEvent() goes by this flag and does not look at
        // the payload type again.
        m_indicator = true;
    } else {
        event->ignore();
    }
}

void ImageListView::dragLeaveEvent(QDragLeaveEvent*)
{
    stopAutoScroll();
    m_indicator = false;
    // Repaints without the line, which would otherwise stay on screen.
    viewport()->update();
}

void ImageListView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() != this)
        return;
    event->ignore();
    if (m_indicator) {
        event->accept();
        m_drop_row = getDropPosition(event->pos(), m_indicator_row, m_indicator_side);
        viewport()->update();
    }
    const QRect area = viewport()->rect();
    const int margin = autoScrollMargin();
    const QPoint at = event->pos();
    // Near any edge the view scrolls: with a margin of 16 and a bottom of 329, y = 314 is 15 away
    // and starts it.
    if (at.y() - area.top() < margin || area.bottom() - at.y() < margin || at.x() - area.left() < margin
        || area.right() - at.x() < margin)
        startAutoScroll();
}

bool ImageListView::dropRowsAt(const QMimeData* payload, const QPoint& point)
{
    if (!model())
        return false;
    int row = 0;
    IndicatorSide side = Before;
    // Worked out anew from the drop point, with a local row and side so that the drawn indicator
    // is left alone.
    m_drop_row = getDropPosition(point, row, side);
    // The end of the list is passed as -1, which dropMimeData() turns back into the row count.
    const int destination = m_drop_row >= model()->rowCount() ? -1 : m_drop_row;
    const bool dropped = model()->dropMimeData(payload, Qt::MoveAction, destination, 0, QModelIndex());
    if (dropped) {
        m_indicator = false;
        viewport()->update();
    }
    return dropped;
}

void ImageListView::dropEvent(QDropEvent* event)
{
    if (event->source() != this)
        return;
    if (dropRowsAt(event->mimeData(), event->pos())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    // Runs for a refused drop as well, since dragMoveEvent() may have started the scrolling.
    stopAutoScroll();
}

/*
 * Builds and starts the drag of the selected clips. runSequenceClipDrag creates the drag, attaches
 * the data and, if one could be made, the picture, then passes it to the installed runner or to
 * executeDrag when none is set. The runner is shared by the whole program, so a replacement stays
 * in force until it is set again.
 */
#include "Kinemora/Timeline/PhotoTrack/SequenceClipDrag.h"

#include "Kinemora/Preview/CanvasDrawing.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Selection/TimelineMimeData.h"
#include "Kinemora/Window/DragMimeTypes.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel.h"
#include "MotionFramework/Core/Clip.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QUuid>
#include <QWidget>

namespace {

constexpr float ThumbnailSide = 64;

SequenceClipDragRunner& installedRunner()
{
    static SequenceClipDragRunner runner;
    return runner;
}

void executeDrag(QDrag* drag)
{
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}

} // namespace

std::unique_ptr<QMimeData> makeSequenceClipMimeData(const Selection& selection, const QUuid& document)
{
    std::unique_ptr<QMimeData> data = makeTimelineMimeData(selection);
    data->setData(QLatin1String(SourceDocumentMimeType), document.toString().toUtf8());
    return data;
}

QPixmap makeSequenceClipDragPixmap(const Selection& selection)
{
    const auto clips = selection.representedSequenceClips();
    // Only the first clip supplies the picture; any missing step gives a null pixmap, and the drag
    // then runs without one.
    if (clips.empty() || !clips.front())
        return {};
    const auto model = clips.front()->thumbnailImageModelWithSize(Orbel::geometry::Size(ThumbnailSide, ThumbnailSide));
    const auto rendered = model ? model->image() : nullptr;
    if (!rendered)
        return {};
    const QImage& image = Orbel::Imaging::getQImage(rendered);
    if (image.isNull())
        return {};
    QPixmap pixmap(image.size());
    // A new QPixmap has undefined content, which would show through the half-opaque image without
    // this fill.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setOpacity(0.5);
    painter.drawImage(0, 0, image);
    if (clips.size() >= 2)
        DrawBadge(painter, int(clips.size()), QRectF(image.rect()), Qt::AlignLeft | Qt::AlignBottom, 0.75,
                  QBrush(Qt::red), QPen(Qt::red), false);
    return pixmap;
}

SequenceClipDragRunner setSequenceClipDragRunner(SequenceClipDragRunner runner)
{
    SequenceClipDragRunner previous = std::move(installedRunner());
    // The moved-from function is left in an unspecified state, so it has to be assigned before
    // anyone uses it again.
    installedRunner() = std::move(runner);
    return previous;
}

void runSequenceClipDrag(QWidget* source, const Selection& selection, const QUuid& document)
{
    auto* drag = new QDrag(source);
    // QDrag takes ownership of the data, hence the release.
    drag->setMimeData(makeSequenceClipMimeData(selection, document).release());
    const QPixmap pixmap = makeSequenceClipDragPixmap(selection);
    if (!pixmap.isNull()) {
        drag->setPixmap(pixmap);
        // Puts the pointer at the middle of the picture: a 64 x 48 pixmap gets (32, 24).
        drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height() / 2));
    }
    // A copy, so a runner that installs another one while it runs does not destroy the function
    // being executed.
    const SequenceClipDragRunner runner = installedRunner();
    if (runner)
        runner(drag);
    else
        executeDrag(drag);
}

/*
 * Shows a thumbnail of an image file that is dropped on the button or set by URL. Drops and direct
 * calls both end in setImageUrl, which reads the file, schedules a repaint and emits the URL. The
 * stored URL and image go together: a URL is kept only when its image could be read. The press and
 * drag handlers just set flags that paintEvent turns into a flat grey frame.
 */
#include "UILibrary/Wells/ImageWell.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QLinearGradient>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

namespace {

const QSize thumbnailBounds(128, 128);

// Reads nothing but regular files: opening a pipe or a device could wait for ever.
QImage readThumbnail(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QImage();
    QImageReader reader(path);
    if (!reader.canRead())
        return QImage();
    // Set before reading, so the reader delivers the image at thumbnail size: 4000 x 2000 becomes
    // 128 x 64. Smaller images are scaled up to the same bounds.
    reader.setScaledSize(reader.size().scaled(thumbnailBounds, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

ImageWell::ImageWell(QWidget* parent)
    : QPushButton(parent)
{
    // Without this Qt delivers no drag or drop events to the widget.
    setAcceptDrops(true);
    setStyleSheet("ImageWell { border: none; }");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(sizeHint());
    setMaximumSize(sizeHint());
    setDefault(false);
    setAutoDefault(false);
    connect(this, &QPushButton::pressed, this, &ImageWell::wasPressed);
    connect(this, &QPushButton::released, this, &ImageWell::wasReleased);
}

ImageWell::~ImageWell() = default;

QSize ImageWell::sizeHint() const
{
    return QSize(52, 52);
}

void ImageWell::setImageUrl(const QUrl& url)
{
    m_image_url = QUrl();
    // A URL that is not a local file gives an empty path here, and thus a null image.
    m_image = readThumbnail(url.toLocalFile());
    update();
    if (!m_image.isNull())
        m_image_url = url;
    // Emitted after a failed read too, with an empty URL, so listeners learn that the well is now
    // empty.
    emit imageUrlChanged(m_image_url);
}

void ImageWell::wasPressed()
{
    m_pressed = true;
}

void ImageWell::wasReleased()
{
    m_pressed = false;
}

void ImageWell::paintEvent(QPaintEvent*)
{
    const qreal w = width();
    const qreal h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath frame;
    frame.addRoundedRect(QRectF(2.5, 2.5, w - 5, h - 9), 4, 4);
    // The wide white stroke comes first; the fill then covers its inner half and leaves a white
    // rim outside the frame.
    painter.strokePath(frame, QPen(Qt::white, 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (m_pressed || m_drop_highlight) {
        painter.fillPath(frame, QColor(224, 224, 224));
    } else {
        QLinearGradient gradient(0, 0, 0, h - 4);
        gradient.setColorAt(0, QColor(192, 192, 192));
        // Stops are fractions of the gradient's length, so dividing by h - 4 pins them to pixels:
        // at height 52 they lie at 4/48 and 10/48, grey down to y = 4 and light from y = 10.
        gradient.setColorAt(4 / (h - 4), QColor(192, 192, 192));
        gradient.setColorAt(10 / (h - 4), QColor(248, 248, 248));
        gradient.setColorAt(1, QColor(248, 248, 248));
        painter.fillPath(frame, gradient);
    }
    painter.strokePath(frame, QPen(QColor(160, 160, 160), 1));

    if (m_image.isNull())
        return;
    const QRectF area(4.5, 4.5, w - 9, h - 13);
    // Fits the image into the area with its proportions kept: at 52 x 52 the area is 43 x 39, so a
    // 128 x 64 thumbnail is drawn 43 x 21.5, centred.
    const QSizeF fitted = QSizeF(m_image.size()).scaled(area.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), fitted);
    target.moveCenter(area.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image);
}

void ImageWell::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasUrls()) {
        QPushButton::dragEnterEvent(event);
        return;
    }
    // Any drag with URLs is accepted; whether the file is an image shows only when the drop reads
    // it.
    event->acceptProposedAction();
    m_drop_highlight = true;
}

void ImageWell::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasUrls()) {
        QPushButton::dragMoveEvent(event);
        return;
    }
    event->acceptProposedAction();
}

void ImageWell::dragLeaveEvent(QDragLeaveEvent*)
{
    m_drop_highlight = false;
}

void ImageWell::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls()) {
        QPushButton::dropEvent(event);
        return;
    }
    // Only the first of several dropped URLs is used.
    setImageUrl(event->mimeData()->urls().constFirst());
    // Qt sends no leave event after a drop, so the highlight has to be cleared here as well.
    m_drop_highlight = false;
    event->acceptProposedAction();
}

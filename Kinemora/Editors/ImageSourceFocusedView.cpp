// The focused editors' base: the picture through the key frame, its margins and the title-safe guides.
#include "Kinemora/Editors/ImageSourceFocusedView.h"

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Editors/EditorPainting.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preview/CanvasDrawing.h"
#include "Kinemora/Window/DocumentWindowServices.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "OrbelFoundation/GeometryUtilities.h"

#include <QPainter>
#include <QPen>

#include <cmath>

using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

namespace {

// Reported as the place of the image model check; fixed, so edits above it do not change the
// report.
constexpr char FocusedSource[] = "Kinemora/ImageSourceFocusedView";
constexpr int ImageModelCheckLine = 136;

// A rectangle of numbers with an inside: a source without size has no ratio to fit to, and an empty
// frame shows nothing.
bool isDrawable(const Rectangle& rect)
{
    // The size tests alone would let infinity through. A source 100 wide and 0 high has an
    // infinite ratio, and 0 by 0 gives NaN.
    return std::isfinite(rect.origin.x()) && std::isfinite(rect.origin.y()) && std::isfinite(rect.size.width)
        && std::isfinite(rect.size.height) && rect.size.width > 0 && rect.size.height > 0;
}

} // namespace

ImageSourceFocusedView::ImageSourceFocusedView(DocumentWindowServices* window, QWidget* parent)
    : EditorDropView(window, "ImageSourceFocusedView::dropEvent", parent)
{
    DoThrowCheck(window);
    setFocusPolicy(Qt::ClickFocus);
    // The callback captures this view, so the connection must end with it; the destructor sees to
    // that.
    m_title_safe_connection = Preferences::instance()->connect([this](bool titleSafe) { titleSafeChanged(titleSafe); });
}

ImageSourceFocusedView::~ImageSourceFocusedView()
{
    m_title_safe_connection.disconnect();
}

// The path and key frame are stored together and either may be null; painting copes with both
// cases.
void ImageSourceFocusedView::setMotionPath(const std::shared_ptr<Orbel::MotionFramework::NewMotionPath>& motionPath,
                                           const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame)
{
    m_motion_path = motionPath;
    m_key_frame = keyFrame;
    update();
}

void ImageSourceFocusedView::documentChanged()
{
    update();
}

void ImageSourceFocusedView::titleSafeChanged(bool)
{
    update();
}

Rectangle ImageSourceFocusedView::calculateDestinationViewRect(const Rectangle& viewRectangle) const
{
    const Rectangle source = sourceRect();
    // The division is not guarded here: an empty source gives NaN or infinity. Callers have to
    // test the result, as paintEvent does with isDrawable and the drag tracker with its own size
    // test.
    return viewRectangle.fitToAspectRatio(source.size.width / source.size.height);
}

// False means that there is no key frame and nothing was painted. With a key frame but no picture
// source the answer is still true, so the background gets its guides and margins instead of the
// drag hint.
bool ImageSourceFocusedView::drawImageInRect(QPainter& painter, const Rectangle& destination)
{
    if (!m_key_frame)
        return false;
    const auto document = m_document_window->documentModel();
    // Painted before the picture, so the movie's background shows wherever the picture leaves the
    // destination uncovered.
    painter.fillRect(EditorPainting::qRectangle(destination), getQColor(document->motionModel()->backgroundColor()));
    const auto& source = m_motion_path ? m_motion_path->imageSource() : nullptr;
    if (!source)
        return true;
    // Asks for the key frame's own rectangle, not sourceRect(), which a subclass may answer
    // differently; sourceRect() only sets the shape of the destination.
    const auto image_model = source->imageModel(m_key_frame->frameRectangle(), m_key_frame->rotation(),
                                                Size(destination.size.width, destination.size.height));
    // clang-format off
    DoThrowAt(FocusedSource, ImageModelCheckLine, image_model != NULL);
    // clang-format on
    const auto toView = Orbel::geometry::TransformFromRectToRect(image_model->extent(), destination, true);
    Orbel::Imaging::drawImageModel(
        painter, Orbel::Imaging::ImageModelFactory::instance()->imageModelTransformedBy(image_model, toView),
        destination);
    return true;
}

void ImageSourceFocusedView::paintEvent(QPaintEvent*)
{
    try {
        // Made inside the try block, so an exception ends the painter before the handler logs it.
        QPainter painter(this);
        EditorPainting::beginUpwardPainting(painter, *this);
        const Rectangle view = EditorPainting::viewRectangle(*this);
        // Without a key frame the source has no ratio: only the hint is drawn on the background.
        const Rectangle destination = m_key_frame ? calculateDestinationViewRect(view) : Rectangle();
        // The order of the tests matters: drawImageInRect paints as it answers and must not be
        // given a destination without a usable size, such as that of a missing key frame or an
        // empty view.
        if (!isDrawable(destination) || !drawImageInRect(painter, destination)) {
            DragAnImageHere(painter, view);
        } else {
            if (Preferences::instance()->titleSafe())
                drawTitleSafeGuides(painter, destination);
            // Painted after the picture, so anything it drew outside the destination is covered.
            // The focus ring follows and stays on top of the margins.
            fillMargins(painter, destination);
        }
        if (m_drag_highlight)
            DrawFocusRingInside(painter, QRect(0, 0, width(), height()));
    } catch (...) {
        Orbel::Foundation::ExceptionManager::instance().logStandardException("ImageSourceFocusedView::paintEvent");
    }
}

void ImageSourceFocusedView::drawTitleSafeGuides(QPainter& painter, const Rectangle& destination)
{
    // Saved and restored so that the cyan pen does not carry over to what is painted next.
    painter.save();
    painter.setPen(QPen(Qt::cyan, 1));
    painter.setBrush(Qt::NoBrush);
    // Each inset is taken off both sides, leaving 90% and 80% of each dimension: a 400 x 200
    // destination gets guides of 360 x 180 and 320 x 160.
    for (const float inset : {0.05f, 0.1f}) {
        const float dx = destination.size.width * inset;
        const float dy = destination.size.height * inset;
        painter.drawRect(QRectF(destination.origin.x() + dx, destination.origin.y() + dy,
                                destination.size.width - 2 * dx, destination.size.height - 2 * dy));
    }
    painter.restore();
}

void ImageSourceFocusedView::fillMargins(QPainter& painter, const Rectangle& destination)
{
    const float w = float(width());
    const float h = float(height());
    const float dx = destination.origin.x();
    const float dy = destination.origin.y();
    const float dw = destination.size.width;
    const float dh = destination.size.height;
    const QColor margin = getQColor(Orbel::Graphics::Color::gray(0.95f));
    // Left and right strips take the full height, the other two only the destination's width, so
    // none overlap. For a 400 x 300 view and a destination of (0, 50, 400, 200), the side strips
    // have no width and the others cover y 250 to 300 and 0 to 50.
    painter.fillRect(QRectF(0, 0, dx, h), margin);
    painter.fillRect(QRectF(dx + dw, 0, w - (dx + dw), h), margin);
    // With y pointing up, this is the strip above the picture and the next one is below it.
    painter.fillRect(QRectF(dx, dy + dh, dw, h - (dy + dh)), margin);
    painter.fillRect(QRectF(dx, 0, dw, dy), margin);
}

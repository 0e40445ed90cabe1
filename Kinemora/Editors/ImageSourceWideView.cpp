// The wide editors' base: following the selection's motion path and its picture, and the paint with its
// hints.
#include "Kinemora/Editors/ImageSourceWideView.h"

#include "Kinemora/Editors/EditorPainting.h"
#include "Kinemora/Preview/CanvasDrawing.h"
#include "Kinemora/Selection/SegmentConversions.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Window/DocumentWindowServices.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/KeyFrameContainer.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "OrbelFoundation/String.h"

#include <QPainter>

#include <unordered_set>

using Orbel::geometry::Rectangle;

// Follows a selection through two chained signal connections: the selection reports a change, its
// common motion path is looked up, and that path then reports changes of its picture. Either
// signal ends in imageSourceChanged(), through which the concrete editor refreshes what it keeps
// for the source. Painting reads the resulting state and asks isImageSourceValid() whether to draw
// the picture or a hint. The slots capture a bare this, so each connection is cut before its
// sender is replaced and again at destruction.
ImageSourceWideView::ImageSourceWideView(DocumentWindowServices* window, QWidget* parent)
    : EditorDropView(window, "ImageSourceWideView::dropEvent", parent)
{
    DoThrowCheck(window);
    setFocusPolicy(Qt::ClickFocus);
}

// A plain boost connection stays connected when it is destroyed. The path and the selection are
// shared and may outlive the view, so without these calls a later signal would run a slot on a
// dead object.
ImageSourceWideView::~ImageSourceWideView()
{
    m_image_source_connection.disconnect();
    m_selection_connection.disconnect();
}

// Null is accepted and just stops the following; the path and the source on show stay as they
// were.
void ImageSourceWideView::setSelection(const std::shared_ptr<Selection>& selection)
{
    if (m_selection)
        m_selection_connection.disconnect();
    m_selection = selection;
    if (m_selection)
        m_selection_connection = m_selection->changedSignal.connect([this] { selectionDidChange(); });
}

// Needs a selection, since it is dereferenced unchecked. The path is settled first, then the
// source, because two paths can carry equal sources: moving between such paths renews the
// connection but leaves the editor's source alone.
void ImageSourceWideView::selectionDidChange()
{
    const auto path = m_selection->commonMotionPath();
    if (path != m_motion_path) {
        if (m_motion_path)
            m_image_source_connection.disconnect();
        m_motion_path = path;
        if (m_motion_path)
            m_image_source_connection = m_motion_path->imageSourceChangedSignal().connect(
                [this](const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip, bool flag) {
                    handleImageSourceChanged(clip, flag);
                });
    }
    if (!m_motion_path) {
        m_image_source.reset();
        imageSourceChanged();
    } else {
        const auto& source = m_motion_path->imageSource();
        // Equality is asked of the source, not of the pointer, so an equal source in another
        // object causes no call and the object already held is kept. Two null sources do not count
        // as the same, but then neither branch below runs.
        const bool same = m_image_source && source && source->isEqual(m_image_source);
        if (!same) {
            // The old source is dropped and announced before the new one is set, so replacing one
            // source by another calls imageSourceChanged() twice, first with null. An override
            // must cope with a null m_image_source.
            if (m_image_source) {
                m_image_source.reset();
                imageSourceChanged();
            }
            if (source) {
                m_image_source = source;
                imageSourceChanged();
            }
        }
    }
    update();
}

void ImageSourceWideView::handleImageSourceChanged(const std::shared_ptr<Orbel::MotionFramework::NewClip>&, bool)
{
    imageSourceChanged();
}

namespace {

// The photos the selected key frames and paths belong to, each once: the number the hint names.
std::size_t selectedPhotoCount(const Selection& selection)
{
    // Key frames and paths go into one set of container addresses, so two key frames and a segment
    // of the same motion path count as 1.
    std::unordered_set<const Orbel::MotionFramework::KeyFrameContainer*> photos;
    for (const auto& keyFrame : selection.selectedKeyFrames())
        if (const auto container = keyFrame->keyFrameContainer())
            photos.insert(container.get());
    for (const auto& path : SegmentSetToPathSet(selection.selectedSegments()))
        if (path->motionPath)
            photos.insert(path->motionPath.get());
    return photos.size();
}

} // namespace

void ImageSourceWideView::paintEvent(QPaintEvent*)
{
    // Exceptions must not travel through Qt's event handling, so they end here in the log. The
    // painter lives inside the try block and is therefore closed before the handler runs.
    try {
        QPainter painter(this);
        EditorPainting::beginUpwardPainting(painter, *this);
        const Rectangle view = EditorPainting::viewRectangle(*this);
        if (isImageSourceValid())
            drawImageSource(painter, view);
        else
            drawHint(painter, view);
        // Comes last so that the picture or the hint cannot cover the ring.
        if (m_drag_highlight)
            DrawFocusRingInside(painter, QRect(0, 0, width(), height()));
    } catch (...) {
        Orbel::Foundation::ExceptionManager::instance().logStandardException("ImageSourceWideView::paintEvent");
    }
}

void ImageSourceWideView::drawHint(QPainter& painter, const Rectangle& viewRectangle)
{
    DoThrowCheck(m_selection);
    const std::size_t count = selectedPhotoCount(*m_selection);
    // Counts of 0 and 1 share the other branch; 1 occurs, for example, when the path has no source
    // that the concrete editor accepts.
    if (count >= 2) {
        const QString hint =
            QStringLiteral("%1 (%2).").arg(tr("Multiple photos selected")).arg(static_cast<qulonglong>(count));
        HintTextInFrame(painter, viewRectangle, Orbel::Foundation::makeString(hint));
    } else {
        painter.fillRect(QRect(0, 0, width(), height()), getQColor(Orbel::Graphics::Color::gray(0.9f)));
        DragAnImageHere(painter, viewRectangle);
    }
}

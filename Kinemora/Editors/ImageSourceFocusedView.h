#pragma once
// The base of the focused editors: what one key frame of a path frames, as the camera will see it,
// fitted into the view with margins around it, with the title-safe guides when they are on. It takes
// dropped files for the window. The window gives it the single selected key frame and its path at every
// selection change. Thread contract: main thread only.
#include "OrbelFoundation/GeometryPrimitives.h"
#include "UILibrary/MouseTracking/MouseTrackerWidget.h"

#include <boost/signals2/connection.hpp>

#include <memory>

class DocumentWindow;
class MacPasteboardMimeExtras;
class QPainter;

namespace Orbel::MotionFramework {
class KeyFrame;
class NewMotionPath;
} // namespace Orbel::MotionFramework

class ImageSourceFocusedView : public MouseTrackerWidget {
    Q_OBJECT
public:
    ImageSourceFocusedView(DocumentWindow* window, QWidget* parent = nullptr);
    ~ImageSourceFocusedView() override;

    // Both null: nothing is shown.
    void setMotionPath(const std::shared_ptr<Orbel::MotionFramework::NewMotionPath>& motionPath,
                       const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame);
    void documentChanged();
    void titleSafeChanged(bool titleSafe);

    DocumentWindow* documentWindow() const { return m_document_window; }
    const std::shared_ptr<Orbel::MotionFramework::NewMotionPath>& motionPath() const { return m_motion_path; }
    const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame() const { return m_key_frame; }
    bool isDragHighlighted() const { return m_drag_highlight; }

    // The view rectangle fitted to the ratio of sourceRect().
    Orbel::geometry::Rectangle calculateDestinationViewRect(const Orbel::geometry::Rectangle& viewRectangle) const;
    // The background and the picture seen through the key frame, in the destination; false (nothing
    // drawn) without a key frame.
    bool drawImageInRect(QPainter& painter, const Orbel::geometry::Rectangle& destination);
    // The part of the picture the view shows, in image units; empty without a key frame.
    virtual Orbel::geometry::Rectangle sourceRect() const = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    DocumentWindow* m_document_window;
    bool m_drag_highlight = false;
    std::shared_ptr<Orbel::MotionFramework::NewMotionPath> m_motion_path;
    std::shared_ptr<Orbel::MotionFramework::KeyFrame> m_key_frame;
    std::shared_ptr<MacPasteboardMimeExtras> m_pasteboard_converter;
    boost::signals2::connection m_title_safe_connection;

private:
    void drawTitleSafeGuides(QPainter& painter, const Orbel::geometry::Rectangle& destination);
    void fillMargins(QPainter& painter, const Orbel::geometry::Rectangle& destination);
};

#pragma once
// The base of the focused editors: what one key frame of a path frames, as the camera will see it,
// fitted into the view with margins around it, with the title-safe guides when they are on. It takes
// dropped files for the window. The window gives it the single selected key frame and its path at every
// selection change. Thread contract: main thread only.
#include "Kinemora/Editors/EditorDropView.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <boost/signals2/connection.hpp>

#include <memory>

class QPainter;

namespace Orbel::MotionFramework {
class KeyFrame;
class NewMotionPath;
} // namespace Orbel::MotionFramework

class ImageSourceFocusedView : public EditorDropView {
    Q_OBJECT
public:
    ImageSourceFocusedView(DocumentWindowServices* window, QWidget* parent = nullptr);
    ~ImageSourceFocusedView() override;

    // Both null: nothing is shown.
    void setMotionPath(const std::shared_ptr<Orbel::MotionFramework::NewMotionPath>& motionPath,
                       const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame);
    void documentChanged();
    void titleSafeChanged(bool titleSafe);

    const std::shared_ptr<Orbel::MotionFramework::NewMotionPath>& motionPath() const { return m_motion_path; }
    const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame() const { return m_key_frame; }

    // The view rectangle fitted to the ratio of sourceRect().
    Orbel::geometry::Rectangle calculateDestinationViewRect(const Orbel::geometry::Rectangle& viewRectangle) const;
    // The background and the picture seen through the key frame, in the destination; false (nothing
    // drawn) without a key frame.
    bool drawImageInRect(QPainter& painter, const Orbel::geometry::Rectangle& destination);
    // The part of the picture the view shows, in image units; empty without a key frame.
    virtual Orbel::geometry::Rectangle sourceRect() const = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

    std::shared_ptr<Orbel::MotionFramework::NewMotionPath> m_motion_path;
    std::shared_ptr<Orbel::MotionFramework::KeyFrame> m_key_frame;
    boost::signals2::connection m_title_safe_connection;

private:
    void drawTitleSafeGuides(QPainter& painter, const Orbel::geometry::Rectangle& destination);
    void fillMargins(QPainter& painter, const Orbel::geometry::Rectangle& destination);
};

#pragma once
// The base of the wide editors: the whole picture of the motion path that the selection points at. It
// follows the window's selection, keeps the path's image source and tells the concrete editor when the
// source changes; it paints the editor's picture, or a hint when there is none, and takes dropped files
// for the window. The painter handed to drawImageSource works in y-up view points, like the trackers.
// Thread contract: main thread only.
#include "Kinemora/Editors/EditorDropView.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <boost/signals2/connection.hpp>

#include <memory>

class QPainter;
class Selection;

namespace Orbel::MotionFramework {
class ImageSource;
class NewClip;
class NewMotionPath;
} // namespace Orbel::MotionFramework

class ImageSourceWideView : public EditorDropView {
    Q_OBJECT
public:
    // The window must not be null.
    ImageSourceWideView(DocumentWindowServices* window, QWidget* parent = nullptr);
    ~ImageSourceWideView() override;

    // Follows the selection's changes from now on; the current selection is read at its next change.
    void setSelection(const std::shared_ptr<Selection>& selection);
    void selectionDidChange();
    // The path's picture changed; both arguments are ignored.
    void handleImageSourceChanged(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip, bool flag);

    const std::shared_ptr<Orbel::MotionFramework::ImageSource>& imageSource() const { return m_image_source; }
    const std::shared_ptr<Orbel::MotionFramework::NewMotionPath>& motionPath() const { return m_motion_path; }
    const std::shared_ptr<Selection>& selection() const { return m_selection; }

    // Called when the image source on show, or its picture, changed.
    virtual void imageSourceChanged() = 0;
    virtual void zoomBy(float factor) = 0;
    virtual bool isImageSourceValid() const = 0;
    // The painter is in y-up view points; the rectangle is the view (0, 0, width, height).
    virtual void drawImageSource(QPainter& painter, const Orbel::geometry::Rectangle& viewRectangle) = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

    std::shared_ptr<Orbel::MotionFramework::ImageSource> m_image_source;
    std::shared_ptr<Orbel::MotionFramework::NewMotionPath> m_motion_path;
    std::shared_ptr<Selection> m_selection;
    boost::signals2::connection m_image_source_connection;
    boost::signals2::connection m_selection_connection;

private:
    // The hint of an editor without a picture: several photos selected, or none.
    void drawHint(QPainter& painter, const Orbel::geometry::Rectangle& viewRectangle);
};

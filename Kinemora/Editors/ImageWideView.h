#pragma once
// The wide editor of a photo: the whole photo of the selected motion path, zoomable, with every
// key-frame rectangle and the path drawn over it, edited with the mouse through its trackers and
// nudged with the move keys. It owns the geometry the trackers share: the photo's size in image units
// (y up from the photo's bottom-left corner), where the photo lies in the view at the current zoom, and
// the mappings between view points and image units, with the turn of a key frame about its centre.
// Nothing is cached: every mapping is worked out from the current size, zoom and photo.
// Thread contract: main thread only.
#include "Kinemora/Editors/ImageSourceWideView.h"

#include <memory>

namespace Orbel::geometry {
class AffineTransform;
}
namespace Orbel::Graphics {
class Color;
}
namespace Orbel::MotionFramework {
class ImageSetEntryGraphic;
class KeyFrame;
} // namespace Orbel::MotionFramework

class ImageWideView : public ImageSourceWideView {
    Q_OBJECT
public:
    using KeyFramePtr = std::shared_ptr<Orbel::MotionFramework::KeyFrame>;

    static constexpr float MinimumZoom = 0.2373046875f; // five zoom-out steps from 1
    static constexpr float ZoomInFactor = 4.0f / 3.0f;
    static constexpr float ZoomOutFactor = 0.75f;

    ImageWideView(DocumentWindowServices* window, QWidget* parent = nullptr);
    ~ImageWideView() override;

    void imageSourceChanged() override;
    // The zoom times the factor, kept within [MinimumZoom, 1].
    void zoomBy(float factor) override;
    // A photo is on show.
    bool isImageSourceValid() const override;
    void drawImageSource(QPainter& painter, const Orbel::geometry::Rectangle& viewRectangle) override;

    float zoom() const { return m_zoom; }
    const std::shared_ptr<Orbel::MotionFramework::ImageSetEntryGraphic>& imageGraphic() const
    {
        return m_image_graphic;
    }

    // Geometry. The natural size of the picture on show, 640 x 480 without one.
    Orbel::geometry::Size imageModelSize() const;
    // The view scaled by the zoom about its centre.
    Orbel::geometry::Rectangle zoomedRect() const;
    // The largest rectangle of the photo's aspect centred in the rectangle; the scale from image units
    // to view points is filled in. Without a photo on show a failed check.
    Orbel::geometry::Rectangle calculateDestinationViewRect(const Orbel::geometry::Rectangle& rect, float& scale) const;
    // The photo in the view at the current zoom.
    Orbel::geometry::Rectangle imageRectInView() const;
    Orbel::geometry::Point mapViewPointToImage(const Orbel::geometry::Point& point) const;
    Orbel::geometry::Point mapImagePointToView(const Orbel::geometry::Point& point) const;
    Orbel::geometry::Rectangle mapImageRectToView(const Orbel::geometry::Rectangle& rect) const;
    // Into a destination with the width's ratio for both axes.
    Orbel::geometry::Rectangle mapFromImageRect(const Orbel::geometry::Rectangle& rect,
                                                const Orbel::geometry::Rectangle& destination) const;
    Orbel::geometry::Point mapFromImagePoint(const Orbel::geometry::Point& point,
                                             const Orbel::geometry::Rectangle& destination) const;
    // Image units to view points inside the destination.
    Orbel::geometry::AffineTransform transformFromImageToViewRect(const Orbel::geometry::Rectangle& destination) const;
    // View points turned by the key frame's rotation about the centre of its view rectangle; the
    // inverted one turns back. The key frame must not be null.
    Orbel::geometry::AffineTransform transformForKeyframe(const KeyFramePtr& keyFrame) const;
    Orbel::geometry::AffineTransform invertedTransformForKeyframe(const KeyFramePtr& keyFrame) const;

    // The selection's single selected key frame, or null.
    KeyFramePtr selectedKeyFrame() const;
    void setSingleSelectedKeyFrame(const KeyFramePtr& keyFrame);

    // Moves the selected key frame's rectangle by an offset in view pixels; false when not exactly one
    // key frame is selected. With snap to grid the rectangle is kept inside the photo; without it the
    // edge moves end on the photo's edge too, and no move stores a value that is not finite.
    bool handleMoveWithOffset(const Orbel::geometry::Point& offset);

public slots:
    void moveToBeginningOfDocument();
    void moveToEndOfDocument();
    void moveToEndOfLine();
    void moveToBeginningOfLine();
    void moveUp();
    void moveLeft();
    void moveDown();
    void moveRight();
    void zoomIn();
    void zoomOut();
    void imageSourceGraphicChanged();

private:
    // The mouse trackers, in the order a press is offered to them (ImageWideViewTrackers.cpp).
    void addTrackers();
    // The shortcuts of the window's move actions, acting while the view has the focus.
    void addMoveShortcuts();
    // The photo rectangle, in view points, for the current size and zoom.
    Orbel::geometry::Rectangle photoRectangle() const;

    // Drawing (ImageWideViewDrawing.cpp).
    void drawKeyFrames(QPainter& painter, const Orbel::geometry::Rectangle& destination);
    void drawKeyFrameRectInside(QPainter& painter, const Orbel::geometry::Rectangle& rect,
                                const Orbel::Graphics::Color& color, bool selected,
                                const Orbel::geometry::AffineTransform& transform);
    void drawRotationArrow(QPainter& painter, const Orbel::geometry::Rectangle& rect,
                           const Orbel::geometry::AffineTransform& transform, float angle, bool filled,
                           const Orbel::Graphics::Color& color);
    void drawKnobAt(QPainter& painter, const Orbel::geometry::Point& point);
    void drawControlHandles(QPainter& painter, const KeyFramePtr& keyFrame,
                            const Orbel::geometry::Rectangle& destination);
    void drawVeil(QPainter& painter, const Orbel::geometry::Rectangle& destination);
    void drawPath(QPainter& painter, const Orbel::geometry::Rectangle& destination);

    std::shared_ptr<Orbel::MotionFramework::ImageSetEntryGraphic> m_image_graphic;
    boost::signals2::connection m_graphic_connection;
    float m_zoom = 1.0f;
};

#pragma once
// One cell of the key-frame strip: a key frame of a motion path drawn as what the camera sees there, with
// a soft shadow, and, while the key frame is selected, an outline in its colour and the buttons that add a
// key frame after it and remove it (not on a blank slide). Geometry in the strip's coordinates (y up).
// Thread contract: main thread only.
#include "OrbelFoundation/Color.h"

#include <QObject>
#include <QRectF>
#include <QSize>

#include <memory>

class KeyFrameView;
class QPainter;
class QRect;

namespace Orbel::MotionFramework {
class KeyFrame;
class NewMotionPath;
} // namespace Orbel::MotionFramework

class KeyFrameViewCell : public QObject {
public:
    using KeyFramePtr = std::shared_ptr<Orbel::MotionFramework::KeyFrame>;
    using MotionPathPtr = std::shared_ptr<Orbel::MotionFramework::NewMotionPath>;

    explicit KeyFrameViewCell(KeyFrameView* view);

    KeyFrameView* keyFrameView() const { return m_key_frame_view; }
    const MotionPathPtr& motionPath() const { return m_motion_path; }
    void setMotionPath(const MotionPathPtr& motionPath) { m_motion_path = motionPath; }
    const KeyFramePtr& keyFrame() const { return m_key_frame; }
    void setKeyFrame(const KeyFramePtr& keyFrame) { m_key_frame = keyFrame; }
    const Orbel::Graphics::Color& color() const { return m_color; }
    void setColor(const Orbel::Graphics::Color& color) { m_color = color; }
    // Width over height of the pictures; 1 at construction.
    float aspect() const { return m_aspect; }
    void setAspect(float aspect) { m_aspect = aspect; }

    // The cell's size; the bounds are not consulted. A cell without strip, motion path or key frame fails
    // its check.
    QSize cellSizeForBounds(const QRect& bounds) const;
    // The picture's width, aspect x picture height, before it is cut to whole pixels.
    float imageWidth() const;
    // The picture's width in whole pixels.
    int imageWidthInPixels() const;

    // The picture inside a cell placed at `cell`, and the two buttons beside its right edge, each 12 x 12;
    // a press hits a button within one pixel around it.
    QRectF imageRectForCell(const QRectF& cell) const;
    QRectF insertButtonRectForCell(const QRectF& cell) const;
    QRectF clearButtonRectForCell(const QRectF& cell) const;
    static QRectF buttonHitRect(const QRectF& button);
    // Where the path arrows of the strip meet the cell.
    QPointF anchorPointForCell(const QRectF& cell) const;
    // Whether the key frame is selected, and whether its buttons are shown.
    bool isSelected() const;
    bool showsButtons() const;

    // Draws the cell at `cell` through the strip's y-up painter; `strip` is the strip's whole rectangle.
    void drawWithFrame(QPainter& painter, const QRectF& cell, const QRectF& strip) const;
    void drawShadowImageRect(QPainter& painter, const QRectF& image) const;

private:
    void drawButtons(QPainter& painter, const QRectF& cell) const;

    KeyFrameView* const m_key_frame_view;
    MotionPathPtr m_motion_path;
    KeyFramePtr m_key_frame;
    Orbel::Graphics::Color m_color;
    float m_aspect = 1.0f;
};

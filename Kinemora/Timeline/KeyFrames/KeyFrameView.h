#pragma once
// The key-frame strip of the "Key Frames" dock: one cell per key frame of the motion path the selection
// refers to, side by side from the left along the lower edge, arrows between the cells for the paths of
// a photo, and clicks that select key frames and paths or add and remove key frames (the trackers of
// KeyFrameViewMouseTrackers.h). The window tells it of every document and selection change. Draws and
// takes points with y upwards from the lower-left corner. Thread contract: main thread only.
#include "UILibrary/MouseTracking/MouseTrackerWidget.h"

#include <QPointF>
#include <QRectF>

#include <memory>
#include <vector>

class DocumentWindowServices;
class KeyFrameViewCell;
class MacPasteboardMimeExtras;
class QPainter;

namespace Orbel::MotionFramework {
class NewMotionPath;
} // namespace Orbel::MotionFramework

class KeyFrameView : public MouseTrackerWidget {
    Q_OBJECT
public:
    using MotionPathPtr = std::shared_ptr<Orbel::MotionFramework::NewMotionPath>;

    // The cell's height, the border around its picture, the picture's height, and the buttons' side,
    // their step apart, their inset mark and its stroke.
    static constexpr int KEYFRAME_HEIGHT = 85;
    static constexpr int IMAGE_BORDER = 7;
    static constexpr int IMAGE_HEIGHT = 69;
    static constexpr int ARROW_WIDTH = 12;
    static constexpr float KFSIZE = 12.0f;
    static constexpr float KFHSIZE = 6.0f;
    static constexpr float KFINSET = 3.0f;
    static constexpr float KFSTROKE = 2.5f;

    explicit KeyFrameView(DocumentWindowServices* window, QWidget* parent = nullptr);
    ~KeyFrameView() override;

    DocumentWindowServices* documentWindow() const { return m_document_window; }

    // Both rebuild the cells from the selection's motion path and repaint.
    void documentChanged();
    void selectionChanged();

    // The motion path the selection refers to; null when none or several.
    MotionPathPtr commonMotionPath() const;
    // A path showing a blank slide has no arrows, buttons or path clicks.
    static bool showsBlankSlide(const MotionPathPtr& motionPath);

    unsigned int cellCount() const { return static_cast<unsigned int>(m_cells.size()); }
    KeyFrameViewCell* cellAtIndex(unsigned int index) const;
    // All zero past the last cell.
    QRectF cellRectAtIndex(unsigned int index) const;
    // The first cell holding the point (left and lower edges in, right and upper out), with its rectangle.
    KeyFrameViewCell* hitTestForKeyFrameViewCell(const QPointF& point, QRectF* rect = nullptr) const;
    // Where the path arrows meet the cell at the index.
    QPointF anchorPointAtIndex(unsigned int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildCells();
    void paintStrip(QPainter& painter);
    void drawMotionPath(QPainter& painter, const MotionPathPtr& motionPath) const;

    DocumentWindowServices* const m_document_window;
    std::vector<std::unique_ptr<KeyFrameViewCell>> m_cells;
    // Held for the strip's life, as the editors and the timeline hold theirs.
    std::shared_ptr<MacPasteboardMimeExtras> m_pasteboard_converter;
};

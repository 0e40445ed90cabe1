#pragma once
// The mouse on the photo track of a shown window, as the timeline gets it: presses, moves and releases
// in tracker points (y upwards), offered to the trackers the track views add, at a fixed scale; and a
// recorder of the drags that leave the track.
#include "Kinemora/Timeline/PhotoTrack/SequenceClipDrag.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackLayout.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "PhotoTrackViewSupport.h"

#include "MotionFramework/PhotoClips/Path.h"

#include <QDrag>
#include <QImage>
#include <QMimeData>
#include <QPointF>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <vector>

namespace Kinemora::Testing {

// While it lives, drags of the photo track's selection are recorded instead of run.
class DragRecorder {
public:
    struct Drag {
        QStringList formats;
        QMimeData data;
        QImage image;
        QPoint hotSpot;
    };

    DragRecorder()
        : m_previous(setSequenceClipDragRunner([this](QDrag* drag) {
            auto& recorded = *drags.emplace_back(std::make_unique<Drag>());
            const QMimeData* data = drag->mimeData();
            recorded.formats = data->formats();
            for (const QString& format : recorded.formats)
                recorded.data.setData(format, data->data(format));
            recorded.image = drag->pixmap().toImage();
            recorded.hotSpot = drag->hotSpot();
            delete drag;
        }))
    {
    }
    ~DragRecorder() { setSequenceClipDragRunner(m_previous); }
    DragRecorder(const DragRecorder&) = delete;
    DragRecorder& operator=(const DragRecorder&) = delete;

    std::vector<std::unique_ptr<Drag>> drags;

private:
    SequenceClipDragRunner m_previous;
};

class PhotoTrackMouseTest : public PhotoTrackViewTest {
protected:
    static constexpr float Scale = 20;

    // The window over the track the text describes, with no undo history.
    void showTrack(const std::string& text)
    {
        PhotoTrackViewTest::showTrack(text, 72, Scale);
        track = view->photoTrack();
        model->removeAllUndoItems();
    }

    // The segment info of the index in track order.
    std::shared_ptr<SegmentInfo> segmentInfo(unsigned int index) const { return view->segmentInfos().at(index); }
    PathHandles handles(unsigned int segment) const
    {
        atScale();
        const auto info = segmentInfo(segment);
        return PathHandles(*info, PathTiming(*info->path()), timeline->scale());
    }
    static QPointF at(const Orbel::geometry::Point& point) { return QPointF(point.x(), point.y()); }
    // The middle of the clip's box.
    QPointF middleOf(const std::string& clip) const
    {
        atScale();
        const auto box = view->timeRectForSequenceClip(fixture[clip]);
        return QPointF(box.origin.x() + box.size.width / 2, box.origin.y() + box.size.height / 2);
    }
    float startOf(const std::string& clip) const { return track->startTimeForSequenceClip(fixture[clip]); }

    // Places and drags are taken at 20 pixels a second: a change of the movie's length (a drag, an undo)
    // rescales the timeline, so each sets the scale again first.
    void atScale() const { timeline->setScale(Scale); }

    void drag(const QPointF& from, std::initializer_list<QPointF> offsets, unsigned int keys = 0)
    {
        atScale();
        timeline->mousePressEvent(from, keys);
        QPointF last = from;
        for (const QPointF& offset : offsets) {
            last = from + offset;
            timeline->mouseMoveEvent(last, keys);
        }
        timeline->mouseReleaseEvent(last, keys);
    }
    void dragBy(const QPointF& from, float dx, unsigned int keys = 0) { drag(from, {QPointF(dx, 0)}, keys); }
    void click(const QPointF& point, unsigned int keys = 0) { drag(point, {}, keys); }

    boost::shared_ptr<PhotoDocumentTrack> track;
};

} // namespace Kinemora::Testing

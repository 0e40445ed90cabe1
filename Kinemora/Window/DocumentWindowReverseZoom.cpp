// Reverse Key Frames over the motion paths of the selected paths, and Zoom and Unzoom Key Frame over the
// single selected key frame of a photo. Each is one undo group; the selection is only read.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/SegmentConversions.h"
#include "Kinemora/Selection/Selection.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"

#include <algorithm>
#include <vector>

namespace MF = Orbel::MotionFramework;

namespace {

// One step of the zoom, where 0 shows the whole photo and 1 the smallest frame.
constexpr double KeyFrameZoomStep = 0.01;

void zoomSelectedKeyFrameBy(DocumentWindow& window, Selection& selection, double step)
{
    const std::shared_ptr<MF::KeyFrame> keyFrame = selection.singleSelectedKeyFrame();
    if (!keyFrame)
        return;
    const std::shared_ptr<MF::NewMotionPath> path = MF::motionPathOf(keyFrame);
    // A blank slide has no photo to zoom into.
    if (!path || !path->imageSetEntryX())
        return;
    const std::shared_ptr<DocumentModel> model = window.documentModel();
    const Orbel::geometry::Size movie = model->motionModel()->movieSize();
    const float aspectRatio = path->aspectRatio();
    const double zoom = path->zoomForKeyFrame(keyFrame, movie, aspectRatio);
    model->inUndoGroup([&] {
        const bool snap = Preferences::instance()->snapToGrid();
        const auto zoomed = static_cast<float>(std::clamp(zoom + step, 0.0, 1.0));
        path->setFrameZoomForKeyFrame(keyFrame, zoomed, keyFrame->frameRectangle(), movie, aspectRatio, snap);
    });
}

} // namespace

void DocumentWindow::reverseKeyFrames()
{
    documentModel()->inUndoGroup([this] {
        std::vector<std::shared_ptr<MF::NewMotionPath>> motionPaths;
        for (const auto& path : SegmentSetToPathSet(m_selection->selectedSegments())) {
            if (path->motionPath
                && std::find(motionPaths.begin(), motionPaths.end(), path->motionPath) == motionPaths.end())
                motionPaths.push_back(path->motionPath);
        }
        for (const auto& motionPath : motionPaths)
            motionPath->reverse();
    });
}

void DocumentWindow::zoomKeyFrame()
{
    zoomSelectedKeyFrameBy(*this, *m_selection, KeyFrameZoomStep);
}

void DocumentWindow::unzoomKeyFrame()
{
    zoomSelectedKeyFrameBy(*this, *m_selection, -KeyFrameZoomStep);
}

// What the key-frame pane's widgets do to the selected key frames: each edit is one undo step over every
// selected key frame whose path shows a photo; a zoom drag is one step from the frame before it.
#include "Kinemora/Inspector/ImageKeyFrameInspector.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/KeyFramePaneSupport.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>

#include <algorithm>

namespace MF = Orbel::MotionFramework;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

namespace {

// The new frames of the four fields: a centre moves the frame, a size keeps the centre and the path's
// aspect ratio and is at least the path's minimum frame.
Rectangle withCentreX(const Rectangle& frame, int x, const Size&, float)
{
    // The origin is the frame's lower left corner, so half the width is taken off the wanted
    // centre: x 400 on a frame 200 wide puts the left edge at 300. The size stays as it was, which
    // is why the minimum and the ratio are ignored.
    const double left = x - frame.size.width * 0.5;
    return Rectangle(static_cast<float>(left), frame.origin.y(), frame.size.width, frame.size.height);
}

Rectangle withCentreY(const Rectangle& frame, int y, const Size&, float)
{
    const double bottom = y - frame.size.height * 0.5;
    return Rectangle(frame.origin.x(), static_cast<float>(bottom), frame.size.width, frame.size.height);
}

// Half of the size difference goes to each side. Going from width 200 at x 100 to width 300 moves
// x to 50, and the centre stays at 200.
Rectangle resizedAboutCentre(const Rectangle& frame, float width, float height)
{
    return Rectangle(frame.origin.x() + (frame.size.width - width) * 0.5f,
                     frame.origin.y() + (frame.size.height - height) * 0.5f, width, height);
}

Rectangle withWidth(const Rectangle& frame, int width, const Size& minimum, float ratio)
{
    // Zero, negative or too small entries end up at the minimum width, so the height derived below
    // is never taken from them. With ratio 1.5 a width of 300 gives a height of 200.
    const float w = std::max(static_cast<float>(width), minimum.width);
    return resizedAboutCentre(frame, w, w / ratio);
}

Rectangle withHeight(const Rectangle& frame, int height, const Size& minimum, float ratio)
{
    // Here the height leads and the width follows from it: height 200 at ratio 1.5 gives width
    // 300.
    const float h = std::max(static_cast<float>(height), minimum.height);
    return resizedAboutCentre(frame, h * ratio, h);
}

// Selected text lets the next typed number replace the old one; a field that has lost the focus is
// left alone.
void selectAllWhenFocused(QLineEdit* field)
{
    if (field->hasFocus())
        field->selectAll();
}

} // namespace

template <typename Edit>
void ImageKeyFrameInspector::editPhotoKeyFrames(Edit edit)
{
    // The set is held in a local copy, so an edit that touches the selection can't disturb the
    // loop below.
    const Selection::KeyFrameSet keyFrames = documentWindow()->selection()->selectedKeyFrames();
    documentModel()->inUndoGroup([&] {
        for (const auto& keyFrame : keyFrames) {
            const auto path = motionPathOfKeyFrame(keyFrame);
            // Key frames outside a motion path, or on a path without an image entry, are passed
            // over silently while the rest are still edited.
            if (path && path->imageSetEntryX())
                edit(keyFrame, path);
        }
    });
}

ImageKeyFrameInspector::KeyFramePtr ImageKeyFrameInspector::singleKeyFrame() const
{
    const Selection::KeyFrameSet keyFrames = documentWindow()->selection()->selectedKeyFrames();
    return keyFrames.size() == 1 ? *keyFrames.begin() : nullptr;
}

// Shared by the four number fields, which differ only in the function that turns the old frame and
// the typed value into the new frame. Ratio and minimum are taken from each key frame's own path,
// so one typed width can give different heights.
void ImageKeyFrameInspector::editFrameFromField(QLineEdit* field,
                                                Rectangle (*newFrame)(const Rectangle& frame, int value,
                                                                      const Size& minimum, float ratio))
{
    bool parsed = false;
    const int value = QLocale::system().toInt(field->text(), &parsed);
    // An empty field, or the "-" of differing values, doesn't parse, so leaving such a field edits
    // nothing.
    if (parsed) {
        const Size movie = documentModel()->motionModel()->movieSize();
        documentModel()->inUndoGroup([&] {
            editPhotoKeyFrames([&](const KeyFramePtr& keyFrame, const MotionPathPtr& path) {
                const float ratio = path->aspectRatio();
                const Size minimum = path->calculateMinimumSize(movie, ratio);
                keyFrame->setFrameRectangle(newFrame(keyFrame->frameRectangle(), value, minimum, ratio));
            });
            // Refilling shows what was really stored, for instance a width raised to the minimum
            // and the height that came with it.
            inspectSelection(documentWindow()->selection());
        });
    }
    selectAllWhenFocused(field);
}

void ImageKeyFrameInspector::xFieldEditingFinished()
{
    editFrameFromField(m_x_field, withCentreX);
}

void ImageKeyFrameInspector::yFieldEditingFinished()
{
    editFrameFromField(m_y_field, withCentreY);
}

void ImageKeyFrameInspector::widthFieldEditingFinished()
{
    editFrameFromField(m_w_field, withWidth);
}

void ImageKeyFrameInspector::heightFieldEditingFinished()
{
    editFrameFromField(m_h_field, withHeight);
}

void ImageKeyFrameInspector::updateSelectionWithFrameZoomValue(int value)
{
    const Size movie = documentModel()->motionModel()->movieSize();
    // The slider's whole steps become a fraction: 250 gives 0.25.
    const auto zoom = static_cast<float>(value / 1000.0);
    const bool snap = Preferences::instance()->snapToGrid();
    editPhotoKeyFrames([&](const KeyFramePtr& keyFrame, const MotionPathPtr& path) {
        // During a drag each step starts again from the frame saved at the press, so the steps
        // don't build on one another. Otherwise the key frame's present frame is the base.
        const Rectangle base = m_slider_dragging ? m_saved_frame : keyFrame->frameRectangle();
        path->setFrameZoomForKeyFrame(keyFrame, zoom, base, movie, path->aspectRatio(), snap);
    });
}

void ImageKeyFrameInspector::frameZoomSliderPressed()
{
    // A drag needs exactly one key frame, because only one starting frame is saved.
    const KeyFramePtr keyFrame = singleKeyFrame();
    if (!keyFrame)
        return;
    m_saved_frame = keyFrame->frameRectangle();
    // The moves that follow change the key frame many times; with undo off none of them becomes a
    // step of its own.
    documentModel()->disableUndo();
    m_slider_dragging = true;
}

// Applies the zoom at once, so the key frame follows the handle while undo is off.
void ImageKeyFrameInspector::frameZoomSliderMoved(int position)
{
    if (!singleKeyFrame())
        return;
    // The slider announces the handle's new position before its value follows.
    updateSelectionWithFrameZoomValue(position);
    documentWindow()->documentModelChanged();
}

void ImageKeyFrameInspector::frameZoomSliderReleased()
{
    const KeyFramePtr keyFrame = singleKeyFrame();
    if (!keyFrame)
        return;
    // Only the change from the frame before the drag to the last one is recorded.
    keyFrame->setFrameRectangle(m_saved_frame);
    // Order matters here: the saved frame goes back while undo is still off, so that reset isn't
    // recorded. With the flag cleared and undo on again, the final zoom starts from the restored
    // frame and is recorded as one change.
    m_slider_dragging = false;
    documentModel()->enableUndo();
    updateSelectionWithFrameZoomValue(m_zoom_slider->sliderPosition());
}

void ImageKeyFrameInspector::frameZoomSliderValueChanged(int)
{
    // Keyboard steps and clicks on the groove change no key frame; the next filling shows the zoom again.
}

void ImageKeyFrameInspector::bezierCheckboxStateChanged(int state)
{
    // A click on an unchecked box shows the partial state first: it becomes checked, which comes back here.
    if (state == Qt::PartiallyChecked) {
        // Setting the state emits the signal again, and that nested call makes the edit. Without
        // the return, this call would go on with the partial state, which counts as not checked,
        // and make the path straight again.
        m_curve_box->setCheckState(Qt::Checked);
        return;
    }
    editPhotoKeyFrames([&](const KeyFramePtr& keyFrame, const MotionPathPtr& path) {
        path->setIsStraightForKeyFrame(keyFrame, state != Qt::Checked);
    });
}

void ImageKeyFrameInspector::smoothCheckboxStateChanged(int state)
{
    if (state == Qt::PartiallyChecked) {
        m_smooth_box->setCheckState(Qt::Checked);
        return;
    }
    // The path isn't needed for the change itself, but the helper still limits it to key frames on
    // photos.
    editPhotoKeyFrames([&](const KeyFramePtr& keyFrame, const MotionPathPtr&) {
        keyFrame->setIsSmoothAndModifyControlPointsIfDifferent(state == Qt::Checked);
    });
}

void ImageKeyFrameInspector::isEndpointCheckboxStateChanged(int state)
{
    if (state == Qt::PartiallyChecked) {
        m_stop_motion_box->setCheckState(Qt::Checked);
        return;
    }
    const auto document = documentModel();
    editPhotoKeyFrames([&](const KeyFramePtr& keyFrame, const MotionPathPtr& path) {
        // The first and last key frames of a path are left out. The return ends only this key
        // frame's turn; the others selected are still handled.
        if (keyFrame == path->firstKeyFrame() || keyFrame == path->lastKeyFrame())
            return;
        if (const auto track = document->photoTrackForSequenceClip(path))
            track->setIsMotionEndpointForMotionPath(path, keyFrame, state == Qt::Checked);
    });
}

void ImageKeyFrameInspector::rotationAngleSpinBoxValueChanged()
{
    // The same absolute angle goes to every key frame; it is not added to the rotation each one
    // has.
    const auto rotation = static_cast<float>(m_angle_box->value());
    editPhotoKeyFrames(
        [&](const KeyFramePtr& keyFrame, const MotionPathPtr&) { keyFrame->setTotalRotation(rotation); });
}

// What the motion-path pane's widgets do to the selected paths and their photos: each edit is one undo
// step over every selected path. Durations are typed in seconds, eases in seconds of the travel and kept as
// fractions of it.
#include "Kinemora/Inspector/MotionPathInspector.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/AspectRatioDialog.h"
#include "Kinemora/Inspector/MotionPathPaneSupport.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/SegmentConversions.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/Core/MotionConstants.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "OrbelFoundation/Exception.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace MF = Orbel::MotionFramework;

namespace {

using PathPtr = std::shared_ptr<MF::Path>;

// In seconds. The duration field sets no travel below it, and a still photo gets no shorter pause
// from this pane, so a typed 0.05 becomes 0.1.
constexpr double ShortestPauseOrTravel = 0.1;

// The photo track that holds the path; a path outside every photo track is a failed check.
boost::shared_ptr<PhotoDocumentTrack> photoTrackOf(const DocumentModel& document, const PathPtr& path)
{
    const auto photo_track = document.photoTrackForSequenceClip(path->motionPath);
    DoThrowIn(MotionPathInspectorSource, photo_track != NULL);
    return photo_track;
}

// A still photo (one key frame) keeps a pause of at least 0.1 s; a path between two key frames may have none.
float shortestPause(const PathPtr& path)
{
    return path->motionPath->keyFrameCount() <= 1 ? static_cast<float>(ShortestPauseOrTravel) : 0.0f;
}

// The lower limit is tested first, then the upper. A typed -3 gives 0 for a photo with two key
// frames and 0.1 for a still photo, and a value above MAX_UI_DURATION is cut to it.
float pauseFromTyped(const PathPtr& path, float typed)
{
    const float minimum = shortestPause(path);
    return typed < minimum ? minimum : std::min(typed, MAX_UI_DURATION);
}

// The pause a box switched on or off gives.
float pauseFromBox(const PathPtr& path, bool on)
{
    // Off asks for no pause, yet a still photo then gets its 0.1 s minimum. On asks for the
    // preferred hold; a preference of 0 would leave a box that is on without a pause, so it
    // becomes 1 s.
    float wanted = 0;
    if (on) {
        wanted = Preferences::instance()->holdDuration();
        if (wanted == 0)
            wanted = 1;
    }
    const float minimum = shortestPause(path);
    return minimum > wanted ? minimum : std::min(wanted, MAX_UI_DURATION);
}

// The last path of a photo starts and ends at its last key frame: it has no pause after of its own.
bool hasPauseAfter(const PathPtr& path)
{
    return path->endKeyFrame() != path->startKeyFrame;
}

// The travel the eases are fractions of; none for the last path of a photo, whose eases stay as they are.
bool hasTravel(const PathPtr& path)
{
    // The ease slots divide by the key frame's travel, so that one must be above 0 as well as the
    // path's own.
    return path->motionDuration().seconds() > 0 && path->startKeyFrame->motionDuration().seconds() > 0;
}

float fraction(double value)
{
    return static_cast<float>(std::min(std::max(value, 0.0), 1.0));
}

bool isOn(int state)
{
    return state == Qt::PartiallyChecked || state == Qt::Checked;
}

} // namespace

// Reads the selection afresh on each call, so a slot takes the list once, before its undo group
// opens, and every step of the edit works on the same paths.
std::vector<MotionPathInspector::PathPtr> MotionPathInspector::selectedPaths() const
{
    return SegmentArrayToPathArray(documentWindow()->selection()->sortedSegments());
}

std::vector<MotionPathInspector::MotionPathPtr> MotionPathInspector::selectedMotionPaths() const
{
    // A linear search keeps the selection's order. Two selected paths of one photo share a motion
    // path, and a setting of the whole photo is then applied once, not twice.
    std::vector<MotionPathPtr> motionPaths;
    for (const auto& path : selectedPaths())
        if (std::find(motionPaths.begin(), motionPaths.end(), path->motionPath) == motionPaths.end())
            motionPaths.push_back(path->motionPath);
    return motionPaths;
}

template <typename Edit>
void MotionPathInspector::editFromField(QLineEdit* field, Edit edit)
{
    // Text that is no number changes nothing and stays in the field. QLocale also reads "nan",
    // which would slip through the comparisons that limit a value, so it is turned away here.
    bool parsed = false;
    const float typed = QLocale::system().toFloat(field->text(), &parsed);
    if (parsed && !std::isnan(typed)) {
        const std::vector<PathPtr> paths = selectedPaths();
        documentModel()->inUndoGroup([&] {
            for (const auto& path : paths)
                edit(path, typed);
            // The refill comes after the loop so the fields show what the paths now hold, limits
            // applied, in place of the typed text.
            inspectSelection(documentWindow()->selection());
        });
    }
    if (field->hasFocus())
        field->selectAll();
}

template <typename Edit>
void MotionPathInspector::editFromBox(QLineEdit* field, Edit edit)
{
    const std::vector<PathPtr> paths = selectedPaths();
    // The field's pending edit must not reach its own slot when it loses the focus.
    const bool wasBlocked = field->blockSignals(true);
    // QLineEdit sends editingFinished when it loses the focus; unblocked, a half-typed number
    // would become a second edit next to the box's own. The earlier blocked state is put back, not
    // simply cleared.
    field->clearFocus();
    field->blockSignals(wasBlocked);
    // The document's change notification fills the pane again.
    documentModel()->inUndoGroup([&] {
        // Blank slides are left out here, so the edits passed in by the box slots need no test for
        // them.
        for (const auto& path : paths)
            if (!isBlankPath(path))
                edit(path);
    });
}

void MotionPathInspector::durationFieldEditingFinished()
{
    const auto document = documentModel();
    editFromField(m_duration_field, [&](const PathPtr& path, float typed) {
        const auto seconds = static_cast<float>(typed < ShortestPauseOrTravel ? ShortestPauseOrTravel
                                                                              : std::min(typed, MAX_UI_DURATION));
        const auto track = photoTrackOf(*document, path);
        // A blank slide's path is its hold.
        if (isBlankPath(path))
            track->setHoldDurationForMotionPath(path->motionPath, path->startKeyFrame, seconds);
        else
            track->setMotionDurationForMotionPath(path->motionPath, path->startKeyFrame, seconds);
    });
}

void MotionPathInspector::pauseBeforeFieldEditingFinished()
{
    const auto document = documentModel();
    editFromField(m_pause_before_field, [&](const PathPtr& path, float typed) {
        // A blank slide has its hold set by the duration field, so the pause field leaves it
        // alone.
        if (isBlankPath(path))
            return;
        photoTrackOf(*document, path)
            ->setHoldDurationForMotionPath(path->motionPath, path->startKeyFrame, pauseFromTyped(path, typed));
    });
}

void MotionPathInspector::pauseAfterFieldEditingFinished()
{
    const auto document = documentModel();
    editFromField(m_pause_after_field, [&](const PathPtr& path, float typed) {
        // The pause after is kept as the hold of the key frame the path ends at. A following path
        // that starts at that key frame has the same hold as its pause before, so this edit shows
        // there too.
        if (isBlankPath(path) || !hasPauseAfter(path))
            return;
        photoTrackOf(*document, path)
            ->setHoldDurationForMotionPath(path->motionPath, path->endKeyFrame(), pauseFromTyped(path, typed));
    });
}

void MotionPathInspector::easeInFieldEditingFinished()
{
    editFromField(m_ease_in_field, [&](const PathPtr& path, float typed) {
        if (isBlankPath(path) || !hasTravel(path))
            return;
        const auto& keyFrame = path->startKeyFrame;
        const float travel = keyFrame->motionDuration().seconds();
        // The ease in is the part of the travel it takes up: 1 s typed for a travel of 4 s is
        // 0.25.
        const float easeIn = fraction(typed / travel);
        // The ease out is kept as the point where it begins, not as its length. This turns the
        // stored value into seconds and back, so the same value is passed on within 0 to 1: 0.75
        // of 4 s gives 1 s, then 0.75 again.
        const float easeOut = fraction(1.0 - static_cast<double>(travel) * (1.0 - keyFrame->easeOut()) / travel);
        keyFrame->setEaseInEnabled(keyFrame->easeInEnabled(), easeIn, keyFrame->easeOutEnabled(), easeOut, true);
    });
}

void MotionPathInspector::easeOutFieldEditingFinished()
{
    editFromField(m_ease_out_field, [&](const PathPtr& path, float typed) {
        if (isBlankPath(path) || !hasTravel(path))
            return;
        const auto& keyFrame = path->startKeyFrame;
        const float travel = keyFrame->motionDuration().seconds();
        const float easeIn = fraction(keyFrame->easeIn() * travel / travel);
        // Measured back from the end of the travel: 1 s typed for 4 s gives 1 - 0.25 = 0.75, and 0
        // gives 1, no ease out.
        const float easeOut = fraction(1.0 - typed / travel);
        keyFrame->setEaseInEnabled(keyFrame->easeInEnabled(), easeIn, keyFrame->easeOutEnabled(), easeOut, false);
    });
}

void MotionPathInspector::pauseBeforeCheckboxStateChanged(int state)
{
    const auto document = documentModel();
    editFromBox(m_pause_before_field, [&](const PathPtr& path) {
        photoTrackOf(*document, path)
            ->setHoldDurationForMotionPath(path->motionPath, path->startKeyFrame, pauseFromBox(path, isOn(state)));
    });
}

void MotionPathInspector::pauseAfterCheckboxStateChanged(int state)
{
    const auto document = documentModel();
    editFromBox(m_pause_after_field, [&](const PathPtr& path) {
        if (hasPauseAfter(path))
            photoTrackOf(*document, path)
                ->setHoldDurationForMotionPath(path->motionPath, path->endKeyFrame(), pauseFromBox(path, isOn(state)));
    });
}

void MotionPathInspector::easeInCheckboxStateChanged(int state)
{
    editFromBox(m_ease_in_field, [&](const PathPtr& path) {
        // The stored fractions go back unchanged and nothing is divided, so unlike the typed eases
        // this needs no test for a travel.
        const auto& keyFrame = path->startKeyFrame;
        keyFrame->setEaseInEnabled(isOn(state), keyFrame->easeIn(), keyFrame->easeOutEnabled(), keyFrame->easeOut(),
                                   true);
    });
}

void MotionPathInspector::easeOutCheckboxStateChanged(int state)
{
    editFromBox(m_ease_out_field, [&](const PathPtr& path) {
        const auto& keyFrame = path->startKeyFrame;
        keyFrame->setEaseInEnabled(keyFrame->easeInEnabled(), keyFrame->easeIn(), isOn(state), keyFrame->easeOut(),
                                   true);
    });
}

void MotionPathInspector::titleFieldEditingFinished()
{
    // Leaving the field untouched (it may show "Multiple") keeps every title.
    if (!m_title_field->isModified())
        return;
    // Return and a later loss of focus each send editingFinished. Clearing the mark makes the
    // second one stop at the test above, so one typed title gives one undo step.
    m_title_field->setModified(false);
    const Orbel::Foundation::String title = Orbel::Foundation::makeString(m_title_field->text());
    const std::vector<PathPtr> paths = selectedPaths();
    documentModel()->inUndoGroup([&] {
        for (const auto& path : paths)
            if (const auto& source = path->motionPath->imageSource())
                source->setValueForImageSourceAttribute(title, MF::ArchiveNames::PhotoClips::TitleAttribute);
    });
}

void MotionPathInspector::adaptiveBlurChanged(int index)
{
    // The menu index is the level itself. The cut comes before the cast, since a QComboBox without
    // a current item reports -1, which would wrap to a huge unsigned level.
    const auto level = static_cast<unsigned int>(std::min(std::max(index, 0), HeaviestAdaptiveBlur));
    const std::vector<PathPtr> paths = selectedPaths();
    documentModel()->inUndoGroup([&] {
        for (const auto& path : paths)
            if (const auto& source = path->motionPath->imageSource())
                source->setValueForImageSourceAttribute(level,
                                                        MF::ArchiveNames::PhotoClips::AdaptiveBlurLevelAttribute);
    });
}

void MotionPathInspector::aspectRatioChanged(int menu_index)
{
    // The index is used as the behaviour, so the menu's entries must stand in the order of these
    // constants.
    const int behaviour = std::min(std::max(menu_index, InheritAspectRatioBehaviour), FixedAspectRatioBehaviour);
    const std::vector<MotionPathPtr> motionPaths = selectedMotionPaths();
    if (motionPaths.empty())
        return;
    documentModel()->inUndoGroup([&] {
        for (const auto& motionPath : motionPaths)
            motionPath->setAspectRatioBehavior(behaviour);
    });
}

void MotionPathInspector::aspectRatioEdit()
{
    // The photos are taken before the dialog opens, so the ratio goes to those selected when the
    // button was pressed.
    const std::vector<MotionPathPtr> motionPaths = selectedMotionPaths();
    AspectRatioDialog dialog(m_fixed_aspect_ratio);
    // Fields that hold no ratio (both 0 or no numbers) change nothing.
    if (dialog.exec() != QDialog::Accepted || motionPaths.empty() || !dialog.holdsRatio())
        return;
    const float ratio = dialog.aspectRatio();
    documentModel()->inUndoGroup([&] {
        for (const auto& motionPath : motionPaths)
            motionPath->setAspectRatioAndAdjustKeyFrames(ratio);
    });
}

void MotionPathInspector::motionTemplatesPressed()
{
    if (DocumentWindowServices* window = documentWindow())
        window->motionTemplatesPressed();
}

void MotionPathInspector::editTransitionPressed()
{
    documentWindow()->editTransitionPressed();
}

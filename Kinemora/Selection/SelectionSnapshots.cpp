// Snapshots of a selection by absolute indexes, their restore, and the debugging printers.
#include <iostream>

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Selection/SelectionKinds.h"
#include "Kinemora/Tracks/DocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"

namespace {

// Takes the kind as the plain integer a SelectionDescription stores and casts it back for the
// switch. Values without a case, audio clips and markers among them, give an empty string, so the
// result can be streamed without a null test.
const char* labelOf(std::int32_t kind)
{
    switch (static_cast<SelectionKind>(kind)) {
    case SelectionKind::KeyFrames:
        return "(Key Frames) ";
    case SelectionKind::Paths:
        return "(Paths) ";
    case SelectionKind::Transitions:
        return "(Transitions) ";
    case SelectionKind::ObjectClips:
        return "(Object Clips) ";
    case SelectionKind::Tracks:
        return "(Tracks) ";
    case SelectionKind::PhotoLayouts:
        return "(Photo Layouts) ";
    default:
        return "";
    }
}

} // namespace

// Prints the label and then the indexes, with a star behind the anchor. Paths 2, 3 and 5 with
// anchor 3 come out as "(Paths) 2, 3*, 5". Without an anchor nothing is printed, not even the
// label, which lets describe() pass in each kind without asking which one is selected.
void describeSelectionDescription(const SelectionDescription& description)
{
    if (description.anchor_index == SelectionDescription::NoAnchor)
        return;
    std::cout << labelOf(description.kind);
    // Empty for the first index and a comma from then on, so the list has no leading or trailing
    // separator.
    const char* separator = "";
    for (const std::uint32_t index : description.indexes) {
        std::cout << separator << index;
        if (index == description.anchor_index)
            std::cout << '*';
        separator = ", ";
    }
}

// The kinds asked in the order object clips, audio clips, tracks, photo layouts, paths, markers,
// transitions, key frames; only one is ever selected.
SelectionDescription Selection::selectionDescription() const
{
    if (m_object_clips.firstItem())
        return m_object_clips.selectionDescription();
    if (m_audio_clips.firstItem())
        return m_audio_clips.selectionDescription();
    if (m_tracks.firstItem())
        return m_tracks.selectionDescription();
    if (m_photo_layouts.firstItem())
        return m_photo_layouts.selectionDescription();
    if (m_segments.firstItem())
        return m_segments.selectionDescription();
    if (m_markers.firstItem())
        return m_markers.selectionDescription();
    if (m_transitions.firstItem())
        return m_transitions.selectionDescription();
    if (m_key_frames.firstItem())
        return m_key_frames.selectionDescription();
    // With no kind selected the caller gets a default-made description.
    return {};
}

// The counterpart of selectionDescription(): the stored kind picks the controller, which turns the
// indexes back into items. A kind without a case, such as None, leaves the selection as it is, so
// restoring such a description does not clear it. A new kind needs a case here as well as a branch
// in selectionDescription().
void Selection::copyFromSelectionDescription(const SelectionDescription& description)
{
    switch (static_cast<SelectionKind>(description.kind)) {
    case SelectionKind::KeyFrames:
        m_key_frames.copyFromSelectionDescription(description);
        break;
    case SelectionKind::Paths:
        m_segments.copyFromSelectionDescription(description);
        break;
    case SelectionKind::Transitions:
        m_transitions.copyFromSelectionDescription(description);
        break;
    case SelectionKind::ObjectClips:
        m_object_clips.copyFromSelectionDescription(description);
        break;
    case SelectionKind::Tracks:
        m_tracks.copyFromSelectionDescription(description);
        break;
    case SelectionKind::PhotoLayouts:
        m_photo_layouts.copyFromSelectionDescription(description);
        break;
    case SelectionKind::AudioClips:
        m_audio_clips.copyFromSelectionDescription(description);
        break;
    case SelectionKind::Markers:
        m_markers.copyFromSelectionDescription(description);
        break;
    default:
        break;
    }
}

// Asks the eight controllers one after another instead of going through selectionDescription(), so
// if more than one kind held items, each description with an anchor would show up in the output.
// The line is ended and flushed even when no kind printed anything.
void Selection::describe() const
{
    std::cout << "Selection ";
    describeSelectionDescription(m_object_clips.selectionDescription());
    describeSelectionDescription(m_audio_clips.selectionDescription());
    describeSelectionDescription(m_tracks.selectionDescription());
    describeSelectionDescription(m_photo_layouts.selectionDescription());
    describeSelectionDescription(m_key_frames.selectionDescription());
    describeSelectionDescription(m_segments.selectionDescription());
    describeSelectionDescription(m_markers.selectionDescription());
    describeSelectionDescription(m_transitions.selectionDescription());
    std::cout << std::endl;
}

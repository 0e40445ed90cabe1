#pragma once
// The selection's walk to its selected kind and its change bracket around a body. Private to the
// selection's sources.
// Thread contract: main thread only.
#include "Kinemora/Selection/Selection.h"

// The body inside one change bracket, closed also when it throws.
template <typename Body>
void inChangeBracket(Selection& selection, Body body)
{
    selection.beginChanges();
    try {
        body();
    } catch (...) {
        selection.endChanges();
        throw;
    }
    selection.endChanges();
}

// The first kind with an anchor in the order object clips, audio clips, tracks, photo layouts, key
// frames, segments, markers, transitions.
template <typename Visitor>
bool Selection::forSelectedKind(Visitor&& visitor)
{
    if (m_object_clips.firstItem())
        visitor(m_object_clips);
    else if (m_audio_clips.firstItem())
        visitor(m_audio_clips);
    else if (m_tracks.firstItem())
        visitor(m_tracks);
    else if (m_photo_layouts.firstItem())
        visitor(m_photo_layouts);
    else if (m_key_frames.firstItem())
        visitor(m_key_frames);
    else if (m_segments.firstItem())
        visitor(m_segments);
    else if (m_markers.firstItem())
        visitor(m_markers);
    else if (m_transitions.firstItem())
        visitor(m_transitions);
    else
        return false;
    return true;
}

template <typename Visitor>
bool Selection::forSelectedKind(Visitor&& visitor) const
{
    return const_cast<Selection*>(this)->forSelectedKind([&visitor](const auto& controller) { visitor(controller); });
}

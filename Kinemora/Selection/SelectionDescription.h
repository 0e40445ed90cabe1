#pragma once
// A selection recorded by position instead of by object: the kind selected, the absolute index of the
// anchor and those of every selected item. It stays meaningful while the items are deleted and made
// again by undo and redo. Key frames, paths, transitions and photo layouts are numbered within one photo
// track; the snapshot remembers that track's clip (weakly, in memory only) so that a restore never
// resolves the indexes in another track.
// A plain value; main thread only where it is taken or restored.
#include <cstdint>
#include <memory>
#include <vector>

namespace Orbel::MotionFramework {
class NewClip;
}

// The kind codes of snapshots; also what Selection::selectedKind answers.
enum class SelectionKind : std::int32_t {
    None = 0,
    KeyFrames = 1,
    Paths = 2,
    Transitions = 3,
    ObjectClips = 4,
    Tracks = 5,
    PhotoLayouts = 6,
    AudioClips = 7,
    Markers = 8,
};

struct SelectionDescription {
    // The anchor index of a snapshot without anchor.
    static constexpr std::uint32_t NoAnchor = 0x7fffffff;

    std::int32_t kind = 0;
    std::uint32_t anchor_index = NoAnchor;
    std::vector<std::uint32_t> indexes;
    // The track clip of the photo track the indexes of key frames, paths, transitions and photo layouts
    // were counted in; empty for the other kinds and for a snapshot written by hand (which then resolves
    // in the document's first photo track).
    std::weak_ptr<Orbel::MotionFramework::NewClip> photoTrackClip;

    // Kind, anchor and indexes; the track is not compared.
    bool operator==(const SelectionDescription& other) const
    {
        return kind == other.kind && anchor_index == other.anchor_index && indexes == other.indexes;
    }
    bool operator!=(const SelectionDescription& other) const { return !(*this == other); }
};

// Prints the snapshot on standard output for debugging, without a line end: nothing without an anchor,
// else the kind's label and the indexes separated by ", ", the anchor's marked with "*".
void describeSelectionDescription(const SelectionDescription& description);

#pragma once
// Which document actions apply to a window's state: the facts read from the window's selection, view and
// document once per enabling pass, and the names of the actions they enable, in order. Actions not named
// stay disabled until the next pass.
// Thread contract: thread-safe (no state).
#include <QStringList>

struct DocumentActionState {
    // The distinct sequence clips owning the selected path segments; 0 for any other kind of selection.
    int selectedSequenceClips = 0;
    // Selected key frames all of one motion path, or object clips.
    bool alignmentEdgesEnabled = false;
    // At least two selected key frames, all of one motion path.
    bool alignmentSizesEnabled = false;
    // The motion-path inspector shows a selected clip-effect group.
    bool effectGroupSelected = false;
    // One of the selected sequence clips holds a clip-effect group.
    bool selectedClipHoldsEffect = false;
    // Everything selected belongs to one photo or blank slide.
    bool commonMotionPath = false;
    // ... whose photo file is missing.
    bool commonPhotoFileMissing = false;
    // Everything selected belongs to one video whose file is missing.
    bool commonVideoMissing = false;
    int selectedAudioClips = 0;
    // With exactly one selected audio clip: whether its audio can be read.
    bool selectedAudioValid = false;
    // A title among the selected object clips (graphics do not count).
    bool titleSelected = false;
    // The multiple key-frame view shows the photo editor.
    bool photoWideEditorShown = false;
    bool hasPhotoTrack = false;
};

QStringList documentActionsToEnable(const DocumentActionState& state);

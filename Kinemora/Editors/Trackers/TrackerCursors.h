#pragma once
// The cursors of the frame editor, drawn in code so that they turn with the frame: 16 x 16 pixels, the
// hot spot at the centre, a black outline over a white rim. An angle of 0 points the arrows up and down;
// larger angles turn them anticlockwise on screen.
// Thread contract: main thread only.
class QCursor;

// A curved arrow with a head at each end: turning a frame.
QCursor RotationCursor(float angle);
// A straight double-headed arrow: stretching a frame's side.
QCursor StretchCursor(float angle);

#pragma once
// A slider's drag whose release a modal window takes: the blocked window never hears the release, so the
// slider would stay down and its owner's drag (undo paused, a group open) would never end. Main thread only.
class QAbstractSlider;

// Ends the slider's drag (sliderReleased, as a release would) when a modal window blocks its window.
void endDragWhenWindowBlocked(QAbstractSlider* slider);

#pragma once
// What the effect checks look at and do in the window: the preview's frame as painted now, how colourful
// its middle is, and a slider dragged from its left end to its right end as a user drags it.
// Thread contract: main thread only.
#include <QImage>

class PreviewView;
class QSlider;

// The preview repainted and grabbed, as RGB32.
QImage effectProbePreviewFrame(PreviewView& view);
// The mean spread between the largest and the smallest channel over the middle half of the frame: 0 for
// a gray picture.
double effectProbeColourfulness(const QImage& frame);
// Presses the handle at the slider's left end, moves it to the right end in four steps, lets go.
void effectProbeDragAcross(QSlider* slider);

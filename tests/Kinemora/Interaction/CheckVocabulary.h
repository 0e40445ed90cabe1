#pragma once
// The words of the program's interaction checks. A check's failure text is its expression as written (keep
// its spacing between clang-format off and on), from the source "Tests"; a failed check ends the check
// slot. The MODEL_ names read slide 0 of the window's document through the fixture's probes.
#include "AlmostEqual.h"

#include <QtTest>

#define KINEMORA_VERIFY(expression)                                                                                    \
    do {                                                                                                               \
        if (!QTest::qVerify(static_cast<bool>(expression), #expression, "", "Tests", __LINE__))                        \
            return;                                                                                                    \
    } while (false)

#define MODEL_START_RECT startRect(documentModel())
#define MODEL_END_RECT endRect(documentModel())
#define MODEL_FRAME(index) frameAtIndex(documentModel(), index)
#define MODEL_KEYFRAME(index) keyFrameAtIndex(documentModel(), index)
#define MODEL_PATH(index) pathAtIndex(documentModel(), index)
// The timeline's words: slides of the fixture's first photo track (photoTrack()).
#define MODEL_MOTIONPATH(index) motionPathAtIndex(photoTrack(), index)
#define MOTIONPATH_TOTALDURATION(motionPath) ((motionPath)->totalDuration().seconds())
#define MOTIONPATH_STARTTIME(motionPath) (photoTrack()->startTimeForSequenceClip(motionPath))
#define MOTIONPATH_PATHS(motionPath) ((motionPath)->paths())
#define PHOTOTRACK_TRANSITIONFORMOTIONPATH(motionPath) (photoTrack()->transitionForSequenceClip(motionPath))
#define PHOTOTRACK_CLIPCOUNT (photoTrack()->sequenceClipCount())

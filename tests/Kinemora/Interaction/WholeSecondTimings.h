#pragma once
// The start of the checks that count the timeline in whole seconds: holds of 1 s, moves of 5 s, transitions
// of 1 s and blank slides of 3 s, then one photo of 2048 x 1536 in the window's document.
// Thread contract: main thread only.
class KinemoraTest;

void startWithOnePhotoInWholeSeconds(KinemoraTest& test);
// The same, and titles of 3 s from then on.
void startWithOnePhotoAndThreeSecondTitles(KinemoraTest& test);

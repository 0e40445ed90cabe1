/*
 * Writes into the one shared Preferences instance, so the durations stay in force after the call
 * until something sets them again. The photo comes after the four durations, the title duration
 * after the photo.
 */
#include "WholeSecondTimings.h"

#include "KinemoraTest.h"
#include "TestImages.h"

#include "Kinemora/Preferences/Preferences.h"

void startWithOnePhotoInWholeSeconds(KinemoraTest& test)
{
    Preferences& preferences = *Preferences::instance();
    preferences.setHoldDuration(1);
    preferences.setMotionDuration(5);
    preferences.setTransitionDuration(1);
    preferences.setBlankImageDuration(3);
    test.setImage(makeImage(2048, 1536));
}

void startWithOnePhotoAndThreeSecondTitles(KinemoraTest& test)
{
    startWithOnePhotoInWholeSeconds(test);
    Preferences::instance()->setTitleDuration(3);
}

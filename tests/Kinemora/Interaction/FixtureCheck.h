#pragma once
// Checks of the fixture of the program's checks, run with "--fixture-check" on the program's first window:
// the fixed state before a check, the emptied document after it, the track accessors and the copies of
// the test resources; its builders and probes (FixtureBuilderCheck.cpp).
// Thread contract: main thread only.
#include <QObject>

class FixtureCheck : public QObject {
    Q_OBJECT

private slots:
    // The start of the fixture's run, as the program's checks begin.
    void initTestCase();
    // The movie and photo-editor sizes the checks' positions assume, as the runner opens the window.
    void firstWindowHasTheMovieAndPhotoEditorSizesTheChecksAssume();
    void initPutsThePreferencesIntoTheFixedState();
    void cleanupEmptiesTheDocumentUnlessSkipped();
    void cleanupPutsBackThePlayTimeAndTheTimelineZoom();
    void trackAccessorsAddOneTrackOfTheirKind();
    void resourcesAreCopiedOnlyWhenMissing();
    void architecture();

    void setImageGivesTheStandardFrames_data();
    void setImageGivesTheStandardFrames();
    void setImageReplacesTheDocumentAndSelectsTheFirstPath();
    void setImageOfANullImageLeavesAnEmptyDocument();
    void addAndInsertImageAddSlides();
    void multiMotionGivesTheStandardSlides();
    void timingSettersReachTheKeyFramesAndTransitions();
    void selectionProbesCountKeyFramesAcrossSlides();
    void inspectorAccessorsReachThePanesTheWindowShows();
    void previewHelpersDragAndClickInTheWindowsPreview();
};

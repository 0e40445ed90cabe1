#pragma once
// Checks of the interaction checks' own helpers, run with "--helper-check": the event lists that the mouse
// helpers replay, the typing into line edits, the field readers, the generated photo and
// the tolerance comparisons.
// Thread contract: main thread only.
#include <QObject>

class HelperCheck : public QObject {
    Q_OBJECT

private slots:
    void clicksReachTheViewAsAUserMakesThem();
    void dragMovesInFourEqualSteps();
    void typeStringReplacesTheFieldAndCommits_data();
    void typeStringReplacesTheFieldAndCommits();
    void fieldReadersGiveZeroForWhatIsNoNumber_data();
    void fieldReadersGiveZeroForWhatIsNoNumber();
    void madeImageIsBlueWithAGreenBlock();
    void almostEqualNeedsLessThanTheTolerance();
    void selectionUndoItemXHoldsAnEmptySnapshotAndChangesNothing();
    // Runs before any other fake photo of the process.
    void fakePhotosAreNumberedAndLoadWithoutAFile();
};

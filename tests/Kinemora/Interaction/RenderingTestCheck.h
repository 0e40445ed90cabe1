#pragma once
// Checks of the rendering comparison's own parts, run with "--rendering-helper-check": the image
// difference and the decision on it, the file names, and comparisons against references that are missing,
// written or altered, in temporary folders holding copies of the test photos.
// Thread contract: main thread only.
#include <QObject>
#include <QString>

class RenderingTestCheck : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void subtractingAFrameFromItselfGivesZeroAndABlackHalfImage();
    void oppositeDifferencesCancelOnlyInTheSignedSum();
    void imagesThatCannotBeComparedFailTheChecks_data();
    void imagesThatCannotBeComparedFailTheChecks();
    void namesCarryThePaddedIndexAndTime_data();
    void namesCarryThePaddedIndexAndTime();
    void toleranceAcceptsNoiseAndRejectsAlteredFrames_data();
    void toleranceAcceptsNoiseAndRejectsAlteredFrames();
    void missingReferenceFailsUntilReferencesAreWritten();
    void referenceThatCannotBeWrittenFails();
    void alteredReferenceFailsAndKeepsTheRenderedFrame_data();
    void alteredReferenceFailsAndKeepsTheRenderedFrame();
    void windowWithoutAFrameFailsWithAMessage();
    void transitionThatCannotBeDrawnFailsAndTheOthersAreStillCompared();

private:
    QString m_folder;
    bool m_writes = false;
};

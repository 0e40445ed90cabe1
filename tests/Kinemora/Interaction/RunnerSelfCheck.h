#pragma once
// Checks of the runner itself, run with "--self-check": one that passes, one that fails, one that never
// returns, and one that writes settings and files where the program would, so the run's isolation can be
// checked from outside.
// Thread contract: main thread only.
#include <QObject>

class RunnerSelfCheck : public QObject {
    Q_OBJECT

private slots:
    void passes();
    void fails();
    void hangs();
    // Writes the text of KINEMORA_SELF_CHECK_MARKER to the settings, the data folder and the home folder.
    void writesUserFiles();
};

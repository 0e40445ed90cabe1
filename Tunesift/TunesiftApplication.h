#pragma once
// The idle background program's application object: it starts, schedules `serve` and waits.
// Main thread only.
#include <QApplication>

class TunesiftApplication : public QApplication {
    Q_OBJECT
public:
    // The toolkit sees only the program name; the real arguments are kept and never used.
    TunesiftApplication(int argc, char** argv, bool guiEnabled);

public slots:
    void serve();

private:
    int m_argc;
    char** m_argv;
};

#pragma once
// The render tool's application object: half a second after it is made, serve() runs the one job of the
// command line and ends the event loop with 0 (the job ran, whatever its result) or 1 (no "render"
// command, a configuration error on standard output, or an exception that escaped the job).
// Thread contract: main thread only.
#include <QApplication>

class QString;

namespace Pressrun {

struct RenderCommandLine;

class RenderApplication : public QApplication {
    Q_OBJECT

public:
    // The Qt base sees only the program name; the real arguments are kept (not copied) for serve().
    // The flag is kept for the callers' sake: Qt 5 reads a third argument as internal flags.
    RenderApplication(int argc, char** argv, bool guiEnabled);
    ~RenderApplication() override;

public slots:
    void serve();

private:
    // The exit code of the job.
    int runJob();
    void choosePlugInFolder(const RenderCommandLine& line) const;

    int m_argc;
    char** m_argv;
};

// Adds the folder in front of Qt's library paths when it exists; Qt's own paths stay.
void addPlugInFolder(const QString& folder);

} // namespace Pressrun

#pragma once
// Make Movie as a user goes through it on the running program's first window, for the checks that run the
// real render tool: the render dialog opened with the movie tab selected and a width typed, then Make Movie
// pressed and the movie file named in its save dialog. Thread contract: main thread only.
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <boost/shared_ptr.hpp>

class DocumentWindow;
class KinemoraTest;
class QProcess;

namespace Orbel::Rendering {
class AVMovieFormat;
class AVRenderPanel;
class RenderDialog;
} // namespace Orbel::Rendering

// The end the render dialog reported.
struct RenderEnd {
    bool reported = false;
    bool success = false;
    QString error;
    // Started when the end was reported, right after the window heard of it.
    QElapsedTimer since;
};

class MakeMovieSteps {
public:
    explicit MakeMovieSteps(KinemoraTest& test);

    // The made movie goes nowhere: the window's file manager and desktop handlers are fakes that take it.
    static void handNothingToTheDesktop(DocumentWindow& window);
    // Photos of 640 x 480 written into the folder; empty when one could not be written.
    static QStringList writePhotos(const QString& folder, int count);

    // Triggers Make Movie as the tool bar or Ctrl+E does; the movie tab selected, the movie size typed.
    Orbel::Rendering::RenderDialog* openRenderDialog(const QString& width);

    Orbel::Rendering::AVRenderPanel* panel() const { return m_panel; }
    const RenderEnd& end() const { return m_end; }
    boost::shared_ptr<Orbel::Rendering::AVMovieFormat> movieFormat() const;

    // Presses Make Movie and names the file in the save dialog.
    bool startRender(Orbel::Rendering::RenderDialog& dialog, const QString& path);
    // The render tool once it has begun to render (its progress above 0), or null after two minutes.
    QProcess* renderingTool(const Orbel::Rendering::RenderDialog* dialog) const;

private:
    KinemoraTest& m_test;
    Orbel::Rendering::AVRenderPanel* m_panel = nullptr;
    RenderEnd m_end;
};

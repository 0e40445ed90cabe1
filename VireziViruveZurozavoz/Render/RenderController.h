#pragma once
// Makes one movie through the render tool: archives the model and the movie format into two temporary
// files, starts the tool on them, turns the lines the tool writes on its standard error into progress
// and a result, answers the tool's closing line with "Exit", sends "Cancel" on request, and reports
// with `finished` once, after the tool has ended and the files are gone. A tool that cannot be started
// or files that cannot be written end the same way, with the first message; a tool that dies by a
// signal with a message that names its crash.
// Thread contract: main thread only.
#include <boost/shared_ptr.hpp>

#include <QObject>
#include <QProcess>
#include <QString>

#include <memory>

class QTemporaryFile;

namespace Orbel::MotionFramework {
class NewMotionModel;
}

namespace Orbel::Rendering {

class MovieFormat;

class RenderController : public QObject {
    Q_OBJECT

public:
    // Names the render tool to start in place of the one beside the running executable.
    static constexpr char RenderToolVariable[] = "KINEMORA_RENDER_TOOL";

    RenderController(const boost::shared_ptr<MovieFormat>& movieFormat, const QString& renderFilename, bool motionBlur);
    // Stops a tool still running; the archive files go in every case.
    ~RenderController() override;

    RenderController(const RenderController&) = delete;
    RenderController& operator=(const RenderController&) = delete;

    // Once. A missing format or an empty file name is a failed check.
    virtual void startRendering(const std::shared_ptr<MotionFramework::NewMotionModel>& model);
    // Asks a running tool to stop; the result is then a failure with no message.
    virtual void cancelRendering();
    // Reports the end: progress 1, then `finished` (the flag is not consulted).
    virtual void renderingDidEnd(bool success);

    // The movie file made: the chosen file's folder and name before its last dot, with the format's
    // extension.
    QString outputPath() const;
    // The same rule for a chosen file and an extension without its dot.
    static QString outputPathFor(const QString& chosenFile, const QString& extension);
    // The tool started: the override's program, else "Pressrun" beside the running executable.
    static QString renderToolProgram();

signals:
    // 0 at the start, the tool's fraction for each progress line (not clamped), 1 at the end.
    void updateRenderingProgress(float progress);
    // A failure always has an error text, except a cancel, which has none.
    void finished(bool success, QString error_string, QString exception_string);

private slots:
    void processFinished(int status, QProcess::ExitStatus exitStatus);
    void processReadyRead();
    void processErrorOccurred(QProcess::ProcessError error);

private:
    void handleLine(const QString& text);
    void writeToTool(const char* line);
    // Forgets the process and removes the files.
    void releaseTool();
    // The end without a tool that ran: message 1, reported from the event loop.
    void endWithoutTool();

    boost::shared_ptr<MovieFormat> m_movie_format;
    QString m_render_filename;
    bool m_motion_blur;
    bool m_cancelled = false;
    bool m_succeeded = false;
    std::unique_ptr<QTemporaryFile> m_model_file;
    std::unique_ptr<QTemporaryFile> m_format_file;
    QProcess* m_process = nullptr;
    QString m_program;
    QString m_error_text;
    QString m_exception_text;
};

} // namespace Orbel::Rendering

/*
 * Runs one movie render in a separate tool process and turns its line reports into Qt signals.
 * startRendering writes the model and the format to archive files, starts the tool with their
 * names and returns; from then on the process's signals drive the work. Lines go through
 * processReadyRead to handleLine, which records the outcome in m_succeeded and m_error_text and
 * answers results over the tool's input. The end of the process, not the result line, leads to
 * renderingDidEnd, which emits finished. A tool that could not be used reaches the same end
 * through endWithoutTool.
 */
#include "VireziViruveZurozavoz/Render/RenderController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QStringList>
#include <QTemporaryFile>

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "OrbelFoundation/Exception.h"
#include "VireziViruveZurozavoz/Formats/MovieFormat.h"
#include "VireziViruveZurozavoz/Render/RenderErrorDescription.h"
#include "VireziViruveZurozavoz/Render/RenderToolArchive.h"

namespace Orbel::Rendering {

namespace {

// Used for failures that bring no code of their own, such as an exception line or a nonzero exit
// code.
const unsigned int problemCode = 1;
const int longestLine = 1024;
// In milliseconds, so startRendering can block for up to 30 seconds.
const int startWait = 30000;

// The exception lines after which the tool reports nothing more; others (a frame that failed, a worker's
// exception) come while it still renders and still reads "Cancel".
bool isClosingException(const QString& report)
{
    return report.startsWith(QLatin1String("Renderer::render / "))
        || report.startsWith(QLatin1String("RenderApplication::serve / "));
}

// The executable's "../PlugIns", or the executable's folder when there is none.
QString plugInFolder()
{
    const QDir executableFolder(QCoreApplication::applicationDirPath());
    const QString plugIns = QDir::cleanPath(executableFolder.absoluteFilePath("../PlugIns"));
    return QDir(plugIns).exists() ? plugIns : executableFolder.absolutePath();
}

} // namespace

RenderController::RenderController(const boost::shared_ptr<MovieFormat>& movieFormat, const QString& renderFilename,
                                   bool motionBlur)
    : m_movie_format(movieFormat)
    , m_render_filename(renderFilename)
    , m_motion_blur(motionBlur)
{
}

RenderController::~RenderController()
{
    if (m_process) {
        // Waiting for the killed process would otherwise emit finished into processFinished, which
        // clears m_process and reports a result while this object is being destroyed.
        disconnect(m_process, nullptr, this, nullptr);
        m_process->kill();
        m_process->waitForFinished();
        delete m_process;
        m_process = nullptr;
    }
}

QString RenderController::renderToolProgram()
{
    // A variable that is set but empty counts as unset.
    const QString chosen = qEnvironmentVariable(RenderToolVariable);
    if (!chosen.isEmpty())
        return chosen;
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("Pressrun");
}

QString RenderController::outputPath() const
{
    return outputPathFor(m_render_filename, Foundation::getQString(m_movie_format->extension()));
}

QString RenderController::outputPathFor(const QString& chosenFile, const QString& extension)
{
    const QFileInfo chosen(chosenFile);
    // Just the last suffix is replaced: with the extension "mov", "shot.v2.mp4" becomes
    // "shot.v2.mov", but "shot.v2" becomes "shot.mov".
    return QDir(chosen.absolutePath()).filePath(chosen.completeBaseName() + "." + extension);
}

void RenderController::startRendering(const std::shared_ptr<MotionFramework::NewMotionModel>& model)
{
    // clang-format off
    DoThrowCheck(m_movie_format != NULL);
    DoThrowCheck(!m_render_filename.isEmpty());
    // clang-format on
    const QString output = outputPath();

    m_cancelled = false;
    emit updateRenderingProgress(0);

    // The tool is given just the names of these files, so they are held as members until
    // releaseTool.
    m_model_file = gargle(MotionFramework::archivableHandle(model), "model");
    m_format_file = gargle(m_movie_format, "format");
    m_error_text.clear();
    m_succeeded = false;
    if (!m_model_file || !m_format_file) {
        qDebug() << "RenderController: the archives for the render tool cannot be written";
        endWithoutTool();
        return;
    }

    const QStringList arguments{"render",
                                "--motion-blur",
                                m_motion_blur ? "4" : "1",
                                "--format-encoded-utf8",
                                hexEncodedStringUtf8(m_format_file->fileName()),
                                "--in-encoded-utf8",
                                hexEncodedStringUtf8(m_model_file->fileName()),
                                "--out-encoded-utf8",
                                hexEncodedStringUtf8(output),
                                "--plugin-dir-encoded-utf8",
                                hexEncodedStringUtf8(plugInFolder())};
    m_program = renderToolProgram();

    m_process = new QProcess(this);
    // The tool's reports come on standard error. This choice decides which channel readyRead,
    // canReadLine and readLine work on.
    m_process->setReadChannel(QProcess::StandardError);
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &RenderController::processFinished);
    connect(m_process, &QProcess::readyRead, this, &RenderController::processReadyRead);
    connect(m_process, &QProcess::errorOccurred, this, &RenderController::processErrorOccurred);
    m_process->start(m_program, arguments, QIODevice::ReadWrite);
    // A failed start can be signalled from within start itself; processErrorOccurred has then
    // released the process and m_process is null.
    if (m_process)
        m_process->waitForStarted(startWait);
}

void RenderController::cancelRendering()
{
    // This is a request: the tool keeps running until it ends by itself, and processFinished then
    // reports. The flag makes the result unsuccessful even if the tool still reports success.
    m_cancelled = true;
    writeToTool("Cancel\n");
}

void RenderController::writeToTool(const char* line)
{
    if (m_process)
        m_process->write(line);
}

void RenderController::processReadyRead()
{
    // An incomplete line stays in the buffer until the rest of it arrives.
    while (m_process && m_process->canReadLine()) {
        QByteArray bytes = m_process->readLine(longestLine);
        // Text from the first zero byte on is dropped.
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        QString text = QString::fromLatin1(bytes);
        text.remove('\r');
        text.remove('\n');
        handleLine(text);
    }
}

void RenderController::handleLine(const QString& text)
{
    if (text.startsWith(QLatin1String("Error"))) {
        // Skips "Error" and the character after it, so "Error 12" gives code 12. Text that is not
        // a number gives 0.
        m_error_text = RenderErrorDescription(static_cast<unsigned int>(text.mid(6).toInt()));
        writeToTool("Exit\n");
    } else if (text.startsWith(QLatin1String("Exception"))) {
        m_error_text = RenderErrorDescription(problemCode);
        // The text goes out with finished. Since m_error_text is now set as well, a later
        // "Success" line no longer makes the render a success.
        m_exception_text = text.mid(10);
        if (isClosingException(m_exception_text))
            writeToTool("Exit\n");
    } else if (text.startsWith(QLatin1String("Success"))) {
        m_succeeded = true;
        writeToTool("Exit\n");
    } else if (text.startsWith(QLatin1String("Progress"))) {
        // Progress comes in thousandths: "Progress 250" is emitted as 0.25.
        emit updateRenderingProgress(float(static_cast<unsigned int>(text.mid(9).toLongLong())) / 1000.0f);
    } else {
        qDebug() << text;
    }
}

void RenderController::releaseTool()
{
    m_model_file.reset();
    m_format_file.reset();
    if (m_process) {
        // This runs inside slots called by the process itself, so the process is disconnected and
        // deleted later rather than at once. A second call finds nothing left to release, which
        // endWithoutTool relies on after a failed start.
        disconnect(m_process, nullptr, this, nullptr);
        m_process->deleteLater();
        m_process = nullptr;
    }
}

void RenderController::processFinished(int status, QProcess::ExitStatus exitStatus)
{
    exitStatus = m_process->exitStatus();
    // Lines still buffered at the end may hold the result, so they are read before releaseTool
    // drops the process. The exit is judged afterwards, and a crash or a nonzero code replaces
    // whatever text those lines set.
    processReadyRead();
    releaseTool();
    // On a crash Qt gives the signal as the exit code.
    if (exitStatus == QProcess::CrashExit)
        m_error_text = RenderToolCrashDescription(status);
    else if (status != 0)
        m_error_text = RenderErrorDescription(problemCode);
    // A tool that ends without its result line has failed too, and a failure always has a text.
    else if (!m_succeeded && m_error_text.isEmpty())
        m_error_text = RenderErrorDescription(problemCode);
    renderingDidEnd(m_error_text.isEmpty() && !m_cancelled);
}

void RenderController::processErrorOccurred(QProcess::ProcessError error)
{
    // Every other error ends in `finished` as well.
    if (error != QProcess::FailedToStart)
        return;
    // The error string belongs to the process, so it is logged before the release.
    qDebug() << "RenderController: the render tool cannot be started:" << m_program << m_process->errorString();
    releaseTool();
    endWithoutTool();
}

void RenderController::endWithoutTool()
{
    releaseTool();
    m_error_text = RenderErrorDescription(problemCode);
    // Queued so that finished is emitted from the event loop after startRendering has returned, as
    // it is when a tool did run. If the controller is destroyed first, Qt drops the call.
    QMetaObject::invokeMethod(
        this, [this] { renderingDidEnd(false); }, Qt::QueuedConnection);
}

void RenderController::renderingDidEnd(bool)
{
    // Progress goes to 1 on failure and cancellation too, so it says that the work has ended, not
    // that it succeeded.
    emit updateRenderingProgress(1.0f);
    const bool success = m_succeeded && !m_cancelled && m_error_text.isEmpty();
    // A cancelled render carries no error text, even if the tool reported an error or crashed.
    emit finished(success, m_cancelled ? QString() : m_error_text, m_exception_text);
}

} // namespace Orbel::Rendering

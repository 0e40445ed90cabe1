/*
 * Routes the signals of a single recorder view to document windows. Windows report their
 * activation, and beginRecording fixes the active one as the target of the take until
 * endRecordingWithData releases it. The view can go in two ways, by closeSoundRecorder or by its
 * own finished signal, and both first cut the connections and forget the running take.
 */
#include "Kinemora/Window/SoundRecorderManager.h"

#include "Kinemora/Dialogs/SoundRecorderView.h"
#include "Kinemora/Window/DocumentWindow.h"

#include <QMessageBox>

#include <mutex>

SoundRecorderManager* SoundRecorderManager::instance()
{
    static SoundRecorderManager* manager = nullptr;
    static std::once_flag once;
    // Held by a plain pointer, so no static destructor deletes the manager at program exit.
    std::call_once(once, [] { manager = new SoundRecorderManager; });
    return manager;
}

SoundRecorderManager::~SoundRecorderManager()
{
    closeSoundRecorder();
}

void SoundRecorderManager::activateDocumentWindow(DocumentWindow* window)
{
    m_active_window = window;
}

void SoundRecorderManager::deactivateDocumentWindow(DocumentWindow* window)
{
    // Only the window now active is cleared: if B is activated before A reports its deactivation,
    // B stays. The pointer is a raw one, so a window has to report here before it is destroyed.
    if (m_active_window == window)
        m_active_window = nullptr;
}

void SoundRecorderManager::openSoundRecorder()
{
    if (m_recorder)
        return;
    // Without a parent the view belongs to no document window, and this manager has to delete it.
    m_recorder = new SoundRecorderView(nullptr);
    m_recorder->setWindowFlags(m_recorder->windowFlags() | Qt::WindowStaysOnTopHint);
    m_connections = {
        connect(m_recorder, &QDialog::finished, this, &SoundRecorderManager::soundRecorderDialogFinished),
        connect(m_recorder, &SoundRecorderView::beginRecording, this, &SoundRecorderManager::beginRecording),
        connect(m_recorder, &SoundRecorderView::endRecordingWithData, this,
                &SoundRecorderManager::endRecordingWithData),
        connect(m_recorder, &SoundRecorderView::updateRecordingTime, this, &SoundRecorderManager::updateRecordingTime),
    };
    m_recorder->show();
}

void SoundRecorderManager::disconnectRecorder()
{
    // Cut before the view is deleted, so nothing it emits on its way out comes back here.
    for (const auto& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    m_take_running = false;
    m_recording_window = nullptr;
}

void SoundRecorderManager::closeSoundRecorder()
{
    if (!m_recorder)
        return;
    disconnectRecorder();
    delete m_recorder.data();
    m_recorder = nullptr;
}

void SoundRecorderManager::soundRecorderDialogFinished(int)
{
    if (!m_recorder)
        return;
    disconnectRecorder();
    // This runs inside the view's own finished signal, so deleting it directly would destroy the
    // sender in mid-emission. Clearing the pointer now lets openSoundRecorder make a new view
    // before the old one is gone.
    m_recorder->deleteLater();
    m_recorder = nullptr;
}

void SoundRecorderManager::beginRecording()
{
    m_take_running = true;
    m_recording_window = m_active_window;
    if (m_recording_window)
        m_recording_window->beginRecording();
}

void SoundRecorderManager::updateRecordingTime(float seconds)
{
    // The flag tells a take whose window is gone from no take at all. In the first case the
    // QPointer is null and the time is dropped, not sent to whichever window is active.
    DocumentWindow* window = m_take_running ? m_recording_window.data() : m_active_window;
    if (window)
        window->updateRecordingTime(seconds);
}

void SoundRecorderManager::endRecordingWithData(const QByteArray& audio_data, const QString& mime_type)
{
    const bool began_in_window = m_take_running;
    DocumentWindow* window = began_in_window ? m_recording_window.data() : m_active_window;
    // The take is reset before the window is called, so whatever that call sets off finds no take
    // running. The target was read first for that reason.
    m_take_running = false;
    m_recording_window = nullptr;
    if (window) {
        window->endRecordingWithData(audio_data, mime_type);
        return;
    }
    if (!m_recorder)
        return;
    auto* message = new QMessageBox(QMessageBox::Warning, tr("Sound Recorder"), tr("The recording was not added."),
                                    QMessageBox::Ok, m_recorder);
    message->setObjectName(QStringLiteral("recordingDroppedMessage"));
    message->setInformativeText(tr("The document window it was recorded for is closed."));
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
}

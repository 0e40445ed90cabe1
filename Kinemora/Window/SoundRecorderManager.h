#pragma once
// The one sound recorder window of the program and where its takes go: the document window activated
// last receives a take's beginning, and the window that received the beginning receives its end, even if
// another was activated meanwhile; a take whose window has gone is dropped with a message.
// Thread contract: main thread only.
#include "Kinemora/Dialogs/SoundRecorderView.h"

#include <QObject>
#include <QPointer>

#include <vector>

class DocumentWindow;

class SoundRecorderManager : public QObject {
    Q_OBJECT
public:
    static SoundRecorderManager* instance();
    ~SoundRecorderManager() override;

    void activateDocumentWindow(DocumentWindow* window);
    void deactivateDocumentWindow(DocumentWindow* window);
    SoundRecorderView* soundRecorder() const { return m_recorder; }
    DocumentWindow* activeDocumentWindow() const { return m_active_window; }

public slots:
    void openSoundRecorder();
    void closeSoundRecorder();
    void soundRecorderDialogFinished(int result);
    void beginRecording();
    void updateRecordingTime(float seconds);
    void endRecordingWithData(const QByteArray& audio_data, const QString& mime_type);

private:
    SoundRecorderManager() = default;
    void disconnectRecorder();

    QPointer<SoundRecorderView> m_recorder;
    std::vector<QMetaObject::Connection> m_connections;
    DocumentWindow* m_active_window = nullptr;
    // The window the running take began in; it clears itself when that window is destroyed.
    QPointer<DocumentWindow> m_recording_window;
    bool m_take_running = false;
};

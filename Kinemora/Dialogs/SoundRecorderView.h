#pragma once
// The sound recorder's floating window: "Record" (reading "Stop" while a take runs), "Settings..." and the
// level meter. A take that cannot start or ends without sound shows "Recording failed." with the reason
// and hands nothing on. Deleting the window discards a running take and its file.
// Thread contract: main thread only.
#include <QDateTime>
#include <QDialog>

#include <memory>

class QPushButton;
class QTimer;
class SequenceGrabber;
class SoundMeterView;

class SoundRecorderView : public QDialog {
    Q_OBJECT
public:
    explicit SoundRecorderView(QWidget* parent = nullptr);
    ~SoundRecorderView() override;

    QPushButton* recordButton() const { return m_record_button; }
    QPushButton* settingsButton() const { return m_settings_button; }
    SoundMeterView* meter() const { return m_meter; }
    SequenceGrabber& grabber() const { return *m_grabber; }

signals:
    void beginRecording();
    void updateRecordingTime(float seconds);
    void endRecordingWithData(const QByteArray& audio_data, const QString& mime_type);

public slots:
    void record();
    void settings();
    void updateMeter();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void startRecording();
    void stopRecording();
    void startMeterTimer();
    void showFailure(const QString& reason);

    std::unique_ptr<SequenceGrabber> m_grabber;
    QPushButton* m_record_button;
    QPushButton* m_settings_button;
    SoundMeterView* m_meter;
    QTimer* m_meter_timer = nullptr;
    QDateTime m_start_time;
};

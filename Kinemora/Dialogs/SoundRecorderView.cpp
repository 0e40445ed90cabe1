/*
 * Turns button clicks into takes of one SequenceGrabber and polls that grabber from a repeating
 * timer. Whether a take runs is asked of the grabber at each click, so the button's caption only
 * mirrors it. A take goes from start() to stop(), and prepare() follows a stop or a failed start
 * to ready the next one. The same tick drives the grabber's idle(), the meter and the elapsed
 * time.
 */
#include "Kinemora/Dialogs/SoundRecorderView.h"

#include "Kinemora/Dialogs/SequenceGrabber.h"
#include "Kinemora/Dialogs/SoundMeterView.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// About 15 ticks a second (1000 / 66).
constexpr int SoundRecorderMeterMilliseconds = 66;

} // namespace

SoundRecorderView::SoundRecorderView(QWidget* parent)
    : QDialog(parent)
    , m_grabber(std::make_unique<SequenceGrabber>())
    , m_record_button(new QPushButton(tr("Record"), this))
    , m_settings_button(new QPushButton(tr("Settings..."), this))
    , m_meter(new SoundMeterView(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_record_button);
    layout->addWidget(m_settings_button);
    layout->addWidget(m_meter);
    // Enter and Space press the button that has the focus, not a default one.
    m_record_button->setAutoDefault(false);
    m_settings_button->setAutoDefault(false);
    connect(m_record_button, &QPushButton::clicked, this, &SoundRecorderView::record);
    connect(m_settings_button, &QPushButton::clicked, this, &SoundRecorderView::settings);
    setFocus();
}

SoundRecorderView::~SoundRecorderView()
{
    // The timer is a child, deleted by the base destructor after m_grabber is gone; stopped here,
    // it cannot tick into updateMeter without a grabber.
    if (m_meter_timer)
        m_meter_timer->stop();
    // The grabber's end discards a running take and deletes its file.
}

void SoundRecorderView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window shown again in mid-take leaves the take alone; stopRecording prepares the next one.
    if (!m_grabber->isGrabbing())
        m_grabber->prepare();
    startMeterTimer();
}

void SoundRecorderView::startMeterTimer()
{
    // Made and connected once, so showing the window again does not double the ticks; start() on a
    // running timer restarts its interval.
    if (!m_meter_timer) {
        m_meter_timer = new QTimer(this);
        connect(m_meter_timer, &QTimer::timeout, this, &SoundRecorderView::updateMeter);
    }
    m_meter_timer->start(SoundRecorderMeterMilliseconds);
}

void SoundRecorderView::updateMeter()
{
    // The grabber gets its turn first, so the level is read after it.
    m_grabber->idle();
    m_meter->setLevel(m_grabber->meterLevel());
    if (m_start_time.isValid())
        emit updateRecordingTime(float(m_start_time.secsTo(QDateTime::currentDateTime())));
}

void SoundRecorderView::record()
{
    if (m_grabber->isGrabbing())
        stopRecording();
    else
        startRecording();
}

void SoundRecorderView::startRecording()
{
    if (!m_grabber->start()) {
        showFailure(m_grabber->lastError());
        // The next press tries a fresh take.
        m_grabber->prepare();
        return;
    }
    m_record_button->setText(tr("Stop"));
    m_start_time = QDateTime::currentDateTime();
    emit beginRecording();
    // Listeners get a zero at once instead of waiting for the next tick.
    emit updateRecordingTime(0);
}

void SoundRecorderView::stopRecording()
{
    QByteArray audio_data;
    QString mime_type;
    const bool recorded = m_grabber->stop(audio_data, mime_type);
    // Read right after stop(), before a slot or prepare() reaches the grabber again.
    const QString reason = m_grabber->lastError();
    m_record_button->setText(tr("Record"));
    if (recorded)
        emit endRecordingWithData(audio_data, mime_type);
    else
        showFailure(reason);
    m_grabber->prepare();
}

void SoundRecorderView::settings()
{
    // The running take ends as if Stop had been pressed: its sound is still handed on.
    if (m_grabber->isGrabbing())
        stopRecording();
    m_grabber->settings();
}

void SoundRecorderView::showFailure(const QString& reason)
{
    // open() returns at once, so the caller goes on to prepare() while the message is still up;
    // closing it deletes it.
    auto* message =
        new QMessageBox(QMessageBox::Warning, tr("Sound Recorder"), tr("Recording failed."), QMessageBox::Ok, this);
    message->setObjectName(QStringLiteral("recordingFailedMessage"));
    message->setInformativeText(reason);
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
}

/*
 * Builds the floating control panel and turns its clicks, keys and slider moves into player calls
 * or signals. Slider and Beginning act on the player directly, while Play/Pause and Stop are
 * emitted for the full-screen window, which changes the player and reports back through
 * didBeginPlaying, didStopPlaying and setPlayTime. A single-shot timer closes the panel unless the
 * pointer is on it. Closing stores the position, announces itself with a signal and then deletes
 * the panel.
 */
#include "Kinemora/FullScreen/FullScreenPreviewController.h"

#include "Kinemora/FullScreen/FullScreenSettings.h"

#include "MotionFramework/Playback/Player.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "UILibrary/Time/TimeConversion.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The panel's buttons are clicked with the mouse; the keyboard stays with the panel, so that Space plays and
// pauses instead of pressing whichever button has the focus.
QPushButton* controllerButton(const char* icon, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(QIcon(QLatin1String(icon)), text, parent);
    button->setIconSize(QSize(16, 16));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

FullScreenPreviewController::FullScreenPreviewController(const std::shared_ptr<Orbel::MotionFramework::Player>& player,
                                                         QWidget* parent)
    : HUDWindow(tr("Full Screen Playback"), parent)
    , m_player(player)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAllowedAreas(Qt::NoDockWidgetArea);
    // With no dock area allowed and floating set, the panel is a top-level window of its own,
    // although its parent still owns it.
    setFloating(true);

    auto* content = new QWidget(this);
    auto* rows = new QVBoxLayout(content);
    auto* buttons = new QHBoxLayout;
    m_beginning_button = controllerButton(":/images/Beginning.png", tr("Beginning"), content);
    m_stop_button = controllerButton(":/images/Stop.png", tr("Stop"), content);
    m_play_pause_button = controllerButton(":/images/Play.png", tr("Play"), content);
    buttons->addStretch();
    buttons->addWidget(m_beginning_button);
    buttons->addWidget(m_stop_button);
    buttons->addWidget(m_play_pause_button);
    buttons->addStretch();
    rows->addLayout(buttons);

    auto* position = new QHBoxLayout;
    m_slider = new QSlider(Qt::Horizontal, content);
    m_slider->setMinimum(0);
    // The slider counts whole tenths, so a movie of 12.34 s ends at 123 and the rest of the last
    // tenth cannot be reached with it.
    m_slider->setMaximum(int(m_player->duration().seconds() * 10));
    m_slider->setTracking(true);
    m_slider->setMinimumWidth(240);
    // On the panel's black the style's groove would not show.
    m_slider->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal { height: 4px; background: rgb(90, 90, 90); }"
        " QSlider::sub-page:horizontal { background: rgb(200, 200, 200); }"
        " QSlider::handle:horizontal { width: 10px; margin: -4px 0; border-radius: 5px; background: white; }"));
    m_time_label = new QLabel(content);
    m_time_label->setMinimumWidth(100);
    m_time_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    position->addWidget(m_slider);
    position->addWidget(m_time_label);
    rows->addLayout(position);

    m_loop_check_box = new QCheckBox(tr("Loop"), content);
    m_loop_check_box->setFocusPolicy(Qt::NoFocus);
    // Set before the stateChanged connection is made, so loading the setting does not write it
    // back.
    m_loop_check_box->setChecked(FullScreenSettings::loops());
    rows->addWidget(m_loop_check_box);

    content->setStyleSheet(QStringLiteral("QWidget { background: black; color: white }"));
    setWidget(content);

    // valueChanged also covers changes made without a drag, such as the wheel or a page step;
    // sliderMoved comes while the handle is held down.
    connect(m_slider, &QSlider::valueChanged, this, &FullScreenPreviewController::sliderMoved);
    connect(m_slider, &QSlider::sliderMoved, this, &FullScreenPreviewController::sliderMoved);
    connect(m_slider, &QSlider::sliderPressed, this, &FullScreenPreviewController::sliderPressed);
    connect(m_beginning_button, &QPushButton::clicked, this, &FullScreenPreviewController::backPressed);
    connect(m_stop_button, &QPushButton::clicked, this, &FullScreenPreviewController::stopPressed);
    connect(m_play_pause_button, &QPushButton::clicked, this, &FullScreenPreviewController::playPauseButtonPressed);
    connect(m_loop_check_box, &QCheckBox::stateChanged, this, &FullScreenPreviewController::loopCheckBoxStateChanged);

    // Moves over the buttons, slider or label go to those children and not to the panel, so a
    // filter on the application is used to notice them all.
    m_mouse_move_handler = new MouseMoveEventHandler(this, this);
    QCoreApplication::instance()->installEventFilter(m_mouse_move_handler);

    m_close_timer = new QTimer(this);
    m_close_timer->setSingleShot(true);
    connect(m_close_timer, &QTimer::timeout, this, &QWidget::close);
    m_close_timer->start(CloseDelayMilliseconds);
}

// The handler is a child and is deleted later, by the QObject base. Taking the filter off here
// keeps mouse moves from reaching a panel that is already partly destroyed.
FullScreenPreviewController::~FullScreenPreviewController()
{
    QCoreApplication::instance()->removeEventFilter(m_mouse_move_handler);
    m_close_timer->stop();
}

void FullScreenPreviewController::setPlayTime(float seconds)
{
    // Without the block, setValue would emit valueChanged and sliderMoved would send the time back
    // to the player cut to tenths: 5.27 s puts the slider at 52, which would move the player to
    // 5.2 s. The earlier blocking state is restored afterwards.
    const bool blocked = m_slider->blockSignals(true);
    m_slider->setValue(int(10 * seconds));
    // To the nearest millisecond before the hundredths are cut: a slider time such as 5.2 is held just
    // below itself as a float and would read 5.19.
    m_time_label->setText(Orbel::UI::TimeConversion::stringForSeconds(seconds + 0.0005f, true, 2, false, false));
    m_slider->blockSignals(blocked);
}

void FullScreenPreviewController::didBeginPlaying()
{
    m_play_pause_button->setIcon(QIcon(QStringLiteral(":/images/Pause.png")));
    m_play_pause_button->setText(tr("Pause"));
}

void FullScreenPreviewController::didStopPlaying()
{
    m_play_pause_button->setIcon(QIcon(QStringLiteral(":/images/Play.png")));
    m_play_pause_button->setText(tr("Play"));
}

// Pauses as the handle is grabbed, so that playback does not move it during the drag. The button
// is reset here because the player is paused directly, not through the window's toggle.
void FullScreenPreviewController::sliderPressed()
{
    m_player->stopPlayingOnlyPaused(false);
    didStopPlaying();
}

// Turns tenths back into seconds: 52 becomes 5.2 s. The label is not touched here; it follows when
// the player's play-time signal comes back through the window to setPlayTime.
void FullScreenPreviewController::sliderMoved(int value)
{
    m_player->setPlayTime(Orbel::MotionFramework::MediaTime(float(value) / 10.0f));
}

// Pauses before rewinding, so the movie rests at 0 until Play is pressed.
void FullScreenPreviewController::backPressed()
{
    m_player->stopPlayingOnlyPaused(false);
    didStopPlaying();
    m_player->setPlayTime(Orbel::MotionFramework::MEDIA_TIME_ZERO);
}

// Ends full-screen playback as a whole: the window answers this signal by closing the panel and
// then itself.
void FullScreenPreviewController::stopPressed()
{
    emit cancelPressed();
}

// Leaves the button's icon and text alone; the window sets them once it has toggled the player.
void FullScreenPreviewController::playPauseButtonPressed()
{
    emit playPausePressed();
}

void FullScreenPreviewController::loopCheckBoxStateChanged(int state)
{
    // The window reads this setting when playback ends, so a change takes effect for the movie
    // already playing.
    FullScreenSettings::setLoops(state == Qt::Checked);
}

// While the panel is the active window its keys do not reach the full-screen window, so the same
// two keys are passed on from here. The connected slots run inside the emit, and what they throw
// is caught here instead of passing into Qt's event loop.
void FullScreenPreviewController::keyPressEvent(QKeyEvent* event)
{
    try {
        if (event->key() == Qt::Key_Escape)
            emit cancelPressed();
        else if (event->key() == Qt::Key_Space)
            emit playPausePressed();
    } catch (...) {
        Orbel::Foundation::ExceptionManager::instance().logStandardException(
            "FullScreenPreviewController::keyPressEvent");
    }
}

// The base class decides first, and a refused close saves and announces nothing. On closing(), the
// window drops its pointer while the panel still exists, since WA_DeleteOnClose defers the
// deletion.
void FullScreenPreviewController::closeEvent(QCloseEvent* event)
{
    HUDWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    FullScreenSettings::setControllerPosition(pos());
    emit closing();
}

void FullScreenPreviewController::doMouseMoveEvent(QMouseEvent* /*event*/)
{
    m_close_timer->stop();
}

void FullScreenPreviewController::enterEvent(QEvent* /*event*/)
{
    m_close_timer->stop();
}

void FullScreenPreviewController::leaveEvent(QEvent* /*event*/)
{
    // Restarts the full delay; time already counted down before the pointer came is not carried
    // over.
    m_close_timer->start(CloseDelayMilliseconds);
}

/*
 * Shows one player's movie over a whole screen and is the link between that player and the
 * floating panel. Player signals arrive here and are passed on to the preview and, if one is open,
 * the panel; the panel's signals and this window's keys end in the same two slots,
 * playPausePressed and cancelPressed. Mouse moves, caught by an application-wide filter, open the
 * panel on demand. The panel comes and goes during playback, so m_controller has to be checked
 * before each use.
 */
#include "Kinemora/FullScreen/FullScreenPreviewView.h"

#include "Kinemora/FullScreen/FullScreenPreviewController.h"
#include "Kinemora/FullScreen/FullScreenSettings.h"
#include "Kinemora/Preview/PreviewView.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Playback/Player.h"
#include "OrbelFoundation/ExceptionManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

using Orbel::MotionFramework::Player;

FullScreenPreviewView::FullScreenPreviewView(const std::shared_ptr<Player>& player, QWidget* /*parent*/)
    : QMainWindow(nullptr)
    , m_player(player)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_preview = new PreviewView(nullptr, m_player->motionModel()->backgroundColor(), central);
    m_preview->setPlayer(m_player);
    layout->addWidget(m_preview);
    setCentralWidget(central);

    // The lambdas hold a bare this, so both connections must be cut before the window is gone.
    m_play_time_connection =
        m_player->playTimeChangedSignal.connect([this](const std::shared_ptr<Player>&) { playTimeHasChanged(); });
    m_playback_ended_connection = m_player->playbackEndedSignal.connect(
        [this](const std::shared_ptr<Player>&, bool reachedEnd) { playbackHasEnded(reachedEnd); });

    // The preview fills the window and receives the mouse moves itself, hence a filter on the
    // application instead of a handler of the window.
    m_mouse_move_handler = new MouseMoveEventHandler(this, this);
    QCoreApplication::instance()->installEventFilter(m_mouse_move_handler);
    m_mouse_move_handler_installed = true;
}

// The filter and both connections go before the player is released, so nothing can call back into
// the window while it is being taken down.
FullScreenPreviewView::~FullScreenPreviewView()
{
    removeMouseMoveHandler();
    m_play_time_connection.disconnect();
    m_playback_ended_connection.disconnect();
    m_player.reset();
}

void FullScreenPreviewView::showFullScreenOn(unsigned int screenIndex)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* screen =
        screenIndex < unsigned(screens.size()) ? screens.at(int(screenIndex)) : QGuiApplication::primaryScreen();
    // Without a window manager full screen changes no geometry: the window takes the screen's itself.
    if (screen) {
        // Forces the native window to be created, because windowHandle() is null until then.
        winId();
        windowHandle()->setScreen(screen);
        setGeometry(screen->geometry());
    }
    showFullScreen();
    // Space and Escape are the window's from the start.
    activateWindow();
}

FullScreenPreviewController* FullScreenPreviewView::controller() const
{
    return m_controller;
}

// Runs from cancelPressed and again from the destructor; the flag turns the second call into a
// no-op.
void FullScreenPreviewView::removeMouseMoveHandler()
{
    if (!m_mouse_move_handler_installed)
        return;
    QCoreApplication::instance()->removeEventFilter(m_mouse_move_handler);
    m_mouse_move_handler_installed = false;
}

void FullScreenPreviewView::playTimeHasChanged()
{
    m_preview->updateModel();
    if (m_controller)
        m_controller->setPlayTime(m_player->playTime().seconds());
}

// Looping needs both a reached end and the setting, so a stop before the end never restarts. The
// rewind comes first, then the toggle, which starts playback only if the player no longer counts
// as playing when it sends this signal; it also puts the panel's button back to Pause.
void FullScreenPreviewView::playbackHasEnded(bool reachedEnd)
{
    if (reachedEnd && FullScreenSettings::loops()) {
        m_player->setPlayTime(Orbel::MotionFramework::MEDIA_TIME_ZERO);
        playPausePressed();
        return;
    }
    // The picture rests on its last frame; the panel offers to play again.
    if (m_controller)
        m_controller->didStopPlaying();
}

void FullScreenPreviewView::playPausePressed()
{
    if (m_player->isPlaying()) {
        m_player->stopPlayingOnlyPaused(false);
        if (m_controller)
            m_controller->didStopPlaying();
        return;
    }
    m_player->beginPlaying();
    if (m_controller)
        m_controller->didBeginPlaying();
}

// The panel closes first, while the window can still receive its closing signal. The filter comes
// off before the window closes, so that a late mouse move cannot open a new panel. Both deletions
// are deferred, which lets this run from a key handler or a signal of the panel itself.
void FullScreenPreviewView::cancelPressed()
{
    activateWindow();
    if (m_player->isPlaying())
        m_player->stopPlayingOnlyPaused(false);
    if (m_controller)
        m_controller->close();
    removeMouseMoveHandler();
    close();
}

// Runs on the panel's closing signal, when the panel is not yet deleted. Clearing the pointer at
// once lets the next mouse move open a new panel without waiting for the deletion.
void FullScreenPreviewView::controllerDestroyed()
{
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = nullptr;
}

void FullScreenPreviewView::keyPressEvent(QKeyEvent* event)
{
    try {
        if (event->key() == Qt::Key_Escape)
            cancelPressed();
        else if (event->key() == Qt::Key_Space)
            playPausePressed();
    } catch (...) {
        Orbel::Foundation::ExceptionManager::instance().logStandardException("FullScreenPreviewView::keyPressEvent");
    }
}

// Moves over the open panel arrive here too, as it is a child of this window; openController then
// returns at once.
void FullScreenPreviewView::doMouseMoveEvent(QMouseEvent* /*event*/)
{
    openController();
}

void FullScreenPreviewView::openController()
{
    if (m_controller)
        return;
    // As a child of the window, the panel is deleted with it if it is still open.
    m_controller = new FullScreenPreviewController(m_player, this);
    if (const auto position = FullScreenSettings::controllerPosition())
        m_controller->move(*position);
    m_controller->show();
    connect(m_controller, &FullScreenPreviewController::playPausePressed, this,
            &FullScreenPreviewView::playPausePressed);
    connect(m_controller, &FullScreenPreviewController::cancelPressed, this, &FullScreenPreviewView::cancelPressed);
    connect(m_controller, &FullScreenPreviewController::closing, this, &FullScreenPreviewView::controllerDestroyed);
    // A new panel's button reads Play, so it has to be matched to a player that may already be
    // running.
    if (m_player->isPlaying())
        m_controller->didBeginPlaying();
    else
        m_controller->didStopPlaying();
    // A paused movie has no play-time change to come: the slider and the time start where it stands.
    m_controller->setPlayTime(m_player->playTime().seconds());
}

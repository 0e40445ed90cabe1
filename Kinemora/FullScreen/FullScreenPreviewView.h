#pragma once
// Full-screen playback's window: the movie of its own player on the whole window, the floating panel
// opened by any mouse move over it, Space to play and pause, Escape to end. The window deletes itself when
// it closes, and with it the panel, the player and the movie it plays.
// Thread contract: main thread only.
#include "Kinemora/FullScreen/MouseMoveEventHandler.h"

#include <QMainWindow>
#include <QPointer>

#include <boost/signals2/connection.hpp>

#include <memory>

class FullScreenPreviewController;
class PreviewView;

namespace Orbel::MotionFramework {
class Player;
}

class FullScreenPreviewView : public QMainWindow, public StupidInterface {
    Q_OBJECT
public:
    // The parent is not used: the window is always a window of its own.
    FullScreenPreviewView(const std::shared_ptr<Orbel::MotionFramework::Player>& player, QWidget* parent = nullptr);
    ~FullScreenPreviewView() override;

    // Covers the screen of the index when the system has it, else the primary screen.
    void showFullScreenOn(unsigned int screenIndex);
    // Opens the panel unless it is open, where it was last closed, showing the player's state.
    void openController();

    void doMouseMoveEvent(QMouseEvent* event) override;
    QWidget* toFuckingWidget() override { return this; }

    const std::shared_ptr<Orbel::MotionFramework::Player>& player() const { return m_player; }
    PreviewView* preview() const { return m_preview; }
    // Null while no panel is open.
    FullScreenPreviewController* controller() const;
    MouseMoveEventHandler* mouseMoveHandler() const { return m_mouse_move_handler; }

public slots:
    // Pauses while playing, else plays.
    void playPausePressed();
    // Ends full-screen playback: the player stops, the panel and the window close.
    void cancelPressed();
    void controllerDestroyed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void playTimeHasChanged();
    // Starts again at 0 when the end was reached with looping on; else the last frame stays.
    void playbackHasEnded(bool reachedEnd);
    void removeMouseMoveHandler();

    std::shared_ptr<Orbel::MotionFramework::Player> m_player;
    PreviewView* m_preview = nullptr;
    QPointer<FullScreenPreviewController> m_controller;
    MouseMoveEventHandler* m_mouse_move_handler = nullptr;
    bool m_mouse_move_handler_installed = false;
    boost::signals2::scoped_connection m_play_time_connection;
    boost::signals2::scoped_connection m_playback_ended_connection;
};

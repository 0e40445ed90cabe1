#pragma once
// The floating panel of full-screen playback: Beginning, Stop and Play/Pause buttons, a position slider in
// tenths of a second with the time beside it, and the "Loop" check box. It closes (and deletes itself)
// 5 s after it opened while the pointer never reached it, or 5 s after the pointer last left it; its
// position is saved as it closes. Play/Pause and Stop are handed to the full-screen window as signals.
// Thread contract: main thread only.
#include "Kinemora/FullScreen/HUDWindow.h"
#include "Kinemora/FullScreen/MouseMoveEventHandler.h"

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace Orbel::MotionFramework {
class Player;
}

class FullScreenPreviewController : public HUDWindow, public StupidInterface {
    Q_OBJECT
public:
    // How long the panel stays after it opened or the pointer left it.
    static constexpr int CloseDelayMilliseconds = 5000;

    FullScreenPreviewController(const std::shared_ptr<Orbel::MotionFramework::Player>& player, QWidget* parent);
    ~FullScreenPreviewController() override;

    // The slider at int(10 x seconds), without moving the player, and the time as text.
    void setPlayTime(float seconds);
    void didBeginPlaying();
    void didStopPlaying();

    void doMouseMoveEvent(QMouseEvent* event) override;
    QWidget* toFuckingWidget() override { return this; }

    QSlider* slider() const { return m_slider; }
    QLabel* timeLabel() const { return m_time_label; }
    QCheckBox* loopCheckBox() const { return m_loop_check_box; }
    QPushButton* beginningButton() const { return m_beginning_button; }
    QPushButton* stopButton() const { return m_stop_button; }
    QPushButton* playPauseButton() const { return m_play_pause_button; }
    QTimer* closeTimer() const { return m_close_timer; }
    MouseMoveEventHandler* mouseMoveHandler() const { return m_mouse_move_handler; }

signals:
    void playPausePressed();
    void cancelPressed();
    void closing();

public slots:
    void sliderPressed();
    void sliderMoved(int value);
    void backPressed();
    void stopPressed();
    void playPauseButtonPressed();
    void loopCheckBoxStateChanged(int state);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::shared_ptr<Orbel::MotionFramework::Player> m_player;
    MouseMoveEventHandler* m_mouse_move_handler = nullptr;
    QTimer* m_close_timer = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_time_label = nullptr;
    QCheckBox* m_loop_check_box = nullptr;
    QPushButton* m_beginning_button = nullptr;
    QPushButton* m_stop_button = nullptr;
    QPushButton* m_play_pause_button = nullptr;
};

#pragma once
// The bar under the window's centre: three buttons painted in its middle (go to the beginning, play or
// pause, go to the end) that hand their clicks to the document window. The middle glyph follows the
// player once one is attached. Thread contract: main thread only.
#include <QWidget>

#include <boost/signals2/connection.hpp>

#include <memory>

class DocumentWindowServices;
class QPainterPath;

namespace Orbel::MotionFramework {
class Player;
}

class MediaPlayerControllerView : public QWidget {
    Q_OBJECT

public:
    // Button codes.
    enum Button { None = 0, Beginning = 1, PlayPause = 2, End = 3 };

    // Without a parent until the window lays it out.
    explicit MediaPlayerControllerView(DocumentWindowServices* window);
    ~MediaPlayerControllerView() override;

    // The window attaches its player once; the middle glyph follows its start and end.
    void setPlayer(const std::shared_ptr<Orbel::MotionFramework::Player>& player);
    void playbackHasStarted(const std::shared_ptr<Orbel::MotionFramework::Player>& player);
    void playbackHasEnded(const std::shared_ptr<Orbel::MotionFramework::Player>& player, bool atEnd);

    // The button under x; a point on a divider hits none.
    int hitTest(const QPoint& point) const;
    int highlightedButton() const { return m_highlighted; }
    int pressedButton() const { return m_pressed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The middle of the bar, from which the buttons are placed.
    float centre() const;
    bool showsPause() const;

    DocumentWindowServices* const m_window;
    int m_highlighted = None;
    int m_pressed = None;
    std::shared_ptr<Orbel::MotionFramework::Player> m_player;
    boost::signals2::scoped_connection m_started_connection;
    boost::signals2::scoped_connection m_ended_connection;
};

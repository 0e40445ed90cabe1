#pragma once
// The movie at the play time of a player: the background, the player's frame fitted into the view with
// the movie's aspect ratio, the outlines of the selected titles and graphics while the player does not
// play, and the title-safe guides. Everything is drawn in an OpenGL child that covers the view. In a
// document window the view takes dropped files for the window and lets titles and graphics be dragged
// on the picture; without a window (the full-screen picture) it has no trackers and refuses drops.
// The view keeps no geometry: the movie rectangle is worked out from the current size at every use.
// Thread contract: main thread only.
#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "UILibrary/MouseTracking/MouseTrackerWidget.h"

#include <boost/signals2/connection.hpp>

#include <memory>
#include <unordered_set>

class DocumentWindowServices;
class PreviewGLWidget;
class QPainter;
class QRectF;
class SnapBehavior;

namespace Orbel::MotionFramework {
class NewObjectClip;
class Player;
} // namespace Orbel::MotionFramework

class PreviewView : public MouseTrackerWidget {
    Q_OBJECT
public:
    using ObjectClipSet = std::unordered_set<std::shared_ptr<Orbel::MotionFramework::NewObjectClip>>;

    // The window may be null; with one the view gets its object-clip drag tracker.
    PreviewView(DocumentWindowServices* window, const Orbel::Graphics::Color& backgroundColor,
                QWidget* parent = nullptr);
    ~PreviewView() override;

    DocumentWindowServices* documentWindow() const { return m_window; }
    const Orbel::Graphics::Color& backgroundColor() const { return m_background_color; }
    PreviewGLWidget* glWidget() const { return m_gl_widget; }

    // The player and its motion model must exist; the player's display rectangle becomes the movie
    // rectangle of the current size.
    void setPlayer(const std::shared_ptr<Orbel::MotionFramework::Player>& player);
    const std::shared_ptr<Orbel::MotionFramework::Player>& player() const { return m_player; }

    // The view's rectangle (0, 0, width, height) fitted to the movie's aspect ratio; the whole view
    // without a player.
    Orbel::geometry::Rectangle movieRectangle() const;
    Orbel::geometry::Rectangle movieRectangle(const QRectF& viewRectangle) const;

    // A repaint of the view and its OpenGL child, after a change of the model, the play time or the
    // selection.
    void updateModel();
    void titleSafeChanged(bool titleSafe);

    // Forwarded to the player while the timeline's scrubber is dragged; a player must be attached.
    void beginScrubbing();
    void continueScrubbing();
    void endScrubbing();

    // The guides of a drag of titles and graphics: nothing with snap-to-grid off; else the title-safe
    // rectangles (10 %, then 5 %) when they are shown, the frames of the visible clips that are not
    // dragged, and the movie rectangle last. The time is not used.
    std::shared_ptr<SnapBehavior> buildSnapPointsForTime(const Orbel::MotionFramework::MediaTime& time,
                                                         const Orbel::geometry::Rectangle& movieRectangle,
                                                         const ObjectClipSet& visibleClips,
                                                         const ObjectClipSet& draggedClips) const;

    // The three drawing steps, called by the OpenGL child's paint with the view rectangle.
    void drawContents(QPainter& painter, const QRectF& viewRectangle);
    void drawBackgroundContents(QPainter& painter, const QRectF& viewRectangle);
    void drawForegroundContents(QPainter& painter, const QRectF& viewRectangle);
    // Whether the last background drawing was that of an empty movie, with its hint.
    bool lastDrawnBlank() const { return m_last_drawn_blank; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The outlines of the selected titles and graphics, in the y-up painter.
    void drawSelectionOutlines(QPainter& painter, const Orbel::geometry::Rectangle& movieRectangle);
    // Whether a drag can be handed on: URLs, and a window to take them.
    bool takesDrag(const QDropEvent& event) const;

    DocumentWindowServices* m_window;
    Orbel::Graphics::Color m_background_color;
    PreviewGLWidget* m_gl_widget = nullptr;
    std::shared_ptr<Orbel::MotionFramework::Player> m_player;
    boost::signals2::scoped_connection m_title_safe_connection;
    bool m_last_drawn_blank = false;
};

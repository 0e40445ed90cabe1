// The preview view: its OpenGL child, the player it shows, repaints and scrubbing.
#include "Kinemora/Preview/PreviewView.h"

#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preview/DragObjectClipMouseTracker.h"
#include "Kinemora/Preview/PreviewGLWidget.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Playback/Player.h"
#include "OrbelFoundation/Exception.h"

#include <QRectF>
#include <QStackedLayout>

using Orbel::geometry::Rectangle;

PreviewView::PreviewView(DocumentWindowServices* window, const Orbel::Graphics::Color& backgroundColor, QWidget* parent)
    : MouseTrackerWidget(parent)
    , m_window(window)
    , m_background_color(backgroundColor)
{
    setAcceptDrops(true);
    // The callback captures this; holding the connection in a scoped member ends it together with
    // the view.
    m_title_safe_connection = Preferences::instance()->connect([this](bool titleSafe) { titleSafeChanged(titleSafe); });
    auto* layout = new QStackedLayout(this);
    // Without margins the OpenGL child has the view's exact size, so pointer positions in the view
    // and positions in the picture agree.
    layout->setContentsMargins(0, 0, 0, 0);
    m_gl_widget = new PreviewGLWidget(this);
    layout->addWidget(m_gl_widget);
    if (m_window)
        addMouseTracker(std::make_shared<DragObjectClipMouseTracker>(this));
}

PreviewView::~PreviewView() = default;

void PreviewView::setPlayer(const std::shared_ptr<Orbel::MotionFramework::Player>& player)
{
    // The motion model is checked too, because movieRectangle() dereferences it as soon as a
    // player is set.
    DoThrowCheck(player && player->motionModel());
    // Must come before the next line: movieRectangle() reads m_player, and would otherwise use the
    // previous player's aspect ratio or the whole view.
    m_player = player;
    m_player->setFrameRect(movieRectangle());
}

Rectangle PreviewView::movieRectangle() const
{
    return movieRectangle(QRectF(0, 0, width(), height()));
}

Rectangle PreviewView::movieRectangle(const QRectF& viewRectangle) const
{
    const Rectangle view(float(viewRectangle.x()), float(viewRectangle.y()), float(viewRectangle.width()),
                         float(viewRectangle.height()));
    if (!m_player)
        return view;
    return view.fitToAspectRatio(m_player->motionModel()->aspectRatio());
}

void PreviewView::updateModel()
{
    update();
    // The child is a widget of its own and paints the picture, so it gets its own repaint request.
    m_gl_widget->update();
}

// The new value is ignored; the notification serves only as a cue to repaint.
void PreviewView::titleSafeChanged(bool /*titleSafe*/)
{
    update();
    m_gl_widget->update();
}

// Like the two calls after it, checks the player before forwarding, since the view may exist
// without one.
void PreviewView::beginScrubbing()
{
    DoThrowCheck(m_player);
    m_player->beginScrubbing();
}

void PreviewView::continueScrubbing()
{
    DoThrowCheck(m_player);
    m_player->continueScrubbing();
}

void PreviewView::endScrubbing()
{
    DoThrowCheck(m_player);
    m_player->endScrubbing();
}

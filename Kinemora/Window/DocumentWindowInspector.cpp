// The panes of the window's inspector dock. The order they are added in is their priority: the dock
// shows the first pane that handles the selection.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Inspector/AudioInspector.h"
#include "Kinemora/Inspector/BlankKeyFrameInspector.h"
#include "Kinemora/Inspector/GraphicInspector.h"
#include "Kinemora/Inspector/ImageInspector.h"
#include "Kinemora/Inspector/ImageKeyFrameInspector.h"
#include "Kinemora/Inspector/InspectorView.h"
#include "Kinemora/Inspector/MarkerInspector.h"
#include "Kinemora/Inspector/MotionPathInspector.h"
#include "Kinemora/Inspector/PhotoLayoutInspector.h"
#include "Kinemora/Inspector/TitleInspector.h"
#include "Kinemora/Inspector/TransitionInspector.h"
#include "Kinemora/Inspector/VideoInspector.h"

void DocumentWindow::addInspectors()
{
    // Audio clips come first, markers after blank slides, motion paths before the image pane.
    m_audio_inspector = new AudioInspector(this);
    m_key_frame_inspector = new ImageKeyFrameInspector(this);
    m_blank_key_frame_inspector = new BlankKeyFrameInspector(this);
    m_motion_path_inspector = new MotionPathInspector(this);
    m_image_inspector = new ImageInspector(this);
    m_title_inspector = new TitleInspector(this);
    m_title_inspector->build();
    m_graphic_inspector = new GraphicInspector(this);
    m_graphic_inspector->build();
    m_photo_layout_inspector = new PhotoLayoutInspector(this);
    m_video_inspector = new VideoInspector(this);
    m_marker_inspector = new MarkerInspector(this);
    m_transition_inspector = new TransitionInspector(this);

    m_inspector_view->addInspector(m_audio_inspector);
    m_inspector_view->addInspector(m_key_frame_inspector);
    m_inspector_view->addInspector(m_blank_key_frame_inspector);
    m_inspector_view->addInspector(m_marker_inspector);
    m_inspector_view->addInspector(m_motion_path_inspector);
    m_inspector_view->addInspector(m_image_inspector);
    m_inspector_view->addInspector(m_title_inspector);
    m_inspector_view->addInspector(m_graphic_inspector);
    m_inspector_view->addInspector(m_photo_layout_inspector);
    m_inspector_view->addInspector(m_transition_inspector);
    // Video segments come last.
    m_inspector_view->addInspector(m_video_inspector);
}

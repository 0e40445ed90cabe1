// The fixture's way to the inspector dock of the first document window and its panes.
#include "KinemoraTest.h"

#include "Kinemora/Inspector/AudioInspector.h"
#include "Kinemora/Inspector/BlankKeyFrameInspector.h"
#include "Kinemora/Inspector/ImageKeyFrameInspector.h"
#include "Kinemora/Inspector/InspectorView.h"
#include "Kinemora/Inspector/MarkerInspector.h"
#include "Kinemora/Inspector/MotionPathInspector.h"
#include "Kinemora/Inspector/PhotoLayoutInspector.h"
#include "Kinemora/Inspector/TitleInspector.h"
#include "Kinemora/Inspector/TransitionInspector.h"
#include "Kinemora/Inspector/VideoInspector.h"
#include "Kinemora/Window/DocumentWindow.h"

// Looks the window up through documentWindow() on each call and passes on that window's own
// pointer, or null while there is no window. Nothing is cached here, so a result belongs to the
// window found at that moment, and a caller tests it before use, as testGraphicPaneInTheWindow
// does.
InspectorView* KinemoraTest::inspectorView() const
{
    DocumentWindow* window = documentWindow();
    return window ? window->inspectorView() : nullptr;
}

// testFrameSizing calls this once and keeps the pane's four line edits through ten resetFrames()
// steps, so a frame reset must leave those widgets alive.
ImageKeyFrameInspector* KinemoraTest::keyFrameInspector() const
{
    DocumentWindow* window = documentWindow();
    return window ? window->keyFrameInspector() : nullptr;
}

BlankKeyFrameInspector* KinemoraTest::blankKeyFrameInspector() const
{
    DocumentWindow* window = documentWindow();
    return window ? window->blankKeyFrameInspector() : nullptr;
}

MotionPathInspector* KinemoraTest::motionPathInspector() const
{
    DocumentWindow* window = documentWindow();
    return window ? window->motionPathInspector() : nullptr;
}

PhotoLayoutInspector* KinemoraTest::photoLayoutInspector() const
{
    DocumentWindow* window = documentWindow();
    return window ? window->photoLayoutInspector() : nullptr;
}

AudioInspector* KinemoraTest::audioInspector() const
{
    DocumentWindow* window = documentWindow();
    return window ? window->audioInspector() : nullptr;
}

VideoInspector* KinemoraTest::videoInspector() const
{
    DocumentWindow* window = documentWindow();
    return window ? window->videoInspector() : nullptr;
}

TransitionInspector* KinemoraTest::transitionInspector() const
{
    DocumentWindow* window = documentWindow();
    return window ? window->transitionInspector() : nullptr;
}

MarkerInspector* KinemoraTest::markerInspector() const
{
    DocumentWindow* window = documentWindow();
    return window ? window->markerInspector() : nullptr;
}

// Getting the pane neither shows it nor means that it is showing: testGraphicPaneInTheWindow
// fetches it before any graphic exists, then compares it with the current widget of
// inspectorView()'s stack.
GraphicInspector* KinemoraTest::graphicInspector() const
{
    DocumentWindow* window = documentWindow();
    // Passing the pointer on needs no full class definition; code that calls into the pane does.
    return window ? window->graphicInspector() : nullptr;
}

TitleInspector* KinemoraTest::titleInspector() const
{
    DocumentWindow* window = documentWindow();
    // The method is const, yet the pane it hands out can be changed.
    return window ? window->titleInspector() : nullptr;
}

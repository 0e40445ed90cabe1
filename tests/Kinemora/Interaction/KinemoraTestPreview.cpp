// The fixture's preview: the window's preview view and the simulated input into it.
#include "KinemoraTest.h"

#include "SimulatedInput.h"

#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Window/DocumentWindow.h"

#include <QtTest>

// Finds the window's PreviewView afresh on each call and passes drags and clicks on to it in the
// view's own coordinates. Without a window or a preview the lookup gives null, and the input
// helpers then fail the check before sending anything.
PreviewView* KinemoraTest::previewView() const
{
    DocumentWindow* window = documentWindow();
    return window ? window->findChild<PreviewView*>() : nullptr;
}

void KinemoraTest::doMouseDragInPreviewFrom(const QPointF& from, const QPointF& to, unsigned int modifiers) const
{
    PreviewView* view = previewView();
    QVERIFY2(view, "the window shows no preview");
    dragInView(*view, from, to, modifiers);
}

void KinemoraTest::doMousePressInPreviewAt(const QPointF& point, int count, unsigned int modifiers) const
{
    PreviewView* view = previewView();
    QVERIFY2(view, "the window shows no preview");
    clickInView(*view, point, count, modifiers);
}

// The Title menu's text styles: each passes straight on to the window's title pane.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Inspector/TitleInspector.h"

// The pane pointer is used without a test here and in the commands below, so the title pane must
// exist before one of them runs.
void DocumentWindow::boldPressed()
{
    m_title_inspector->boldPressed();
}

void DocumentWindow::italicPressed()
{
    m_title_inspector->italicPressed();
}

void DocumentWindow::underlinePressed()
{
    m_title_inspector->underlinePressed();
}

void DocumentWindow::outlinePressed()
{
    m_title_inspector->outlinePressed();
}

void DocumentWindow::normalPressed()
{
    m_title_inspector->normalPressed();
}

void DocumentWindow::subscriptPressed()
{
    m_title_inspector->subscriptPressed();
}

void DocumentWindow::superscriptPressed()
{
    m_title_inspector->superscriptPressed();
}

// The window keeps nothing of the copied style itself; copyStyle and pasteStyle work together only
// because both reach the same pane.
void DocumentWindow::copyStyle()
{
    m_title_inspector->copyStyle();
}

void DocumentWindow::pasteStyle()
{
    m_title_inspector->pasteStyle();
}

void DocumentWindow::makeDefaultStyle()
{
    m_title_inspector->makeDefaultStyle();
}

// No undo group or selection snapshot is opened around the call at this level, and the same holds
// for the other alignments.
void DocumentWindow::alignTextLeft()
{
    m_title_inspector->alignTextLeft();
}

void DocumentWindow::alignTextCenter()
{
    m_title_inspector->alignTextCenter();
}

void DocumentWindow::alignTextJustify()
{
    m_title_inspector->alignTextJustify();
}

void DocumentWindow::alignTextRight()
{
    m_title_inspector->alignTextRight();
}

// The document window's view tab: the preview or one of the photo editors in the centre.
#include "Kinemora/Window/DocumentWindow.h"

#include <QStackedWidget>

void DocumentWindow::setViewTab(int tab)
{
    m_focused_editor_shown = false;
    if (tab == 2) {
        // The timeline scrolls its scrubber into view here once it exists.
        m_view_stack->setCurrentWidget(m_preview);
        m_view_tab = 2;
    } else if (tab == 1) {
        m_view_stack->setCurrentWidget(m_editor_stack);
        if (QWidget* editor = m_wide_editors.value(QStringLiteral("ImageSetEntry_wide")))
            m_editor_stack->setCurrentWidget(editor);
        m_view_tab = 1;
    } else if (tab == 0) {
        m_view_stack->setCurrentWidget(m_preview);
        m_view_tab = 2;
    }
    updateButtons();
}

void DocumentWindow::singleFrameView()
{
    if (m_view_tab == 0 || m_view_tab == 2) {
        updateButtons();
        return;
    }
    setViewTab(0);
}

void DocumentWindow::multipleFrameView()
{
    setViewTab(1);
}

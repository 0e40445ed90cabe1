/*
 * Stores the window of a pane and asks it for the document on each call, caching nothing.
 */
#include "Kinemora/Inspector/Inspector.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Window/DocumentWindowServices.h"

Inspector::Inspector(DocumentWindowServices* window)
    : QWidget(nullptr)
    , m_window(window)
{
}

std::shared_ptr<DocumentModel> Inspector::documentModel() const
{
    return m_window->documentModel();
}

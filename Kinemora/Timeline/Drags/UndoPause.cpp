/*
 * Pairs disabling a document's undo with one enabling, tied to the object's life.
 */
#include "Kinemora/Timeline/Drags/UndoPause.h"

#include "OrbelApplication/Documents/BaseDocumentModel.h"
#include "OrbelFoundation/ExceptionManager.h"

UndoPause::UndoPause(std::shared_ptr<Orbel::Application::BaseDocumentModel> document)
    : m_document(std::move(document))
{
    m_document->disableUndo();
}

UndoPause::~UndoPause()
{
    try {
        resume();
    } catch (...) {
        Orbel::Foundation::ExceptionManager::instance().logStandardException("UndoPause::~UndoPause");
    }
}

void UndoPause::resume()
{
    if (!m_paused)
        return;
    // Cleared first, so if enableUndo throws, the destructor does not try again.
    m_paused = false;
    m_document->enableUndo();
}

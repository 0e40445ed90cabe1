/*
 * Holds an undo group and a batch of selection changes open for the bracket's lifetime. The
 * selection batch opens second and closes first, so it ends inside the undo group.
 */
#include "Kinemora/Window/DocumentCommandBracket.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Window/DocumentWindow.h"

#include <exception>

DocumentCommandBracket::DocumentCommandBracket(DocumentWindow& window)
    : m_window(window)
    , m_model(window.documentModel())
    , m_selection(window.selection())
    , m_exceptions_at_start(std::uncaught_exceptions())
{
    m_model->beginUndoGroup();
    m_selection->beginChanges();
    // A constructor that throws gets no destructor call, so both are closed here.
    try {
        m_window.recordSelectionForUndo(m_selection);
    } catch (...) {
        m_selection->endChanges();
        m_model->endUndoGroup();
        throw;
    }
}

DocumentCommandBracket::~DocumentCommandBracket() noexcept(false)
{
    std::exception_ptr failure;
    try {
        m_selection->endChanges();
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        m_model->endUndoGroup();
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    // The first failure wins, and is dropped if another exception is already unwinding, since a
    // second would terminate the program.
    if (failure && std::uncaught_exceptions() == m_exceptions_at_start)
        std::rethrow_exception(failure);
}

void DocumentCommandBracket::selectionAfterEdit()
{
    m_window.recordSelectionForRedo(m_selection);
}

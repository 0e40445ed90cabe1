// The undo pause of a live drag.
#include "Kinemora/Editors/Trackers/LiveDragUndo.h"

#include "OrbelApplication/Documents/BaseDocumentModel.h"

namespace {

// Ends the pause when the scope is left, by return or by exception.
class EndAtExit {
public:
    explicit EndAtExit(LiveDragUndo& undo)
        : m_undo(undo)
    {
    }
    ~EndAtExit() { m_undo.end(); }
    EndAtExit(const EndAtExit&) = delete;
    EndAtExit& operator=(const EndAtExit&) = delete;

private:
    LiveDragUndo& m_undo;
};

} // namespace

LiveDragUndo::~LiveDragUndo()
{
    end();
}

void LiveDragUndo::begin(const std::shared_ptr<Orbel::Application::BaseDocumentModel>& document)
{
    // Without this, a second begin would overwrite m_document and the earlier document would keep
    // its undo switched off.
    end();
    document->disableUndo();
    // Recorded only after disableUndo has returned, so if that throws, end() has nothing to switch
    // on again.
    m_document = document;
    m_active = true;
}

void LiveDragUndo::end()
{
    if (!m_active)
        return;
    // Cleared before enableUndo, so a repeated call does nothing.
    m_active = false;
    if (const auto document = m_document.lock())
        document->enableUndo();
    m_document.reset();
}

bool LiveDragUndo::guardMove(const std::function<void()>& move, const std::function<void()>& restore)
{
    if (!m_active)
        return false;
    try {
        move();
    } catch (...) {
        // Declared before restore() runs, so the pause ends after it, even if restore() throws
        // too.
        EndAtExit endAtExit(*this);
        restore();
        throw;
    }
    return true;
}

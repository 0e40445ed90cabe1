#pragma once
// Undo switched off for the length of one live drag, and on again exactly once: at the release, when a
// move fails, or when the tracker goes away in the middle of a drag. A move that throws first puts the
// model back as it was at the press (undo still off, so nothing is recorded) and then ends the pause, so
// one failed move never leaves a document without undo.
// Thread contract: main thread only.
#include <functional>
#include <memory>

namespace Orbel::Application {
class BaseDocumentModel;
}

class LiveDragUndo {
public:
    LiveDragUndo() = default;
    ~LiveDragUndo();
    LiveDragUndo(const LiveDragUndo&) = delete;
    LiveDragUndo& operator=(const LiveDragUndo&) = delete;

    // Switches the document's undo off; a pause still held from an unfinished drag ends first.
    void begin(const std::shared_ptr<Orbel::Application::BaseDocumentModel>& document);
    // Switches undo on again; nothing when no pause is held.
    void end();
    // A drag is under way: begun, not ended or abandoned.
    bool isActive() const { return m_active; }

    // Runs one move of the drag; false, without running it, when no drag is under way. When the move
    // throws, `restore` puts the press state back, the pause ends and the exception goes on.
    bool guardMove(const std::function<void()>& move, const std::function<void()>& restore);

private:
    std::weak_ptr<Orbel::Application::BaseDocumentModel> m_document;
    bool m_active = false;
};

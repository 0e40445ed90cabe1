#pragma once
// Undo switched off on a document while a live drag runs: switched on again exactly once, by resume() or,
// at the latest, when the pause goes, also when an exception leaves the drag. No drag can leave the
// document without undo. Thread contract: main thread only.
#include <memory>

namespace Orbel::Application {
class BaseDocumentModel;
}

class UndoPause {
public:
    explicit UndoPause(std::shared_ptr<Orbel::Application::BaseDocumentModel> document);
    ~UndoPause();
    UndoPause(const UndoPause&) = delete;
    UndoPause& operator=(const UndoPause&) = delete;

    // Switches undo on again; later calls do nothing.
    void resume();
    bool isPaused() const { return m_paused; }

private:
    const std::shared_ptr<Orbel::Application::BaseDocumentModel> m_document;
    bool m_paused = true;
};

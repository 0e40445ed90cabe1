#pragma once
// The bracket of a document command of the window: one undo group, one selection batch, and the
// selection recorded before the edit and, by selectionAfterEdit, after it, so that undo and redo put the
// selection back too. The batch and the group close on every way out, also when the edit throws. The
// preferences the command reads share one settings object.
// Thread contract: main thread only.
#include <memory>

#include "Kinemora/Preferences/SettingsReading.h"

class DocumentModel;
class DocumentWindow;
class Selection;

class DocumentCommandBracket {
public:
    explicit DocumentCommandBracket(DocumentWindow& window);
    // Rethrows a failure of closing unless an exception is already leaving the command.
    ~DocumentCommandBracket() noexcept(false);
    DocumentCommandBracket(const DocumentCommandBracket&) = delete;
    DocumentCommandBracket& operator=(const DocumentCommandBracket&) = delete;

    // Records the selection as the edit left it; once, after the edit.
    void selectionAfterEdit();

private:
    const SettingsReadScope m_settings_reads;
    DocumentWindow& m_window;
    const std::shared_ptr<DocumentModel> m_model;
    const std::shared_ptr<Selection> m_selection;
    const int m_exceptions_at_start;
};

#pragma once
// A document window's filter of the whole application's events: before a key of the window reaches any
// of its widgets, the window's actions are recomputed, and the window may take the key (undo, redo).
// Shortcuts are matched before the key press is delivered, so the states are also recomputed when Qt
// asks the focus widget whether it overrides a shortcut.
// Thread contract: main thread only.
#include <QObject>

class BaseDocumentWindow;

class KeyEventHandler : public QObject {
    Q_OBJECT

public:
    // The window is also the handler's parent.
    explicit KeyEventHandler(BaseDocumentWindow* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isInWindow(QObject* object) const;

    BaseDocumentWindow* m_window;
};

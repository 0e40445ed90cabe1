#pragma once
// The base of every pane of a document window's inspector dock. A pane is made with its window and no
// parent; the dock's stack becomes its parent and owner. The dock asks each pane whether it handles the
// selection, fills the one it shows and empties the others; neither asking nor emptying edits the
// document. Thread contract: main thread only.
#include <QString>
#include <QWidget>

#include <memory>

class DocumentModel;
class DocumentWindowServices;
class Selection;

class Inspector : public QWidget {
    Q_OBJECT

public:
    explicit Inspector(DocumentWindowServices* window);

    // A fixed short name of the pane's kind; nothing chooses a page by it.
    virtual QString identifier() const = 0;
    // The empty state: fields cleared and disabled.
    virtual void disableAllFields() = 0;
    // Whether this pane can show the selection; changes nothing.
    virtual bool handlesSelection(std::shared_ptr<Selection> selection) const = 0;
    // Fills the pane from a selection it handles and enables what can be edited.
    virtual void inspectSelection(std::shared_ptr<Selection> selection) = 0;

    std::shared_ptr<DocumentModel> documentModel() const;
    DocumentWindowServices* documentWindow() const { return m_window; }

private:
    DocumentWindowServices* const m_window;
};

#pragma once
// The inspector dock's contents: a stack of the panes, in the order added, over a default page with the
// logo and four links to the maker's web site. A selection change shows the first pane that handles the
// selection (or the default page) and empties every other pane; a document change refills the shown pane
// alone while it still handles the selection. Thread contract: main thread only.
#include <QList>
#include <QString>
#include <QWidget>

class DocumentWindowServices;
class Inspector;
class QLabel;
class QStackedWidget;
class QUrl;

class InspectorView : public QWidget {
    Q_OBJECT

public:
    explicit InspectorView(DocumentWindowServices* window, QWidget* parent = nullptr);

    // The pane joins as the stack's next page; the view never removes one.
    void addInspector(Inspector* inspector);
    void selectionChanged();
    void documentChanged();

    const QList<Inspector*>& inspectors() const { return m_inspectors; }
    QStackedWidget* stack() const { return m_stack; }
    QWidget* defaultPage() const { return m_default_page; }

public slots:
    // Opens the address in the user's browser.
    void linkClicked(const QUrl& url);
    void linkActivated(const QString& link);

private:
    DocumentWindowServices* const m_window;
    QList<Inspector*> m_inspectors;
    QStackedWidget* m_stack = nullptr;
    QWidget* m_default_page = nullptr;
};

// One link row of the default page; the caller gives it a parent.
QLabel* makeInspectorLink(InspectorView* view, const QString& url, const QString& text);

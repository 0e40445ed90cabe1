// The document dialogs the window opens: each press makes a new dialog over the window's document, shown
// window-modal; once it has finished it is deleted on the next pass of the event loop.
#include "Kinemora/Dialogs/DocumentInfoDialog.h"

#include "DocumentWindowCommandSupport.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

using Kinemora::Testing::DocumentWindowCommandTest;

using DocumentDialogCommands = DocumentWindowCommandTest;

template <typename Dialog>
QList<Dialog*> openDialogs(QWidget* window)
{
    QList<Dialog*> shown;
    for (Dialog* dialog : window->findChildren<Dialog*>())
        if (dialog->isVisible())
            shown << dialog;
    return shown;
}

void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(DocumentDialogCommands, DocumentInfoOpensWindowModalAndIsDeletedWhenDone)
{
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "OK" : "Cancel");
        window->documentInfoPressed();
        const QList<DocumentInfoDialog*> shown = openDialogs<DocumentInfoDialog>(window);
        ASSERT_EQ(shown.size(), 1);
        const QPointer<DocumentInfoDialog> dialog = shown.front();
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        EXPECT_EQ(dialog->parentWidget(), window);
        if (accepted)
            dialog->accept();
        else
            dialog->reject();
        EXPECT_TRUE(dialog) << "deleted later, not at once";
        runDeferredDeletes();
        EXPECT_FALSE(dialog);
    }
}

TEST_F(DocumentDialogCommands, EachPressMakesANewDocumentInfoDialog)
{
    window->documentInfoPressed();
    window->documentInfoPressed();
    EXPECT_EQ(openDialogs<DocumentInfoDialog>(window).size(), 2);
    for (DocumentInfoDialog* dialog : openDialogs<DocumentInfoDialog>(window))
        dialog->reject();
    runDeferredDeletes();
    EXPECT_TRUE(window->findChildren<DocumentInfoDialog*>().isEmpty());
}

} // namespace

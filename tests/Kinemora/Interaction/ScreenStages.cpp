#include "ScreenStages.h"

#include "Kinemora/Window/DocumentWindow.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

bool importThroughDialog(DocumentWindow& window, const QString& folder, const QString& names)
{
    const QtOwnDialogsInScope qtOwnDialogs;
    // Menu commands go to the active window.
    window.activateWindow();
    if (!waitFor([&] { return window.isActiveWindow(); }))
        return false;
    QAction* import = programAction("import");
    if (!import || !import->isEnabled())
        return false;
    import->trigger();
    if (!waitFor([&] { return window.importDialog() && window.importDialog()->isVisible(); }))
        return false;
    QFileDialog* dialog = window.importDialog();
    dialog->setDirectory(folder);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name)
        return false;
    name->setFocus();
    // All names at once, as the field takes them (typing would meet the completer's suggestions).
    name->setText(names);
    keepStage(QStringLiteral("import-dialog"));
    QTest::keyClick(name, Qt::Key_Return);
    return true;
}

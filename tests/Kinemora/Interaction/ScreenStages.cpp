#include "ScreenStages.h"

#include "Kinemora/Window/DocumentWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include <memory>

bool importThroughDialog(DocumentWindow& window, const QString& folder, const QString& names)
{
    // Qt's own dialog, which the check can reach.
    const bool nativeDialogsOff = QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    const std::shared_ptr<void> restoreDialogs(nullptr, [nativeDialogsOff](void*) {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, nativeDialogsOff);
    });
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

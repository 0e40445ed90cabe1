// The document window's share of the enabling pass.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Window/DocumentActionEnabling.h"

#include "OrbelApplication/Actions/BaseActionManager.h"

#include <QCoreApplication>

QStringList DocumentWindow::actionsToEnable() const
{
    DocumentActionState state;
    state.photoWideEditorShown = m_view_tab == 1 && selectedViewTabIdentifier() == QLatin1String("ImageSetEntry_wide");
    if (const auto document = documentModel())
        state.hasPhotoTrack = !document->allPhotoTracks().empty();
    return documentActionsToEnable(state);
}

bool DocumentWindow::runsCommandOf(const BaseActionManager& manager, const QString& name) const
{
    if (!manager.isDocumentAction(name))
        return true;
    // Only a slot of this window counts: the framework's hooks (cut, paste, clear...) do nothing.
    const QByteArray slot = manager.slotSignature(name).mid(1).toLatin1();
    return metaObject()->indexOfSlot(slot.constData()) >= DocumentWindow::staticMetaObject.methodOffset();
}

void DocumentWindow::adjustActions(BaseActionManager* manager)
{
    BaseDocumentWindow::adjustActions(manager);
    updateButtons();
    for (const QString& name : actionsToEnable()) {
        if (!runsCommandOf(*manager, name))
            continue;
        // An application action the window names (help) needs the application's slot.
        if (manager->isDocumentAction(name))
            manager->setActionEnabled(name, true);
        else
            manager->setActionEnabledFor(name, QCoreApplication::instance());
    }
}

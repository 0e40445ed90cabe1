/*
 * Polls every 10 ms for visible dialogs, records the titles of new ones and the moments when
 * several show together, then rejects the active modal dialog. The timer fires only while an event
 * loop runs, which includes the loop of a dialog being executed.
 */
#include "StartUpAnswerer.h"

#include <QApplication>
#include <QDialog>

namespace ApplicationTest {

QList<QDialog*> visibleDialogs()
{
    QList<QDialog*> dialogs;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            dialogs.append(dialog);
    return dialogs;
}

StartUpAnswerer::StartUpAnswerer(std::function<void(QDialog*)> shown)
    : m_shown(std::move(shown))
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
    m_timer.start();
}

void StartUpAnswerer::look()
{
    // A nested event loop of `shown` runs the timer again.
    if (m_looking)
        return;
    m_looking = true;
    const QList<QDialog*> dialogs = visibleDialogs();
    // The known dialogs are held as QPointers, which turn null when a dialog is destroyed, so a
    // later dialog at the same address still counts as new.
    for (QDialog* dialog : dialogs)
        if (!m_known.contains(dialog)) {
            m_known.append(dialog);
            seen.append(dialog->windowTitle());
        }
    if (dialogs.size() > 1) {
        QStringList titles;
        for (QDialog* dialog : dialogs)
            titles.append(dialog->windowTitle());
        together.append(titles.join(" + "));
    }
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (modal) {
        if (m_shown)
            m_shown(modal);
        modal->reject();
    }
    m_looking = false;
}

} // namespace ApplicationTest

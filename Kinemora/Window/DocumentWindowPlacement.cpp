// The window's size and place, its docks (shown or hidden, where and how large) and its tool bar, kept in
// the settings as a window closes and given to every new window.
#include "Kinemora/Preferences/SettingsKeys.h"
#include "Kinemora/Window/DocumentWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>

namespace {

// Whether a window there could be reached on one of the screens there are now.
bool placementOnAScreen(const QRect& frame)
{
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(frame))
            return true;
    return false;
}

} // namespace

void DocumentWindow::restorePlacement()
{
    const QSettings settings;
    // The inner rectangle, not QWidget::saveGeometry's form: that one, given before the window first
    // shows, is placed lower by a guessed title bar, so the window would creep down at every start.
    const QRect kept = settings.value(QLatin1String(PreferenceKeys::DocumentWindowGeometry)).toRect();
    if (kept.isValid()) {
        const QSize size = kept.size().expandedTo(minimumSizeHint());
        if (placementOnAScreen(kept))
            setGeometry(QRect(kept.topLeft(), size));
        else
            resize(size);
    }
    if (settings.value(QLatin1String(PreferenceKeys::DocumentWindowMaximized), false).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
    // Nothing kept yet, or kept by another version: the docks keep the layout they were built with.
    const QByteArray state = settings.value(QLatin1String(PreferenceKeys::DocumentWindowState)).toByteArray();
    if (!state.isEmpty())
        restoreState(state, PreferenceKeys::DocumentWindowStateVersion);
}

void DocumentWindow::keepPlacement() const
{
    QSettings settings;
    // A maximised window keeps the size it goes back to.
    settings.setValue(QLatin1String(PreferenceKeys::DocumentWindowGeometry), normalGeometry());
    settings.setValue(QLatin1String(PreferenceKeys::DocumentWindowMaximized), isMaximized());
    settings.setValue(QLatin1String(PreferenceKeys::DocumentWindowState),
                      saveState(PreferenceKeys::DocumentWindowStateVersion));
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    // Kept while the window still shows: a close the user cancels keeps the same place again later.
    if (isVisible())
        keepPlacement();
    BaseDocumentWindow::closeEvent(event);
}

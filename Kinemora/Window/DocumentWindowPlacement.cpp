// The window's size and place, its docks (shown or hidden, where and how large) and its tool bar, kept in
// the settings as a window closes and given to every new window.
#include "Kinemora/Preferences/SettingsKeys.h"
#include "Kinemora/Window/DocumentWindow.h"

#include <QApplication>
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

// About a title bar's height: a window opened over another at the same place steps down and right by it.
constexpr int CascadeStep = 24;
constexpr int ReachableMargin = 120;

// The kept place, or the first place down and to the right that no other open document window has, so a
// second window does not open exactly over the first.
QPoint placeNoOtherWindowHas(const QWidget* opening, const QRect& kept)
{
    QList<QPoint> taken;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget != opening && widget->isVisible() && qobject_cast<const DocumentWindow*>(widget))
            taken.append(widget->geometry().topLeft());
    const QScreen* screen = QGuiApplication::screenAt(kept.center());
    const QRect area = screen ? screen->availableGeometry() : kept;
    QPoint place = kept.topLeft();
    for (int step = 0; step < 64 && taken.contains(place); ++step) {
        place += QPoint(CascadeStep, CascadeStep);
        // The title bar stays on the screen: past its foot or right edge the steps start again at its corner.
        if (!area.adjusted(0, 0, -ReachableMargin, -ReachableMargin).contains(place))
            place = area.topLeft();
    }
    return place;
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
            setGeometry(QRect(placeNoOtherWindowHas(this, QRect(kept.topLeft(), size)), size));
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

/*
 * Passes the loop flag and the panel's position straight to and from QSettings and holds no copy,
 * so the panel and the window see each other's changes at once.
 */
#include "Kinemora/FullScreen/FullScreenSettings.h"

#include "Kinemora/Preferences/SettingsKeys.h"

#include <QSettings>
#include <QVariant>

namespace FullScreenSettings {

bool loops()
{
    return QSettings().value(PreferenceKeys::FullScreenLoop, false).toBool();
}

void setLoops(bool loop)
{
    QSettings().setValue(PreferenceKeys::FullScreenLoop, loop);
}

std::optional<QPoint> controllerPosition()
{
    const QSettings settings;
    // A missing value would read as (0, 0), which is also a valid corner.
    if (!settings.contains(PreferenceKeys::FullScreenControllerCenter))
        return std::nullopt;
    return settings.value(PreferenceKeys::FullScreenControllerCenter).toPoint();
}

void setControllerPosition(const QPoint& topLeft)
{
    QSettings().setValue(PreferenceKeys::FullScreenControllerCenter, topLeft);
}

} // namespace FullScreenSettings

/*
 * Loads and stores the three user fields under one settings group; the default constructor reads
 * what save() wrote, so both must use the same group and keys.
 */
#include "OrbelApplication/CrashReports/UserInfo.h"

#include "OrbelApplication/CrashReports/CrashReportSettingsKeys.h"

#include <QSettings>

namespace Keys = Orbel::Application::CrashReportSettingsKeys;

UserInfo::UserInfo()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(Keys::UserInfoGroup));
    m_full_name = settings.value(QLatin1String(Keys::FullName)).toString();
    m_organization = settings.value(QLatin1String(Keys::Organization)).toString();
    m_email = settings.value(QLatin1String(Keys::Email)).toString();
}

UserInfo::UserInfo(const QString& full_name, const QString& organization, const QString& email)
    : m_full_name(full_name)
    , m_organization(organization)
    , m_email(email)
{
}

// Overwrites all three values together, so an empty field replaces a stored one and the next
// default-constructed UserInfo reads it back as empty.
void UserInfo::save() const
{
    QSettings settings;
    settings.beginGroup(QLatin1String(Keys::UserInfoGroup));
    settings.setValue(QLatin1String(Keys::FullName), m_full_name);
    settings.setValue(QLatin1String(Keys::Organization), m_organization);
    settings.setValue(QLatin1String(Keys::Email), m_email);
}

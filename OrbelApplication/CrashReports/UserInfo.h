#pragma once
// The user's name, organisation and e-mail address that a report may carry, kept in the settings (group
// "UserInfo") so the next report starts with them. Main thread only.
#include <QString>

class UserInfo {
public:
    // The stored values; empty strings for those never stored.
    UserInfo();
    UserInfo(const QString& full_name, const QString& organization, const QString& email);

    const QString& fullName() const { return m_full_name; }
    const QString& organization() const { return m_organization; }
    const QString& email() const { return m_email; }

    void save() const;

private:
    QString m_full_name;
    QString m_organization;
    QString m_email;
};

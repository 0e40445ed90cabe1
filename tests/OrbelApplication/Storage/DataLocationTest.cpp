/*
 * Checks the folder that dataLocation returns for several pairs of organisation domain and
 * application name. Each row sets the pair, asks twice and compares with the generic data folder;
 * the folder must exist after the first call.
 */
#include "OrbelApplication/Storage/DataLocation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Sets the application's organisation domain and name for its lifetime.
class ApplicationNames {
public:
    ApplicationNames(const QString& domain, const QString& name)
        : m_domain(QCoreApplication::organizationDomain())
        , m_name(QCoreApplication::applicationName())
    {
        QCoreApplication::setOrganizationDomain(domain);
        QCoreApplication::setApplicationName(name);
    }
    // Puts the saved names back, so a row or a later test does not inherit them.
    ~ApplicationNames()
    {
        QCoreApplication::setOrganizationDomain(m_domain);
        QCoreApplication::setApplicationName(m_name);
    }
    ApplicationNames(const ApplicationNames&) = delete;
    ApplicationNames& operator=(const ApplicationNames&) = delete;

private:
    QString m_domain;
    QString m_name;
};

TEST(DataLocation, IsTheReversedDomainAndTheNameInTheGenericDataFolder)
{
    struct Case {
        const char* domain;
        const char* name;
        const char* folder;
    };
    // The domain is split at its dots and reversed: "a..b" gives "b", an empty piece and "a",
    // hence "b..a". An empty domain still leaves the dot before the name.
    const Case cases[] = {
        {"first.second", "Kinemora", "second.first.Kinemora"},
        {"", "Kinemora", ".Kinemora"},
        {"a..b", "Kinemora", "b..a.Kinemora"},
        {"example.com", "Pressrun", "com.example.Pressrun"},
    };
    const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.domain);
        const ApplicationNames names(row.domain, row.name);
        const QString location = Orbel::Application::dataLocation();
        EXPECT_EQ(location, QDir(generic).filePath(row.folder));
        EXPECT_TRUE(QFileInfo(location).isDir());
        // Now that the folder exists, the answer stays the same.
        EXPECT_EQ(Orbel::Application::dataLocation(), location);
    }
}

} // namespace

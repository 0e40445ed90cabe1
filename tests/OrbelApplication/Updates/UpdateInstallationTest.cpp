// The program folder's version as its "Info.plist" gives it, and the side name the old folder takes while
// an update replaces it.
#include "OrbelApplication/Updates/UpdateInstallation.h"

#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QDir>

using Kinemora::Testing::TemporaryFolder;
using Orbel::Application::programFolderVersion;
using Orbel::Application::sideNameForProgramFolder;

namespace {

// Wraps the given entries in the smallest property list that still has the `dict` level. The text
// goes in unescaped, so each caller must pass well-formed XML; the "not XML" case bypasses this
// function for that reason.
QByteArray plist(const QByteArray& dictionary)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + dictionary
        + "\n</dict>\n</plist>\n";
}

TEST(UpdateInstallation, VersionIsTheStringAfterItsKey)
{
    struct Case {
        const char* name;
        QByteArray info; // empty: no file
        QString version;
    };
    // In the first case another key with the string 5.1 stands before the version, so taking the
    // first string found would give 5.1. The blanks around 5.2.1 must be trimmed. The other cases
    // expect an empty version.
    const Case cases[] = {
        {"the version",
         plist("<key>CFBundleName</key><string>5.1</string><key>CFBundleVersion</key>"
               "<string> 5.2.1 </string>"),
         QStringLiteral("5.2.1")},
        {"no file", {}, {}},
        {"no such key", plist("<key>CFBundleShortVersionString</key><string>5.2</string>"), {}},
        {"a number, not a string", plist("<key>CFBundleVersion</key><integer>5</integer>"), {}},
        {"not XML", "CFBundleVersion = 5.2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        if (!c.info.isEmpty())
            folder.writeFile(QStringLiteral("Info.plist"), c.info);
        EXPECT_EQ(programFolderVersion(folder.path()), c.version);
    }
}

TEST(UpdateInstallation, SideNameIsTheFirstFreeOneBeside)
{
    TemporaryFolder folder;
    const QByteArray info = plist("<key>CFBundleVersion</key><string>5.2</string>");
    folder.writeFile(QStringLiteral("Kinemora/Info.plist"), info);
    folder.writeFile(QStringLiteral("Kinemora.app/Info.plist"), info);
    // The version goes before the ".app" ending, so the renamed bundle keeps its suffix.
    EXPECT_EQ(sideNameForProgramFolder(folder.filePath(QStringLiteral("Kinemora"))),
              folder.filePath(QStringLiteral("Kinemora (5.2)")));
    EXPECT_EQ(sideNameForProgramFolder(folder.filePath(QStringLiteral("Kinemora.app"))),
              folder.filePath(QStringLiteral("Kinemora (5.2).app")));

    QDir(folder.path()).mkdir(QStringLiteral("Kinemora (5.2)"));
    QDir(folder.path()).mkdir(QStringLiteral("Kinemora (5.2) 1"));
    EXPECT_EQ(sideNameForProgramFolder(folder.filePath(QStringLiteral("Kinemora"))),
              folder.filePath(QStringLiteral("Kinemora (5.2) 2")));
    // Numbers are counted for each full name: "Kinemora (5.2) 1" exists by now but doesn't block
    // "Kinemora (5.2) 1.app".
    QDir(folder.path()).mkdir(QStringLiteral("Kinemora (5.2).app"));
    EXPECT_EQ(sideNameForProgramFolder(folder.filePath(QStringLiteral("Kinemora.app"))),
              folder.filePath(QStringLiteral("Kinemora (5.2) 1.app")));

    // With the two folders made above, the unnumbered name and the numbers 1 to 998 are now taken.
    // Number 999 is still free, yet the result is empty, so the search ends before it.
    for (int number = 2; number < 999; ++number)
        QDir(folder.path()).mkdir(QStringLiteral("Kinemora (5.2) %1").arg(number));
    EXPECT_EQ(sideNameForProgramFolder(folder.filePath(QStringLiteral("Kinemora"))), QString()) << "all taken";
}

} // namespace

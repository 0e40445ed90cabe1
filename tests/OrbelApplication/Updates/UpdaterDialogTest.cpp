/*
 * Shows the update dialog with chosen version strings and reads the result back from its child
 * widgets. The labels must hold the full sentences, the release notes must reach the view made by
 * the factory, and the download button must emit its signal without closing the window. No updater
 * or network takes part.
 */
#include "OrbelApplication/Updates/UpdaterDialog.h"
#include "OrbelApplication/Updates/Updater.h"

#include "TextViewFactory.h"
#include "WindowTestSupport.h"

#include <QLabel>
#include <QPushButton>

using namespace ApplicationTest;
using Orbel::Application::UpdaterDialog;

TEST(UpdaterDialog, ShowsShortVersionsUnlessTheyWouldLookEqual)
{
    const QString name = testBaseApplication().applicationFullName();
    struct Case {
        const char* current;
        const char* offered;
        const char* shown_offered;
        const char* shown_current;
    };
    const Case cases[] = {
        {"5.2.1.123", "5.2.1.130", "5.2.1.130", "5.2.1.123"},
        {"5.2.0.9", "5.3.0.1", "5.3.0", "5.2.0"},
        {"5.2", "5.10", "5.10", "5.2"},
    };
    auto factory = std::make_shared<TextViewFactory>();
    UpdaterDialog dialog(factory, nullptr);
    // One dialog serves all cases, so a second show() must replace the texts of the first.
    for (const Case& c : cases) {
        dialog.show(QString::fromLatin1(c.current), QString::fromLatin1(c.offered), QStringLiteral("<p>Notes</p>"));
        QStringList texts;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            texts.append(label->text());
        const QString expected =
            QStringLiteral("%1 %2 is now available. You have version %3. Would you like to "
                           "download the new version now?")
                .arg(name, QString::fromLatin1(c.shown_offered), QString::fromLatin1(c.shown_current));
        EXPECT_TRUE(texts.contains(expected)) << c.current << " " << c.offered << ": " << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("A new version of %1 is available").arg(name)));
    }
    EXPECT_EQ(factory->shownHtml, QStringLiteral("<p>Notes</p>"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Software Update"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
}

TEST(UpdaterDialog, DownloadKeepsTheDialogOpen)
{
    UpdaterDialog dialog(std::make_shared<TextViewFactory>(), nullptr);
    int requested = 0;
    QObject::connect(&dialog, &UpdaterDialog::downloadUpdate, [&] { ++requested; });
    dialog.show(QStringLiteral("5.2"), QStringLiteral("5.3"), QString());
    QPushButton* download = nullptr;
    // The button is found by its caption; if the caption changes, the pointer stays null and the
    // assertion below stops the test before it is used.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Download Update"))
            download = button;
    ASSERT_NE(download, nullptr);
    EXPECT_TRUE(download->isDefault());
    // click() emits synchronously, so the counter can be read on the next line.
    download->click();
    EXPECT_EQ(requested, 1);
    EXPECT_TRUE(dialog.isVisible());
}

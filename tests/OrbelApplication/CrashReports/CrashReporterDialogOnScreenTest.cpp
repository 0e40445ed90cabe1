// The report dialogs as a person sees them on the X display: the crash dialog asking, with both crash
// files offered and the user fields filled in; the exception dialog on its failed page with the user
// fields greyed and "Do not ask again" below the buttons. The screen's pixels are kept as PNG files in
// <build>/test-artifacts/crash-report/. The test runs itself again on the X platform when the suite runs
// offscreen, and is skipped without a display.
#include "OrbelApplication/CrashReports/CrashReporterDialog.h"
#include "OrbelApplication/CrashReports/UserInfo.h"

#include "Support/ScreenCapture.h"
#include "Support/WaitUntil.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;
using Orbel::Application::CrashReporterDialog;

namespace {

QString showAndKeep(CrashReporterDialog& dialog, const QString& name)
{
    dialog.show();
    EXPECT_TRUE(waitUntil([&] { return dialog.windowHandle() && dialog.windowHandle()->isExposed(); }));
    return keptAsArtifact(grabbedWindow(dialog), "crash-report", name);
}

TEST(CrashReporterDialogOnScreen, CrashAndExceptionDialogsAsTheUserSeesThem)
{
    if (!runsOnXDisplay())
        return;
    QSettings().remove("CrashReport");
    UserInfo("Ada Lovelace", "Analytical Engines", "ada@example.org").save();

    CrashReporterDialog crash(CrashReporterDialog::Crash);
    crash.move(100, 100);
    const QString crash_file = showAndKeep(crash, "crash-dialog.png");
    const QImage crash_shot = grabbedWindow(crash);
    EXPECT_GT(coloursIn(crash_shot, crash_shot.rect()), 8) << crash_file.toStdString();
    auto* description = crash.findChild<QTextEdit*>();
    EXPECT_GE(description->width(), 480);
    EXPECT_LE(description->height(), 100);
    crash.reject();

    CrashReporterDialog exception(CrashReporterDialog::Exception);
    exception.move(100, 100);
    for (QCheckBox* box : exception.findChildren<QCheckBox*>())
        if (box->text() == "Include user info")
            box->click();
    exception.setState(CrashReporterDialog::Failed);
    const QString exception_file = showAndKeep(exception, "exception-dialog-failed.png");
    const QImage exception_shot = grabbedWindow(exception);
    auto* name_field = exception.findChildren<QLineEdit*>().first();
    EXPECT_FALSE(name_field->isEnabled());
    EXPECT_GT(coloursIn(exception_shot, exception_shot.rect()), 8) << exception_file.toStdString();
    QPushButton* retry = nullptr;
    for (QPushButton* button : exception.findChildren<QPushButton*>())
        if (button->text() == "Retry")
            retry = button;
    ASSERT_NE(retry, nullptr);
    EXPECT_TRUE(retry->isVisible());
    QCheckBox* do_not_ask = nullptr;
    for (QCheckBox* box : exception.findChildren<QCheckBox*>())
        if (box->text() == "Do not ask again")
            do_not_ask = box;
    ASSERT_NE(do_not_ask, nullptr);
    EXPECT_TRUE(do_not_ask->isVisible());
    EXPECT_GT(do_not_ask->mapTo(&exception, QPoint(0, 0)).y(), retry->mapTo(&exception, QPoint(0, 0)).y());
    exception.reject();
    QSettings().remove("UserInfo");
}

} // namespace

// The Recover Files dialog as a person sees it on the X display: the question, one checked box per log
// labelled with the time it was last written, Open and Cancel. The screen's pixels are kept as a PNG file
// in <build>/test-artifacts/recovery/. The test runs itself again on the X platform when the suite runs
// offscreen, and is skipped without a display.
#include "OrbelApplication/Recovery/RecoverFilesDialog.h"

#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPushButton>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

QString keptAs(const QImage& image, const QString& name)
{
    return keptAsArtifact(image, QStringLiteral("recovery"), name);
}

TEST(RecoverFilesDialogOnScreen, OffersEachLogByTheTimeItWasWritten)
{
    if (!runsOnXDisplay())
        return;

    const TemporaryFolder folder;
    const QStringList logs = {folder.writeFile("a.rlf", "<set/>"), folder.writeFile("b.rlf", "<set/>")};
    const QDateTime written(QDate(2026, 3, 14), QTime(9, 26, 53));
    for (const QString& log : logs) {
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    RecoverFilesDialog dialog(logs);
    dialog.move(200, 150);
    dialog.show();
    ASSERT_TRUE(waitUntil([&] { return dialog.windowHandle() && dialog.windowHandle()->isExposed(); }));
    const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 2);
    for (QCheckBox* box : boxes) {
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(box->text(), QLocale().toString(written, QLocale::LongFormat));
    }
    EXPECT_GE(dialog.width(), 320);
    const QImage shot = grabbedScreen();
    const QString file = keptAs(shot, QStringLiteral("recover-files.png"));
    EXPECT_GT(coloursIn(shot, screenArea(dialog)), 8) << file.toStdString();
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace

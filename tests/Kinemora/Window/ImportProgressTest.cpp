// The progress box of a long import: nothing before the delay, then an application-modal box over the window
// (no child of it) whose count follows the files, painted at most once per interval; the held timers stop
// while it shows and start again after, and queued work goes on meanwhile. Escape leaves it open.
#include "Kinemora/Window/ImportProgress.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace {

using std::chrono::hours;
using std::chrono::milliseconds;

bool importBoxShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("importProgress"))
            return true;
    return false;
}

QString shownText(const QDialog& box)
{
    return box.findChild<QLabel*>()->text();
}

TEST(ImportProgress, ShowsAfterTheDelayFollowsTheFilesAndHoldsTheTimers)
{
    QWidget window;
    QTimer periodic(&window);
    periodic.start(50);
    QTimer idle(&window);
    {
        ImportProgress quick(&window, 10, {&periodic}, hours(1));
        for (int done = 0; done < 10; ++done)
            quick.fileStarting(done);
        EXPECT_EQ(quick.dialog(), nullptr) << "an import within the delay shows nothing";
        EXPECT_TRUE(periodic.isActive());
    }

    bool queuedWorkRan = false;
    {
        ImportProgress progress(&window, 10, {&periodic, &idle}, milliseconds(0), milliseconds(0));
        progress.fileStarting(0);
        QDialog* box = progress.dialog();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(box->parentWidget(), nullptr) << "the window's key handling never sees the box's keys";
        EXPECT_EQ(shownText(*box), QStringLiteral("Importing file 1 of 10..."));
        EXPECT_EQ(box->findChild<QProgressBar*>()->maximum(), 10);
        EXPECT_FALSE(periodic.isActive());

        QTimer::singleShot(0, [&] { queuedWorkRan = true; });
        progress.fileStarting(7);
        EXPECT_EQ(shownText(*box), QStringLiteral("Importing file 8 of 10..."));
        EXPECT_EQ(box->findChild<QProgressBar*>()->value(), 7);
        EXPECT_TRUE(queuedWorkRan);

        QTest::keyClick(box, Qt::Key_Escape);
        box->reject();
        EXPECT_TRUE(box->isVisible()) << "the box stays until the import ends";
    }
    EXPECT_FALSE(importBoxShown());
    EXPECT_TRUE(periodic.isActive());
    EXPECT_FALSE(idle.isActive()) << "a timer that was not running stays stopped";

    ImportProgress slowPaint(&window, 10, {}, milliseconds(0), hours(1));
    slowPaint.fileStarting(0);
    slowPaint.fileStarting(5);
    EXPECT_EQ(shownText(*slowPaint.dialog()), QStringLiteral("Importing file 1 of 10..."))
        << "painted within the interval";
}

} // namespace

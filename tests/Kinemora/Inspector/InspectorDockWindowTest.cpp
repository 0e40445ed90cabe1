// The inspector dock in a shown document window: the window's selection picks the page, a change of the
// document refills the shown pane, and on the X display the key-frame pane is seen beside the centre (the
// screen's pixels are kept in <build>/test-artifacts/inspector/), and so is the motion-path pane.
#include "Kinemora/Inspector/BlankKeyFrameInspector.h"
#include "Kinemora/Inspector/ImageKeyFrameInspector.h"
#include "Kinemora/Inspector/InspectorView.h"
#include "Kinemora/Inspector/MotionPathInspector.h"

#include "InspectorTestSupport.h"
#include "Support/ScreenCapture.h"
#include "Support/WaitUntil.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/PhotoClips/Path.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

class InspectorInWindow : public InspectorPaneTest {
protected:
    void SetUp() override
    {
        InspectorPaneTest::SetUp();
        photo = photoWithKeyFrames("Harbour", 3);
        addPhotoTrack("(Harbour) 1 (_S4)");
        photo->keyFrames()[1]->setFrameRectangle(Rectangle(100, 50, 640, 360));
        startUndoHistory();
    }

    QWidget* shownPage() const { return window->inspectorView()->stack()->currentWidget(); }

    std::shared_ptr<NewMotionPath> photo;
};

TEST_F(InspectorInWindow, TheWindowsSelectionPicksThePageAndAChangeRefillsIt)
{
    window->show();
    InspectorView* dock = window->inspectorView();
    // The first show selects the first path of the photo track.
    EXPECT_EQ(shownPage(), static_cast<QWidget*>(window->motionPathInspector()));

    shown().setSingleSelectedKeyFrame(photo->keyFrames()[1]);
    ASSERT_EQ(shownPage(), window->keyFrameInspector());
    EXPECT_EQ(window->keyFrameInspector()->xField()->text(), QLocale::system().toString(420));
    EXPECT_FALSE(window->blankKeyFrameInspector()->durationField()->isEnabled());

    // A change the document reports reaches the shown pane.
    model->inUndoGroup([&] { photo->keyFrames()[1]->setFrameRectangle(Rectangle(0, 50, 640, 360)); });
    window->documentModelChanged();
    EXPECT_EQ(window->keyFrameInspector()->xField()->text(), QLocale::system().toString(320));

    shown().setSingleSelectedSegment(std::dynamic_pointer_cast<NewMotionPath>(fixture["S"])->firstSegment());
    EXPECT_EQ(shownPage(), window->blankKeyFrameInspector());
    EXPECT_FALSE(window->keyFrameInspector()->xField()->isEnabled());
    EXPECT_EQ(window->blankKeyFrameInspector()->durationField()->text(), "4");

    shown().removeAllSelections();
    EXPECT_EQ(shownPage(), dock->defaultPage());
    EXPECT_FALSE(window->blankKeyFrameInspector()->durationField()->isEnabled());
}

TEST_F(InspectorInWindow, TheKeyFramePaneIsSeenInTheInspectorDock)
{
    if (!runsOnXDisplay())
        return;
    window->resize(1400, 900);
    window->show();
    shown().setSingleSelectedKeyFrame(photo->keyFrames()[1]);
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    ImageKeyFrameInspector* pane = window->keyFrameInspector();
    ASSERT_EQ(shownPage(), pane);
    ASSERT_TRUE(pane->isVisible());
    const auto widthArea = [&] {
        return QRect(pane->widthField()->mapTo(window, QPoint(0, 0)), pane->widthField()->size());
    };
    // A loaded machine may grab the window before the dock has been laid out and painted: judge the
    // first grab that shows the width in red.
    QImage screen;
    waitUntil([&] {
        screen = grabbedWindow(*window);
        return showsColour(screen.copy(widthArea()), Qt::red);
    });
    const QString file = keptAsArtifact(screen, QStringLiteral("inspector"), QStringLiteral("key-frame-pane.png"));
    // The fields are drawn with their numbers, the size in red.
    for (QLineEdit* field : {pane->xField(), pane->widthField()}) {
        const QRect area(field->mapTo(window, QPoint(0, 0)), field->size());
        EXPECT_GT(coloursIn(screen, area), 2) << file.toStdString();
    }
    EXPECT_TRUE(showsColour(screen.copy(widthArea()), Qt::red)) << file.toStdString();
    const QRect paneArea(pane->mapTo(window, QPoint(0, 0)), pane->size());
    EXPECT_GT(coloursIn(screen, paneArea), 8) << file.toStdString();
}

TEST_F(InspectorInWindow, TheMotionPathPaneIsSeenInTheInspectorDock)
{
    if (!runsOnXDisplay())
        return;
    photo->keyFrames()[0]->setMotionDuration(MediaTime(4));
    photo->keyFrames()[0]->setEaseInEnabled(true, 0.25f, false, 0.75f, true);
    window->resize(1400, 900);
    window->show();
    shown().setSingleSelectedSegment(photo->paths().at(0));
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    MotionPathInspector* pane = window->motionPathInspector();
    ASSERT_EQ(shownPage(), pane);
    ASSERT_TRUE(pane->isVisible());
    ASSERT_EQ(pane->tabs()->currentIndex(), 0);
    const auto areaOf = [&](const QWidget* widget) {
        return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    };
    // Judge the first grab that shows the duration and the file drawn.
    QImage screen;
    waitUntil([&] {
        screen = grabbedWindow(*window);
        return coloursIn(screen, areaOf(pane->durationField())) > 2 && coloursIn(screen, areaOf(pane->whereBox())) > 2;
    });
    const QString file = keptAsArtifact(screen, QStringLiteral("inspector"), QStringLiteral("motion-path-pane.png"));
    for (const QWidget* widget : std::initializer_list<const QWidget*>{
             pane->durationField(), pane->pauseBeforeField(), pane->easeInField(), pane->easeInBox(), pane->whereBox()})
        EXPECT_GT(coloursIn(screen, areaOf(widget)), 2) << file.toStdString();
    EXPECT_EQ(pane->durationField()->text(), "4");
    EXPECT_EQ(pane->easeInField()->text(), "1");
    EXPECT_FALSE(pane->easeOutField()->isEnabled());
    EXPECT_GT(coloursIn(screen, areaOf(pane)), 8) << file.toStdString();

    // The photo tab: the title, the aspect ratio and the blur.
    pane->tabs()->setCurrentIndex(1);
    waitUntil([&] {
        screen = grabbedWindow(*window);
        return coloursIn(screen, areaOf(pane->aspectRatioLabel())) > 2;
    });
    const QString photoTab =
        keptAsArtifact(screen, QStringLiteral("inspector"), QStringLiteral("motion-path-photo-tab.png"));
    for (const QWidget* widget : std::initializer_list<const QWidget*>{
             pane->aspectRatioLabel(), pane->aspectRatioMenu(), pane->adaptiveBlurMenu(), pane->titleField()})
        EXPECT_GT(coloursIn(screen, areaOf(widget)), 2) << photoTab.toStdString();
    pane->tabs()->setCurrentIndex(0);
}

} // namespace

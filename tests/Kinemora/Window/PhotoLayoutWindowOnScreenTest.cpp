// A shown document window on the X display over a layout group of three photos and a group of one: the
// group's bar clicked on the photo track shows the photo-layout pane; the collage style, the 10% frame and
// a picture dropped on the photo background's well each change the preview, and one Ctrl+Z takes each
// back. The screen's pixels are kept in <build>/test-artifacts/photo-layout/.
#include "Kinemora/Inspector/InspectorView.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"
#include "Kinemora/Inspector/Parameters/ImageConfigurableEffectParameterController.h"
#include "Kinemora/Inspector/PhotoLayoutInspector.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Tracks/PhotoLayout.h"

#include "PhotoTrackMouseSupport.h"
#include "PreviewTestSupport.h"
#include "ShellTestSupport.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/PlugIns/LayoutPlugInManager.h"
#include "Transitions/Backgrounds/AdjustedPhotoBackground.h"
#include "Transitions/Layouts/CollageLayout.h"
#include "Transitions/Registration/RegisterTransitions.h"
#include "UILibrary/Wells/ImageWell.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Kinemora::Testing;

namespace {

class PhotoLayoutOnScreen : public PhotoTrackMouseTest {
protected:
    void SetUp() override
    {
        PhotoTrackMouseTest::SetUp();
        if (!Orbel::MotionFramework::LayoutPlugInManager::instance()->layoutPlugInForIdentifier(
                Orbel::Layouts::CollageLayoutIdentifier))
            Orbel::Transitions::registerTransitions();
    }

    // A photo of the folder, named for the track text, shown whole for the seconds.
    void photoNamed(const std::string& name, int hue)
    {
        const QString path = folder.filePath(QString::fromStdString(name) + ".png");
        ASSERT_TRUE(
            writeGradientPhoto(path, QColor::fromHsv(hue, 220, 230), QColor::fromHsv((hue + 150) % 360, 160, 120)));
        fixture.adopt(name,
                      motionPathOfPhotoFile(path, Orbel::geometry::Size(640, 360),
                                            {keyFrame(true, 6, 0, Orbel::geometry::Rectangle(0, 0, 640, 360))},
                                            PhotoTrackFixture::AspectRatio));
    }

    QRect previewArea() const
    {
        PreviewView* preview = window->preview();
        return QRect(preview->mapTo(window, QPoint(0, 0)), preview->size());
    }

    // The share of the preview's pixels that differ clearly between the two grabs.
    double changedShare(const QImage& before, const QImage& after) const
    {
        const QRect area = previewArea();
        int changed = 0;
        for (int y = area.top(); y <= area.bottom(); y += 2)
            for (int x = area.left(); x <= area.right(); x += 2) {
                const QRgb a = before.pixel(x, y);
                const QRgb b = after.pixel(x, y);
                if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 60)
                    ++changed;
            }
        return changed / (area.width() / 2.0 * area.height() / 2.0);
    }

    // The share of the preview's pixels that are clearly magenta.
    double magentaShare(const QImage& grabbed) const
    {
        const QRect area = previewArea();
        int magenta = 0;
        for (int y = area.top(); y <= area.bottom(); y += 2)
            for (int x = area.left(); x <= area.right(); x += 2) {
                const QRgb pixel = grabbed.pixel(x, y);
                if (qRed(pixel) > 180 && qBlue(pixel) > 180 && qGreen(pixel) < 90)
                    ++magenta;
            }
        return magenta / (area.width() / 2.0 * area.height() / 2.0);
    }

    // The first grab whose preview differs from `from` by more than the share (the last one tried when
    // none does).
    QImage grabDiffering(const QImage& from, double share)
    {
        QImage grabbed;
        waitUntil([&] {
            grabbed = grabbedWindow(*window);
            return changedShare(from, grabbed) > share;
        });
        return grabbed;
    }

    // The first grab whose preview is close to `to`.
    QImage grabCloseTo(const QImage& to)
    {
        QImage grabbed;
        waitUntil([&] {
            grabbed = grabbedWindow(*window);
            return changedShare(to, grabbed) < 0.01;
        });
        return grabbed;
    }

    // Ctrl+Z on the window, as the user types it.
    void typeUndo()
    {
        BaseActionManager& manager = ShellTest::programActions();
        window->adjustActions(&manager);
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    }

    TemporaryFolder folder;
};

TEST_F(PhotoLayoutOnScreen, StyleFrameAndBackgroundPictureShowInThePreviewAndUndoTakesEachBack)
{
    if (!runsOnXWithSoftwareGL())
        return;
    photoNamed("A", 0);
    photoNamed("B", 120);
    photoNamed("C", 240);
    photoNamed("D", 60);
    showWindow(1400, 900);
    model->setAspectRatio(PhotoTrackFixture::AspectRatio);
    model->setMovieSize(Orbel::geometry::Size(1280, 720));
    showTrack("(A 1 B 1 C) 1 (D)");
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    ASSERT_TRUE(view->showLayout());
    ASSERT_TRUE(ShellTest::activate(window));
    ASSERT_EQ(ShellTest::programActions().action(QStringLiteral("undo"))->shortcut(), QKeySequence(QKeySequence::Undo));

    // The bar of the group of three.
    const auto group = track->layouts().front();
    const auto bar = view->layoutBarRect(*group);
    click(QPointF(bar.origin.x() + bar.size.width / 2, bar.origin.y() + bar.size.height / 2));
    PhotoLayoutInspector* pane = window->photoLayoutInspector();
    ASSERT_EQ(window->inspectorView()->stack()->currentWidget(), static_cast<QWidget*>(pane));
    ASSERT_TRUE(window->selection()->selectionContainsPhotoLayout(group));
    window->setPlayTime(2.0f);

    // The grid of three photos, drawn.
    QImage grid;
    waitUntil([&] {
        grid = grabbedWindow(*window);
        return coloursIn(grid, previewArea()) > 50;
    });
    const QString gridFile = keptAsArtifact(grid, QStringLiteral("photo-layout"), QStringLiteral("grid.png"));
    ASSERT_GT(coloursIn(grid, previewArea()), 50) << gridFile.toStdString();

    // Collage: another arrangement; one undo gives the grid back.
    QComboBox* styles = pane->layoutStyleMenu();
    styles->setCurrentIndex(styles->findData(QString::fromWCharArray(Orbel::Layouts::CollageLayoutIdentifier)));
    ASSERT_EQ(getQString(group->layoutEffect()->identifier()),
              QString::fromWCharArray(Orbel::Layouts::CollageLayoutIdentifier));
    const QImage collage = grabDiffering(grid, 0.05);
    const QString collageFile = keptAsArtifact(collage, QStringLiteral("photo-layout"), QStringLiteral("collage.png"));
    EXPECT_GT(changedShare(grid, collage), 0.05) << collageFile.toStdString();
    typeUndo();
    EXPECT_FALSE(model->canUndo());
    EXPECT_LT(changedShare(grid, grabCloseTo(grid)), 0.01);

    // 10%: the frame shrinks and the background shows around it.
    pane->tabs()->setCurrentIndex(1);
    pane->tenPercentButton()->click();
    const QImage framed = grabDiffering(grid, 0.05);
    const QString framedFile =
        keptAsArtifact(framed, QStringLiteral("photo-layout"), QStringLiteral("frame-tab-10-percent.png"));
    EXPECT_GT(changedShare(grid, framed), 0.05) << framedFile.toStdString();
    EXPECT_EQ(pane->leftField()->text(), QLocale::system().toString(128));
    typeUndo();
    EXPECT_FALSE(model->canUndo());
    EXPECT_LT(changedShare(grid, grabCloseTo(grid)), 0.01);

    // The photo background with a picture dropped on its well.
    pane->tabs()->setCurrentIndex(2);
    pane->tenPercentButton()->click();
    QComboBox* backgrounds = pane->backgroundStyleMenu();
    backgrounds->setCurrentIndex(
        backgrounds->findData(QString::fromWCharArray(Orbel::Effects::AdjustedPhotoBackgroundIdentifier)));
    ImageWell* well = nullptr;
    for (ConfigurableEffectParameterController* editor : pane->backgroundController()->parameterControllers())
        if (auto* image = qobject_cast<ImageConfigurableEffectParameterController*>(editor))
            well = image->imageWell();
    ASSERT_TRUE(well);
    const QImage withoutPicture = grabbedWindow(*window);
    QImage magenta(320, 180, QImage::Format_RGB32);
    magenta.fill(QColor(255, 0, 255));
    const QString picture = folder.filePath("magenta.png");
    ASSERT_TRUE(magenta.save(picture, "PNG"));
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(picture)});
    // Dragged over the well, then dropped, as the desktop's drag and drop does.
    QDragEnterEvent enter(well->rect().center(), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(well, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(well->rect().center()), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(well, &drop);
    QImage withPicture;
    waitUntil([&] {
        withPicture = grabbedWindow(*window);
        return magentaShare(withPicture) > 0.05;
    });
    const QString pictureFile =
        keptAsArtifact(withPicture, QStringLiteral("photo-layout"), QStringLiteral("background-picture.png"));
    EXPECT_GT(magentaShare(withPicture), 0.05) << pictureFile.toStdString();
    EXPECT_LT(magentaShare(withoutPicture), 0.01);
    EXPECT_FALSE(well->image().isNull());
    typeUndo();
    EXPECT_EQ(group->group.lock()->imageSources().size(), 0u);
}

} // namespace

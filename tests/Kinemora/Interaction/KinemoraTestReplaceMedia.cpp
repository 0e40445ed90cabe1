// A photo whose file moved, found again as a user does: the photo clicked in the timeline, Replace Missing
// Photo... from its context menu, the new folder's file chosen in the file dialog; the preview shows the
// photo again, and Ctrl+Z takes the replacement back.
#include "KinemoraTest.h"

#include "TestImages.h"
#include "WindowWaits.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preview/PreviewGLWidget.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "Imaging/Loading/ImageSourceProperties.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The green of the photo's block, as far as the preview shows it now.
int replaceMediaGreenInPreview(PreviewView& view)
{
    view.glWidget()->repaint();
    const QImage shown = view.glWidget()->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
    return greenPixels(shown, moviePixels(view));
}

} // namespace

void KinemoraTest::testReplaceMissingPhotoFromTheTimeline()
{
    using Orbel::Foundation::URL;
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    // The window's look for missing media after its first show has been, over the empty document, so its
    // question does not come while the photo is missing below.
    QVERIFY(waitFor([&] { return window->missingMedia() != nullptr; }));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString first = folder.filePath(QStringLiteral("Beach.jpg"));
    QVERIFY(makeImage(640, 480).save(first, "JPEG", 95));

    // The document as it opens after its photo moved to another folder.
    const Orbel::Foundation::String path = Orbel::Foundation::makeString(first);
    documentModel()->receiveImage(std::make_shared<Orbel::Imaging::ImageSourceProperties>(path),
                                  URL::fromLocalFile(path), selection()->targetPhotoTrack(), nullptr, true);
    // Saved before the timeline made a thumbnail of the photo, which a missing photo would show.
    const QString saved = window->documentContent().remove(
        QRegularExpression(QStringLiteral("\\s*<thumbnail type=\"data\">.*?</thumbnail>"),
                           QRegularExpression::DotMatchesEverythingOption));
    removeAllObjects(documentModel());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("moved")));
    const QString moved = folder.filePath(QStringLiteral("moved/Beach.jpg"));
    QVERIFY(QFile::rename(first, moved));
    window->setDocumentContent(saved);
    documentModel()->removeAllUndoItems();
    QVERIFY(motionPathAtIndex(documentModel(), 0));
    QVERIFY(!motionPathAtIndex(documentModel(), 0)->imageSource()->available());

    window->setViewTab(2);
    window->setPlayTime(1.0f);
    PreviewView* view = previewView();
    QVERIFY(view && view->isVisible());
    const QRect inside = moviePixels(*view);
    QVERIFY(inside.width() > 100 && inside.height() > 100);
    QVERIFY(replaceMediaGreenInPreview(*view) == 0);

    // Menu commands go to the active window; Qt's own file dialog, which the check can reach.
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    doMousePressInTimelineAtMotionPathIndex(0, QPointF(0, 0));
    QVERIFY(selectedMotionPath() == motionPathAtIndex(documentModel(), 0));

    // A right click on the photo, through the window as the display delivers it, opens its menu.
    TimelineView* timeline = timelineView();
    const Rectangle box = timelineRectForMotionPathIndex(0);
    const QPoint at(qRound(box.origin.x() + box.size.width / 2),
                    timeline->height() - qRound(box.origin.y() + box.size.height / 2));
    QWidget* top = timeline->window();
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier, timeline->mapTo(top, at));
    QMenu* menu = nullptr;
    QVERIFY(waitFor([&] {
        for (QMenu* shown : timeline->findChildren<QMenu*>())
            if (shown->isVisible())
                menu = shown;
        return menu != nullptr;
    }));
    QAction* replace = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QLatin1String("Replace Missing Photo..."))
            replace = action;
    QVERIFY(replace && replace->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(replace).center());

    // The file in its new folder, typed into the dialog's name field.
    QVERIFY(waitFor([&] { return window->importDialog() && window->importDialog()->isVisible(); }));
    QFileDialog* dialog = window->importDialog();
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setFocus();
    name->setText(moved);
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(waitFor([&] { return !window->importDialog(); }));

    const auto slide = motionPathAtIndex(documentModel(), 0);
    QVERIFY(slide->imageSource()->URL() == URL::fromLocalFile(Orbel::Foundation::makeString(moved)));
    QVERIFY(slide->imageSource()->available());
    window->setPlayTime(1.0f);
    QVERIFY(waitFor([&] { return replaceMediaGreenInPreview(*view) > inside.width() * inside.height() / 20; }));

    // Ctrl+Z, as the user presses it over the window.
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] {
        return motionPathAtIndex(documentModel(), 0)->imageSource()->URL()
            == URL::fromLocalFile(Orbel::Foundation::makeString(first));
    }));
    QVERIFY(!motionPathAtIndex(documentModel(), 0)->imageSource()->available());
}

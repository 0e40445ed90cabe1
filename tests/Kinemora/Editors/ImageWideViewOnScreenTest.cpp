// The wide photo editor in a document window on the X display as a user sees it: the photo under the
// veil, the selected key frame with its knobs and the blue path. The window's pixels are kept in
// <build>/test-artifacts/photo-editor/.
#include "Kinemora/Editors/ImageWideView.h"

#include "EditorTestSupport.h"
#include "Support/ScreenCapture.h"

#include <QStackedWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using namespace Kinemora::Testing;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

using ImageWideViewOnScreen = EditorTest;

TEST_F(ImageWideViewOnScreen, TheMultipleViewShowsThePhotoWithItsFramesAndPath)
{
    if (!runsOnXDisplay())
        return;
    const QColor photoColour(40, 120, 200);
    const auto path = photoOnTrack(writePhoto(QSize(1600, 1200), photoColour), Size(1600, 1200),
                                   {Rectangle(100, 100, 640, 480), Rectangle(800, 600, 640, 480)});
    window->resize(1400, 1000);
    window->show();
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    shown().setSingleSelectedKeyFrame(path->keyFrames()[0]);
    window->setViewTab(1);
    ImageWideView* editor = window->imageWideView();
    ASSERT_EQ(window->editorStack()->currentWidget(), editor);

    const QRect area(editor->mapTo(window, QPoint(0, 0)), editor->size());
    QImage shownPixels;
    // The photo has loaded once its colour shows inside the selected frame.
    const QPoint inside = editor->mapTo(window,
                                        QPoint(int(editor->mapImagePointToView({300, 300}).x()),
                                               editor->height() - int(editor->mapImagePointToView({300, 300}).y())));
    ASSERT_TRUE(waitForPicture([&] {
        shownPixels = grabbedWindow(*window);
        return near(shownPixels.pixelColor(inside), photoColour, 6);
    }));
    const QString file = keptAsArtifact(shownPixels, QStringLiteral("photo-editor"), QStringLiteral("wide-editor.png"));
    const QImage editorPixels = shownPixels.copy(area);
    EXPECT_TRUE(showsColour(editorPixels, Qt::white)) << "no knobs in " << file.toStdString();
    EXPECT_TRUE(showsColour(editorPixels, QColor(0, 0, 255))) << "no path in " << file.toStdString();
    EXPECT_GT(coloursIn(shownPixels, area), 8) << file.toStdString();
}

} // namespace

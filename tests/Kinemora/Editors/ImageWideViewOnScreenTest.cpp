// The wide photo editor in a document window on the X display as a user sees it: the photo under the
// veil, the selected key frame with its knobs and the blue path; a photo whose file is gone, or does not
// decode, drawn as missing. The window's pixels are kept in <build>/test-artifacts/photo-editor/.
#include "Kinemora/Editors/ImageWideView.h"
#include "MotionFramework/Core/MotionFrameworkUI.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/AttributedStringAttributes.h"
#include "OrbelFoundation/Font.h"

#include "EditorTestSupport.h"
#include "Support/ScreenCapture.h"

#include <QFont>
#include <QMessageBox>
#include <QStackedWidget>
#include <QWindow>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace Kinemora::Testing;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

class ImageWideViewOnScreen : public EditorTest {
protected:
    // The editor shows the photo of the path, whose frame lies in a corner so that the middle shows the
    // placeholder's word alone, with "Missing" written over it rather than "Loading...".
    void expectDrawnAsMissing(const std::shared_ptr<NewMotionPath>& path, const QString& artifact);
};

// The width of a placeholder's word in units of a picture 240 high, as the placeholder lays it out.
double placeholderWordWidth(const wchar_t* word)
{
    QFont font;
    font.setPointSizeF(24);
    Orbel::Graphics::AttributedStringAttributes attributes;
    attributes.font = Orbel::Graphics::makeFont(font);
    attributes.hasFont = true;
    const auto shown = Orbel::MotionFramework::MotionFrameworkUI::instance()->lookupString(word);
    return Orbel::Graphics::AttributedString(shown, attributes).size().width;
}

// How wide the white writing is across the middle band of the area; 0 without any.
int whiteWritingWidth(const QImage& shown, const QRect& area)
{
    int left = area.right();
    int right = area.left() - 1;
    const int margin = area.width() * 6 / 100;
    for (int y = area.center().y() - area.height() * 8 / 100; y <= area.center().y() + area.height() * 8 / 100; ++y)
        for (int x = area.left() + margin; x <= area.right() - margin; ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            if (pixel.red() >= 235 && pixel.green() >= 235 && pixel.blue() >= 235) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    return std::max(0, right - left + 1);
}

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

void ImageWideViewOnScreen::expectDrawnAsMissing(const std::shared_ptr<NewMotionPath>& path, const QString& artifact)
{
    shown().setSingleSelectedKeyFrame(path->keyFrames()[0]);
    window->setViewTab(1);
    ImageWideView* editor = window->imageWideView();
    ASSERT_EQ(window->editorStack()->currentWidget(), editor);

    const Rectangle photo = editor->imageRectInView();
    const QRect photoArea(
        editor->mapTo(window,
                      QPoint(int(photo.origin.x()), editor->height() - int(photo.origin.y() + photo.size.height))),
        QSize(int(photo.size.width), int(photo.size.height)));
    const double scale = photo.size.height / 240;
    const double missing = placeholderWordWidth(L"Missing") * scale;
    const double loading = placeholderWordWidth(L"Loading...") * scale;
    QImage shownPixels;
    int width = 0;
    waitForPicture([&] {
        shownPixels = grabbedWindow(*window);
        width = whiteWritingWidth(shownPixels, photoArea);
        return std::abs(width - missing) < std::abs(width - loading);
    });
    const QString file = keptAsArtifact(shownPixels, QStringLiteral("photo-editor"), artifact);
    EXPECT_LT(std::abs(width - missing), std::abs(width - loading))
        << "writing " << width << " px wide, \"Missing\" " << missing << ", \"Loading...\" " << loading << " in "
        << file.toStdString();
}

TEST_F(ImageWideViewOnScreen, APhotoWhoseFileIsGoneIsDrawnAsMissing)
{
    if (!runsOnXDisplay())
        return;
    const auto path =
        photoOnTrack(folder.filePath(QStringLiteral("gone.png")), Size(1600, 1200), {Rectangle(0, 0, 400, 300)});
    window->resize(1400, 1000);
    window->show();
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    // The window's question about the missing file is answered first.
    QMessageBox* question = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        question = window->findChild<QMessageBox*>();
        return question && question->isVisible();
    }));
    question->reject();
    expectDrawnAsMissing(path, QStringLiteral("wide-editor-missing-photo.png"));
}

TEST_F(ImageWideViewOnScreen, APhotoWhoseFileDoesNotDecodeIsDrawnAsMissing)
{
    if (!runsOnXDisplay())
        return;
    // A JPEG's first bytes, then nothing a decoder reads.
    const QString bogus =
        folder.writeFile(QStringLiteral("bogus.jpg"), QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(4000, 'x'));
    const auto path = photoOnTrack(bogus, Size(1600, 1200), {Rectangle(0, 0, 400, 300)});
    window->resize(1400, 1000);
    window->show();
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    expectDrawnAsMissing(path, QStringLiteral("wide-editor-undecodable-photo.png"));
}

} // namespace

// A new title typed into on the X display: the title pane's editor shows the text, in the title's own
// colour, on a background it reads on, and the title, its text longer now, stays inside the picture.
// The screen's pixels are kept in <build>/test-artifacts/document-window/.
#include "Kinemora/Inspector/TitleInspector.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/ObjectClips/CharacterStyle.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "OrbelFoundation/AttributedString.h"
#include "PlaybackWindowSupport.h"
#include "PreviewTestSupport.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "WindowTestSupport.h"

#include <QImage>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>

#include <cstdlib>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

namespace MF = Orbel::MotionFramework;

using TitleEditingOnScreen = ApplicationTest::WindowTest;

// The pixels of the area that stand out from the colour at its bottom-right corner by more than a
// third of the grey scale: the drawn text, on a field it can be read on.
int standingOut(const QImage& shown, const QRect& area)
{
    const int background = qGray(shown.pixel(area.bottomRight() - QPoint(4, 4)));
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (std::abs(qGray(shown.pixel(x, y)) - background) > 85)
                ++count;
    return count;
}

TEST_F(TitleEditingOnScreen, ATypedNewTitleReadsInTheEditorAndStaysInsideThePicture)
{
    if (!runsOnXWithSoftwareGL())
        return;
    const TemporaryFolder folder;
    auto* window = new DocumentWindow(documentWithPhotos(folder, 2));
    window->resize(1280, 800);
    window->show();
    window->cleanDocument();
    window->player()->setClock(std::make_shared<StillClock>());
    window->setPlayTime(1.0f);
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));

    window->addTitle();
    const auto title = std::dynamic_pointer_cast<MF::NewTitleClip>(window->selection()->singleSelectedObjectClip());
    ASSERT_TRUE(title);
    QTextEdit* editor = window->titleInspector()->textField();
    ASSERT_TRUE(waitUntil([&] { return editor->isVisible(); }));
    // The word "title" is selected: typing replaces it.
    QTest::keyClicks(editor, "Harbour at dawn");
    ASSERT_EQ(title->title().string().wstring(), L"Harbour at dawn");

    QImage shown;
    const QRect field(editor->viewport()->mapTo(window, QPoint(0, 0)), editor->viewport()->size());
    waitUntil([&] {
        shown = grabbedWindow(*window);
        return standingOut(shown, field) > 300;
    });
    const QString file = keptAsArtifact(shown, QStringLiteral("document-window"), QStringLiteral("title-typed.png"));
    // Glyphs of fifteen letters, not just the text cursor.
    EXPECT_GT(standingOut(shown, field), 300) << file.toStdString();

    // The title keeps the colour of the style it was made in.
    QTextCursor cursor(Orbel::Graphics::getQTextDocument(title->title()).get());
    cursor.setPosition(3);
    EXPECT_EQ(cursor.charFormat().foreground().color(),
              Preferences::instance()->titleAttributes().textCharFormat().foreground().color());

    const Orbel::geometry::Rectangle movie = window->preview()->movieRectangle();
    const Orbel::geometry::Rectangle box = title->calculateFrameForDestinationRect(movie);
    EXPECT_GE(box.origin.x(), movie.origin.x() - 0.5f) << file.toStdString();
    EXPECT_GE(box.origin.y(), movie.origin.y() - 0.5f) << file.toStdString();
    EXPECT_LE(box.origin.x() + box.size.width, movie.origin.x() + movie.size.width + 0.5f) << file.toStdString();
    EXPECT_LE(box.origin.y() + box.size.height, movie.origin.y() + movie.size.height + 0.5f) << file.toStdString();
}

} // namespace

// A new title typed into on the X display: the title pane's editor shows the text, in the title's own
// colour, on a background it reads on, and the title, its text longer now, stays inside the picture; long
// photo labels, and titles by the edges given a larger font together, stay inside it too.
// The screen's pixels are kept in <build>/test-artifacts/document-window/.
#include "Kinemora/Dialogs/TitleTemplateDialog.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/TitleInspector.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/ObjectClips/CharacterStyle.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "OrbelFoundation/AttributedString.h"
#include "PlaybackWindowSupport.h"
#include "PreviewTestSupport.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "WindowTestSupport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>

#include <cstdlib>
#include <vector>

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

// The title's box lies inside the preview's picture, within half a pixel.
::testing::AssertionResult liesInsidePicture(DocumentWindow& window, const MF::NewTitleClip& title)
{
    const Orbel::geometry::Rectangle movie = window.preview()->movieRectangle();
    const Orbel::geometry::Rectangle box = title.calculateFrameForDestinationRect(movie);
    if (box.origin.x() >= movie.origin.x() - 0.5f && box.origin.y() >= movie.origin.y() - 0.5f
        && box.origin.x() + box.size.width <= movie.origin.x() + movie.size.width + 0.5f
        && box.origin.y() + box.size.height <= movie.origin.y() + movie.size.height + 0.5f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "box " << box.origin.x() << ", " << box.origin.y() << ", " << box.size.width
                                         << " x " << box.size.height << " in the picture " << movie.origin.x() << ", "
                                         << movie.origin.y() << ", " << movie.size.width << " x " << movie.size.height;
}

// The preview's pixels once they differ from `before` in more than a few hundred places.
QImage previewChangedFrom(DocumentWindow& window, const QImage& before)
{
    const QRect area(window.preview()->mapTo(&window, QPoint(0, 0)), window.preview()->size());
    QImage shown;
    waitUntil([&] {
        shown = grabbedWindow(window);
        int changed = 0;
        for (int y = area.top(); y <= area.bottom(); y += 2)
            for (int x = area.left(); x <= area.right(); x += 2)
                if (shown.pixel(x, y) != before.pixel(x, y))
                    ++changed;
        return changed > 200;
    });
    return shown;
}

TEST_F(TitleEditingOnScreen, LongLabelsAndTitlesGivenALargerFontTogetherStayInsideThePicture)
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
    const auto model = window->documentModel();
    const auto photos = model->firstPhotoTrack();
    std::vector<std::shared_ptr<MF::Segment>> slides;
    for (unsigned int index = 0; index < photos->sequenceClipCount(); ++index)
        slides.push_back(photos->sequenceClipAtIndex(index)->firstSegment());
    window->selection()->setSelectedSegments(slides);
    QImage before = previewChangedFrom(*window, QImage(grabbedWindow(*window).size(), QImage::Format_RGB32));

    // Labels of the file name after a prefix, too long for the usual place but narrower than the picture.
    window->labelPhotos();
    auto* dialog = window->findChild<TitleTemplateDialog*>();
    ASSERT_TRUE(dialog);
    for (std::size_t i = 0; i < dialog->optionBoxes().size(); ++i)
        dialog->optionBoxes()[i]->setChecked(i == 0);
    dialog->prefixField()->setText(QStringLiteral("At dawn:"));
    dialog->accept();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<std::shared_ptr<MF::NewTitleClip>> labels;
    for (const auto& objects : model->allObjectTracks())
        for (const auto& clip : objects->objectClips())
            if (const auto title = std::dynamic_pointer_cast<MF::NewTitleClip>(clip))
                labels.push_back(title);
    ASSERT_EQ(labels.size(), 2u);
    // The preview is on show while a title is selected.
    window->selection()->setSingleSelectedObjectClip(labels.front());
    QImage shown = previewChangedFrom(*window, before);
    QString file = keptAsArtifact(shown, QStringLiteral("document-window"), QStringLiteral("labels-long.png"));
    for (const auto& label : labels) {
        EXPECT_TRUE(liesInsidePicture(*window, *label)) << file.toStdString();
        EXPECT_FLOAT_EQ(label->scale(), 1);
    }

    // Two titles by the right and top edges, given a larger font together.
    window->undo();
    const auto right = addTitle(model, Orbel::geometry::Point(0.75f, 0.5f));
    const auto top = addTitle(model, Orbel::geometry::Point(0.4f, 0.85f));
    window->selection()->removeAllSelections();
    for (const auto& title : {right, top}) {
        ASSERT_TRUE(liesInsidePicture(*window, *title));
        window->selection()->toggleSelectionOfObjectClip(title);
    }
    before = previewChangedFrom(*window, shown);
    QFont font("DejaVu Sans");
    font.setPointSize(48);
    window->titleInspector()->fontChanged(font);
    shown = previewChangedFrom(*window, before);
    file = keptAsArtifact(shown, QStringLiteral("document-window"), QStringLiteral("titles-larger-font.png"));
    for (const auto& title : {right, top})
        EXPECT_TRUE(liesInsidePicture(*window, *title)) << file.toStdString();

    // Labels wider than the picture are made smaller, and show whole (look at the screen kept).
    window->selection()->setSelectedSegments(slides);
    window->labelPhotos();
    dialog = window->findChild<TitleTemplateDialog*>();
    ASSERT_TRUE(dialog);
    for (std::size_t i = 0; i < dialog->optionBoxes().size(); ++i)
        dialog->optionBoxes()[i]->setChecked(i == 0);
    dialog->prefixField()->setText(QStringLiteral("The harbour at dawn, before the boats went out to the islands:"));
    dialog->accept();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::shared_ptr<MF::NewTitleClip> wide;
    for (const auto& objects : model->allObjectTracks())
        for (const auto& clip : objects->objectClips())
            if (const auto title = std::dynamic_pointer_cast<MF::NewTitleClip>(clip); title && title->scale() < 1)
                wide = title;
    ASSERT_TRUE(wide);
    before = shown;
    window->selection()->setSingleSelectedObjectClip(wide);
    shown = previewChangedFrom(*window, before);
    file =
        keptAsArtifact(shown, QStringLiteral("document-window"), QStringLiteral("labels-wider-than-the-picture.png"));
    EXPECT_TRUE(liesInsidePicture(*window, *wide)) << file.toStdString();
    window->cleanDocument();
}

} // namespace

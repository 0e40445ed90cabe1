// The title pane in the window on the display, as a user works it: Add Title focuses the pane's editor,
// "Hello" typed there shows in the preview, Ctrl+B and Title > Underline restyle it, Ctrl+T opens the
// shared font panel and a larger size chosen there grows the text; Ctrl+Z takes each back; the shadow
// panel opened from the pane shadows the title in the preview. Quitting closes the four panels before the
// first save question. Ctrl+Alt+C copies a bold, shadowed title's style and Ctrl+Alt+V gives it to two
// others in one undo step; the background panel from the pane's button puts a red box behind a title in
// the preview. The Text tab with the shadow panel open beside it is kept as
// "<group>-title-pane-shadow-panel.png" beside the group's JUnit file.
#include "KinemoraTest.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/BackgroundDialog.h"
#include "Kinemora/Inspector/InspectorView.h"
#include "Kinemora/Inspector/ShadowDialog.h"
#include "Kinemora/Inspector/TitleInspector.h"
#include "Kinemora/Inspector/TitleInspectorManager.h"
#include "Kinemora/Preview/PreviewGLWidget.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/Color.h"
#include "UILibrary/Wells/ColorWell.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFontDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

namespace {

namespace MF = Orbel::MotionFramework;

QImage titlePanePreviewFrame(PreviewView& view)
{
    view.glWidget()->repaint();
    return view.glWidget()->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
}

// The pixels of the frame that differ clearly from the frame without the title.
int titlePaneChangedPixels(const QImage& frame, const QImage& plain)
{
    int changed = 0;
    for (int row = 0; row < frame.height() && row < plain.height(); ++row)
        for (int column = 0; column < frame.width() && column < plain.width(); ++column) {
            const QRgb a = frame.pixel(column, row);
            const QRgb b = plain.pixel(column, row);
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 90)
                ++changed;
        }
    return changed;
}

// The frame's pixels that are plainly red: the test photo is blue and green, the titles black.
int titlePaneRedPixels(const QImage& frame)
{
    int red = 0;
    for (int row = 0; row < frame.height(); ++row)
        for (int column = 0; column < frame.width(); ++column) {
            const QRgb pixel = frame.pixel(column, row);
            if (qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90)
                ++red;
        }
    return red;
}

// The measure of the frame once two grabs in a row agree and it meets the test.
int titlePaneSettledMeasure(PreviewView& view, const std::function<int(const QImage&)>& measure,
                            const std::function<bool(int)>& wanted)
{
    QImage frame;
    int count = -1;
    waitFor(
        [&] {
            const QImage previous = frame;
            frame = titlePanePreviewFrame(view);
            count = measure(frame);
            return previous == frame && wanted(count);
        },
        20000);
    return count;
}

int titlePaneSettledCount(PreviewView& view, const QImage& plain, const std::function<bool(int)>& wanted)
{
    return titlePaneSettledMeasure(
        view, [&](const QImage& frame) { return titlePaneChangedPixels(frame, plain); }, wanted);
}

int titlePaneSettledRed(PreviewView& view, const std::function<bool(int)>& wanted)
{
    return titlePaneSettledMeasure(view, titlePaneRedPixels, wanted);
}

// Ctrl+Z from the timeline: the editor would take it as its own undo.
void titlePaneUndo(TimelineView* timeline)
{
    timeline->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(timeline, Qt::Key_Z, Qt::ControlModifier);
}

int titlePaneWeight(const MF::NewTitleClip& title)
{
    QTextCursor cursor(Orbel::Graphics::getQTextDocument(title.title()).get());
    cursor.setPosition(2);
    return cursor.charFormat().fontWeight();
}

// The screen where the pane and the open panel are, once two grabs in a row agree, kept as
// "<group>-<name>.png"; the pane's Text tab and the panel as the user sees them side by side.
bool keepTitlePaneWithPanel(QWidget* pane, QWidget* panel, const QString& name)
{
    const QString artifacts = qEnvironmentVariable("KINEMORA_INTERACTION_ARTIFACTS");
    const QString group = qEnvironmentVariable("KINEMORA_INTERACTION_GROUP");
    QScreen* screen = QGuiApplication::primaryScreen();
    if (artifacts.isEmpty() || group.isEmpty() || !screen)
        return true;
    const QRect area = QRect(pane->mapToGlobal(QPoint(0, 0)), pane->size())
                           .united(panel->frameGeometry())
                           .adjusted(-8, -8, 8, 8)
                           .intersected(screen->geometry());
    QImage shot;
    const bool settled = waitFor(
        [&] {
            const QImage previous = shot;
            shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
            return !shot.isNull() && shot == previous;
        },
        10000);
    QDir().mkpath(artifacts);
    return settled && shot.save(QDir(artifacts).filePath(group + "-" + name + ".png"), "PNG");
}

} // namespace

void KinemoraTest::testTitlePaneInTheWindow()
{
    DocumentWindow* window = documentWindow();
    TitleInspector* pane = titleInspector();
    QVERIFY(window && pane);
    QVERIFY(setImage(makeImage(2048, 1536)));
    const auto model = documentModel();
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    QCOMPARE(TitleInspectorManager::instance()->activeTitleInspector(), pane);
    selection()->removeAllSelections();
    window->setViewTab(2);
    // The frame the title is probed at, before there is a title: 3 s, past the fade in of a title at 1 s.
    window->setPlayTime(3);
    PreviewView* view = previewView();
    QVERIFY(view);
    QVERIFY(waitFor([&] { return view->isVisible(); }, 5000));
    QImage plain;
    QVERIFY(waitFor(
        [&] {
            const QImage previous = plain;
            plain = titlePanePreviewFrame(*view);
            return !plain.isNull() && previous == plain;
        },
        20000));
    window->setPlayTime(1);

    // Add Title: the pane shows, its editor holds the focus with all of "title" selected.
    QAction* addTitle = programAction("addTitle");
    QVERIFY(addTitle && addTitle->isEnabled());
    addTitle->trigger();
    QVERIFY(waitFor([&] { return !model->allObjectTracks().empty(); }, 5000));
    const auto title = std::dynamic_pointer_cast<MF::NewTitleClip>(
        model->allObjectTracks().front()->compositedClip()->clips().front());
    QVERIFY(title);
    QVERIFY(waitFor([&] { return inspectorView()->stack()->currentWidget() == pane && pane->isVisible(); }, 5000));
    QVERIFY(waitFor([&] { return QApplication::focusWidget() == pane->textField(); }, 5000));
    QCOMPARE(pane->textField()->textCursor().selectedText(), QStringLiteral("title"));
    window->setPlayTime(3);

    // "Hello" typed over it shows in the preview.
    QTest::keyClicks(pane->textField(), QStringLiteral("Hello"));
    QVERIFY(waitFor([&] { return title->title().string().wstring() == L"Hello"; }, 5000));
    const int typed = titlePaneSettledCount(*view, plain, [](int count) { return count > 50; });
    QVERIFY2(typed > 50, qPrintable(QString::number(typed)));

    // Ctrl+B on the selected text makes it bold, and heavier in the preview; Ctrl+Z takes it back.
    const int weight = titlePaneWeight(*title);
    pane->textField()->selectAll();
    QTest::keyClick(pane->textField(), Qt::Key_B, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return titlePaneWeight(*title) != weight; }, 5000));
    const int bold = titlePaneSettledCount(*view, plain, [&](int count) { return count != typed; });
    QVERIFY2(weight > 50 ? bold < typed : bold > typed,
             qPrintable(QStringLiteral("%1 against %2").arg(bold).arg(typed)));
    titlePaneUndo(window->timelineView());
    QVERIFY(waitFor([&] { return titlePaneWeight(*title) == weight; }, 5000));
    QCOMPARE(titlePaneSettledCount(*view, plain, [&](int count) { return count == typed; }), typed);

    // Title > Underline, chosen with the mouse, draws a line under it.
    QAction* underline = programAction("underline");
    QVERIFY(underline && underline->isEnabled());
    pane->textField()->selectAll();
    QVERIFY(chooseFromMenuBar(*window, QStringLiteral("Title"), QStringLiteral("Underline")));
    const int underlined = titlePaneSettledCount(*view, plain, [&](int count) { return count > typed + 20; });
    QVERIFY2(underlined > typed + 20, qPrintable(QStringLiteral("%1 against %2").arg(underlined).arg(typed)));
    titlePaneUndo(window->timelineView());
    QCOMPARE(titlePaneSettledCount(*view, plain, [&](int count) { return count == typed; }), typed);

    // Ctrl+T opens the shared font panel; a size twice as large there grows the text.
    pane->textField()->setFocus(Qt::OtherFocusReason);
    pane->textField()->selectAll();
    QTest::keyClick(pane->textField(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(waitFor([] { return TitleInspectorManager::instance()->fontDialog(); }, 5000));
    QFontDialog* fonts = TitleInspectorManager::instance()->fontDialog();
    QVERIFY(waitFor([&] { return fonts->isVisible(); }, 5000));
    QFont larger = pane->textField()->currentFont();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    pane->textField()->selectAll();
    fonts->setCurrentFont(larger);
    const int grown = titlePaneSettledCount(*view, plain, [&](int count) { return count > typed * 2; });
    QVERIFY2(grown > typed * 2, qPrintable(QStringLiteral("%1 against %2").arg(grown).arg(typed)));
    titlePaneUndo(window->timelineView());
    QCOMPARE(titlePaneSettledCount(*view, plain, [&](int count) { return count == typed; }), typed);
    TitleInspectorManager::instance()->closeFontDialog();

    // The shadow panel from the pane's button: switched on, it shadows the title in the preview.
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    pane->openShadowDialog();
    ShadowDialog* shadow = TitleInspectorManager::instance()->shadowDialog();
    QVERIFY(shadow);
    QVERIFY(waitFor([&] { return shadow->isVisible(); }, 5000));
    const bool wasShadowed = title->shadowEnabled();
    const float distance = title->shadowDistance();
    shadow->enabledBox()->setChecked(true);
    shadow->distanceSlider()->setValue(1000);
    QVERIFY(waitFor([&] { return title->shadowEnabled() && title->shadowDistance() == 10; }, 5000));
    const int shadowed = titlePaneSettledCount(*view, plain, [&](int count) { return count > typed + 20; });
    QVERIFY2(shadowed > typed + 20, qPrintable(QStringLiteral("%1 against %2").arg(shadowed).arg(typed)));
    QVERIFY(keepTitlePaneWithPanel(pane, shadow, QStringLiteral("title-pane-shadow-panel")));
    // Each panel change was a step of its own.
    titlePaneUndo(window->timelineView());
    QVERIFY(waitFor([&] { return title->shadowDistance() == distance; }, 5000));
    if (!wasShadowed) {
        titlePaneUndo(window->timelineView());
        QVERIFY(waitFor([&] { return !title->shadowEnabled(); }, 5000));
    }
    TitleInspectorManager::instance()->closeShadowDialog();
}

void KinemoraTest::testQuitClosesTheTitlePanelsFirst()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    QVERIFY(setImage(makeImage(640, 480)));
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    // A modified document, so that quitting asks whether to save it.
    QAction* addTitle = programAction("addTitle");
    QVERIFY(addTitle && addTitle->isEnabled());
    addTitle->trigger();
    QVERIFY(documentModel()->hasDocumentChanged());

    // Show Fonts and Show Colors from the menu, the shadow and background panels from the pane.
    for (const char* name : {"showFonts", "showColors"}) {
        QAction* action = programAction(name);
        QVERIFY2(action && action->isEnabled(), name);
        action->trigger();
    }
    titleInspector()->openShadowDialog();
    titleInspector()->openBackgroundDialog();
    TitleInspectorManager* panels = TitleInspectorManager::instance();
    const QList<QPointer<QDialog>> open = {
        QPointer<QDialog>(panels->fontDialog()), QPointer<QDialog>(panels->colorDialog()),
        QPointer<QDialog>(panels->shadowDialog()), QPointer<QDialog>(panels->backgroundDialog())};
    for (const auto& panel : open)
        QVERIFY(panel && panel->isVisible());

    // Quit: the panels are gone by the time the save question shows; Cancel keeps the window.
    QAction* quit = programAction("quit");
    QVERIFY(quit && quit->isEnabled());
    QMessageBox* question = nullptr;
    quit->trigger();
    QVERIFY(waitFor(
        [&] {
            for (QMessageBox* box : window->findChildren<QMessageBox*>())
                if (box->isVisible())
                    question = box;
            return question != nullptr;
        },
        5000));
    for (const auto& panel : open)
        QVERIFY(panel.isNull());
    QVERIFY(!panels->fontDialog() && !panels->colorDialog() && !panels->shadowDialog() && !panels->backgroundDialog());
    QTest::mouseClick(question->button(QMessageBox::Cancel), Qt::LeftButton);
    QVERIFY(waitFor([&] { return !question->isVisible(); }, 5000));
    QVERIFY(window->isVisible());
}

namespace {

std::vector<std::shared_ptr<MF::NewTitleClip>> titlePaneTitlesOf(const DocumentModel& model)
{
    std::vector<std::shared_ptr<MF::NewTitleClip>> titles;
    for (const auto& track : model.allObjectTracks())
        for (const auto& clip : track->compositedClip()->clips())
            if (auto title = std::dynamic_pointer_cast<MF::NewTitleClip>(clip))
                titles.push_back(std::move(title));
    return titles;
}

QPushButton* titlePaneButton(TitleInspector& pane, const QString& text)
{
    for (QPushButton* button : pane.textPage()->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

void titlePaneSelect(Selection& selection, const std::vector<std::shared_ptr<MF::NewTitleClip>>& titles)
{
    selection.removeAllSelections();
    for (const auto& title : titles)
        selection.toggleSelectionOfObjectClip(title);
}

} // namespace

void KinemoraTest::testTitleStyleKeysAndBackgroundPanelInTheWindow()
{
    DocumentWindow* window = documentWindow();
    TitleInspector* pane = titleInspector();
    QVERIFY(window && pane);
    QVERIFY(setImage(makeImage(2048, 1536)));
    const auto model = documentModel();
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    selection()->removeAllSelections();
    window->setViewTab(2);
    PreviewView* view = previewView();
    QVERIFY(view);
    QVERIFY(waitFor([&] { return view->isVisible(); }, 5000));

    // Three titles by Ctrl+Shift+T at 1 s, one on each title track.
    window->setPlayTime(1);
    for (std::size_t count = 1; count <= 3; ++count) {
        QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(waitFor([&] { return titlePaneTitlesOf(*model).size() == count; }, 5000));
    }
    const auto titles = titlePaneTitlesOf(*model);
    const auto& styled = titles[0];
    const int plainWeight = titlePaneWeight(*titles[1]);
    const bool plainShadow = titles[1]->shadowEnabled();
    const float plainDistance = titles[1]->shadowDistance();
    QVERIFY(plainDistance != 8);

    // The first title made bold with Ctrl+B and shadowed with the panel the pane's Shadow button opens.
    titlePaneSelect(*selection(), {styled});
    QVERIFY(waitFor([&] { return pane->isVisible() && pane->textField()->toPlainText() == "title"; }, 5000));
    pane->textField()->setFocus(Qt::OtherFocusReason);
    pane->textField()->selectAll();
    QTest::keyClick(pane->textField(), Qt::Key_B, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return titlePaneWeight(*styled) != plainWeight; }, 5000));
    const int boldWeight = titlePaneWeight(*styled);
    QPushButton* shadowButton = titlePaneButton(*pane, QStringLiteral("Shadow..."));
    QVERIFY(shadowButton);
    QTest::mouseClick(shadowButton, Qt::LeftButton);
    ShadowDialog* shadow = TitleInspectorManager::instance()->shadowDialog();
    QVERIFY(shadow);
    QVERIFY(waitFor([&] { return shadow->isVisible(); }, 5000));
    if (!shadow->enabledBox()->isChecked())
        QTest::mouseClick(shadow->enabledBox(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(8, shadow->enabledBox()->height() / 2));
    shadow->distanceSlider()->setValue(800);
    QVERIFY(waitFor([&] { return styled->shadowEnabled() && styled->shadowDistance() == 8; }, 5000));
    TitleInspectorManager::instance()->closeShadowDialog();

    // Ctrl+Alt+C in the editor with nothing selected copies the whole text's style.
    QTextCursor caret = pane->textField()->textCursor();
    caret.clearSelection();
    pane->textField()->setTextCursor(caret);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(pane->textField(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(waitFor(
        [] {
            const QMimeData* held = QGuiApplication::clipboard()->mimeData();
            return held && held->hasFormat(QLatin1String(TitleInspector::StyleMimeType));
        },
        5000));

    // Ctrl+Alt+V with the two others selected restyles both; one Ctrl+Z takes both back.
    titlePaneSelect(*selection(), {titles[1], titles[2]});
    window->timelineView()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(window->timelineView(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    for (std::size_t other = 1; other <= 2; ++other) {
        const auto& title = titles[other];
        QVERIFY2(waitFor([&] { return titlePaneWeight(*title) == boldWeight; }, 5000),
                 qPrintable(QString::number(other)));
        QVERIFY(title->shadowEnabled());
        QCOMPARE(title->shadowDistance(), 8.0f);
    }
    titlePaneUndo(window->timelineView());
    QVERIFY(waitFor([&] { return titlePaneWeight(*titles[1]) == plainWeight; }, 5000));
    for (std::size_t other = 1; other <= 2; ++other) {
        QCOMPARE(titlePaneWeight(*titles[other]), plainWeight);
        QCOMPARE(titles[other]->shadowEnabled(), plainShadow);
        QCOMPARE(titles[other]->shadowDistance(), plainDistance);
    }
    QCOMPARE(titlePaneWeight(*styled), boldWeight);
    QVERIFY(styled->shadowEnabled());

    // The pane's Background button opens the panel; switched on and made red there, the second title shows
    // a red box in the preview at 3 s; Ctrl+Z takes the red back (the box is black then) and then the box.
    window->setPlayTime(3);
    titlePaneSelect(*selection(), {titles[1]});
    QVERIFY(waitFor([&] { return pane->isVisible() && pane->textField()->toPlainText() == "title"; }, 5000));
    QPushButton* backgroundButton = titlePaneButton(*pane, QStringLiteral("Background..."));
    QVERIFY(backgroundButton);
    QTest::mouseClick(backgroundButton, Qt::LeftButton);
    BackgroundDialog* background = TitleInspectorManager::instance()->backgroundDialog();
    QVERIFY(background);
    QVERIFY(waitFor([&] { return background->isVisible(); }, 5000));
    QVERIFY(!background->enabledBox()->isChecked());
    QTest::mouseClick(background->enabledBox(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, background->enabledBox()->height() / 2));
    QVERIFY(waitFor([&] { return titles[1]->backgroundEnabled(); }, 5000));
    background->colorWell()->setColor(QColor(230, 20, 20));
    QVERIFY(waitFor([&] { return Orbel::Graphics::getQColor(titles[1]->backgroundColor()).red() == 230; }, 5000));
    QVERIFY(!titles[0]->backgroundEnabled() && !titles[2]->backgroundEnabled());
    const int red = titlePaneSettledRed(*view, [](int count) { return count > 500; });
    QVERIFY2(red > 500, qPrintable(QString::number(red)));
    titlePaneUndo(window->timelineView());
    QCOMPARE(titlePaneSettledRed(*view, [](int count) { return count == 0; }), 0);
    QVERIFY(titles[1]->backgroundEnabled());
    titlePaneUndo(window->timelineView());
    QVERIFY(waitFor([&] { return !titles[1]->backgroundEnabled(); }, 5000));
    TitleInspectorManager::instance()->closeBackgroundDialog();
}

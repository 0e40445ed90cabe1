// Title styles in the window on the display: a title centred with Ctrl+| and made italic with Ctrl+Alt+I, its style copied
// with Ctrl+Alt+C and given with Ctrl+Alt+V to a second title, alone and then with a third, carries the
// italic and the centring, each paste one Ctrl+Z; Title > Baseline > Superscript raises the selected text
// in the pane's editor. The editor with the raised text is kept as "<group>-superscript.png".
#include "KinemoraTest.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/TitleInspector.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "OrbelFoundation/AttributedString.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

namespace {

namespace MF = Orbel::MotionFramework;

std::vector<std::shared_ptr<MF::NewTitleClip>> styleCheckTitlesOf(const DocumentModel& model)
{
    std::vector<std::shared_ptr<MF::NewTitleClip>> titles;
    for (const auto& track : model.allObjectTracks())
        for (const auto& clip : track->compositedClip()->clips())
            if (auto title = std::dynamic_pointer_cast<MF::NewTitleClip>(clip))
                titles.push_back(std::move(title));
    return titles;
}

void styleCheckSelect(Selection& selection, const std::vector<std::shared_ptr<MF::NewTitleClip>>& titles)
{
    selection.removeAllSelections();
    for (const auto& title : titles)
        selection.toggleSelectionOfObjectClip(title);
}

bool styleCheckCentred(const MF::NewTitleClip& title)
{
    return (Orbel::Graphics::getQTextDocument(title.title())->begin().blockFormat().alignment() & Qt::AlignHCenter)
        != 0;
}

bool styleCheckItalic(const MF::NewTitleClip& title)
{
    QTextCursor cursor(Orbel::Graphics::getQTextDocument(title.title()).get());
    cursor.setPosition(2);
    return cursor.charFormat().fontItalic();
}

QString styleCheckHtml(const MF::NewTitleClip& title)
{
    return Orbel::Graphics::getQTextDocument(title.title())->toHtml();
}

// The menu bar's entry, its submenu and the submenu's item, each clicked with the mouse.
bool styleCheckChooseFromSubmenu(QMainWindow& window, const QString& title, const QString& submenu, const QString& item)
{
    QMenuBar* bar = window.menuBar();
    QAction* entry = nullptr;
    for (QAction* action : bar->actions())
        if (action->text().remove(QLatin1Char('&')) == title)
            entry = action;
    if (!entry || !entry->menu())
        return false;
    QMenu* menu = entry->menu();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(entry).center());
    if (!waitFor([menu] { return menu->isVisible(); }, 10000))
        return false;
    QAction* opener = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == submenu && action->menu())
            opener = action;
    if (!opener)
        return false;
    QMenu* inner = opener->menu();
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(opener).center());
    if (!waitFor([inner] { return inner->isVisible(); }, 10000))
        return false;
    QAction* chosen = nullptr;
    for (QAction* action : inner->actions())
        if (action->text() == item)
            chosen = action;
    if (!chosen || !waitFor([chosen] { return chosen->isEnabled(); }, 5000))
        return false;
    QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, inner->actionGeometry(chosen).center());
    return waitFor([menu] { return !menu->isVisible(); }, 10000);
}

// Ctrl+Z from the timeline: the editor would take it as its own undo.
void styleCheckUndo(DocumentWindow& window)
{
    window.timelineView()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(window.timelineView(), Qt::Key_Z, Qt::ControlModifier);
}

} // namespace

void KinemoraTest::testPasteStyleAndBaselineInTheWindow()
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
    QVERIFY(waitFor([&] { return previewView() && previewView()->isVisible(); }, 5000));
    window->setPlayTime(1);
    for (std::size_t count = 1; count <= 3; ++count) {
        QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(waitFor([&] { return styleCheckTitlesOf(*model).size() == count; }, 5000));
    }
    const auto titles = styleCheckTitlesOf(*model);
    QVERIFY(!styleCheckCentred(*titles[1]) && !styleCheckItalic(*titles[1]));

    // The first title centred and made italic in the pane's editor; its style copied.
    styleCheckSelect(*selection(), {titles[0]});
    QVERIFY(waitFor([&] { return pane->isVisible() && pane->textField()->toPlainText() == "title"; }, 5000));
    pane->textField()->setFocus(Qt::OtherFocusReason);
    pane->textField()->selectAll();
    QTest::keyClick(pane->textField(), Qt::Key_Bar, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return styleCheckCentred(*titles[0]); }, 5000));
    QTest::keyClick(pane->textField(), Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(waitFor([&] { return styleCheckItalic(*titles[0]); }, 5000));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(pane->textField(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(waitFor(
        [] {
            const QMimeData* held = QGuiApplication::clipboard()->mimeData();
            return held && held->hasFormat(QLatin1String(TitleInspector::StyleMimeType));
        },
        5000));

    // Ctrl+Alt+V on the second title alone: italic and centred; one Ctrl+Z puts back its text as it was.
    const QString plain = styleCheckHtml(*titles[1]);
    styleCheckSelect(*selection(), {titles[1]});
    QVERIFY(waitFor([&] { return pane->isVisible() && pane->textField()->toPlainText() == "title"; }, 5000));
    pane->textField()->selectAll();
    window->timelineView()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(window->timelineView(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(waitFor([&] { return styleCheckItalic(*titles[1]); }, 5000));
    QVERIFY(styleCheckCentred(*titles[1]));
    styleCheckUndo(*window);
    QVERIFY(waitFor([&] { return !styleCheckItalic(*titles[1]); }, 5000));
    QCOMPARE(styleCheckHtml(*titles[1]), plain);

    // With the second and third selected: both italic and centred, and one Ctrl+Z takes both back.
    styleCheckSelect(*selection(), {titles[1], titles[2]});
    window->timelineView()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(window->timelineView(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    for (std::size_t other = 1; other <= 2; ++other) {
        QVERIFY2(waitFor([&] { return styleCheckItalic(*titles[other]); }, 5000), qPrintable(QString::number(other)));
        QVERIFY2(styleCheckCentred(*titles[other]), qPrintable(QString::number(other)));
    }
    styleCheckUndo(*window);
    QVERIFY(waitFor([&] { return !styleCheckItalic(*titles[1]) && !styleCheckItalic(*titles[2]); }, 5000));
    QVERIFY(!styleCheckCentred(*titles[1]) && !styleCheckCentred(*titles[2]));

    // Title > Baseline > Superscript over the second title's whole text raises it in the editor.
    styleCheckSelect(*selection(), {titles[1]});
    QVERIFY(waitFor([&] { return pane->isVisible() && pane->textField()->toPlainText() == "title"; }, 5000));
    pane->textField()->selectAll();
    QImage before;
    QVERIFY(waitFor([&] {
        const QImage previous = before;
        before = pane->textField()->viewport()->grab().toImage();
        return previous == before;
    }));
    QVERIFY(styleCheckChooseFromSubmenu(*window, QStringLiteral("Title"), QStringLiteral("Baseline"),
                                        QStringLiteral("Superscript")));
    QVERIFY(waitFor(
        [&] {
            QTextCursor cursor(Orbel::Graphics::getQTextDocument(titles[1]->title()).get());
            cursor.setPosition(2);
            return cursor.charFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript;
        },
        5000));
    QVERIFY(waitFor([&] { return pane->textField()->viewport()->grab().toImage() != before; }, 5000));
    keepStage("superscript");
}

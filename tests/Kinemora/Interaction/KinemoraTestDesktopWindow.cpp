// What a user finds again in the window on the display: the font and colour panels chosen from the Title
// menu open on the selected title's own font and colour; a window made larger, with its Key Frames dock
// shown at the top, is how the next new window opens, as the next start's first window does. The panels
// and the next window are kept as "<group>-title-font-panel.png" and "<group>-next-window.png".
#include "KinemoraTest.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/InspectorView.h"
#include "Kinemora/Inspector/TitleInspector.h"
#include "Kinemora/Inspector/TitleInspectorManager.h"
#include "Kinemora/Preferences/SettingsKeys.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "OrbelApplication/Application/BaseApplication.h"
#include "OrbelFoundation/AttributedString.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDockWidget>
#include <QFontDialog>
#include <QPointer>
#include <QSettings>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include <functional>

namespace {

namespace MF = Orbel::MotionFramework;

QDockWidget* desktopWindowKeyFramesDock(DocumentWindow& window)
{
    for (QDockWidget* dock : window.findChildren<QDockWidget*>())
        if (dock->windowTitle() == QLatin1String("Key Frames"))
            return dock;
    return nullptr;
}

// The window File > New opens, once it shows.
DocumentWindow* desktopWindowOpenedByNew()
{
    auto* application = qobject_cast<BaseApplication*>(QCoreApplication::instance());
    QAction* newDocument = programAction("new");
    if (!application || !newDocument)
        return nullptr;
    const QList<BaseDocumentWindow*> before = application->baseDocumentWindows();
    newDocument->trigger();
    DocumentWindow* opened = nullptr;
    waitFor([&] {
        for (BaseDocumentWindow* window : application->baseDocumentWindows())
            if (!before.contains(window))
                opened = qobject_cast<DocumentWindow*>(window);
        return opened && opened->isVisible();
    });
    return opened;
}

bool desktopWindowClosed(DocumentWindow* window)
{
    QPointer<DocumentWindow> closing(window);
    window->close();
    // The window deletes itself later, which the event loop of a running check does not reach by itself.
    return waitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return closing.isNull();
        },
        10000);
}

} // namespace

void KinemoraTest::testTitlePanelsOpenOnTheSelectedTitlesStyle()
{
    DocumentWindow* window = documentWindow();
    TitleInspector* pane = titleInspector();
    QVERIFY(window && pane);
    QVERIFY(setImage(makeImage(640, 480)));
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    const auto model = documentModel();
    QAction* addTitle = programAction("addTitle");
    QVERIFY(addTitle && addTitle->isEnabled());
    addTitle->trigger();
    QVERIFY(waitFor([&] { return !model->allObjectTracks().empty(); }, 5000));
    const auto title = std::dynamic_pointer_cast<MF::NewTitleClip>(
        model->allObjectTracks().front()->compositedClip()->clips().front());
    QVERIFY(title);
    QVERIFY(waitFor([&] { return inspectorView()->stack()->currentWidget() == pane && pane->isVisible(); }, 5000));

    // A bold italic serif title of 36 points in red, unlike the default title style.
    QTextDocument styled;
    QTextCharFormat format;
    format.setFontFamily(QStringLiteral("DejaVu Serif"));
    format.setFontWeight(QFont::Bold);
    format.setFontItalic(true);
    format.setFontPointSize(36);
    format.setForeground(QColor(200, 30, 40));
    QTextCursor(&styled).insertText(QStringLiteral("Trip"), format);
    styled.adjustSize();
    model->inUndoGroup([&] {
        title->setTitle(Orbel::Graphics::makeAttributedString(&styled), Orbel::Graphics::AttributedStringRange(0, 0));
    });
    QVERIFY(waitFor([&] { return pane->textField()->toPlainText() == QLatin1String("Trip"); }, 5000));

    // From the menu, as from the pane's button, the font panel shows the title's family, style and size.
    const std::function<void()> openings[] = {
        [&] { QVERIFY(chooseFromMenuBar(*window, QStringLiteral("Title"), QStringLiteral("Show Fonts..."))); },
        [&] { pane->openFontDialog(); },
    };
    for (const auto& open : openings) {
        window->activateWindow();
        QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
        open();
        QVERIFY(waitFor([] { return TitleInspectorManager::instance()->fontDialog(); }, 5000));
        QFontDialog* fonts = TitleInspectorManager::instance()->fontDialog();
        QVERIFY(waitFor([&] { return fonts->isVisible(); }, 5000));
        const QFont shown = fonts->currentFont();
        QCOMPARE(shown.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(shown.weight(), int(QFont::Bold));
        QVERIFY(shown.italic());
        QCOMPARE(shown.pointSize(), 36);
        if (&open == &openings[0])
            keepStage(QStringLiteral("title-font-panel"));
        TitleInspectorManager::instance()->closeFontDialog();
    }

    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    QVERIFY(chooseFromMenuBar(*window, QStringLiteral("Title"), QStringLiteral("Show Colors")));
    QVERIFY(waitFor([] { return TitleInspectorManager::instance()->colorDialog(); }, 5000));
    QColorDialog* colours = TitleInspectorManager::instance()->colorDialog();
    QVERIFY(waitFor([&] { return colours->isVisible(); }, 5000));
    QCOMPARE(colours->currentColor(), QColor(200, 30, 40));
    TitleInspectorManager::instance()->closeColorDialog();
    // Loading the panels wrote nothing into the title.
    QCOMPARE(title->title(), Orbel::Graphics::makeAttributedString(&styled));
}

void KinemoraTest::testNextWindowOpensAsTheLastOneWasLeft()
{
    DocumentWindow* first = documentWindow();
    QVERIFY(first);
    const QSize firstSize = first->size();

    DocumentWindow* left = desktopWindowOpenedByNew();
    QVERIFY(left);
    QDockWidget* leftDock = desktopWindowKeyFramesDock(*left);
    QVERIFY(leftDock);
    QVERIFY(!leftDock->isVisible());
    const QSize larger = left->size() + QSize(120, 90);
    const QPoint place(60, 40);
    left->resize(larger);
    left->move(place);
    left->addDockWidget(Qt::TopDockWidgetArea, leftDock);
    leftDock->show();
    QVERIFY(waitFor([&] { return left->size() == larger && left->pos() == place && leftDock->isVisible(); }, 5000));
    QVERIFY(desktopWindowClosed(left));

    DocumentWindow* next = desktopWindowOpenedByNew();
    QVERIFY(next);
    QDockWidget* nextDock = desktopWindowKeyFramesDock(*next);
    QVERIFY(nextDock);
    QVERIFY(waitFor([&] { return next->size() == larger; }, 5000));
    QCOMPARE(next->pos(), place);
    QVERIFY(waitFor([&] { return nextDock->isVisible(); }, 5000));
    QCOMPARE(next->dockWidgetArea(nextDock), Qt::TopDockWidgetArea);
    QVERIFY(!nextDock->isFloating());
    keepStage(QStringLiteral("next-window"));

    // A window opened while that one is open does not cover it exactly: it steps down and to the right.
    DocumentWindow* another = desktopWindowOpenedByNew();
    QVERIFY(another);
    QVERIFY(waitFor([&] { return another->isVisible() && another->size() == larger; }, 5000));
    QCOMPARE(next->pos(), place);
    QCOMPARE(another->pos(), place + QPoint(24, 24));
    QVERIFY(desktopWindowClosed(another));

    // Left as it was found: one window of its own size, and nothing kept for the group's later windows.
    QVERIFY(desktopWindowClosed(next));
    QSettings().remove(QLatin1String(PreferenceKeys::DocumentWindowGeometry));
    QSettings().remove(QLatin1String(PreferenceKeys::DocumentWindowMaximized));
    QSettings().remove(QLatin1String(PreferenceKeys::DocumentWindowState));
    QCOMPARE(first->size(), firstSize);
    first->activateWindow();
    QVERIFY(waitFor([&] { return first->isActiveWindow(); }));
}

// The Effects tab of the motion-path pane as a user works it: a photo clicked in the timeline, the tab
// chosen, the Monochrome section opened and its slider dragged turn the preview gray; one Ctrl+Z brings
// back the colours and the photo without effects. A grab of the tab with two sections open is kept as
// "<group>-effects-tab.png" beside the group's JUnit file.
#include "KinemoraTest.h"

#include "EffectProbes.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/Effects/DisclosureButton.h"
#include "Kinemora/Inspector/Effects/DisclosureView.h"
#include "Kinemora/Inspector/Effects/EffectSectionWidget2.h"
#include "Kinemora/Inspector/MotionPathInspector.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelApplication/Actions/BaseActionManager.h"
#include "OrbelApplication/Application/BaseApplication.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

// Finds a section by its identifier rather than its place, so the order of sections in the pane
// does not matter. The result is null when nothing matches, and callers check it before use.
EffectSectionWidget2* effectsCheckSection(MotionPathInspector& pane, const wchar_t* identifier)
{
    for (EffectSectionWidget2* section : pane.effectSections())
        if (section->identifier() == Orbel::Foundation::String(identifier))
            return section;
    return nullptr;
}

// The scroll comes first so that the section is inside the viewport when its button is clicked.
// Pending events are then run, because callers look at the opened content straight away.
void effectsCheckOpen(EffectSectionWidget2* section, QScrollArea* scroller)
{
    scroller->ensureWidgetVisible(section);
    QTest::mouseClick(section->disclosureButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
}

} // namespace

void KinemoraTest::testEffectsTabMonochromeDrag()
{
    DocumentWindow* window = documentWindow();
    MotionPathInspector* pane = motionPathInspector();
    QVERIFY(window && pane);
    window->activateWindow();
    // Activation is asynchronous, and the Ctrl+Z further down needs an active window with a focus
    // widget.
    QVERIFY(QTest::qWaitFor([&] { return window->isActiveWindow(); }, 10000));
    setImage(makeImage(2048, 1536));
    doMousePressInTimelineAtMotionPathIndex(0, 0.5f, 0.5f, 0);
    QVERIFY(selectedMotionPath() == motionPathAtIndex(documentModel(), 0));
    window->setViewTab(2);
    window->setPlayTime(0.5f);

    PreviewView* view = previewView();
    QVERIFY(view && view->isVisible());
    QImage before;
    // Waits for a settled picture: two grabs in a row must be equal and clearly coloured. The
    // first pass compares with a null image, so at least two grabs are taken. The last one becomes
    // the reference for the undo.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QImage previous = before;
            before = effectProbePreviewFrame(*view);
            return previous == before && effectProbeColourfulness(before) > 100;
        },
        30000));

    // The Effects tab, as the user clicks it.
    QTabBar* tabs = pane->tabs()->tabBar();
    // tabRect() is in the tab bar's coordinates, so the click goes to the bar and not to the tab
    // widget.
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(2).center());
    QCOMPARE(pane->tabs()->currentIndex(), 2);
    EffectSectionWidget2* monochrome = effectsCheckSection(*pane, L"com.orbelworks.motion.effect.Monochrome");
    QVERIFY(monochrome);
    auto* scroller = pane->tabs()->currentWidget()->findChild<QScrollArea*>();
    QVERIFY(scroller);
    effectsCheckOpen(monochrome, scroller);
    QVERIFY(monochrome->disclosureView()->isVisible());
    auto* slider = monochrome->controller()->widget()->findChild<QSlider*>();
    QVERIFY(slider);
    scroller->ensureWidgetVisible(slider);
    QCOMPARE(slider->value(), 0);

    effectProbeDragAcross(slider);
    // The drag need not end exactly at the maximum: with a maximum of 100, any value from 76 up
    // passes.
    QVERIFY(slider->value() > slider->maximum() * 3 / 4);
    const auto photo = motionPathAtIndex(documentModel(), 0);
    // The many slider changes of one drag must leave a single group, not one for each step.
    QCOMPARE(photo->clipEffectGroups().size(), std::size_t(1));
    // The limit of 10 is far below the 100 asked of the coloured frame, so the two states cannot
    // be confused.
    QVERIFY(QTest::qWaitFor([&] { return effectProbeColourfulness(effectProbePreviewFrame(*view)) < 10; }, 30000));

    // One Ctrl+Z takes the whole drag back.
    auto* application = qobject_cast<BaseApplication*>(QCoreApplication::instance());
    QAction* undo = application && application->actionManager()
        ? application->actionManager()->action(QStringLiteral("undo"))
        : nullptr;
    QVERIFY(undo);
    QVERIFY(QTest::qWaitFor([&] { return undo->isEnabled(); }, 10000));
    // Keys go to the focus widget, as from a real keyboard; the window stands in when nothing has
    // the focus.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(QTest::qWaitFor([&] { return photo->clipEffectGroups().empty(); }, 10000));
    QImage after;
    QVERIFY(QTest::qWaitFor(
        [&] {
            after = effectProbePreviewFrame(*view);
            // Exact equality works because the play time has not changed since the reference grab.
            return after == before;
        },
        30000));
    // The slider must follow the model back, not just the preview.
    QCOMPARE(slider->value(), 0);

    // Two sections open, as the user sees the tab.
    EffectSectionWidget2* blur = effectsCheckSection(*pane, L"com.orbelworks.motion.effect.Blur");
    QVERIFY(blur);
    // Monochrome is still open from the drag, so this makes two open sections.
    effectsCheckOpen(blur, scroller);
    scroller->ensureWidgetVisible(blur);
    const QString folder = qEnvironmentVariable("KINEMORA_INTERACTION_ARTIFACTS");
    const QString group = qEnvironmentVariable("KINEMORA_INTERACTION_GROUP");
    // Without both variables no picture is written and the test still passes.
    if (!folder.isEmpty() && !group.isEmpty()) {
        QDir().mkpath(folder);
        QVERIFY(pane->grab().save(QDir(folder).filePath(group + "-effects-tab.png"), "PNG"));
    }
}

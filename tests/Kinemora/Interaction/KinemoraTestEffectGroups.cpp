// The photo's effect groups on the Effects tab of the motion-path pane, as a user works them: a photo
// clicked in the timeline, the tab chosen, "Add Effect..." clicked, Monochrome chosen and OK: the tab lists
// the group with its timing and components and the preview turns gray. "Edit" from the group menu opens the
// group in the effects dialog, where a new name is typed; "Remove" takes the group away and the colours come
// back. Each Ctrl+Z then takes back one of the three commands. Grabs of the screen with the tab before and
// after the group is added are kept as "<group>-effect-group-panel-empty.png" and
// "<group>-effect-group-panel.png" beside the group's JUnit file.
#include "KinemoraTest.h"

#include "EffectProbes.h"
#include "EffectsDialogSteps.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/Effects/EffectsDialog.h"
#include "Kinemora/Inspector/MotionPathInspector.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/String.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

using Orbel::MotionFramework::NewMotionPath;

// The names of the photo's groups, in order.
QStringList effectGroupsCheckNames(const NewMotionPath& photo)
{
    QStringList names;
    for (const auto& group : photo.clipEffectGroups()) {
        const boost::any name = group->attributes().propertyForKey(L"displayName");
        const auto* text = boost::any_cast<Orbel::Foundation::String>(&name);
        names << (text ? Orbel::Foundation::getQString(*text) : QStringLiteral("?"));
    }
    return names;
}

void effectGroupsCheckUndo(DocumentWindow& window)
{
    QTest::keyClick(effectsDialogStepFocus(&window), Qt::Key_Z, Qt::ControlModifier);
}

} // namespace

void KinemoraTest::testEffectGroupsAddEditRemoveOnTheEffectsTab()
{
    DocumentWindow* window = documentWindow();
    MotionPathInspector* pane = motionPathInspector();
    QVERIFY(window && pane);
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }, 10000));
    setImage(makeImage(2048, 1536));
    doMousePressInTimelineAtMotionPathIndex(0, 0.5f, 0.5f, 0);
    const auto photo = motionPathAtIndex(documentModel(), 0);
    QVERIFY(selectedMotionPath() == photo);
    window->setViewTab(2);
    window->setPlayTime(0.5f);
    PreviewView* view = previewView();
    QVERIFY(view && view->isVisible());
    QImage colours;
    QVERIFY(waitFor(
        [&] {
            const QImage previous = colours;
            colours = effectProbePreviewFrame(*view);
            return previous == colours && effectProbeColourfulness(colours) > 100;
        },
        30000));
    const auto previewIsGray = [&] {
        return waitFor([&] { return effectProbeColourfulness(effectProbePreviewFrame(*view)) < 10; }, 30000);
    };
    const auto previewHasItsColours = [&] {
        return waitFor([&] { return effectProbePreviewFrame(*view) == colours; }, 30000);
    };

    // The Effects tab shows the photo without groups: "Add Effect...".
    QTabBar* tabs = pane->tabs()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(2).center());
    QCOMPARE(pane->tabs()->currentIndex(), 2);
    QVERIFY2(waitFor([&] { return pane->addEffectButton()->isVisible(); }, 10000),
             "the Effects tab shows the photo's effect groups");
    QVERIFY(pane->addEffectButton()->isEnabled());
    keepStage(QStringLiteral("effect-group-panel-empty"));

    // Added: the group with its timing and components.
    QTest::mouseClick(pane->addEffectButton(), Qt::LeftButton);
    EffectsDialog* dialog = nullptr;
    QVERIFY(waitFor([&] { return (dialog = effectsDialogStepOpenDialog(*window)) != nullptr; }, 10000));
    QVERIFY(effectsDialogStepChooseMonochrome(*dialog));
    QVERIFY(effectsDialogStepClick(*window, *dialog, QDialogButtonBox::Ok));
    QCOMPARE(effectGroupsCheckNames(*photo), QStringList{"Effect"});
    QVERIFY(previewIsGray());
    QComboBox* menu = pane->effectGroupMenu();
    QVERIFY(waitFor([&] { return menu->isVisible() && menu->currentText() == QLatin1String("Effect"); }, 10000));
    QCOMPARE(pane->effectTimingMenu()->currentText(), QStringLiteral("Entire clip"));
    QVERIFY(pane->effectComponentsLabel()->isVisible());
    QCOMPARE(pane->effectComponentsLabel()->text(), QStringLiteral("Monochrome"));
    keepStage(QStringLiteral("effect-group-panel"));

    // "Edit" from the menu: the group in the dialog, renamed.
    QVERIFY(effectsDialogStepPick(menu, QStringLiteral("edit")));
    QVERIFY(waitFor([&] { return (dialog = effectsDialogStepOpenDialog(*window)) != nullptr; }, 10000));
    QCOMPARE(dialog->sections().size(), std::size_t(1));
    dialog->nameField()->selectAll();
    QTest::keyClicks(dialog->nameField(), QStringLiteral("Gray"));
    QVERIFY(effectsDialogStepClick(*window, *dialog, QDialogButtonBox::Ok));
    QCOMPARE(effectGroupsCheckNames(*photo), QStringList{"Gray"});
    QVERIFY(waitFor([&] { return menu->currentText() == QLatin1String("Gray"); }, 10000));
    QCOMPARE(photo->clipEffectGroups().front()->clipEffectCount(), 1u);

    // "Remove" from the menu: the group goes and the colours come back.
    QVERIFY(effectsDialogStepPick(menu, QStringLiteral("remove")));
    QVERIFY(waitFor([&] { return photo->clipEffectGroups().empty(); }, 10000));
    QVERIFY(waitFor([&] { return pane->addEffectButton()->isVisible(); }, 10000));
    QVERIFY(previewHasItsColours());

    // One Ctrl+Z per command: the removed group back, then its first name, then no group.
    effectGroupsCheckUndo(*window);
    QVERIFY(waitFor([&] { return effectGroupsCheckNames(*photo) == QStringList{"Gray"}; }, 10000));
    effectGroupsCheckUndo(*window);
    QVERIFY(waitFor([&] { return effectGroupsCheckNames(*photo) == QStringList{"Effect"}; }, 10000));
    QCOMPARE(photo->clipEffectGroups().front()->clipEffectCount(), 1u);
    effectGroupsCheckUndo(*window);
    QVERIFY(waitFor([&] { return photo->clipEffectGroups().empty(); }, 10000));
}

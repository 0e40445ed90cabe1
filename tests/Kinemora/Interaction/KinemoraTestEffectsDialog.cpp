// Apply Effect and Edit Effect as a user works them: a photo clicked in the timeline, Ctrl+K, Monochrome
// chosen in the dialog's section and its slider dragged, OK: the preview turns gray and one Ctrl+Z brings
// the colours back. Applied again, Edit Effect on the Effects tab opens the group again; its section removed, OK
// gives the colours back; a dialog cancelled changes nothing. A grab of the dialog with two sections, the
// first open, is kept as "<group>-effects-dialog.png" beside the group's JUnit file.
#include "KinemoraTest.h"

#include "EffectProbes.h"
#include "EffectsDialogSteps.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/Effects/DisclosureButton.h"
#include "Kinemora/Inspector/Effects/DisclosureView.h"
#include "Kinemora/Inspector/Effects/EffectSectionWidget.h"
#include "Kinemora/Inspector/Effects/EffectsDialog.h"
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
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

QAction* effectsDialogCheckAction(const char* name)
{
    auto* application = qobject_cast<BaseApplication*>(QCoreApplication::instance());
    return application && application->actionManager() ? application->actionManager()->action(QLatin1String(name))
                                                       : nullptr;
}

} // namespace

void KinemoraTest::testApplyAndEditEffectDialog()
{
    DocumentWindow* window = documentWindow();
    MotionPathInspector* pane = motionPathInspector();
    QAction* undo = effectsDialogCheckAction("undo");
    QAction* editEffect = effectsDialogCheckAction("editEffect");
    QVERIFY(window && pane && undo && editEffect);
    window->activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return window->isActiveWindow(); }, 10000));
    setImage(makeImage(2048, 1536));
    doMousePressInTimelineAtMotionPathIndex(0, 0.5f, 0.5f, 0);
    const auto photo = motionPathAtIndex(documentModel(), 0);
    QVERIFY(selectedMotionPath() == photo);
    window->setViewTab(2);
    window->setPlayTime(0.5f);
    PreviewView* view = previewView();
    QVERIFY(view && view->isVisible());
    QImage before;
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QImage previous = before;
            before = effectProbePreviewFrame(*view);
            return previous == before && effectProbeColourfulness(before) > 100;
        },
        30000));
    const auto previewIs = [&](const QImage& wanted) {
        return QTest::qWaitFor([&] { return effectProbePreviewFrame(*view) == wanted; }, 30000);
    };
    const auto previewIsGray = [&] {
        return QTest::qWaitFor([&] { return effectProbeColourfulness(effectProbePreviewFrame(*view)) < 10; }, 30000);
    };

    // Ctrl+K, Monochrome at full strength, OK.
    QTest::keyClick(effectsDialogStepFocus(window), Qt::Key_K, Qt::ControlModifier);
    EffectsDialog* dialog = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (dialog = effectsDialogStepOpenDialog(*window)) != nullptr; }, 10000));
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(effectsDialogStepChooseMonochrome(*dialog));
    QVERIFY(photo->clipEffectGroups().empty());
    QVERIFY(effectsDialogStepClick(*window, *dialog, QDialogButtonBox::Ok));
    QCOMPARE(photo->clipEffectGroups().size(), std::size_t(1));
    QVERIFY(previewIsGray());

    // One Ctrl+Z takes it back. It puts the selection back, which shows the key-frame view, so the preview is
    // chosen again.
    QVERIFY(QTest::qWaitFor([&] { return undo->isEnabled(); }, 10000));
    QTest::keyClick(effectsDialogStepFocus(window), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(QTest::qWaitFor([&] { return photo->clipEffectGroups().empty(); }, 10000));
    QVERIFY(selectedMotionPath() == photo);
    window->setViewTab(2);
    QVERIFY(previewIs(before));

    // Applied again.
    QTest::keyClick(effectsDialogStepFocus(window), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(QTest::qWaitFor([&] { return (dialog = effectsDialogStepOpenDialog(*window)) != nullptr; }, 10000));
    QVERIFY(effectsDialogStepChooseMonochrome(*dialog));
    QVERIFY(effectsDialogStepClick(*window, *dialog, QDialogButtonBox::Ok));
    QVERIFY(QTest::qWaitFor([&] { return photo->clipEffectGroups().size() == 1; }, 10000));
    QVERIFY(previewIsGray());

    // Edit Effect on the group of the Effects tab: two sections, the first open, as the user sees them.
    QTabBar* tabs = pane->tabs()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(2).center());
    QCOMPARE(pane->tabs()->currentIndex(), 2);
    QVERIFY(QTest::qWaitFor([&] { return editEffect->isEnabled(); }, 10000));
    editEffect->trigger();
    QVERIFY(QTest::qWaitFor([&] { return (dialog = effectsDialogStepOpenDialog(*window)) != nullptr; }, 10000));
    QCOMPARE(dialog->sections().size(), std::size_t(1));
    QCOMPARE(dialog->sections().front()->selector()->currentText(), QStringLiteral("Monochrome"));
    QTest::mouseClick(dialog->sections().front()->addButton(), Qt::LeftButton);
    QCOMPARE(dialog->sections().size(), std::size_t(2));
    effectsDialogStepOpenSection(dialog->sections().front());
    QVERIFY(QTest::qWaitFor([&] { return dialog->sections().front()->disclosureView()->isVisible(); }, 10000));
    const QString folder = qEnvironmentVariable("KINEMORA_INTERACTION_ARTIFACTS");
    const QString group = qEnvironmentVariable("KINEMORA_INTERACTION_GROUP");
    if (!folder.isEmpty() && !group.isEmpty()) {
        QDir().mkpath(folder);
        QVERIFY(dialog->grab().save(QDir(folder).filePath(group + "-effects-dialog.png"), "PNG"));
    }

    // Both sections removed, OK: the colours come back and the group stays, empty.
    for (int left = 2; left > 0; --left) {
        QTest::mouseClick(dialog->sections().front()->removeButton(), Qt::LeftButton);
        QCOMPARE(int(dialog->sections().size()), left - 1);
    }
    QVERIFY(effectsDialogStepClick(*window, *dialog, QDialogButtonBox::Ok));
    QCOMPARE(photo->clipEffectGroups().size(), std::size_t(1));
    QCOMPARE(photo->clipEffectGroups().front()->clipEffectCount(), 0u);
    QVERIFY(previewIs(before));

    // A dialog set up and cancelled changes nothing.
    QTest::keyClick(effectsDialogStepFocus(window), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(QTest::qWaitFor([&] { return (dialog = effectsDialogStepOpenDialog(*window)) != nullptr; }, 10000));
    QVERIFY(effectsDialogStepChooseMonochrome(*dialog));
    QVERIFY(effectsDialogStepClick(*window, *dialog, QDialogButtonBox::Cancel));
    QCOMPARE(photo->clipEffectGroups().size(), std::size_t(1));
    QCOMPARE(photo->clipEffectGroups().front()->clipEffectCount(), 0u);
    QVERIFY(previewIs(before));
}

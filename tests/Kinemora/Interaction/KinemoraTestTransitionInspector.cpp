// The transition pane in the program's window: its Duration field as photos, key frames and strip cells
// are clicked elsewhere and for two transitions at once; the undo of a transition's effect one group at a
// time; and, as a user works it, a transition clicked on the photo track, "Wipe" chosen from the pop-up,
// its direction changed and each step undone, then a longer duration typed. Grabs of the pane with the
// wipe's parameters and of the marker pane with a burst are kept as "<group>-wipe-parameters.png" and
// "<group>-marker-burst.png" beside the group's JUnit file.
#include "KinemoraTest.h"

#include "ScreenSteps.h"
#include "SimulatedInput.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Editors/ImageWideView.h"
#include "Kinemora/Inspector/InspectorView.h"
#include "Kinemora/Inspector/MarkerInspector.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"
#include "Kinemora/Inspector/TransitionInspector.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preview/PreviewGLWidget.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Properties.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QStackedWidget>
#include <QtTest>

namespace {

const wchar_t* const transitionCheckDissolve = L"com.orbelworks.imaging.DissolveTransition";
const wchar_t* const transitionCheckWipe = L"com.orbelworks.core.Wipe2DTransition";

QImage transitionCheckSolid(const QColor& colour)
{
    QImage image(2048, 1536, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QImage transitionCheckPreviewFrame(PreviewView& view)
{
    view.glWidget()->repaint();
    return view.glWidget()->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
}

// Red minus blue of a probe at the fraction of the frame's width, halfway down: large for the red photo,
// negative for the blue one, near 0 for a mix of both.
int transitionCheckRedness(const QImage& frame, double xFraction)
{
    const QRgb pixel = frame.pixel(int(frame.width() * xFraction), frame.height() / 2);
    return qRed(pixel) - qBlue(pixel);
}

// The frame once two grabs in a row agree and the condition holds of it.
bool transitionCheckSettledFrame(PreviewView& view, const std::function<bool(const QImage&)>& condition, QImage* frame)
{
    QImage last;
    return waitFor(
        [&] {
            const QImage previous = last;
            last = transitionCheckPreviewFrame(view);
            if (previous != last || !condition(last))
                return false;
            *frame = last;
            return true;
        },
        30000);
}

// Clicks the item of the data in the menu's pop-up list, as the user picks it.
bool transitionCheckPick(QComboBox* menu, const QVariant& data)
{
    const int row = menu->findData(data);
    if (row < 0)
        return false;
    menu->showPopup();
    QAbstractItemView* list = menu->view();
    if (!waitFor([&] { return list->isVisible(); }, 10000))
        return false;
    const QModelIndex index = list->model()->index(row, menu->modelColumn(), list->rootIndex());
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
    return waitFor([&] { return menu->currentIndex() == row && !list->isVisible(); }, 10000);
}

void transitionCheckKeep(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("KINEMORA_INTERACTION_ARTIFACTS");
    const QString group = qEnvironmentVariable("KINEMORA_INTERACTION_GROUP");
    if (folder.isEmpty() || group.isEmpty())
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(group + "-" + name + ".png"), "PNG");
}

bool effectIdentifierIs(const std::shared_ptr<Orbel::MotionFramework::Transition>& transition,
                        const wchar_t* identifier)
{
    return transition->transitionEffect()->identifier() == Orbel::Foundation::String(identifier);
}

void transitionCheckUndo(DocumentWindow* window)
{
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
}

} // namespace

void KinemoraTest::testTransitionInspector()
{
    const QImage a = makeImage(2048, 1536);
    const QImage b = makeImage(2048, 1536);
    Preferences::instance()->setTransitionDuration(5.0f);
    setImage(a);
    addImage(documentModel(), b);
    setMotionPathIndex(documentModel(), 0, 20.0f);
    setMotionPathIndex(documentModel(), 1, 20.0f);
    photoTrack()->setTransitionDurationForSequenceClip(motionPathAtIndex(documentModel(), 0), 1.0f);
    QCOMPARE(motionModel()->totalDuration(), 39.0f);

    const auto durationField = [this] { return transitionInspector()->durationField(); };
    const auto photoPoint = [this](double x, double y) { return viewPointOfPhotoPoint(QPointF(x, y)); };
    const auto pathClick = [this] { doMousePressInTimelineAtMotionPathIndex(0, QPointF(10, 10)); };
    const auto cellClick = [this] { doMousePressInSequenceAtKeyFrameIndex(0, 0, QPointF(50, 32)); };

    cellClick();
    setFrameAtIndex(documentModel(), 0, Rectangle(300, 200, 320, 240));
    setFrameAtIndex(documentModel(), 1, Rectangle(500, 600, 640, 480));
    doMousePressInTimelineAtMotionPathIndex(0, 0.95f, 0.0f, 0);
    typeString(durationField(), "6");
    QCOMPARE(durationField()->text(), QStringLiteral("6"));
    QCOMPARE(floatValueFromField(durationField()), 6.0f);

    Preferences::instance()->setTransitionDuration(6.0f);
    pathClick();
    cellClick();
    doMousePressInImageWideViewAt(photoPoint(900, 700));
    QVERIFY(isKeyFrameSelected(1));
    doMousePressInImageWideViewAt(photoPoint(300, 400));
    QVERIFY(isKeyFrameSelected(0));
    doMousePressInTimelineAtMotionPathIndex(0, 0.95f, 0.0f, 0);
    QCOMPARE(floatValueFromField(durationField()), 6.0f);
    pathClick();
    cellClick();
    doMouseDragFrom(photoPoint(300, 400), photoPoint(305, 400));
    QVERIFY(isKeyFrameSelected(0));
    doMousePressInTimelineAtMotionPathIndex(0, 0.95f, 0.0f, 0);
    QCOMPARE(floatValueFromField(durationField()), 6.0f);

    doMousePressInTimelineAtMotionPathIndex(0, 0.95f, 0.0f, 0);
    typeString(durationField(), "15");
    QCOMPARE(floatValueFromField(durationField()), 10.0f);

    multiMotion(3);
    doMousePressInTimelineAtMotionPathIndex(0, 0.95f, 0.0f, 0);
    photoTrack()->setTransitionDurationForSequenceClip(motionPathAtIndex(documentModel(), 0), 3.0f);
    doMousePressInTimelineAtMotionPathIndex(1, 0.95f, 1.0f, Qt::ControlModifier);
    typeString(durationField(), "3.5");
    QCOMPARE(floatValueFromField(durationField()), 3.5f);
    QCOMPARE(photoTrack()->transitionForSequenceClip(motionPathAtIndex(documentModel(), 0))->duration().seconds(),
             3.5f);
    QCOMPARE(photoTrack()->transitionForSequenceClip(motionPathAtIndex(documentModel(), 1))->duration().seconds(),
             3.5f);
}

void KinemoraTest::testTransitionUndo()
{
    setImage(makeImage(2048, 1536));
    addImage(documentModel(), makeImage(2048, 1536));
    const auto transition = photoTrack()->transitionForSequenceClip(motionPathAtIndex(documentModel(), 0));
    QVERIFY(transition);
    const auto effect = [&] { return transition->transitionEffect(); };
    const Orbel::Foundation::String key(L"inputSideDirection");
    const auto direction = [&] {
        return boost::any_cast<int>(effect()->properties().propertyForKey(key, boost::any()));
    };

    effect()->setIdentifier(transitionCheckDissolve);
    documentModel()->beginUndoGroup();
    effect()->setIdentifier(transitionCheckWipe);
    documentModel()->endUndoGroup();
    QVERIFY(effect()->identifier() == Orbel::Foundation::String(transitionCheckWipe));

    documentModel()->beginUndoGroup();
    Orbel::Foundation::Properties parameters = effect()->properties();
    const int old = boost::any_cast<int>(parameters.propertyForKey(key, boost::any()));
    const int changed = old % 4 + 1;
    parameters.setPropertyForKey(changed, key);
    effect()->setProperties(parameters);
    documentModel()->endUndoGroup();
    QCOMPARE(direction(), changed);

    documentModel()->undoNestedGroup();
    QCOMPARE(direction(), old);
    documentModel()->undoNestedGroup();
    QVERIFY(effect()->identifier() == Orbel::Foundation::String(transitionCheckDissolve));
}

void KinemoraTest::testTransitionWipeInWindow()
{
    DocumentWindow* window = documentWindow();
    TransitionInspector* pane = transitionInspector();
    QVERIFY(window && pane);
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }, 10000));
    setImage(transitionCheckSolid(Qt::red));
    addImage(documentModel(), transitionCheckSolid(Qt::blue));
    const auto first = motionPathAtIndex(documentModel(), 0);
    const auto second = motionPathAtIndex(documentModel(), 1);
    const auto transition = photoTrack()->transitionForSequenceClip(first);
    QVERIFY(transition);

    // The transition clicked on the photo track: the dock shows its pane.
    doMousePressInTimelineAtTransitionIndex(0, 0);
    QVERIFY(selection()->selectionContainsTransition(transition));
    QVERIFY(waitFor([&] { return inspectorView()->stack()->currentWidget() == pane; }, 10000));
    QCOMPARE(pane->transitionTypeMenu()->currentText(), QStringLiteral("Crossfade"));

    // The preview at the transition's middle: the dissolve mixes the two photos on both sides.
    const auto middle = [&] {
        return photoTrack()->startTimeForSequenceClip(second) + transition->duration().seconds() / 2;
    };
    window->setViewTab(2);
    window->setPlayTime(middle());
    PreviewView* view = previewView();
    QVERIFY(view && view->isVisible());
    QImage frame;
    const auto mixed = [](const QImage& shown) {
        return std::abs(transitionCheckRedness(shown, 0.1)) < 100 && std::abs(transitionCheckRedness(shown, 0.9)) < 100;
    };
    QVERIFY2(transitionCheckSettledFrame(*view, mixed, &frame), "the dissolve's middle mixes both photos");

    // "Wipe" from the pop-up: one side shows one photo, the other side the other.
    QVERIFY(transitionCheckPick(pane->transitionTypeMenu(), QString::fromWCharArray(transitionCheckWipe)));
    QVERIFY(effectIdentifierIs(transition, transitionCheckWipe));
    const auto edge = [](const QImage& shown) {
        const int left = transitionCheckRedness(shown, 0.1), right = transitionCheckRedness(shown, 0.9);
        return std::abs(left) > 150 && std::abs(right) > 150 && (left > 0) != (right > 0);
    };
    QVERIFY2(transitionCheckSettledFrame(*view, edge, &frame), "the wipe's edge between the photos");
    const bool redOnTheLeft = transitionCheckRedness(frame, 0.1) > 0;
    ConfigurableEffectParametersController* panel = pane->parameterPages().current();
    QVERIFY(panel && pane->parameterStack()->currentWidget() == panel->widget());
    transitionCheckKeep(pane, QStringLiteral("wipe-parameters"));

    // Another direction in its panel moves the edge: the photos change sides.
    auto* directions = panel->widget()->findChild<QComboBox*>();
    QVERIFY(directions);
    const QVariant now = directions->currentData();
    const QVariant other = now.toInt() == 2 ? 1 : 2;
    QVERIFY(transitionCheckPick(directions, other));
    const auto swapped = [&](const QImage& shown) {
        return edge(shown) && (transitionCheckRedness(shown, 0.1) > 0) != redOnTheLeft;
    };
    QVERIFY2(transitionCheckSettledFrame(*view, swapped, &frame), "the direction moved the edge");

    // Each Ctrl+Z takes one edit back: the direction, then the wipe itself.
    transitionCheckUndo(window);
    const auto asChosen = [&](const QImage& shown) {
        return edge(shown) && (transitionCheckRedness(shown, 0.1) > 0) == redOnTheLeft;
    };
    QVERIFY2(transitionCheckSettledFrame(*view, asChosen, &frame), "the first undo gives the first direction");
    transitionCheckUndo(window);
    QVERIFY(waitFor([&] { return effectIdentifierIs(transition, transitionCheckDissolve); }, 10000));
    QVERIFY2(transitionCheckSettledFrame(*view, mixed, &frame), "the second undo gives the dissolve back");
    QVERIFY(waitFor([&] { return pane->transitionTypeMenu()->currentText() == QStringLiteral("Crossfade"); }, 10000));

    // "2.5" in Duration: the transition lengthens, so the second photo starts earlier on the timeline.
    const float startBefore = photoTrack()->startTimeForSequenceClip(second);
    const double boxBefore = timelineRectForMotionPathIndex(1).origin.x();
    const float lengthBefore = transition->duration().seconds();
    QVERIFY(lengthBefore < 2.5f);
    typeString(pane->durationField(), "2.5");
    QCOMPARE(transition->duration().seconds(), 2.5f);
    QCOMPARE(photoTrack()->startTimeForSequenceClip(second), startBefore - (2.5f - lengthBefore));
    QVERIFY(waitFor([&] { return timelineRectForMotionPathIndex(1).origin.x() < boxBefore; }, 10000));

    // A marker with a burst, as its pane shows it.
    window->addMarker();
    MarkerInspector* markers = markerInspector();
    QVERIFY(markers);
    QVERIFY(!selection()->selectedMarkers().empty());
    QVERIFY(waitFor([&] { return inspectorView()->stack()->currentWidget() == markers; }, 10000));
    QVERIFY(transitionCheckPick(markers->effectTypeMenu(), QStringLiteral("com.orbelworks.motion.effect.Jitter")));
    QVERIFY(markers->parameterPages().current());
    transitionCheckKeep(markers, QStringLiteral("marker-burst"));
}

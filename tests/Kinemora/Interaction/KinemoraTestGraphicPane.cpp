// The graphic pane in the window on the display, as a user works it: a red SVG picture added with
// Title > Add Graphic and clicked on its title track shows the pane; "2" typed in Start moves the clip on
// the timeline and "2x" changes nothing; a Move in effect from the left shows the picture left of its place
// halfway through the effect; the scale slider's End key makes it larger in the preview; Ctrl+Z takes
// each edit back. The pane is kept as "<group>-graphic-pane.png" beside the group's JUnit file.
#include "KinemoraTest.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/GraphicInspector.h"
#include "Kinemora/Inspector/InspectorView.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"
#include "Kinemora/Preview/PreviewGLWidget.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/ObjectClips/GraphicClip.h"
#include "MotionFramework/PlugIns/TextEffectBehavior.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <cmath>

namespace {

namespace MF = Orbel::MotionFramework;

// Where the red of the picture lies in a preview frame: its pixel count and mean column.
struct GraphicPaneRed {
    int pixels = 0;
    double meanColumn = 0;
};

GraphicPaneRed graphicPaneRedIn(const QImage& frame)
{
    GraphicPaneRed red;
    double columns = 0;
    for (int row = 0; row < frame.height(); ++row)
        for (int column = 0; column < frame.width(); ++column) {
            const QRgb pixel = frame.pixel(column, row);
            if (qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60) {
                ++red.pixels;
                columns += column;
            }
        }
    if (red.pixels > 0)
        red.meanColumn = columns / red.pixels;
    return red;
}

QImage graphicPanePreviewFrame(PreviewView& view)
{
    view.glWidget()->repaint();
    return view.glWidget()->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
}

// The frame at the time, once two grabs in a row agree (the picture is read on a thread of its own).
QImage graphicPaneSettledFrame(DocumentWindow& window, PreviewView& view, float time)
{
    window.setPlayTime(time);
    QImage frame;
    waitFor(
        [&] {
            const QImage previous = frame;
            frame = graphicPanePreviewFrame(view);
            return previous == frame && graphicPaneRedIn(frame).pixels > 0;
        },
        30000);
    return frame;
}

void graphicPaneType(QLineEdit* field, const QString& text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Ctrl+Z from the timeline: a text field would take it as its own undo.
void graphicPaneUndo(TimelineView* timeline)
{
    timeline->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(timeline, Qt::Key_Z, Qt::ControlModifier);
}

void graphicPaneClickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

} // namespace

void KinemoraTest::testGraphicPaneInTheWindow()
{
    DocumentWindow* window = documentWindow();
    GraphicInspector* pane = graphicInspector();
    QVERIFY(window && pane);
    const QtOwnDialogsInScope qtOwnDialogs;
    QVERIFY(setImage(makeImage(2048, 1536)));
    const auto model = documentModel();
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));

    // Nothing selected, the preview at 0 s: the graphic starts there, linked to no photo.
    selection()->removeAllSelections();
    window->setViewTab(2);
    window->setPlayTime(0);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString picture = folder.filePath(QStringLiteral("red-badge.svg"));
    {
        QFile svg(picture);
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"160\" height=\"120\">"
                  "<rect width=\"160\" height=\"120\" fill=\"#ff0000\"/></svg>");
    }
    QAction* addGraphic = programAction("addGraphic");
    QVERIFY(addGraphic && addGraphic->isEnabled());
    addGraphic->trigger();
    QVERIFY(chooseFileInSheet([&] { return window->importDialog(); }, picture));
    QVERIFY(waitFor([&] { return !model->allObjectTracks().empty(); }, 5000));
    const auto graphic =
        std::dynamic_pointer_cast<MF::GraphicClip>(model->allObjectTracks().front()->compositedClip()->clips().front());
    QVERIFY(graphic);
    QCOMPARE(graphic->objectClipStartTime().seconds(), 0.0f);
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));

    // A click on the photo, then on the graphic's clip: the dock shows the graphic pane.
    TimelineView* timeline = timelineView();
    const auto clipPoint = [&] {
        const auto rect = timeline->rectForClip(graphic);
        return QPoint(qRound(rect.origin.x() + 20),
                      timeline->height() - qRound(rect.origin.y() + rect.size.height / 2));
    };
    QVERIFY(waitFor([&] { return timeline->rectForClip(graphic).size.width > 0; }, 5000));
    selection()->setSingleSelectedKeyFrame(keyFrameAtIndex(model, 0));
    QVERIFY(waitFor([&] { return inspectorView()->stack()->currentWidget() != pane; }, 5000));
    QTest::mouseClick(timeline, Qt::LeftButton, Qt::NoModifier, clipPoint());
    QVERIFY(waitFor([&] { return selection()->singleSelectedObjectClip() == graphic; }, 5000));
    QVERIFY(waitFor([&] { return inspectorView()->stack()->currentWidget() == pane && pane->isVisible(); }, 5000));
    QCOMPARE(pane->whereBox()->toPlainText(), picture);

    // "2" in Start moves the clip on the timeline; Ctrl+Z brings it back.
    graphicPaneClickTab(pane->tabs(), 1);
    QVERIFY(pane->startField()->isVisible() && pane->startField()->isEnabled());
    const float startX = timeline->rectForClip(graphic).origin.x();
    graphicPaneType(pane->startField(), QStringLiteral("2"));
    QVERIFY(waitFor([&] { return std::fabs(graphic->objectClipStartTime().seconds() - 2) < 0.001f; }, 5000));
    QVERIFY(waitFor([&] { return timeline->rectForClip(graphic).origin.x() > startX + 1; }, 5000));
    graphicPaneUndo(timeline);
    QVERIFY(waitFor([&] { return graphic->objectClipStartTime().seconds() == 0; }, 5000));
    QVERIFY(waitFor([&] { return std::fabs(timeline->rectForClip(graphic).origin.x() - startX) < 0.5f; }, 5000));

    // "2x" is no time: nothing moves, nothing to undo, the field shows the start again.
    const bool couldUndo = model->canUndo();
    const QString shownStart = pane->startField()->text();
    graphicPaneType(pane->startField(), QStringLiteral("2x"));
    QCOMPARE(graphic->objectClipStartTime().seconds(), 0.0f);
    QCOMPARE(pane->startField()->text(), shownStart);
    QCOMPARE(model->canUndo(), couldUndo);

    // The Effect tab: a 2 s in effect of the kind Move, from the left.
    PreviewView* view = previewView();
    QVERIFY(view && view->isVisible());
    const GraphicPaneRed resting = graphicPaneRedIn(graphicPaneSettledFrame(*window, *view, 3));
    QVERIFY2(resting.pixels > 100, qPrintable(QString::number(resting.pixels)));
    graphicPaneClickTab(pane->tabs(), 2);
    QVERIFY(pane->effectInField()->isVisible());
    graphicPaneType(pane->effectInField(), QStringLiteral("2"));
    QVERIFY(waitFor([&] { return std::fabs(graphic->fadeInTime().seconds() - 2) < 0.001f; }, 5000));
    QCOMPARE(pane->inOutMenu()->currentIndex(), 0);
    QComboBox* kinds = pane->effectTypeMenu();
    kinds->setCurrentIndex(kinds->findData(QString::fromWCharArray(MF::TextTransitionMoveIdentifier)));
    QVERIFY(waitFor(
        [&] {
            return graphic->inEffect()->identifier() == Orbel::Foundation::String(MF::TextTransitionMoveIdentifier);
        },
        5000));
    QVERIFY(pane->currentController());
    auto* direction = pane->currentController()->widget()->findChild<QComboBox*>();
    QVERIFY(direction && direction->isVisible());
    direction->setCurrentIndex(direction->findText(QStringLiteral("Left to Right")));
    const Orbel::Foundation::String sideKey(MF::TextTransitionSideDirectionKey);
    const auto fromTheLeft = [&] {
        const boost::any side = graphic->inEffect()->parameterForKey(sideKey);
        return side.type() == typeid(int) && boost::any_cast<int>(side) == 1;
    };
    QVERIFY(fromTheLeft());
    // Halfway through the effect the picture is on its way in from the left.
    const GraphicPaneRed halfway = graphicPaneRedIn(graphicPaneSettledFrame(*window, *view, 1));
    QVERIFY2(halfway.pixels > 0 && halfway.meanColumn < resting.meanColumn - 20,
             qPrintable(QStringLiteral("%1 against %2").arg(halfway.meanColumn).arg(resting.meanColumn)));
    graphicPaneUndo(timeline);
    QVERIFY(waitFor([&] { return !fromTheLeft(); }, 5000));
    graphicPaneUndo(timeline);
    QVERIFY(waitFor(
        [&] {
            return graphic->inEffect()->identifier() != Orbel::Foundation::String(MF::TextTransitionMoveIdentifier);
        },
        5000));

    // The Graphic tab: End on the scale slider makes the picture four times as wide; Ctrl+Z takes it back.
    graphicPaneClickTab(pane->tabs(), 0);
    QSlider* scale = pane->scaleSlider();
    QVERIFY(scale->isVisible() && scale->isEnabled());
    QCOMPARE(scale->value(), 1000);
    // The window with the pane and the picture at rest, as the user sees it.
    graphicPaneSettledFrame(*window, *view, 3);
    window->repaint();
    keepStage(QStringLiteral("graphic-in-window"));
    scale->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(scale, Qt::Key_End);
    QVERIFY(waitFor([&] { return std::fabs(graphic->scale() - 4) < 0.001f; }, 5000));
    const GraphicPaneRed larger = graphicPaneRedIn(graphicPaneSettledFrame(*window, *view, 3));
    QVERIFY2(larger.pixels > resting.pixels * 4,
             qPrintable(QStringLiteral("%1 against %2").arg(larger.pixels).arg(resting.pixels)));
    const QString artifacts = qEnvironmentVariable("KINEMORA_INTERACTION_ARTIFACTS");
    const QString group = qEnvironmentVariable("KINEMORA_INTERACTION_GROUP");
    if (!artifacts.isEmpty() && !group.isEmpty()) {
        QDir().mkpath(artifacts);
        QVERIFY(pane->grab().save(QDir(artifacts).filePath(group + "-graphic-pane.png"), "PNG"));
    }
    graphicPaneUndo(timeline);
    QVERIFY(waitFor([&] { return graphic->scale() == 1; }, 5000));
    QVERIFY(waitFor([&] { return scale->value() == 1000; }, 5000));
}

// The three dialogs of new material and movie settings, reached as a user reaches them: Edit >
// Properties... times the photos imported afterwards, Ctrl+I turns the movie wide (and Ctrl+Z back), and
// Edit > Motion Templates... gives the selected photo the template. Each dialog is kept as a screen grab.
#include "KinemoraTest.h"

#include "ScreenStages.h"
#include "TestImages.h"

#include "Kinemora/Dialogs/DocumentInfoDialog.h"
#include "Kinemora/Dialogs/MotionPresetFields.h"
#include "Kinemora/Dialogs/MotionTemplatesDialog.h"
#include "Kinemora/Dialogs/PreferencesDialog.h"
#include "Kinemora/Preferences/MotionPreset.h"
#include "Kinemora/Preview/PreviewGLWidget.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Color.h"
#include "UILibrary/Wells/ColorWell.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

// Typed into the field as a user types, replacing what it shows; not confirmed with Return.
void dialogsCheckTypeInto(QLineEdit* field, const QString& text)
{
    // Selecting the old text first makes the first key replace it: a field showing 4 ends as 6,
    // not 46.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// A dialog without a button box or an OK button is left as it is, with no failure reported here.
// The tests of the two window-modal dialogs notice it when their wait for the dialog to go runs
// out.
void clickOk(QDialog* dialog)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
    if (ok)
        QTest::mouseClick(ok, Qt::LeftButton);
}

// Searches the window's children at any depth and skips hidden dialogs, so one that was closed but
// not yet deleted counts as gone. That lets the tests use the same call to wait for a dialog to
// open (not null) and to close (null).
template <typename Dialog>
Dialog* shownDialog(QWidget* window)
{
    for (Dialog* dialog : window->findChildren<Dialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

// Activation is up to the window system and may come later, so the result is waited for. The tests
// call this before they send shortcuts or trigger menu actions.
bool activate(QWidget* window)
{
    window->activateWindow();
    return waitFor([window] { return window->isActiveWindow(); });
}

// The pixels of the preview's picture at view points (y up), read from its OpenGL frame buffer.
std::vector<QColor> previewPixels(PreviewView& view, const std::vector<QPointF>& points)
{
    // Drawn at once, so that the grab holds the current state and not a frame from before the last
    // change.
    view.glWidget()->repaint();
    const QImage shown = view.glWidget()->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
    std::vector<QColor> colours;
    // View points count y from the bottom, image rows from the top: in an image 480 high, y 0
    // reads row 479 and y 479 reads row 0. The points must lie inside the image, which edgeProbes
    // sees to.
    for (const QPointF& point : points)
        colours.push_back(shown.pixelColor(int(point.x()), shown.height() - 1 - int(point.y())));
    return colours;
}

// Each channel may differ by up to 12, so (220, 30, 30) matches (232, 18, 30) but not (233, 30,
// 30).
bool nearColour(const QColor& one, const QColor& other)
{
    return std::abs(one.red() - other.red()) <= 12 && std::abs(one.green() - other.green()) <= 12
        && std::abs(one.blue() - other.blue()) <= 12;
}

// The midpoints of the frame's four edges, 3 pixels inside (or outside) it; outside points off the view
// are left out.
std::vector<QPointF> edgeProbes(const Orbel::geometry::Rectangle& frame, const QSize& view, bool inside)
{
    // The negative step turns the same four sums outwards. A frame at (0, 60) of 640 x 360 in a
    // 640 x 480 view has right 639 and top 419. Inside, the points are (3, 240), (636, 240), (320,
    // 63) and (320, 416). Outside, (-3, 240) and (642, 240) fall off the view, which leaves (320,
    // 57) and (320, 422).
    const double step = inside ? 3 : -3;
    const double left = frame.origin.x(), bottom = frame.origin.y();
    const double right = left + frame.size.width - 1, top = bottom + frame.size.height - 1;
    const double middleX = left + frame.size.width / 2, middleY = bottom + frame.size.height / 2;
    std::vector<QPointF> points;
    for (const QPointF& point : {QPointF(left + step, middleY), QPointF(right - step, middleY),
                                 QPointF(middleX, bottom + step), QPointF(middleX, top - step)})
        if (point.x() >= 0 && point.y() >= 0 && point.x() < view.width() && point.y() < view.height())
            points.push_back(point);
    return points;
}

// The movie fills the frame up to its edges and the view's background shows just outside them.
bool previewShowsFrame(PreviewView& view, const Orbel::geometry::Rectangle& frame, const QColor& around)
{
    // Inside the frame a colour only has to differ from the surroundings, whatever the movie draws
    // there. Outside, each point left must match them; on sides where the frame reaches the edge
    // of the view there is nothing to compare.
    const QSize size = view.glWidget()->size();
    for (const QColor& colour : previewPixels(view, edgeProbes(frame, size, true)))
        if (nearColour(colour, around))
            return false;
    for (const QColor& colour : previewPixels(view, edgeProbes(frame, size, false)))
        if (!nearColour(colour, around))
            return false;
    return true;
}

} // namespace

void KinemoraTest::testPreferencesTimeNewPhotos()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    QVERIFY(activate(window));
    QAction* properties = programAction("preferences");
    QVERIFY(properties && properties->isEnabled());

    // The dialog runs modally; the check fills it in from inside its event loop.
    bool filled = false;
    // The timer has to run before the action is triggered: trigger() returns only after the modal
    // dialog has closed, so the steps in the dialog must come from a timeout inside its event
    // loop.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped once the dialog is found, so that no later tick starts filling it in again while
        // the steps below handle events.
        poll.stop();
        dialog->tabs()->setCurrentIndex(PreferencesDialog::MotionTab);
        keepStage("preferences-motion-tab");
        dialog->tabs()->setCurrentIndex(PreferencesDialog::TimingTab);
        dialogsCheckTypeInto(dialog->motionDurationField(), QStringLiteral("6"));
        // The photo's box is measured as a whole further down: 6 s of motion and a pause of 0 make
        // the 6 s expected there.
        dialogsCheckTypeInto(dialog->pauseDurationField(), QStringLiteral("0"));
        keepStage("preferences-timing-tab");
        clickOk(dialog);
        filled = true;
    });
    poll.start(20);
    properties->trigger();
    // Set only at the end of the timer's steps, so it also shows that the dialog appeared and was
    // worked through before trigger() returned.
    QVERIFY(filled);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(makeImage(640, 480).save(folder.filePath("timed.jpg"), "JPEG", 95));
    QVERIFY(importThroughDialog(*window, folder.path(), QStringLiteral("timed.jpg")));
    QVERIFY(waitFor([&] { return sequenceClipCount(documentModel()) == 1; }));

    // The photo's box on the timeline spans 6 s.
    QVERIFY(waitFor([&] { return timelineRectForMotionPathIndex(0).size.width > 0; }));
    // The scale is the timeline's width per second: at 50 a second, a box 300 wide gives 6 s. The
    // wait above makes sure the box has a width before it is measured.
    const double seconds = timelineRectForMotionPathIndex(0).size.width / timelineView()->scale();
    QVERIFY2(std::fabs(seconds - 6) < 0.05, qPrintable(QStringLiteral("%1 s on the timeline").arg(seconds)));
    keepStage("photo-of-6s");
}

void KinemoraTest::testDocumentInfoWidescreen()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    setImage(makeImage(640, 480));
    window->setViewTab(2);
    PreviewView* view = previewView();
    QVERIFY(view && view->isVisible());
    QVERIFY(activate(window));
    const Rectangle standard = view->movieRectangle();
    QVERIFY(std::fabs(standard.size.width / standard.size.height - 4.0f / 3) < 0.01);
    // Read once and used for all three frames, so the wide and the restored frame are held against
    // the same surroundings as the first.
    const QColor around = getQColor(view->backgroundColor());
    QVERIFY(waitFor([&] { return previewShowsFrame(*view, standard, around); }));

    QTest::keyClick(window, Qt::Key_I, Qt::ControlModifier);
    DocumentInfoDialog* dialog = nullptr;
    // The lambda assigns the dialog it finds, so the pointer is ready for use once the wait
    // succeeds.
    QVERIFY(waitFor([&] { return (dialog = shownDialog<DocumentInfoDialog>(window)) != nullptr; }));
    // A window-modal dialog leaves the test running, so it is worked directly here, without the
    // timer that the preferences need.
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    dialog->aspectMenu()->setCurrentIndex(DocumentInfoDialog::WidescreenAspect);
    dialog->colorWell()->setColor(QColor(220, 30, 30));
    keepStage("document-info-dialog");
    clickOk(dialog);
    QVERIFY(waitFor([&] { return !shownDialog<DocumentInfoDialog>(window); }));

    const Rectangle wide = view->movieRectangle();
    QVERIFY2(std::fabs(wide.size.width / wide.size.height - 16.0f / 9) < 0.01,
             qPrintable(QStringLiteral("%1 x %2").arg(wide.size.width).arg(wide.size.height)));
    QVERIFY(!(wide == standard));
    QVERIFY(waitFor([&] { return previewShowsFrame(*view, wide, around); }));
    keepStage("preview-wide");

    // Aspect and colour were confirmed with one OK; a single Ctrl+Z has to bring the 4:3 frame
    // back, and below it must equal the first rectangle exactly.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] {
        const Rectangle frame = view->movieRectangle();
        return std::fabs(frame.size.width / frame.size.height - 4.0f / 3) < 0.01;
    }));
    QVERIFY(waitFor([&] { return previewShowsFrame(*view, view->movieRectangle(), around); }));
    QCOMPARE(view->movieRectangle(), standard);
    keepStage("preview-standard-again");
}

void KinemoraTest::testMotionTemplatesFromTheMenu()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    const MotionPathPtr first = setImage(makeImage(640, 480));
    const MotionPathPtr second = addImage(documentModel(), makeImage(640, 480));
    QVERIFY(first && second);
    // Only the first photo is selected; the second is there to show that the template leaves other
    // photos alone.
    selection()->setSelectedSegments({first->segments().front()});
    const Rectangle otherStart = second->keyFrames().front()->frameRectangle();
    const Rectangle firstStart = first->keyFrames().front()->frameRectangle();
    const Rectangle firstEnd = first->keyFrames().back()->frameRectangle();
    // The photo must start with a real motion, or the equal frames checked after the template
    // would prove nothing.
    QVERIFY(firstStart != firstEnd);

    QVERIFY(activate(window));
    QAction* templates = programAction("motionTemplates");
    QVERIFY(templates && templates->isEnabled());
    templates->trigger();
    MotionTemplatesDialog* dialog = nullptr;
    QVERIFY(waitFor([&] { return (dialog = shownDialog<MotionTemplatesDialog>(window)) != nullptr; }));
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    dialog->fields()->motionMenu()->setCurrentIndex(MotionPreset::NoMotion);
    dialogsCheckTypeInto(dialog->fields()->zoomField(), QStringLiteral("90"));
    keepStage("motion-templates-dialog");
    clickOk(dialog);
    QVERIFY(waitFor([&] { return !shownDialog<MotionTemplatesDialog>(window); }));
    // OK also keeps the choice as the user's preset, with the zoom typed as a percentage stored as
    // a fraction: 90 becomes 0.9.
    QCOMPARE(MotionPreset::presetForUser()->type(), int(MotionPreset::NoMotion));
    QCOMPARE(MotionPreset::presetForUser()->zoom(), 0.9f);

    // No motion: the selected photo's two key frames show the same frame; the other photo keeps its own.
    QCOMPARE(first->keyFrames().size(), std::size_t(2));
    QCOMPARE(first->keyFrames().front()->frameRectangle(), first->keyFrames().back()->frameRectangle());
    QCOMPARE(second->keyFrames().front()->frameRectangle(), otherStart);

    // One undo step gives the path back.
    QVERIFY(activate(window));
    // The first key frame is waited for and the last compared after it, so both ends of the path
    // must return in the same undo step.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return first->keyFrames().front()->frameRectangle() == firstStart; }));
    QCOMPARE(first->keyFrames().back()->frameRectangle(), firstEnd);
}

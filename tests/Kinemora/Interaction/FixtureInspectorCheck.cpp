// The fixture's inspector accessors on the program's window: the dock's panes, and the key-frame and
// motion-path panes shown with the values of the selected key frame and path of a slide the fixture made.
#include "FixtureCheck.h"
#include "KinemoraTest.h"
#include "TestImages.h"

#include "Kinemora/Inspector/AudioInspector.h"
#include "Kinemora/Inspector/BlankKeyFrameInspector.h"
#include "Kinemora/Inspector/GraphicInspector.h"
#include "Kinemora/Inspector/ImageKeyFrameInspector.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Inspector/InspectorView.h"
#include "Kinemora/Inspector/MarkerInspector.h"
#include "Kinemora/Inspector/MotionPathInspector.h"
#include "Kinemora/Inspector/PhotoLayoutInspector.h"
#include "Kinemora/Inspector/TitleInspector.h"
#include "Kinemora/Inspector/TransitionInspector.h"
#include "Kinemora/Inspector/VideoInspector.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

// Goes through three stages on one fixture: the order of the panes in the dock, the pane of a
// selected key frame, and the pane of a selected path. Each selection must switch the dock's page
// by itself, as the check never sets a page.
void FixtureCheck::inspectorAccessorsReachThePanesTheWindowShows()
{
    KinemoraTest fixture;
    QMetaObject::invokeMethod(&fixture, "init", Qt::DirectConnection);
    InspectorView* dock = fixture.inspectorView();
    QVERIFY(dock);
    // The first five panes have fixed places. value() gives null past the end of the list, so a
    // dock with too few panes fails the comparison and does not crash.
    QVERIFY(dock->inspectors().value(0) == fixture.audioInspector());
    QVERIFY(dock->inspectors().value(1) == fixture.keyFrameInspector());
    QVERIFY(dock->inspectors().value(2) == fixture.blankKeyFrameInspector());
    QVERIFY(dock->inspectors().value(3) == fixture.markerInspector());
    QVERIFY(dock->inspectors().value(4) == fixture.motionPathInspector());
    QVERIFY(fixture.photoLayoutInspector());
    // indexOf gives -1 for a pane that is not in the dock, so this also shows that the pane is
    // there. The next three checks measure from it: title, graphic, photo layout and transition
    // must follow one another without a gap.
    QVERIFY(dock->inspectors().indexOf(fixture.photoLayoutInspector()) > 4);
    QVERIFY(dock->inspectors().indexOf(fixture.transitionInspector())
            == dock->inspectors().indexOf(fixture.photoLayoutInspector()) + 1);
    QVERIFY(dock->inspectors().indexOf(fixture.graphicInspector()) + 1
            == dock->inspectors().indexOf(fixture.photoLayoutInspector()));
    QVERIFY(dock->inspectors().indexOf(fixture.titleInspector()) + 1
            == dock->inspectors().indexOf(fixture.graphicInspector()));
    QVERIFY(dock->inspectors().last() == fixture.videoInspector());

    QVERIFY(fixture.setImage(makeImage(2048, 1536)));
    // This sets the first key frame to 300, 200 with a size of 320 x 240, the source of the
    // numbers read below.
    fixture.resetFrames();
    fixture.selection()->setSingleSelectedKeyFrame(fixture.keyFrameAtIndex(fixture.documentModel(), 0));
    ImageKeyFrameInspector* pane = fixture.keyFrameInspector();
    QVERIFY(dock->stack()->currentWidget() == pane);
    // The fields show the centre of the frame and not its corner: 300 + 320 / 2 = 460 and 200 +
    // 240 / 2 = 320.
    QCOMPARE(pane->xField()->text(), QStringLiteral("460"));
    QCOMPARE(pane->yField()->text(), QStringLiteral("320"));
    QCOMPARE(pane->widthField()->text(), QStringLiteral("320"));
    QCOMPARE(pane->heightField()->text(), QStringLiteral("240"));
    // The fixture's photos live inside the document.
    QCOMPARE(pane->whereBox()->toPlainText(), QStringLiteral("Document"));

    // The standard frames of setImage: the path moves for the preference motion duration.
    fixture.selection()->setSingleSelectedSegment(
        fixture.motionPathAtIndex(fixture.documentModel(), 0)->firstSegment());
    MotionPathInspector* paths = fixture.motionPathInspector();
    QVERIFY(dock->stack()->currentWidget() == paths);
    // The expected text is made from the preference in the program's own format, so the check does
    // not depend on how seconds are written.
    QCOMPARE(paths->durationField()->text(), secondsString(Preferences::instance()->motionDuration()));
    QCOMPARE(paths->whereBox()->toPlainText(), QStringLiteral("Document"));
    QMetaObject::invokeMethod(&fixture, "cleanup", Qt::DirectConnection);
    // With the document emptied no slide is left to inspect, and the dock must fall back to its
    // default page.
    QVERIFY(dock->stack()->currentWidget() == dock->defaultPage());
}

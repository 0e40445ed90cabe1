/*
 * Runs the mouse, typing, field, image, photo and undo helpers on small inputs and compares what
 * comes out with values worked out by hand. For the mouse helpers a recording view stands in for a
 * real one and turns each event it receives into a line of text, so that order, position and
 * modifiers are compared in one go. The typing and reading helpers work on plain line edits. Each
 * check builds its own objects; only the numbering of the fake photos carries over from one call
 * to the next.
 */
#include "HelperCheck.h"

#include "AlmostEqual.h"
#include "FakePhotos.h"
#include "SelectionUndoItemX.h"
#include "SimulatedInput.h"
#include "TestImages.h"

#include "Imaging/Images/BitmapSource.h"
#include "Imaging/Loading/ImageProxy.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"
#include "UILibrary/MouseTracking/MouseTrackerEvent.h"
#include "UILibrary/MouseTracking/MouseTrackerWidget.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStringList>
#include <QtTest>

#include <climits>
#include <cstdint>

namespace {

// A view that writes down what its trackers would be handed.
class RecordingView : public MouseTrackerWidget {
public:
    // One line for each event, in order of arrival; a check that replays several times clears the
    // list in between.
    QStringList events;

    bool mouseDoubleClickEvent(const QPointF& point, unsigned int modifiers) override
    {
        return record("double click", point, modifiers);
    }
    bool mousePressEvent(const QPointF& point, unsigned int modifiers) override
    {
        return record("press", point, modifiers);
    }
    bool mouseMoveEvent(const QPointF& point, unsigned int modifiers) override
    {
        return record("move", point, modifiers);
    }
    bool mouseReleaseEvent(const QPointF& point, unsigned int modifiers) override
    {
        return record("release", point, modifiers);
    }

private:
    // Coordinates are printed in their shortest form, so 20.0 reads "20" and 10.5 reads "10.5".
    // Modifiers appear as the decimal value of the Qt flags: Shift is 33554432 and Control
    // 67108864.
    bool record(const char* kind, const QPointF& point, unsigned int modifiers)
    {
        events << QStringLiteral("%1 %2,%3 %4").arg(QLatin1String(kind)).arg(point.x()).arg(point.y()).arg(modifiers);
        return true;
    }
};

} // namespace

void HelperCheck::clicksReachTheViewAsAUserMakesThem()
{
    const unsigned int shift = Qt::ShiftModifier;
    RecordingView view;
    // The second press of the pair arrives as a double click in place of a press, and it still
    // gets a release of its own.
    clickInView(view, QPointF(10.5, 20), 2, shift);
    QCOMPARE(view.events,
             QStringList({"press 10.5,20 33554432", "release 10.5,20 33554432", "double click 10.5,20 33554432",
                          "release 10.5,20 33554432"}));

    // Each replay starts with a fresh click state: two calls are two single clicks.
    view.events.clear();
    clickInView(view, QPointF(3, 4), 1, 0);
    clickInView(view, QPointF(3, 4), 1, 0);
    QCOMPARE(view.events, QStringList({"press 3,4 0", "release 3,4 0", "press 3,4 0", "release 3,4 0"}));

    // A move away from the press point ends the chance of a double click.
    view.events.clear();
    // The sequence holds one press and release at (3, 4). The move to (5, 4) is slipped in before
    // a second press at the first spot, so position alone could not tell the two cases apart.
    MouseTrackerEventList list = clickSequence(QPointF(3, 4), 1, 0);
    list.append(MouseTrackerEvent{QEvent::MouseMove, QPointF(5, 4), 0});
    list.append(MouseTrackerEvent{QEvent::MouseButtonPress, QPointF(3, 4), 0});
    list.simulate(view);
    // Without the move taking effect, the last line would begin with "double click".
    QCOMPARE(view.events.last(), QStringLiteral("press 3,4 0"));

    // A count of zero or less gives an empty list.
    for (const int count : {0, -1})
        QVERIFY(clickSequence(QPointF(1, 1), count, 0).events().empty());
}

void HelperCheck::dragMovesInFourEqualSteps()
{
    const unsigned int control = Qt::ControlModifier;
    RecordingView view;
    // The way from (10, 20) to (30, 60) is 20 by 40, so a quarter step is 5 by 10. The moves start
    // with one at the press point itself, which makes five moves for four steps, and the release
    // comes where the last move ended.
    dragInView(view, QPointF(10, 20), QPointF(30, 60), control);
    QCOMPARE(view.events,
             QStringList({"press 10,20 67108864", "move 10,20 67108864", "move 15,30 67108864", "move 20,40 67108864",
                          "move 25,50 67108864", "move 30,60 67108864", "release 30,60 67108864"}));
}

void HelperCheck::typeStringReplacesTheFieldAndCommits_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    // The old text is longer than the new, so any characters left over would show.
    QTest::newRow("a number over a longer one") << "1234.75"
                                                << "12.5";
    QTest::newRow("into an empty field") << ""
                                         << "-3";
    QTest::newRow("letters and a space") << "x"
                                         << "Ab c";
}

void HelperCheck::typeStringReplacesTheFieldAndCommits()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QLineEdit edit(before);
    QSignalSpy committed(&edit, &QLineEdit::returnPressed);
    // With the cursor at the start and nothing selected, text merely inserted would give
    // "12.51234.75" in the first row; the helper has to replace what is there.
    edit.setCursorPosition(0);
    typeString(&edit, typed);
    QCOMPARE(edit.text(), typed);
    // typeString itself commits once, with the return key; the separate returnPressed below adds
    // the second.
    QCOMPARE(committed.count(), 1);
    returnPressed(&edit);
    QCOMPARE(committed.count(), 2);
}

void HelperCheck::fieldReadersGiveZeroForWhatIsNoNumber_data()
{
    QTest::addColumn<QString>("text");
    // True only for the lone "-" that a field shows for mixed values; empty text is not null,
    // though it too reads as zero.
    QTest::addColumn<bool>("null");
    QTest::addColumn<int>("integer");
    QTest::addColumn<float>("number");
    QTest::newRow("empty") << "" << false << 0 << 0.0f;
    QTest::newRow("mixed values") << "-" << true << 0 << 0.0f;
    QTest::newRow("letters") << "abc" << false << 0 << 0.0f;
    QTest::newRow("integer") << "42" << false << 42 << 42.0f;
    // The integer reader does not cut off the fraction: "12.5" is no integer and gives 0, while
    // the float reader gives 12.5.
    QTest::newRow("decimal") << "12.5" << false << 0 << 12.5f;
    QTest::newRow("negative") << "-7" << false << -7 << -7.0f;
}

void HelperCheck::fieldReadersGiveZeroForWhatIsNoNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, null);
    QFETCH(int, integer);
    QFETCH(float, number);
    QLineEdit edit(text);
    QCOMPARE(isNullFieldValue(&edit), null);
    QCOMPARE(stringValueFromField(&edit), text);
    QCOMPARE(intValueFromField(&edit), integer);
    QCOMPARE(floatValueFromField(&edit), number);
}

void HelperCheck::madeImageIsBlueWithAGreenBlock()
{
    const QImage image = makeImage(2048, 1536);
    QCOMPARE(image.size(), QSize(2048, 1536));
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    // The block spans (682.67, 614.4) to (1365.33, 1382.4); the outline is black.
    QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
    // None of the probed pixels is cut by the block's fractional edges, so blending along an edge
    // cannot upset the exact colours. The block lies below the middle: upside down it would end
    // near row 922, and the probe at row 1381 would turn blue.
    QCOMPARE(image.pixel(10, 10), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(684, 616), qRgb(0, 255, 0));
    QCOMPARE(image.pixel(1364, 1381), qRgb(0, 255, 0));
    QCOMPARE(image.pixel(680, 616), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(684, 612), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(1367, 1000), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(1000, 1384), qRgb(0, 0, 255));
    // Fractional sizes are rounded to the nearest pixel, 10.4 to 10 and 10.6 to 11.
    QCOMPARE(makeImage(10.4f, 10.6f).size(), QSize(10, 11));
}

void HelperCheck::almostEqualNeedsLessThanTheTolerance()
{
    using Orbel::geometry::Point;
    using Orbel::geometry::Rectangle;
    using Orbel::geometry::Size;
    // Values whose difference is exactly the tolerance in float.
    const Rectangle a(1, 2, 4, 8);
    QVERIFY(EqualRectsAlmost(a, Rectangle(1.25f, 2, 4, 8), 0.5f));
    // Each rectangle is off in one component by exactly 0.5, so every component is shown to count
    // and the limit itself to fail. Some differences are positive and some negative, so the sign
    // must not matter.
    for (const Rectangle& b :
         {Rectangle(1.5f, 2, 4, 8), Rectangle(1, 2.5f, 4, 8), Rectangle(1, 2, 3.5f, 8), Rectangle(1, 2, 4, 8.5f)})
        QVERIFY(!EqualRectsAlmost(a, b, 0.5f));
    QVERIFY(!EqualSizesAlmost(Size(4, 8), Size(4, 7.5f), 0.5f));
    QVERIFY(EqualSizesAlmost(Size(4, 8), Size(4, 7.75f), 0.5f));
    QVERIFY(!EqualPointsAlmost(Point(0, 0), Point(-0.5f, 0), 0.5f));
    QVERIFY(EqualPointsAlmost(Point(0, 0), Point(-0.25f, 0.25f), 0.5f));
}

void HelperCheck::fakePhotosAreNumberedAndLoadWithoutAFile()
{
    const QImage image = makeImage(2048, 1536);
    const auto first = fakeImageSource(image);
    const auto second = fakeImageSource(image);
    // These exact names depend on no fake photo having been made earlier in the process, since the
    // count is not reset.
    QCOMPARE(Orbel::Foundation::getQString(first->URL().toString()), QStringLiteral("internal:image1"));
    QCOMPARE(Orbel::Foundation::getQString(second->URL().toString()), QStringLiteral("internal:image2"));
    QVERIFY(first->naturalSize() == Orbel::geometry::Size(2048, 1536));

    const auto proxy = fakeImageProxy(makeImage(64, 48));
    // Proxies draw on the same count as the plain sources, hence 3.
    QCOMPARE(Orbel::Foundation::getQString(proxy->URL().toString()), QStringLiteral("internal:image3"));
    proxy->forceMediaLoad();
    QVERIFY(proxy->isMediaLoaded());
    // Once loaded, the bitmap has the pixel size of the image passed in, although its URL names no
    // file.
    const auto bitmap = proxy->bitmapSource();
    QVERIFY(bitmap);
    QCOMPARE(bitmap->pixelsWide(), 64);
    QCOMPARE(bitmap->pixelsHigh(), 48);
}

void HelperCheck::selectionUndoItemXHoldsAnEmptySnapshotAndChangesNothing()
{
    const auto model = std::make_shared<DocumentModel>(nullptr);
    const auto photos = model->addPhotoTrack();
    const auto selection = std::make_shared<Selection>(model);
    // A track is selected first on purpose: if the item applied its empty snapshot, the selection
    // would visibly change.
    selection->setSingleSelectedTrack(photos);
    const auto item = std::make_shared<SelectionUndoItemX>(nullptr, selection);
    QVERIFY(item->window() == nullptr);
    QCOMPARE(item->description().kind, 0);
    QCOMPARE(item->description().anchor_index, std::uint32_t(INT_MAX));
    QVERIFY(item->description().indexes.empty());
    // Nothing happens to the selection it was given, performed or recorded.
    const SelectionDescription before = selection->selectionDescription();
    item->perform();
    // Recording is given no model at all and still must leave the selection alone.
    item->record(nullptr);
    QVERIFY(selection->selectionDescription() == before);
    QVERIFY(selection->selectionContainsTrack(photos));
}

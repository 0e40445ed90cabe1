// The fixture's preview helpers on the program's window: a drag and a click through them reach the
// preview's title tracker in its own points (y up), as a user's would.
#include "FixtureCheck.h"
#include "KinemoraTest.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/AttributedStringAttributes.h"
#include "OrbelFoundation/Font.h"
#include "OrbelFoundation/String.h"

#include <QFont>
#include <QtTest>

#include <cmath>

// The preview reports the title's location as fractions of the movie, so each expected position is
// the pixel distance divided by the movie rectangle's size.
void FixtureCheck::previewHelpersDragAndClickInTheWindowsPreview()
{
    using Orbel::geometry::Point;
    using Orbel::geometry::Rectangle;
    using Orbel::MotionFramework::MediaTime;
    KinemoraTest fixture;
    // No test runner drives this local fixture, so its init and cleanup are invoked by name here,
    // directly and in order.
    QMetaObject::invokeMethod(&fixture, "init", Qt::DirectConnection);
    QVERIFY(fixture.setImage(makeImage(2048, 1536)));
    // This has to follow init, which turns snapping on; a snapped title would miss the exact
    // position compared below.
    Preferences::instance()->setSnapToGrid(false);

    Orbel::Graphics::AttributedStringAttributes attributes;
    attributes.font = Orbel::Graphics::makeFont(QFont(QStringLiteral("DejaVu Sans"), 24));
    attributes.hasFont = true;
    const auto title = std::make_shared<Orbel::MotionFramework::NewTitleClip>(
        Orbel::Graphics::AttributedString(Orbel::Foundation::String(L"Harbour"), attributes), Point(0.3f, 0.6f),
        MediaTime(3.0f), MediaTime(0.0f), MediaTime(0.0f));
    fixture.objectTrack()->addClip(title, Rectangle(0, 0, 1, 1), MediaTime(0.0f));
    // With the list emptied here, canUndo after the drag can be true only if the drag itself
    // recorded an item.
    fixture.documentModel()->removeAllUndoItems();

    PreviewView* preview = fixture.previewView();
    QVERIFY(preview);
    const Rectangle movie = preview->movieRectangle();
    const Rectangle frame = title->calculateFrameForDestinationRect(movie);
    const QPointF centre(frame.origin.x() + frame.size.width / 2, frame.origin.y() + frame.size.height / 2);
    fixture.doMouseDragInPreviewFrom(centre, centre + QPointF(40, -20));
    QVERIFY(fixture.selection()->singleSelectedObjectClip() == title);
    // In a movie rectangle 400 wide, 40 points would be 0.1, taking x from 0.3 to 0.4. The y
    // fraction falls because the drag goes down and y points up.
    QVERIFY(std::fabs(title->location().x() - (0.3f + 40 / movie.size.width)) < 1e-4f);
    QVERIFY(std::fabs(title->location().y() - (0.6f - 20 / movie.size.height)) < 1e-4f);
    QVERIFY(fixture.documentModel()->canUndo());
    fixture.documentModel()->undo();
    // The comparison is exact, so undo must bring back the stored location and not merely one
    // computed from the reverse drag.
    QVERIFY(title->location() == Point(0.3f, 0.6f));

    // A click on the picture beside the title clears the selection.
    fixture.selection()->setSingleSelectedObjectClip(title);
    // Five points inside the origin corner is still on the picture but well away from the title.
    fixture.doMousePressInPreviewAt(QPointF(movie.origin.x() + 5, movie.origin.y() + 5));
    QVERIFY(fixture.selection()->selectedObjectClips().empty());
    QMetaObject::invokeMethod(&fixture, "cleanup", Qt::DirectConnection);
}

// Replacing the photo is undone and redone together with what the wide photo editor shows.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Editors/ImageWideView.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/PhotoClips/ImageSource.h"
#include "OrbelFoundation/URL.h"

#include <QCoreApplication>
#include <QImage>

// Each replacement is wrapped in its own undo group, so one undoNestedGroup() takes back the
// photo, its start and end rectangles and the editor's image source together. The test goes from
// photo to photo first, then from no photo to a photo, where undo must leave the editor without a
// source and the preview blank.
void KinemoraTest::testSetImageUndo()
{
    const QImage image1 = makeImage(2000, 1000);
    const QImage image2 = makeImage(600, 500);
    // The movie's 4:3 lies between the photos' shapes, 2000/1000 = 2 and 600/500 = 1.2, so the two
    // photos get different start and end rectangles.
    documentModel()->setAspectRatio(1.3333334f);

    // clang-format off
    setImage(image1);
    const auto image1_buffered = imageWideView()->imageSource();
    KINEMORA_VERIFY(image1_buffered->naturalSize() == Orbel::geometry::Size(2000,1000));
    // Copies, since the macros read the model anew at each use and would give the second photo's
    // rectangles after the replacement.
    const Rectangle start = MODEL_START_RECT;
    const Rectangle end = MODEL_END_RECT;

    documentModel()->beginUndoGroup();
    setImage(image2);
    const auto image2_buffered = imageWideView()->imageSource();
    KINEMORA_VERIFY(start != MODEL_START_RECT);
    KINEMORA_VERIFY(end != MODEL_END_RECT);

    documentModel()->endUndoGroup();
    documentModel()->undoNestedGroup();
    KINEMORA_VERIFY(start == MODEL_START_RECT);
    KINEMORA_VERIFY(end == MODEL_END_RECT);
    KINEMORA_VERIFY(imageWideView()->imageSource()->naturalSize() == Orbel::geometry::makeSize(image1.size()));
    KINEMORA_VERIFY(imageWideView()->imageSource()->URL() == image1_buffered->URL());

    documentModel()->redo();
    KINEMORA_VERIFY(imageWideView()->imageSource()->URL() == image2_buffered->URL());

    documentModel()->removeAllUndoItems();
    setImage(QImage());
    KINEMORA_VERIFY(imageWideView()->imageSource() == NULL);

    documentModel()->beginUndoGroup();
    setImage(image1);
    documentModel()->endUndoGroup();
    documentModel()->undoNestedGroup();
    KINEMORA_VERIFY(imageWideView()->imageSource() == NULL);

    documentWindow()->update();
    documentWindow()->singleFrameView();
    // Cleared outside the group, so that the undo returns to the empty state and not to an earlier
    // photo.
    setImage(QImage());
    documentModel()->beginUndoGroup();
    setImage(image1);
    documentModel()->endUndoGroup();
    documentModel()->undoNestedGroup();
    documentWindow()->update();
    // The scheduled paint runs before the check.
    QCoreApplication::processEvents();
    KINEMORA_VERIFY(previewView()->lastDrawnBlank());
    // clang-format on
}

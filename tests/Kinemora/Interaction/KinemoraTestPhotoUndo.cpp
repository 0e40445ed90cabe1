// A photo put into an empty document inside one undo group: its timing, then the group undone.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"

#include <QImage>

void KinemoraTest::testSetImageThenUndo()
{
    const QImage image = makeImage(2048, 1536);
    setImage(QImage());
    const float motion_duration = Preferences::instance()->motionDuration();

    documentModel()->beginUndoGroup();
    setImage(image);
    documentModel()->endUndoGroup();
    // clang-format off
    KINEMORA_VERIFY(firstMotionPathDuration(documentModel()) == motion_duration);
    // clang-format on
    documentModel()->undoNestedGroup();
    documentModel()->removeAllUndoItems();
}

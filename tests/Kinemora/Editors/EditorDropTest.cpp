// Files dropped on a photo editor are imported after everything; a drag without files is refused.
#include "Kinemora/Editors/ImageFocusedView.h"
#include "Kinemora/Editors/ImageWideView.h"

#include "EditorTestSupport.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using Kinemora::Testing::EditorTest;
using Orbel::MotionFramework::NewMotionPath;

// Sends Qt drag and drop events straight to a wide and a focused photo editor of one window and
// checks where the dropped picture lands on the first photo track. Small PNG files are written to
// the temporary folder for this, and the track is read back as a list of file names. Both editors
// add to the same document, so the cases depend on their order: the second also expects the photo
// dropped by the first.
class EditorDrop : public EditorTest {
protected:
    QString picture(const QString& name)
    {
        const QString path = folder.filePath(name);
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // A fatal ASSERT_TRUE needs a function returning void, so a failed save is only recorded
        // here and the path is returned all the same.
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    QStringList photoNames()
    {
        QStringList names;
        // Needs a photo track to exist, which the import at the start of the test provides; clips
        // of another type are left out of the list.
        for (const auto& clip : model->allPhotoTracks().front()->sequenceClips())
            if (const auto path = std::dynamic_pointer_cast<NewMotionPath>(clip))
                names.append(QFileInfo(Orbel::Foundation::getQString(path->imageSource()->URL().localFile()))
                                 .completeBaseName());
        return names;
    }
};

TEST_F(EditorDrop, DroppedFilesGoAfterEverythingAndTextIsRefused)
{
    window->processFiles({picture("p.png"), picture("q.png")}, nullptr, 0);
    const auto first =
        std::dynamic_pointer_cast<NewMotionPath>(model->allPhotoTracks().front()->sequenceClipAtIndex(0));
    const auto wide = wideView(QSize(300, 200));
    ImageFocusedView focused(window);

    struct Case {
        const char* name;
        QWidget* view;
        QString file;
        QStringList expected;
    };
    const Case cases[] = {
        {"the wide editor", wide.get(), picture("x.png"), {"p", "q", "x"}},
        {"the focused editor", &focused, picture("y.png"), {"p", "q", "x", "y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The selected first photo would take imported photos after it.
        selectKeyFrame(first->keyFrames()[0]);
        QMimeData text;
        text.setText(QStringLiteral("words"));
        QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(c.view, &refused);
        EXPECT_FALSE(refused.isAccepted());

        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(c.file)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(c.view, &enter);
        EXPECT_TRUE(enter.isAccepted());
        // Qt hands a drop to the widget that accepted the drag's enter event, so the enter event
        // above has to come first.
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(c.view, &drop);
        EXPECT_TRUE(drop.isAccepted());
        // Had the drop followed the selection, x would stand between p and q.
        EXPECT_EQ(photoNames(), c.expected);
    }
}

} // namespace

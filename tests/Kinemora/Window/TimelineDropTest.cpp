// Timeline data dropped on the window: pasted before the first photo when dropped at the start, else after
// the photo under the drop; a drag within the document that may move moves the dragged photos. One undo
// step that puts the selection back.
#include "Kinemora/Window/DragMimeTypes.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include "DocumentWindowCommandSupport.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUuid>

namespace {

using Kinemora::Testing::DocumentWindowCommandTest;
using Orbel::MotionFramework::NewMotionPath;

class TimelineDrop : public DocumentWindowCommandTest {
protected:
    void SetUp() override
    {
        DocumentWindowCommandTest::SetUp();
        // Photos of one key frame each: a path that is one segment, which a paste never splits.
        track = addPhotoTrack("(A6) 1 (B6) 1 (C6)");
        model->removeAllUndoItems();
    }

    // The timeline data of the photo's path, as a copy of it writes it.
    QByteArray dataOfPhoto(const char* name)
    {
        const auto copying = std::make_shared<Selection>(model);
        copying->setSingleSelectedSegment(fixture[name]->firstSegment());
        return Orbel::Foundation::getQByteArray(copying->dataInSelection());
    }

    void drop(const QByteArray& timelineData, float time, const QUuid& source, Qt::DropActions actions)
    {
        QMimeData data;
        data.setData("application/kinemora-timeline-data", timelineData);
        if (!source.isNull())
            data.setData(SourceDocumentMimeType, source.toString().toUtf8());
        QDropEvent event(QPointF(1, 1), actions, &data, Qt::LeftButton, Qt::NoModifier);
        window->processMimeData(&event, nullptr, time);
    }

    // The photos of the track by picture name, copies marked with a quote.
    QStringList photos()
    {
        QStringList names;
        for (const auto& clip : track->sequenceClips()) {
            const auto path = std::dynamic_pointer_cast<NewMotionPath>(clip);
            QString name =
                QFileInfo(Orbel::Foundation::getQString(path->imageSource()->URL().localFile())).completeBaseName();
            if (clip != fixture[name.toStdString()])
                name += "'";
            names << name;
        }
        return names;
    }

    boost::shared_ptr<PhotoDocumentTrack> track;
};

TEST_F(TimelineDrop, DataIsPastedBeforeAtTheStartAfterThePhotoUnderTheDropAndMovedWithinTheDocument)
{
    const float insideB = track->startTimeForSequenceClip(fixture["B"]) + 3;
    const QUuid thisDocument = model->uuid();
    struct Case {
        const char* name;
        const char* photo;
        float time;
        QUuid source;
        Qt::DropActions actions;
        QStringList expected;
    };
    const Case cases[] = {
        {"at the start", "C", 0, QUuid(), Qt::CopyAction, {"C'", "A", "B", "C"}},
        {"before the start", "C", -3, QUuid(), Qt::CopyAction, {"C'", "A", "B", "C"}},
        {"inside the second photo", "A", insideB, QUuid(), Qt::CopyAction, {"A", "B", "A'", "C"}},
        {"after the end", "A", 1000, QUuid(), Qt::CopyAction, {"A", "B", "C", "A'"}},
        {"moved within the document", "B", 0, thisDocument, Qt::CopyAction | Qt::MoveAction, {"B'", "A", "C"}},
        {"copied within the document", "B", 0, thisDocument, Qt::CopyAction, {"B'", "A", "B", "C"}},
        {"from another document", "B", 0, QUuid::createUuid(), Qt::MoveAction, {"B'", "A", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray data = dataOfPhoto(c.photo);
        // What a drag from the timeline leaves selected: the dragged photo.
        shown().setSingleSelectedSegment(fixture[c.photo]->firstSegment());
        const SelectionDescription before = shownDescription();
        drop(data, c.time, c.source, c.actions);
        EXPECT_EQ(photos(), c.expected);
        // The pasted photo is the selection.
        const auto selected = shown().selectedSequenceClips();
        ASSERT_EQ(selected.size(), 1u);
        EXPECT_NE(selected.front(), fixture[c.photo]);

        window->undo();
        EXPECT_EQ(photos(), QStringList({"A", "B", "C"}));
        EXPECT_EQ(shownDescription(), before);
        EXPECT_FALSE(model->canUndo());
    }
}

TEST_F(TimelineDrop, DamagedDataFromAnotherProgramPastesNothing)
{
    const QByteArray photo = dataOfPhoto("B");
    const QByteArray payloads[] = {
        "\x01\xff<pasteboard",
        photo.left(photo.size() / 2),
        "<pasteboard><paths><path type=\"path-descriptor\"/></paths></pasteboard>",
        "<pasteboard><sequence-clips><sequence-clip type=\"no-such-clip\"/></sequence-clips></pasteboard>",
    };
    for (const QByteArray& payload : payloads) {
        SCOPED_TRACE(payload.toStdString());
        model->removeAllUndoItems();
        shown().setSingleSelectedSegment(fixture["A"]->firstSegment());
        const SelectionDescription before = shownDescription();
        EXPECT_NO_THROW(drop(payload, 1, QUuid::createUuid(), Qt::CopyAction | Qt::MoveAction));
        EXPECT_EQ(photos(), QStringList({"A", "B", "C"}));
        EXPECT_EQ(shownDescription(), before);
        EXPECT_FALSE(model->canUndo()) << "nothing pasted, no undo step";
    }
}

TEST_F(TimelineDrop, FilesWinOverTimelineDataAndADropOfNeitherDoesNothing)
{
    QMimeData neither;
    neither.setText("words");
    QDropEvent event(QPointF(1, 1), Qt::CopyAction, &neither, Qt::LeftButton, Qt::NoModifier);
    window->processMimeData(&event, nullptr, 0);
    EXPECT_FALSE(model->canUndo());

    QMimeData both;
    both.setData("application/kinemora-timeline-data", dataOfPhoto("A"));
    both.setUrls({QUrl("https://example.org/a.jpg")});
    QDropEvent bothEvent(QPointF(1, 1), Qt::CopyAction, &both, Qt::LeftButton, Qt::NoModifier);
    window->processMimeData(&bothEvent, nullptr, 0);
    // The files (none of them local) were taken: nothing was pasted, and no undo step is left.
    EXPECT_FALSE(model->canUndo());
    EXPECT_EQ(photos(), QStringList({"A", "B", "C"}));
}

} // namespace

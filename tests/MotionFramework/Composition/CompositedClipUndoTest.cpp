// Undo and redo of layer insertions, removals and moves through the document's observer, with the
// archive as the oracle: undo gives back the bytes from before the edit, redo those from after it.
#include "CompositedClipSupport.h"

#include "MotionFramework/Composition/MasterClip.h"
#include "MotionFramework/Core/TrackRole.h"
#include "OrbelFoundation/Observer.h"
#include "Support/UndoByArchive.h"

using namespace MotionTest;
using Orbel::Foundation::Observer;
using Orbel::geometry::Rectangle;

namespace {

// A title track inside an observed master clip. The first title covers 1 s to 4 s and the second 2
// s to 4 s, so the track lasts 4 s. Most edits are made on the nested track, and the observer has
// to notice them although it was given only the master clip.
class LayerEdits : public testing::Test {
protected:
    void SetUp() override
    {
        LayerClip::registerKind();
        master->addClip(titles, Rectangle(0, 0, 1, 1), MediaTime(0.0f));
        titles->addClip(first, Rectangle(0, 0, 0.5f, 0.5f), MediaTime(1.0f));
        titles->addClip(second, Rectangle(0.5f, 0.5f, 0.5f, 0.5f), MediaTime(2.0f));
        // Observing begins once the stack is built, so the insertions above are not among the
        // edits that a test undoes.
        observer.beginObserving(master);
    }
    void TearDown() override { observer.endObserving(master.get()); }

    QByteArray bytes()
    {
        QByteArray written;
        archivedElement(master, &written);
        return written;
    }

    // checkEdited looks at the objects while the edit is in effect. On return the edit is undone,
    // so the lines after a call check the state from before it.
    void checkUndoRedo(const std::function<void()>& edit, const std::function<void()>& checkEdited)
    {
        Kinemora::Testing::checkUndoRedoByArchive(
            observer, [this] { return bytes(); }, edit, checkEdited);
    }

    std::shared_ptr<NewMasterClip> master = std::make_shared<NewMasterClip>(16.0f / 9.0f);
    std::shared_ptr<NewCompositedClip> titles = trackWith(ObjectTrackRole, {});
    std::shared_ptr<LayerClip> first = std::make_shared<LayerClip>(3.0f);
    std::shared_ptr<LayerClip> second = std::make_shared<LayerClip>(2.0f);
    Observer observer;
};

TEST_F(LayerEdits, InsertionsUndoAndRedo)
{
    const auto added = std::make_shared<LayerClip>(4.0f);
    // The new layer goes in below the second title, at index 1, and ends at 5 + 4 = 9 s.
    checkUndoRedo([&] { titles->insertClip(added, second, Rectangle(0, 0, 1, 1), MediaTime(5.0f)); },
                  [&] {
                      EXPECT_EQ(titles->indexOfClip(added), 1u);
                      EXPECT_EQ(added->clipContainer(), titles);
                      EXPECT_EQ(titles->duration(), MediaTime(9.0f));
                  });
    EXPECT_EQ(titles->indexOfClip(added), NOT_FOUND);
    EXPECT_EQ(added->clipContainer(), nullptr);
    // Both titles end at 4 s, 1 + 3 and 2 + 2, so the duration falls back to 4 s.
    EXPECT_EQ(titles->duration(), MediaTime(4.0f));
}

TEST_F(LayerEdits, RemovalsUndoBackToTheirPlaceAndStart)
{
    checkUndoRedo([&] { titles->removeClip(first); },
                  [&] {
                      EXPECT_EQ(titles->clipCount(), 1u);
                      EXPECT_EQ(first->clipContainer(), nullptr);
                  });
    EXPECT_EQ(titles->indexOfClip(first), 0u);
    // Removal moves a layer to 0 s before it leaves the stack. Undo has to take back that move as
    // well as the removal to arrive at 1 s.
    EXPECT_EQ(titles->startTimeForClip(first), MediaTime(1.0f));
    EXPECT_EQ(first->clipContainer(), titles);
}

TEST_F(LayerEdits, MovesInTimeAndFrameUndo)
{
    // The two changes form a single edit for the check, so both the start and the frame have to
    // come back.
    checkUndoRedo(
        [&] {
            titles->setStartTimeForClip(second, MediaTime(6.5f));
            titles->setFrameForClip(second, Rectangle(0, 0, 1, 1));
        },
        [&] {
            EXPECT_EQ(titles->startTimeForClip(second), MediaTime(6.5f));
            // The title now ends at 6.5 + 2 = 8.5 s, and the master clip's duration follows from
            // the nested track.
            EXPECT_EQ(master->duration(), MediaTime(8.5f));
        });
    EXPECT_EQ(titles->frameForClip(second), Rectangle(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(LayerEdits, WholeTracksUndoInTheMasterClip)
{
    const auto audio = trackWith(AudioTrackRole, {{std::make_shared<LayerClip>(1.0f), 0.0f}});
    checkUndoRedo([&] { master->insertClip(audio, 0u, Rectangle(0, 0, 1, 1), MediaTime(0.0f)); },
                  [&] { EXPECT_EQ(master->clipAtIndex(0), audio); });
    // The insertion before this was undone, so the title track is the only one removed and brought
    // back here.
    checkUndoRedo([&] { master->removeAllClips(); }, [&] { EXPECT_EQ(master->clipCount(), 0u); });
    // Changes after an undone removal still reach the observer.
    int changes = 0;
    // The counter is connected after the undo and redo runs, so it counts only the move below.
    observer.changeSignal().connect([&] { ++changes; });
    titles->setStartTimeForClip(first, MediaTime(0.5f));
    EXPECT_EQ(changes, 1);
}

} // namespace

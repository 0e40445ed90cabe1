// Title edits undone and redone through the document's observer, with the archive as the oracle.
#include "CompositedClipSupport.h"
#include "TitleClipTestSupport.h"

#include "MotionFramework/Composition/MasterClip.h"
#include "MotionFramework/Core/TrackRole.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/TextEffectBehavior.h"
#include "OrbelFoundation/Observer.h"
#include "Support/UndoByArchive.h"

using namespace MotionTest;
using Orbel::Foundation::Observer;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::Graphics::Color;

namespace {

// Applies edits to a title clip inside an observed master and compares archives of the whole
// master around each undo and redo. The fixture nests the title in a track and the track in the
// master, and starts observing only when that tree stands. One test passes its edits as callbacks
// to a shared helper, together with a function that takes the snapshot; the other opens an undo
// group by hand to show that writing back current values records nothing.
class TitleEdits : public testing::Test {
protected:
    void SetUp() override
    {
        master->addClip(titles, Rectangle(0, 0, 1, 1), MediaTime(0.0f));
        titles->addClip(title, Rectangle(0, 0, 1, 1), MediaTime(1.0f));
        // Observing starts after both addClip calls, so building the tree is not an undoable edit.
        // EqualValuesAreNoEdit depends on this with its first assertion.
        observer.beginObserving(master);
    }
    void TearDown() override { observer.endObserving(master.get()); }

    QByteArray bytes()
    {
        // The snapshot covers everything under the master, so a side effect of a title edit on its
        // track would also show.
        QByteArray written;
        archivedElement(master, &written);
        return written;
    }

    void checkUndoRedo(const char* label, const std::function<void()>& edit)
    {
        SCOPED_TRACE(label);
        Kinemora::Testing::checkUndoRedoByArchive(
            observer, [this] { return bytes(); }, edit);
    }

    std::shared_ptr<NewMasterClip> master = std::make_shared<NewMasterClip>(4.0f / 3.0f);
    std::shared_ptr<NewCompositedClip> titles = trackWith(ObjectTrackRole, {});
    std::shared_ptr<NewTitleClip> title = std::make_shared<NewTitleClip>(TitleTest::titleText(), Point(0.5f, 0.5f),
                                                                         MediaTime(3), MediaTime(1), MediaTime(1));
    // Declared last, so it is destroyed before the clips it observed.
    Observer observer;
};

TEST_F(TitleEdits, EveryEditUndoesAndRedoes)
{
    // All these checks work on the same title, so each edit starts from the state the check before
    // it left.
    checkUndoRedo("location", [&] { title->setLocation(Point(0.25f, 0.75f)); });
    checkUndoRedo("text", [&] { title->setTitle(TitleTest::titleText(L"Another"), {2, 3}); });
    checkUndoRedo("timing", [&] { title->setTiming(1, MediaTime(2.5f)); });
    checkUndoRedo("duration", [&] { title->setDuration(MediaTime(5)); });
    // Both setters sit in one callback, so the helper sees them as a single edit.
    checkUndoRedo("scale and rotation", [&] {
        title->setScale(1.5f);
        title->setRotation(30);
    });
    checkUndoRedo("shadow", [&] {
        title->setShadowEnabled(true);
        title->setShadowColor(Color(0, 0, 1, 1));
        title->setShadowDistance(4);
    });
    checkUndoRedo("background", [&] {
        title->setBackgroundEnabled(true);
        title->setBackgroundColor(Color(1, 1, 0, 1));
        title->setBackgroundVerticalEdge(NewTitleClip::BackgroundEdgeExtend);
    });
    checkUndoRedo("in effect identifier", [&] { title->inEffect()->setIdentifier(TextTransitionMoveIdentifier); });
    // The effect is fully initialized before setOutEffect attaches it; until then it is in no
    // observed tree.
    checkUndoRedo("new out effect", [&] {
        const auto effect = std::make_shared<ConfigurableEffect>(TextTransitionScaleIdentifier, Properties());
        TextEffectBehavior::initialize(effect);
        title->setOutEffect(effect);
    });
}

TEST_F(TitleEdits, EqualValuesAreNoEdit)
{
    ASSERT_FALSE(observer.canUndo());
    observer.beginUndoGroup();
    title->setLocation(title->location());
    title->setTitle(title->title());
    title->setDuration(title->duration());
    title->setShadowColor(title->shadowColor());
    title->setOutEffect(title->outEffect());
    observer.endUndoGroup();
    // The closed group held only assignments of equal values, so it must not count as an undo
    // step.
    EXPECT_FALSE(observer.canUndo());
}

} // namespace

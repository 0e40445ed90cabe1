// The graphic pane's own tab: the scale slider and the place of the file of a single graphic, the slider
// at rest for several, each slider step one undo step; and which selections the pane takes.
#include "Kinemora/Inspector/GraphicInspector.h"

#include "ObjectPaneTestSupport.h"

#include "MotionFramework/ObjectClips/GraphicClip.h"
#include "MotionFramework/ObjectClips/ShapeClip.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <vector>

using namespace Kinemora::Testing;

namespace {

namespace MF = Orbel::MotionFramework;
using GraphicPtr = std::shared_ptr<MF::GraphicClip>;

class GraphicPane : public ObjectPaneTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the model and window used below come from it.
        ObjectPaneTest::SetUp();
        objects = model->addObjectTrack();
        // The second argument is the scale. The two graphics differ in it, so a slider that mixed
        // them up would be noticed.
        badge = addGraphic(0, 1.25f, L"/pictures/badge.svg");
        logo = addGraphic(5, 2, L"/pictures/logo.png");
        pane = window->graphicInspector();
        // Called last, so that adding the track and the graphics is not itself something to undo.
        startUndoHistory();
    }

    // Selects the clips and fills the pane, checking on each call that setting the widgets did not
    // write back through their change signals.
    void fill(const std::vector<GraphicPtr>& clips)
    {
        const QByteArray before = text();
        selectObjectClips(clips);
        pane->inspectSelection(window->selection());
        EXPECT_EQ(text(), before) << "filling the pane edited the document";
    }

    GraphicPtr badge;
    GraphicPtr logo;
    GraphicInspector* pane = nullptr;
};

TEST_F(GraphicPane, TakesSelectionsOfGraphicsOnlyAndShowsItsTabFirst)
{
    EXPECT_EQ(pane->identifier(), "graphic");
    EXPECT_EQ(pane->tabs()->count(), 3);
    EXPECT_EQ(pane->tabs()->tabText(0), "Graphic");
    EXPECT_EQ(pane->tabs()->tabText(1), "Timing");
    EXPECT_EQ(pane->tabs()->tabText(2), "Effect");
    EXPECT_EQ(pane->tabs()->currentIndex(), 0);
    EXPECT_FALSE(pane->scaleSlider()->isEnabled()) << "nothing inspected yet";
    EXPECT_EQ(pane->whereBox()->placeholderText(), "/My/Location/Bippy.mp3");

    // The shape is there to show that one clip of another kind is enough for the pane to refuse a
    // selection that also holds a graphic.
    const auto shape = std::make_shared<MF::NewShapeClip>();
    addObjectClip(shape, 10);
    const struct {
        const char* what;
        std::vector<std::shared_ptr<MF::NewObjectClip>> selected;
        bool handled;
    } cases[] = {
        {"nothing", {}, false},
        {"one graphic", {badge}, true},
        {"two graphics", {badge, logo}, true},
        {"a graphic and a shape", {badge, shape}, false},
        {"a shape", {shape}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(handlesObjectClips(*pane, c.selected), c.handled) << c.what;
}

// The slider's value is the scale times 1000: 1.25 shows as 1250, and moving to 100 stores 0.1.
TEST_F(GraphicPane, TheSliderShowsOneGraphicsScaleAndSetsItInThousandths)
{
    fill({badge});
    EXPECT_TRUE(pane->scaleSlider()->isEnabled());
    EXPECT_EQ(pane->scaleSlider()->value(), 1250);
    EXPECT_EQ(pane->whereBox()->toPlainText(), "/pictures/badge.svg");

    const QByteArray before = text();
    pane->scaleSlider()->setValue(100);
    EXPECT_FLOAT_EQ(badge->scale(), 0.1f);
    EXPECT_FLOAT_EQ(logo->scale(), 2) << "only the selected graphic";
    expectOneUndoStepFrom(before);

    // A scale below the slider's least shows the least and changes nothing.
    model->undo();
    // 0.05 would be 50 on the slider, which stops at 100. If that clamped value were written back,
    // the scale would silently double to 0.1.
    badge->setScale(0.05f);
    // The history restarts after setScale, so canUndo below can only be true if filling the pane
    // made an edit.
    startUndoHistory();
    fill({badge});
    EXPECT_EQ(pane->scaleSlider()->value(), 100);
    EXPECT_FLOAT_EQ(badge->scale(), 0.05f);
    EXPECT_FALSE(model->canUndo());
}

TEST_F(GraphicPane, SeveralGraphicsRestTheSliderAndStillShareTheirTiming)
{
    fill({badge, logo});
    EXPECT_FALSE(pane->scaleSlider()->isEnabled());
    // 500 is only a resting position. Written back, it would set both scales to 0.5, which the
    // check on the badge would catch.
    EXPECT_EQ(pane->scaleSlider()->value(), 500);
    EXPECT_TRUE(pane->whereBox()->toPlainText().isEmpty());
    EXPECT_FLOAT_EQ(badge->scale(), 1.25f) << "resting the slider is no edit";

    const QByteArray before = text();
    QLineEdit* duration = pane->durationField();
    // Selecting all and deleting empties the field first, so that "6" replaces the old duration
    // instead of joining its digits. Return commits it to both graphics.
    duration->selectAll();
    QTest::keyClick(duration, Qt::Key_Delete);
    QTest::keyClicks(duration, "6");
    QTest::keyClick(duration, Qt::Key_Return);
    EXPECT_FLOAT_EQ(badge->duration().seconds(), 6);
    EXPECT_FLOAT_EQ(logo->duration().seconds(), 6);
    expectOneUndoStepFrom(before);

    // The in effect of both, from the Effect tab.
    model->removeAllUndoItems();
    // The selection is inspected afresh after the duration edit, so that the click acts on both
    // graphics from a known state.
    fill({badge, logo});
    pane->effectInBox()->click();
    EXPECT_GT(badge->fadeInTime().seconds(), 0);
    EXPECT_FLOAT_EQ(badge->fadeInTime().seconds(), logo->fadeInTime().seconds());
}

// The slider is set without being pressed, so no drag groups the changes and each new value is
// recorded separately.
TEST_F(GraphicPane, EachStepOfASliderDragIsAnUndoStepOfItsOwn)
{
    fill({badge});
    const QByteArray before = text();
    for (int value : {1300, 1400, 1500})
        pane->scaleSlider()->setValue(value);
    EXPECT_FLOAT_EQ(badge->scale(), 1.5f);
    // Three steps lead back through 1.5, 1.4, 1.3 and 1.25. The last undo must restore the scale
    // from before the first step.
    for (float scale : {1.4f, 1.3f, 1.25f}) {
        ASSERT_TRUE(model->canUndo());
        model->undo();
        EXPECT_FLOAT_EQ(badge->scale(), scale);
    }
    // An empty history here proves that there were exactly three steps, with nothing recorded
    // besides them.
    EXPECT_FALSE(model->canUndo());
    EXPECT_EQ(text(), before);
}

} // namespace

// The shared title panels: one of each, loaded from the title pane of the window activated last without
// writing into its titles, every change sent to that pane only; the shadow dial's angle arithmetic; and
// the closing on quit.
#include "Kinemora/Inspector/TitleInspectorManager.h"
#include "Kinemora/Inspector/BackgroundDialog.h"
#include "Kinemora/Inspector/ShadowDialog.h"
#include "Kinemora/Inspector/TitleInspector.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"

#include "DocumentSupport.h"
#include "InspectorTestSupport.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/Color.h"
#include "UILibrary/Wells/ColorWell.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDial>
#include <QFontDialog>
#include <QPointer>
#include <QSlider>
#include <QTextCursor>
#include <QTextEdit>

#include <cmath>

using namespace Kinemora::Testing;

namespace {

namespace MF = Orbel::MotionFramework;
namespace OG = Orbel::Graphics;
using TitlePtr = std::shared_ptr<MF::NewTitleClip>;

// Exercises the panels that all windows share through one manager, by giving titles known shadows,
// filling a window's title pane and then operating the panels' own controls. Values go from the
// selected titles to the pane and from there into a panel; a change in a panel goes back through
// the active pane to the titles. The manager outlives each test, so the fixture activates its
// window's pane at the start and closes the panels at the end. Each title here starts with all of
// its text selected, which lets a font reach it through the editor.
TitlePtr putManagedTitle(ObjectDocumentTrack& track, float start, const OG::Color& shadow)
{
    const auto title = std::make_shared<MF::NewTitleClip>(
        OG::AttributedString(Orbel::Foundation::String(L"Words"), OG::AttributedStringAttributes()),
        Orbel::geometry::Point(0.5f, 0.5f), MF::MediaTime(4), MF::MediaTime(0), MF::MediaTime(0));
    title->setShadowColor(shadow);
    title->setSelectedRange(OG::AttributedStringRange(0, title->title().length()));
    track.compositedClip()->addClip(title, Orbel::geometry::Rectangle(0, 0, 1, 1), MF::MediaTime(start));
    return title;
}

class TitlePanels : public InspectorPaneTest {
protected:
    // Red and green differ in shadow colour and in the horizontal background edge, which gives the
    // mixed cases something to disagree on. The pane is activated by a direct call, since the
    // tests do not rely on the window system to activate a window.
    void SetUp() override
    {
        InspectorPaneTest::SetUp();
        objects = model->addObjectTrack();
        red = putManagedTitle(*objects, 0, OG::Color(1, 0, 0, 1));
        green = putManagedTitle(*objects, 5, OG::Color(0, 1, 0, 1));
        red->setBackgroundHorizontalEdge(MF::NewTitleClip::BackgroundEdgeGradient);
        manager()->activateTitleInspector(window->titleInspector());
        startUndoHistory();
    }

    // The manager is one instance for the process, so panels left open would still be there in the
    // next test. They are closed while the window exists; after the base class has ended it, the
    // manager must hold no pane.
    void TearDown() override
    {
        closeAll();
        InspectorPaneTest::TearDown();
        EXPECT_EQ(manager()->activeTitleInspector(), nullptr) << "the window's end withdrew its pane";
    }

    static TitleInspectorManager* manager() { return TitleInspectorManager::instance(); }

    static void closeAll()
    {
        manager()->closeFontDialog();
        manager()->closeColorDialog();
        manager()->closeShadowDialog();
        manager()->closeBackgroundDialog();
    }

    // Clearing first matters because the titles are toggled: one that was already selected would
    // drop out, as would one listed twice. The pane is then filled by hand, since the panels load
    // from it and not from the selection.
    void selectTitles(std::initializer_list<TitlePtr> titles)
    {
        shown().removeAllSelections();
        for (const auto& title : titles)
            shown().toggleSelectionOfObjectClip(title);
        inspectWithoutEdit(*window->titleInspector());
    }

    boost::shared_ptr<ObjectDocumentTrack> objects;
    TitlePtr red;
    TitlePtr green;
};

TEST(ShadowDialogAngle, TheDialStandsFor270DegreesLessItsPosition)
{
    // The angle is 270 degrees less the position, brought into one turn: 315 gives -45, which is
    // 315 degrees or 5.497787 radians, and 271 gives 359 degrees. Positions 0 and 360 both stand
    // for 270 degrees.
    const struct {
        int position;
        double radians;
    } sent[] = {
        {315, 5.497787}, {270, 0}, {0, 3 * M_PI / 2}, {90, M_PI}, {360, 3 * M_PI / 2}, {271, 2 * M_PI - M_PI / 180}};
    for (const auto& c : sent)
        EXPECT_NEAR(shadowAngleRadiansForDial(c.position), c.radians, 1e-5) << c.position;
    // The way back works in whole degrees, with the fraction dropped: 0.5 radians is about 28.65
    // degrees and gives 270 - 28 = 242. Slightly more than 270 degrees gives 0, not a negative
    // position, and 300 degrees wraps from -30 to 330.
    const struct {
        float radians;
        int position;
    } loaded[] = {{0.5f, 242},
                  {5.497787f, 315},
                  {0, 270},
                  {float(M_PI), 90},
                  {float(3 * M_PI / 2) + 0.01f, 0},
                  {float(M_PI / 180 * 300), 330}};
    for (const auto& c : loaded)
        EXPECT_EQ(shadowDialForAngleRadians(c.radians), c.position) << c.radians;
}

TEST_F(TitlePanels, EachPanelOpensOnceStaysOnTopAndOpensFreshAfterTheUserClosedIt)
{
    TitleInspector* pane = window->titleInspector();
    pane->openShadowDialog();
    ShadowDialog* first = manager()->shadowDialog();
    ASSERT_TRUE(first);
    pane->openShadowDialog();
    EXPECT_EQ(manager()->shadowDialog(), first) << "opened twice gives one";
    EXPECT_TRUE(first->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(first->windowTitle(), "Select Shadow");

    // Taken before the closing, as a QPointer turns null once its object is destroyed. A plain
    // pointer could not show the deletion.
    QPointer<ShadowDialog> closed(first);
    first->reject();
    // The manager forgets the panel at once, before the deferred deletion is delivered below, so
    // opening again cannot return the closed one.
    EXPECT_EQ(manager()->shadowDialog(), nullptr);
    // No event loop runs here, so the deferred deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull()) << "the closed panel is deleted";
    // The new panel takes its values from the pane, which must therefore hold red before the panel
    // opens.
    selectTitles({red});
    pane->openShadowDialog();
    ASSERT_TRUE(manager()->shadowDialog());
    EXPECT_EQ(manager()->shadowDialog()->colorWell()->color(), QColor(Qt::red)) << "loaded from the pane";

    pane->openFontDialog();
    pane->openColorDialog();
    pane->openBackgroundDialog();
    // The element type is spelled out because the three accessors return different dialog classes.
    for (QDialog* dialog : std::initializer_list<QDialog*>{manager()->fontDialog(), manager()->colorDialog(),
                                                           manager()->backgroundDialog()}) {
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(dialog->isVisible());
    }
    // Without OK and Cancel there is nothing to confirm: a font takes effect as it is chosen.
    EXPECT_TRUE(manager()->fontDialog()->testOption(QFontDialog::NoButtons));
    EXPECT_TRUE(manager()->colorDialog()->testOption(QColorDialog::ShowAlphaChannel));
}

TEST_F(TitlePanels, MixedShadowsShowTheEmptyStylesValuesUntilTheUserChangesOneThenAllGoToEveryTitle)
{
    // An equal distance in both titles beside their unequal colours shows that each value is
    // judged mixed or common on its own.
    red->setShadowDistance(5);
    green->setShadowDistance(5);
    startUndoHistory();
    selectTitles({red, green});
    window->titleInspector()->openShadowDialog();
    window->titleInspector()->openBackgroundDialog();
    ShadowDialog* shadow = manager()->shadowDialog();
    BackgroundDialog* background = manager()->backgroundDialog();
    EXPECT_EQ(shadow->colorWell()->color(), QColor(Qt::black)) << "mixed colours";
    // The slider counts hundredths, so a distance of 5 stands at 500.
    EXPECT_EQ(shadow->distanceSlider()->value(), 500) << "the distance both hold";
    EXPECT_EQ(shadow->angleDial()->value(), 315);
    // Only red was given the gradient edge in SetUp, so the menu has no common item to show.
    EXPECT_EQ(background->horizontalEdgesMenu()->currentIndex(), -1) << "mixed edges";
    EXPECT_EQ(background->verticalEdgesMenu()->currentIndex(), 0);
    const QByteArray before = text();
    EXPECT_FALSE(model->canUndo()) << "loading the panels wrote nothing";

    // Moving one slider sends the panel's whole shadow, not just the blur: 350 arrives as 3.5, and
    // the black shown for the mixed colours replaces red and green.
    shadow->blurSlider()->setValue(350);
    for (const auto& title : {red, green}) {
        EXPECT_FLOAT_EQ(title->shadowBlur(), 3.5f);
        EXPECT_FLOAT_EQ(title->shadowDistance(), 5);
        EXPECT_NEAR(title->shadowAngleRadians(), 5.497787, 1e-5);
        EXPECT_EQ(title->shadowColor(), OG::Color(0, 0, 0, 1)) << "the colour shown goes too";
        EXPECT_FALSE(title->shadowEnabled());
    }
    // Two titles and several values each, yet a single undo takes all of it back.
    expectOneUndoStepFrom(before);
}

TEST_F(TitlePanels, TheOpenPanelsFollowTheActivatedWindowAndWithoutOneChangesAreDropped)
{
    selectTitles({red});
    window->titleInspector()->openShadowDialog();
    const auto otherModel = newDocument();
    const auto otherTrack = otherModel->addObjectTrack();
    const TitlePtr blue = putManagedTitle(*otherTrack, 0, OG::Color(0, 0, 1, 1));
    auto* other = new DocumentWindow(otherModel);
    // The second window is never shown, so its pane is filled by hand before it is activated; the
    // panel loads what the pane holds at that moment.
    other->selection()->setSingleSelectedObjectClip(blue);
    other->titleInspector()->inspectSelection(other->selection());

    // The shadow panel is already open from the first window, and activating another pane reloads
    // it in place.
    manager()->activateTitleInspector(other->titleInspector());
    ShadowDialog* shadow = manager()->shadowDialog();
    EXPECT_EQ(shadow->colorWell()->color(), QColor(Qt::blue)) << "the panel shows the second window's title";
    shadow->enabledBox()->setChecked(true);
    EXPECT_TRUE(blue->shadowEnabled());
    EXPECT_FALSE(red->shadowEnabled()) << "the first window's title keeps its shadow";

    // Deleting the window withdraws its pane. The manager does not fall back to the first window,
    // which leaves the open panel with nobody to send to.
    delete other;
    EXPECT_EQ(manager()->activeTitleInspector(), nullptr);
    const QByteArray before = text();
    shadow->enabledBox()->setChecked(false);
    // Calls the manager directly, as the font dialog's change would, with no pane to receive it.
    manager()->currentFontChanged(QFont("Sans", 40));
    expectNoEditSince(before);
    // Makes the first pane active again, so that TearDown sees it withdrawn by the window's end
    // and not merely absent already.
    manager()->activateTitleInspector(window->titleInspector());
}

TEST_F(TitlePanels, AFontChosenInThePanelRestylesTheEditorsSelectionOfOneTitle)
{
    selectTitles({red});
    // A font goes to what is selected in the editor, so the whole text is selected first.
    window->titleInspector()->textField()->selectAll();
    window->titleInspector()->openFontDialog();
    const QByteArray before = text();
    manager()->fontDialog()->setCurrentFont(QFont("Sans", 40));
    QTextCursor cursor(OG::getQTextDocument(red->title()).get());
    // A cursor reports the format of the character before it, here the second one.
    cursor.setPosition(2);
    EXPECT_EQ(cursor.charFormat().font().pointSize(), 40);
    expectOneUndoStepFrom(before);
}

} // namespace

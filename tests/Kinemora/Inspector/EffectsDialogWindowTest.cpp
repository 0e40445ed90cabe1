// Apply Effect and Edit Effect in a document window over photos A and B: the dialog opens window-modal,
// edits in it touch no document, OK writes one group per selected photo (or the edited group) in one
// undo step, Cancel changes nothing, and an effect of a plug-in this system lacks survives an edit.
#include "MotionPathPaneSupport.h"

#include "Effects/ClipEffectPlugInsSupport.h"

#include "Kinemora/Inspector/Effects/EffectListModel.h"
#include "Kinemora/Inspector/Effects/EffectSectionWidget.h"
#include "Kinemora/Inspector/Effects/EffectsDialog.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/ClipEffectBehavior.h"
#include "OrbelFoundation/String.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

using namespace Kinemora::Testing;

namespace {

using Orbel::Foundation::String;
using Orbel::MotionFramework::ClipEffectGroup;
using Orbel::MotionFramework::ConfigurableEffect;

const String WindowDialogMonochrome = L"com.orbelworks.motion.effect.Monochrome";

class EffectsDialogWindow : public MotionPathPaneTest {
protected:
    void SetUp() override
    {
        // Registration comes before the base set-up, so that whatever the base creates can already
        // find the built-in effects.
        registerBuiltInClipEffects();
        MotionPathPaneTest::SetUp();
    }

    // Returns null when no dialog is showing, which the tests use to check that OK, Cancel or a
    // refused command left none open.
    EffectsDialog* openDialog() const
    {
        // A closed dialog can still be a child of the window, so visibility decides, not mere
        // presence among the children.
        for (EffectsDialog* dialog : window->findChildren<EffectsDialog*>())
            if (dialog->isVisible())
                return dialog;
        return nullptr;
    }

    // The first section shows Monochrome at the strength.
    static void chooseMonochrome(EffectsDialog& dialog, float strength)
    {
        EffectSectionWidget* section = dialog.sections().front();
        // The selector lists the effects in the order of the model, so the model's row for an
        // identifier serves as the combo box index.
        section->selector()->setCurrentIndex(
            dialog.allEffects()->indexOfEffectWithIdentifier(Orbel::Foundation::getQString(WindowDialogMonochrome)));
        section->setConfigurableEffectParameterForKey({strength}, L"inputStrength");
    }

    // The cast throws boost::bad_any_cast unless the parameter holds exactly a float, so strengths
    // must be stored as 0.4f, not 0.4.
    static float strengthOf(const std::shared_ptr<ConfigurableEffect>& effect)
    {
        return boost::any_cast<float>(effect->parameterForKey(L"inputStrength"));
    }
};

} // namespace

// Runs through OK, Cancel, an emptied name, no sections and no selection in turn. Each phase that
// edits is undone, so that the next starts from the text in before.
TEST_F(EffectsDialogWindow, ApplyEffectGivesEverySelectedPhotoANewGroupInOneUndoStep)
{
    // Slots are looked up by signature at run time, and indexOfSlot gives -1 for one that is
    // missing or spelled differently.
    for (const char* slot : {"applyEffect()", "editEffect()", "effectsDialogDone(int)"})
        EXPECT_GE(window->metaObject()->indexOfSlot(slot), 0) << slot;
    select({path(a, 0), path(b, 0)});
    const QByteArray before = text();
    window->applyEffect();
    EffectsDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->parentWidget(), window);
    // With photos of different lengths, the longer one sets the limit.
    EXPECT_FLOAT_EQ(dialog->maxDuration(), float(std::max(a->duration().seconds(), b->duration().seconds())));
    // A second command raises the open dialog.
    window->applyEffect();
    // This search counts hidden dialogs too, so a result of 1 shows that the second command
    // created nothing.
    EXPECT_EQ(window->findChildren<EffectsDialog*>().size(), 1);
    chooseMonochrome(*dialog, 0.8f);
    // The stray spaces are deliberate: the stored name is expected as "Gray days", trimmed at both
    // ends and with the inner run reduced to one space.
    dialog->nameField()->setText(QStringLiteral(" Gray  days "));
    expectNoEditSince(before);

    dialog->accept();
    EXPECT_FALSE(openDialog());
    // The dialog object is still readable after OK. Its effect is kept here to show that the
    // groups hold copies and not the dialog's own object.
    const std::shared_ptr<ConfigurableEffect> effects[] = {dialog->effects().front()};
    for (const auto& photo : {a, b}) {
        ASSERT_EQ(photo->clipEffectGroups().size(), std::size_t(1));
        const auto& group = photo->clipEffectGroups().front();
        ASSERT_EQ(group->clipEffectCount(), 1u);
        const auto effect = group->clipEffectAt(0);
        EXPECT_NE(effect, effects[0]);
        EXPECT_EQ(effect->identifier(), WindowDialogMonochrome);
        EXPECT_FLOAT_EQ(strengthOf(effect), 0.8f);
        // Start and end are fractions of the clip, so 0 to 1 covers the photo whatever its
        // duration.
        EXPECT_EQ(group->start(), 0.0f);
        EXPECT_EQ(group->end(), 1.0f);
        EXPECT_EQ(group->timingStyle(), TimingController::EntireClip);
        EXPECT_EQ(boost::any_cast<String>(group->attributes().propertyForKey(L"displayName")), String(L"Gray days"));
    }
    // The photos must not share one effect object either, or a later change to one photo's effect
    // would show on the other.
    EXPECT_NE(a->clipEffectGroups().front()->clipEffectAt(0), b->clipEffectGroups().front()->clipEffectAt(0));
    expectOneUndoStepFrom(before);

    // Cancel leaves the document as it was.
    model->undo();
    // The undo brought back the text held in before, so that snapshot stays valid, while the
    // history restarts empty for the Cancel check.
    startUndoHistory();
    window->applyEffect();
    chooseMonochrome(*openDialog(), 1.0f);
    openDialog()->reject();
    expectNoEditSince(before);
    // A name left empty is the one the dialog started with; removing every section leaves nothing to apply.
    window->applyEffect();
    EXPECT_EQ(openDialog()->nameField()->text(), "Effect");
    openDialog()->nameField()->clear();
    openDialog()->accept();
    ASSERT_EQ(a->clipEffectGroups().size(), std::size_t(1));
    EXPECT_EQ(boost::any_cast<String>(a->clipEffectGroups().front()->attributes().propertyForKey(L"displayName")),
              String(L"Effect"));
    model->undo();
    startUndoHistory();
    window->applyEffect();
    // A new dialog opens with one effect already in it. Removing that one leaves an empty list,
    // and OK then writes no group at all, not an empty one.
    openDialog()->removeEffect(openDialog()->effects().front());
    openDialog()->accept();
    EXPECT_EQ(text(), before);
    // Nothing selected: no dialog.
    shown().removeAllSelections();
    window->applyEffect();
    EXPECT_FALSE(openDialog());
}

// Identity matters as much as value here: the dialog must work on other effect objects, while OK
// must keep the same group object in the photo.
TEST_F(EffectsDialogWindow, EditEffectWorksOnACopyOfThePickedGroupAndWritesItOnOk)
{
    auto group = std::make_shared<ClipEffectGroup>(0.0f, 1.0f);
    group->setValueForAttribute(String(L"Mood"), L"displayName");
    group->setValueForAttribute(int(TimingController::EntireClip), L"timing-style");
    // One identifier is registered and the other is not, so the group mixes an effect that can be
    // run with one that can only be carried along.
    for (const String& identifier : {WindowDialogMonochrome, String(L"com.example.effect.Future")}) {
        auto effect = std::make_shared<ConfigurableEffect>(identifier, Orbel::Foundation::Properties());
        Orbel::MotionFramework::ClipEffectBehavior::initialize(effect);
        // Set after initialize, so the strength is 0.4 whatever initialize may have stored.
        effect->setParameterForKey(0.4f, L"inputStrength");
        // Inserting at the current count appends: Monochrome gets index 0 and Future index 1.
        group->insertObjectAtIndex(effect, group->clipEffectCount(), ClipEffectGroup::ClipEffectsKey);
    }
    a->insertObjectAtIndex(group, 0, L"clipEffectGroups");
    // Holds pointers to the effects themselves, so later comparisons tell the same objects from
    // equal copies.
    const auto originals = group->clipEffects();
    startUndoHistory();

    // Not on the Effects tab: no group is picked, and Edit Effect does nothing.
    fill({path(a, 0)});
    window->editEffect();
    EXPECT_FALSE(openDialog());
    pane->tabs()->setCurrentIndex(2);
    // The pane is filled again after the tab change, and it is this second fill that leaves a
    // group picked for Edit Effect.
    fill({path(a, 0)});
    EXPECT_TRUE(window->actionsToEnable().contains("editEffect"));
    const QByteArray before = text();

    // Edits in the dialog and Cancel: the document is untouched.
    window->editEffect();
    EffectsDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->nameField()->text(), "Mood");
    ASSERT_EQ(dialog->effects().size(), std::size_t(2));
    EXPECT_NE(dialog->effects().front(), originals.front());
    EXPECT_EQ(dialog->effects().front()->identifier(), WindowDialogMonochrome);
    // The strength is changed before the section is removed, so Cancel has both a changed value
    // and a changed list to discard.
    dialog->sections().front()->setConfigurableEffectParameterForKey({1.0f}, L"inputStrength");
    dialog->removeEffect(dialog->effects().front());
    dialog->reject();
    expectNoEditSince(before);
    EXPECT_EQ(group->clipEffects(), originals);
    // Equal pointers alone would not reveal a parameter changed in place, so the value is checked
    // as well.
    EXPECT_FLOAT_EQ(strengthOf(originals.front()), 0.4f);

    // OK: the same group, renamed, retimed, with the dialog's effects; the unknown plug-in's name survives.
    window->editEffect();
    dialog = openDialog();
    ASSERT_TRUE(dialog);
    dialog->removeEffect(dialog->effects().front());
    dialog->nameField()->setText(QStringLiteral("Later"));
    // The menu's rows follow the enum's values, so the enumerator doubles as the index.
    dialog->styleMenu()->setCurrentIndex(TimingController::EndOfClip);
    dialog->durationField()->setText(QStringLiteral("1"));
    // In Qt, setText does not emit editingFinished, so the handler is called directly to make the
    // dialog take the typed duration.
    dialog->timingDurationFieldEditingFinished();
    dialog->accept();
    ASSERT_EQ(a->clipEffectGroups().size(), std::size_t(1));
    EXPECT_EQ(a->clipEffectGroups().front(), group);
    ASSERT_EQ(group->clipEffectCount(), 1u);
    // Future has moved from index 1 to 0, with its identifier and strength intact.
    EXPECT_EQ(group->clipEffectAt(0)->storedIdentifier(), String(L"com.example.effect.Future"));
    EXPECT_FLOAT_EQ(strengthOf(group->clipEffectAt(0)), 0.4f);
    EXPECT_EQ(boost::any_cast<String>(group->attributes().propertyForKey(L"displayName")), String(L"Later"));
    EXPECT_EQ(group->timingStyle(), TimingController::EndOfClip);
    EXPECT_NEAR(group->end(), 1.0, 1e-6);
    // One second at the end of the clip, as a fraction: a photo of 4 seconds would give a start of
    // 1 - 1/4 = 0.75.
    EXPECT_NEAR(group->start(), 1.0 - 1.0 / a->duration().seconds(), 1e-5);
    expectOneUndoStepFrom(before);
    model->undo();
    // Undo must put back the very same two effect objects, in their old order.
    EXPECT_EQ(group->clipEffects(), originals);
}

// The motion-path pane's clip effects over photos A, B and C: an edit in an Effects section goes to each
// selected photo's primary group (made with the plug-in's defaults where missing) in one undo step, the
// restore button puts the defaults back there, the sections show the photos' values (the defaults for a
// photo without the effect); the group panel above the sections shows the one photo's groups and edits
// their timing; the window's "editEffect" follows the picked group on the Effects tab. The built-in
// plug-ins are registered once for the suite's process.
#include "BuiltInPlugInsSupport.h"
#include "MotionPathPaneSupport.h"

#include "Kinemora/Inspector/Effects/EffectSectionWidget2.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/ClipEffectBehavior.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"
#include "UILibrary/Time/TimeConversion.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>

#include <optional>

using namespace Kinemora::Testing;

namespace {

using Orbel::Foundation::String;
using Orbel::MotionFramework::ClipEffectGroup;
using Orbel::MotionFramework::ConfigurableEffect;
using GroupPtr = std::shared_ptr<ClipEffectGroup>;

const String Monochrome = L"com.orbelworks.motion.effect.Monochrome";
const String Blur = L"com.orbelworks.motion.effect.Blur";
const String Strength = L"inputStrength";

float strengthOf(const std::shared_ptr<ConfigurableEffect>& effect)
{
    return boost::any_cast<float>(effect->parameterForKey(Strength));
}

class MotionPathEffects : public MotionPathPaneTest {
protected:
    void SetUp() override
    {
        registerBuiltInPlugInsOnce();
        MotionPathPaneTest::SetUp();
    }

    // A group over the range with the effects (each of the plug-in, strength set), the attribute
    // "isPrimary" when asked, at the end of the photo's groups. Made before the undo history starts.
    GroupPtr addGroup(const std::shared_ptr<NewMotionPath>& photo, bool primary,
                      std::initializer_list<std::pair<String, float>> effects, float start = 0, float end = 1)
    {
        auto group = std::make_shared<ClipEffectGroup>(start, end);
        if (primary)
            group->setValueForAttribute(true, L"isPrimary");
        group->setValueForAttribute(String(primary ? L"Mine" : L"Other"), L"displayName");
        for (const auto& [identifier, strength] : effects) {
            auto effect = std::make_shared<ConfigurableEffect>(identifier, Orbel::Foundation::Properties());
            Orbel::MotionFramework::ClipEffectBehavior::initialize(effect);
            effect->setParameterForKey(strength, Strength);
            group->insertObjectAtIndex(effect, group->clipEffectCount(), ClipEffectGroup::ClipEffectsKey);
        }
        photo->insertObjectAtIndex(group, unsigned(photo->clipEffectGroups().size()), L"clipEffectGroups");
        startUndoHistory();
        return group;
    }

    EffectSectionWidget2* section(const String& identifier) const
    {
        for (EffectSectionWidget2* candidate : pane->effectSections())
            if (candidate->identifier() == identifier)
                return candidate;
        return nullptr;
    }

    // The text of the section's first number field.
    QString shownStrength(const String& identifier) const
    {
        return section(identifier)->controller()->widget()->findChild<QLineEdit*>()->text();
    }

    // An edit as the section reports it.
    void editStrength(const String& identifier, float value)
    {
        section(identifier)->setConfigurableEffectParameterForKey(ConfigurableEffectValueArray{value}, Strength);
    }
};

TEST_F(MotionPathEffects, TheTabHasASectionPerAdjustmentEffectInIdentifierOrder)
{
    std::vector<std::string> names;
    for (EffectSectionWidget2* candidate : pane->effectSections()) {
        names.push_back(Orbel::Foundation::getQString(candidate->identifier()).section('.', -1).toStdString());
        EXPECT_EQ(candidate->width(), 208);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Adjust", "Blur", "Border", "Jitter", "Monochrome", "Pixelate", "Shadow",
                                        "Vignette"}));
}

TEST_F(MotionPathEffects, AnEditSetsThePrimaryEffectOrMakesTheGroupWithTheDefaultsInOneUndoStep)
{
    const GroupPtr mine = addGroup(a, true, {{Monochrome, 0.2f}});
    fill({path(a, 0), path(b, 0)});
    const QByteArray before = text();
    editStrength(Monochrome, 0.6f);

    EXPECT_FLOAT_EQ(strengthOf(mine->clipEffectAt(0)), 0.6f);
    ASSERT_EQ(a->clipEffectGroups().size(), 1u);
    ASSERT_EQ(b->clipEffectGroups().size(), 1u);
    const GroupPtr made = b->clipEffectGroups()[0];
    EXPECT_EQ(made->start(), 0);
    EXPECT_EQ(made->end(), 1);
    EXPECT_EQ(made->timingStyle(), 2);
    EXPECT_EQ(boost::any_cast<String>(made->attributes().propertyForKey(L"displayName")), String(L"Primary"));
    EXPECT_TRUE(boost::any_cast<bool>(made->attributes().propertyForKey(L"isPrimary")));
    ASSERT_EQ(made->clipEffectCount(), 1u);
    EXPECT_EQ(made->clipEffectAt(0)->identifier(), Monochrome);
    EXPECT_FLOAT_EQ(strengthOf(made->clipEffectAt(0)), 0.6f);
    // The colour is the plug-in's default.
    EXPECT_TRUE(made->clipEffectAt(0)->containsParameterForKey(L"inputColor"));
    EXPECT_EQ(shownStrength(Monochrome), "60");
    expectOneUndoStepFrom(before);
    EXPECT_TRUE(b->clipEffectGroups().size() == 1u);
}

TEST_F(MotionPathEffects, APrimaryGroupWithoutTheEffectGetsItAppended)
{
    const GroupPtr mine = addGroup(a, true, {{Blur, 0.3f}});
    addGroup(a, false, {{Monochrome, 0.9f}});
    fill({path(a, 0)});
    const QByteArray before = text();
    editStrength(Monochrome, 0.4f);

    ASSERT_EQ(a->clipEffectGroups().size(), 2u);
    ASSERT_EQ(mine->clipEffectCount(), 2u);
    EXPECT_EQ(mine->clipEffectAt(0)->identifier(), Blur);
    EXPECT_EQ(mine->clipEffectAt(1)->identifier(), Monochrome);
    EXPECT_FLOAT_EQ(strengthOf(mine->clipEffectAt(1)), 0.4f);
    // The group without "isPrimary" is left alone.
    EXPECT_FLOAT_EQ(strengthOf(a->clipEffectGroups()[1]->clipEffectAt(0)), 0.9f);
    expectOneUndoStepFrom(before);
}

TEST_F(MotionPathEffects, RestorePutsTheDefaultsBackOnPrimaryEffectsAndMakesNothing)
{
    // Without primary groups: nothing changes, nothing to undo.
    addGroup(b, false, {{Monochrome, 0.9f}});
    fill({path(a, 0), path(b, 0)});
    const QByteArray before = text();
    section(Monochrome)->restoreButton()->click();
    expectNoEditSince(before);
    EXPECT_FALSE(model->canUndo());
    EXPECT_TRUE(a->clipEffectGroups().empty());

    const GroupPtr mine = addGroup(a, true, {{Monochrome, 0.7f}, {Blur, 0.5f}});
    fill({path(a, 0), path(b, 0)});
    const QByteArray edited = text();
    section(Monochrome)->restoreButton()->click();
    EXPECT_FLOAT_EQ(strengthOf(mine->clipEffectAt(0)), 0);
    EXPECT_FLOAT_EQ(strengthOf(mine->clipEffectAt(1)), 0.5f);
    EXPECT_FLOAT_EQ(strengthOf(b->clipEffectGroups()[0]->clipEffectAt(0)), 0.9f);
    expectOneUndoStepFrom(edited);
}

TEST_F(MotionPathEffects, SectionsShowTheDefaultsForPhotosWithoutTheEffectAndMixedValues)
{
    fill({path(a, 0)});
    EXPECT_EQ(shownStrength(Monochrome), "0");
    // Brightness/Contrast's default of one half.
    EXPECT_EQ(section(L"com.orbelworks.motion.effect.Adjust")->controller()->widget()->findChild<QLineEdit*>()->text(),
              "50");

    addGroup(a, true, {{Monochrome, 0.25f}});
    fill({path(a, 0)});
    EXPECT_EQ(shownStrength(Monochrome), "25");
    fill({path(a, 0), path(b, 0)});
    EXPECT_EQ(shownStrength(Monochrome), nullString());
    // A group without "isPrimary" does not count.
    addGroup(b, false, {{Monochrome, 0.25f}});
    fill({path(a, 0), path(b, 0)});
    EXPECT_EQ(shownStrength(Monochrome), nullString());
}

TEST_F(MotionPathEffects, ThePickedGroupCountsOnlyOnTheEffectsTabAndWhenItExists)
{
    const GroupPtr first = addGroup(a, true, {{Monochrome, 0.2f}});
    const GroupPtr second = addGroup(a, false, {{Blur, 0.3f}}, 0.2f, 0.5f);
    const struct {
        const char* name;
        int tab;
        std::optional<int> picked;
        int menuIndex;
        GroupPtr answer;
    } cases[] = {
        {"the Photo tab", 1, 1, 1, nullptr},   {"never picked, on the Effects tab", 2, std::nullopt, 0, first},
        {"the second group", 2, 1, 1, second}, {"index 5 of two groups", 2, 5, 1, nullptr},
        {"index -1", 2, -1, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.picked)
            a->setValueForClipAttribute(*c.picked, L"selectedClipEffectGroupIndex");
        else
            a->removeValueForClipAttribute(L"selectedClipEffectGroupIndex");
        startUndoHistory();
        pane->tabs()->setCurrentIndex(c.tab);
        fill({path(a, 0)});
        EXPECT_EQ(pane->effectGroupPages()->currentIndex(), 2);
        EXPECT_EQ(pane->effectGroupMenu()->currentIndex(), c.menuIndex);
        EXPECT_EQ(pane->selectedClipEffectGroup(), c.answer);
        EXPECT_EQ(window->actionsToEnable().contains("editEffect"), c.answer != nullptr);
        EXPECT_TRUE(window->actionsToEnable().contains("removeEffect"));
    }
    // Two photos: no common clip, no picked group.
    fill({path(a, 0), path(b, 0)});
    EXPECT_EQ(pane->selectedClipEffectGroup(), nullptr);
    EXPECT_FALSE(window->actionsToEnable().contains("editEffect"));
}

TEST_F(MotionPathEffects, TheGroupPanelShowsThePagesGroupsTimingAndComponents)
{
    // The panel stands on the Effects page, above the sections.
    QWidget* panel = pane->effectGroupPages()->parentWidget();
    EXPECT_TRUE(pane->tabs()->widget(2)->isAncestorOf(panel));
    EXPECT_FALSE(panel->isHidden());
    EXPECT_FALSE(panel->isAncestorOf(pane->effectSections().front()));
    fill({path(a, 0), path(b, 0)});
    EXPECT_EQ(pane->effectGroupPages()->currentIndex(), 1);
    EXPECT_FALSE(pane->editEffectsButton()->isEnabled());
    fill({path(a, 0)});
    EXPECT_EQ(pane->effectGroupPages()->currentIndex(), 0);
    EXPECT_TRUE(pane->addEffectButton()->isEnabled());

    const GroupPtr first = addGroup(a, true, {{Monochrome, 0.2f}, {Blur, 0.1f}});
    first->setTimingStyle(2);
    auto unnamed = std::make_shared<ClipEffectGroup>(0.2f, 0.5f);
    unnamed->setValueForAttribute(7, L"timing-style");
    a->insertObjectAtIndex(unnamed, 1, L"clipEffectGroups");
    startUndoHistory();
    const double duration = a->duration().seconds();
    fill({path(a, 0)});
    QComboBox* menu = pane->effectGroupMenu();
    ASSERT_EQ(menu->count(), 6);
    EXPECT_EQ(menu->itemText(0), "Mine");
    EXPECT_EQ(menu->itemText(1), "Unknown");
    EXPECT_EQ(menu->itemData(3).toString(), "add");
    EXPECT_EQ(menu->itemData(4).toString(), "edit");
    EXPECT_EQ(menu->itemData(5).toString(), "remove");
    EXPECT_EQ(pane->effectComponentsLabel()->text(), "Monochrome, Blur");
    EXPECT_EQ(pane->effectTimingMenu()->currentIndex(), 2);
    EXPECT_TRUE(pane->effectStartRow()->isHidden());
    EXPECT_TRUE(pane->effectDurationRow()->isHidden());

    // A stored style of 7 shows as the middle of the clip, with all three rows.
    menu->setCurrentIndex(1);
    EXPECT_EQ(boost::any_cast<int>(a->clipAttributes().propertyForKey(L"selectedClipEffectGroupIndex")), 1);
    EXPECT_EQ(pane->effectTimingMenu()->currentIndex(), 3);
    EXPECT_EQ(pane->effectTimingMenu()->currentText(), "Middle of clip");
    EXPECT_FALSE(pane->effectStartRow()->isHidden());
    EXPECT_FALSE(pane->effectEndRow()->isHidden());
    EXPECT_FALSE(pane->effectDurationRow()->isHidden());
    EXPECT_EQ(pane->effectComponentsLabel()->text(), "None");

    // "Add...", "Edit" and "Remove" go to the window's commands, which change nothing here (Add opens the
    // effects dialog, which edits nothing before OK); the menu shows the picked group again.
    startUndoHistory();
    const QByteArray beforeCommands = text();
    for (int item : {3, 4, 5}) {
        menu->setCurrentIndex(item);
        EXPECT_EQ(menu->currentIndex(), 1) << item;
    }
    expectNoEditSince(beforeCommands);
    EXPECT_EQ(
        pane->effectStartField()->text(),
        Orbel::UI::TimeConversion::stringForSeconds(float(duration * double(unnamed->start())), true, 1, false, false));
}

TEST_F(MotionPathEffects, TimingAndTheFieldsMoveThePickedGroupInOneUndoStepEach)
{
    addGroup(a, true, {{Monochrome, 0.2f}});
    const GroupPtr picked = addGroup(a, false, {}, 0.2f, 0.5f);
    a->setValueForClipAttribute(1, L"selectedClipEffectGroupIndex");
    startUndoHistory();
    const double duration = a->duration().seconds();
    pane->tabs()->setCurrentIndex(2);
    fill({path(a, 0)});

    QByteArray before = text();
    pane->effectTimingMenu()->setCurrentIndex(1);
    EXPECT_NEAR(picked->start(), 0.7, 1e-6);
    EXPECT_NEAR(picked->end(), 1.0, 1e-6);
    EXPECT_EQ(picked->timingStyle(), 1);
    EXPECT_TRUE(pane->effectStartRow()->isHidden());
    EXPECT_FALSE(pane->effectDurationRow()->isHidden());
    expectOneUndoStepFrom(before);

    const struct {
        const char* name;
        QLineEdit* field;
        double seconds;
        double start, end;
    } cases[] = {
        {"start", pane->effectStartField(), 0.1, 0.1, 1.0},
        {"end", pane->effectEndField(), 0.6, 0.1, 0.6},
        {"duration", pane->effectDurationField(), 0.3, 0.1, 0.4},
        {"start past the end of the clip", pane->effectStartField(), 3.0, 1.0, 0.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startUndoHistory();
        before = text();
        typeIntoField(c.field, QString::number(duration * c.seconds, 'f', 3));
        EXPECT_NEAR(picked->start(), c.start, 1e-3);
        EXPECT_NEAR(picked->end(), c.end, 1e-3);
        expectOneUndoStepFrom(before);
    }

    // Leaving a field without typing changes nothing, though its tenths do not hold the start exactly.
    picked->setStart(0.123f);
    startUndoHistory();
    fill({path(a, 0)});
    before = text();
    for (QLineEdit* field : {pane->effectStartField(), pane->effectEndField(), pane->effectDurationField()})
        field->editingFinished();
    expectNoEditSince(before);
    EXPECT_FALSE(model->canUndo());

    // Two photos: the fields change nothing.
    fill({path(a, 0), path(b, 0)});
    startUndoHistory();
    before = text();
    pane->effectStartField()->setEnabled(true);
    typeIntoField(pane->effectStartField(), "1");
    expectNoEditSince(before);
}

TEST_F(MotionPathEffects, RemoveEffectTakesThePickedGroupInOneUndoStepAndWithoutOneOnlySaysSo)
{
    const GroupPtr first = addGroup(a, true, {{Monochrome, 0.2f}});
    const GroupPtr second = addGroup(a, false, {{Blur, 0.3f}}, 0.2f, 0.5f);
    a->setValueForClipAttribute(1, L"selectedClipEffectGroupIndex");
    startUndoHistory();
    pane->tabs()->setCurrentIndex(2);
    fill({path(a, 0)});
    ASSERT_EQ(pane->selectedClipEffectGroup(), second);

    // Through the group menu's "Remove" item, as the pane calls the window.
    const QByteArray before = text();
    QComboBox* menu = pane->effectGroupMenu();
    menu->setCurrentIndex(menu->findData(QStringLiteral("remove")));
    ASSERT_EQ(a->clipEffectGroups().size(), 1u);
    EXPECT_EQ(a->clipEffectGroups().front(), first);
    expectOneUndoStepFrom(before);

    // None picked: the Photo tab has no picked group. Only the diagnostic is written.
    static QStringList written;
    written.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { written << message; });
    startUndoHistory();
    pane->tabs()->setCurrentIndex(1);
    const QByteArray unpicked = text();
    window->removeEffect();
    qInstallMessageHandler(previous);
    EXPECT_EQ(written, QStringList{"removeEffects"});
    expectNoEditSince(unpicked);
}

} // namespace

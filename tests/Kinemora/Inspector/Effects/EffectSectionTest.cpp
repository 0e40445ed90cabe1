// The effect sections of the Effects tab and their pieces: what a section reports for an edit (one value,
// a pick among several that holds within one second), the restore button, the disclosure button's
// images and reports, and the common width of resizeWidgets. A plug-in of the tests' own is registered
// for each test.
#include <gtest/gtest.h>

#include "Support/FailedCheck.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Kinemora/Inspector/Effects/DisclosureButton.h"
#include "Kinemora/Inspector/Effects/DisclosureView.h"
#include "Kinemora/Inspector/Effects/EffectSectionWidget2.h"
#include "Kinemora/Inspector/Effects/ResizeWidgets.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"
#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <set>
#include <string>
#include <vector>

namespace {

using Orbel::Foundation::Properties;
using Orbel::Foundation::String;

// This text is the registry key: the plug-in is built with it, TearDown removes by it and each
// section under test looks itself up by it. The restore test spells it out again as "restore
// com.example.section.Tint", so the two must change together.
constexpr wchar_t SectionPlugInIdentifier[] = L"com.example.section.Tint";

// One percentage parameter, "inputAmount".
class SectionTestPlugIn : public Orbel::MotionFramework::ClipEffectPlugIn {
public:
    // The second argument is the display name, which the header label is expected to show as
    // "Tint".
    SectionTestPlugIn()
        : ClipEffectPlugIn(SectionPlugInIdentifier, L"Tint")
    {
        m_keywords = {L"adjustment"};
    }

    // The picture passes through untouched, since these tests look at panels and reports and never
    // at a rendered image.
    Orbel::MotionFramework::ImageModelPtr
    imageModelWithProperties(const Orbel::MotionFramework::ImageModelPtr& input, float, const Properties&,
                             const Orbel::MotionFramework::MotionSessionPtr&) override
    {
        return input;
    }

    // One description makes one parameter controller and, being a percentage, a slider in the
    // panel; the drag test finds that slider by its type. The key must stay "inputAmount", because
    // edit() sends it and the log is compared with it.
    std::list<Properties> parameterDescriptions() const override
    {
        Properties amount;
        amount.setPropertyForKey(String(L"inputAmount"), Orbel::Imaging::TRANSITION_DESCRIPTION_KEY);
        amount.setPropertyForKey(String(Orbel::Imaging::TRANSITION_PARAMETER_PERCENTAGE),
                                 Orbel::Imaging::TRANSITION_DESCRIPTION_TYPE);
        amount.setPropertyForKey(String(L"Amount"), Orbel::Imaging::TRANSITION_DESCRIPTION_LABEL);
        amount.setPropertyForKey(0.0f, Orbel::Imaging::TRANSITION_DESCRIPTION_DEFAULT);
        return {amount};
    }
};

class EffectSection : public testing::Test {
protected:
    // The manager is one shared instance, so a registration would outlive the test if TearDown did
    // not take it back.
    void SetUp() override { manager->registerClipEffectPlugIn(std::make_shared<SectionTestPlugIn>()); }
    void TearDown() override { manager->unregisterClipEffectPlugIn(SectionPlugInIdentifier); }

    // The section's reports, in order: "inspect", "resized", "set <key>", "restore <identifier>".
    void record(EffectSectionWidget2& section)
    {
        // The signal has overloads, and the empty QOverload picks the one without arguments. The
        // lambdas write into the fixture, which outlives the section because each test holds its
        // section as a local.
        QObject::connect(&section, QOverload<>::of(&EffectSectionWidget2::inspect),
                         [this] { log.push_back("inspect"); });
        QObject::connect(&section, &EffectSectionWidget2::resized, [this] { log.push_back("resized"); });
        // This name is shared by the three-argument signal heard here and the two-argument call
        // made in edit(). The explicit signature keeps them apart.
        QObject::connect(&section,
                         QOverload<const String&, const boost::any&, const String&>::of(
                             &EffectSectionWidget2::setConfigurableEffectParameterForKey),
                         [this](const String& identifier, const boost::any& value, const String& key) {
                             EXPECT_EQ(identifier, String(SectionPlugInIdentifier));
                             // The cast throws boost::bad_any_cast unless the value still holds an
                             // int. Candidates are therefore written as int literals, and the
                             // section has to pass on the type it was given.
                             values.push_back(boost::any_cast<int>(value));
                             log.push_back("set " + Orbel::Foundation::getQString(key).toStdString());
                         });
        QObject::connect(&section, &EffectSectionWidget2::restore, [this](const String& identifier) {
            log.push_back("restore " + Orbel::Foundation::getQString(identifier).toStdString());
        });
    }

    // Plays an edit without touching a slider: the candidates go in through the two-argument
    // overload, and the one value chosen comes back through the signal that record() listens to.
    static void edit(EffectSectionWidget2& section, const ConfigurableEffectValueArray& candidates)
    {
        section.setConfigurableEffectParameterForKey(candidates, String(L"inputAmount"));
    }

    Orbel::MotionFramework::ClipEffectPlugInManager* manager =
        Orbel::MotionFramework::ClipEffectPlugInManager::instance();
    // One list for all reports, so that a test can check their order across different signals. An
    // exact comparison also shows that nothing else was reported.
    std::vector<std::string> log;
    // Gains one entry for each "set" line in the log.
    std::vector<int> values;
};

TEST_F(EffectSection, AnEditReportsOneValueThenAsksToBeInspected)
{
    EffectSectionWidget2 section(SectionPlugInIdentifier);
    record(section);
    edit(section, {7});
    // The value goes out before "inspect", so whoever answers the second report already has the
    // new value.
    EXPECT_EQ(log, (std::vector<std::string>{"set inputAmount", "inspect"}));
    EXPECT_EQ(values, std::vector<int>{7});

    // Nothing to choose from: nothing is reported.
    log.clear();
    edit(section, {});
    EXPECT_TRUE(log.empty());
}

TEST_F(EffectSection, SeveralCandidatesGiveOnePickThatHoldsWithinTheSecond)
{
    EffectSectionWidget2 section(SectionPlugInIdentifier);
    record(section);
    const ConfigurableEffectValueArray candidates{0, 1, 2, 3, 4, 5, 6, 7};
    std::set<int> picks;
    // Forty made-up seconds, 1000 to 1039, each given to the section as its whole notion of time.
    for (std::time_t second = 1000; second < 1040; ++second) {
        // With a fixed clock both edits fall in the same second by construction; with the real one
        // a tick between them could change the pick. The second is captured by value because the
        // section keeps the function after the call.
        section.setClock([second] { return second; });
        // Emptied for each second, so that entries 0 and 1 are the two edits made in this one.
        values.clear();
        edit(section, candidates);
        edit(section, candidates);
        // Stops the test before the indexing below if an edit gave no report.
        ASSERT_EQ(values.size(), 2u);
        EXPECT_EQ(values[0], values[1]) << "two edits in second " << second;
        EXPECT_GE(values[0], 0);
        EXPECT_LE(values[0], 7);
        picks.insert(values[0]);
    }
    // Another second, another seed: over forty seconds the pick cannot stay one value.
    EXPECT_GT(picks.size(), 1u);
}

TEST_F(EffectSection, TheRestoreButtonReportsTheIdentifierOnly)
{
    EffectSectionWidget2 section(SectionPlugInIdentifier);
    record(section);
    // The click works without showing the section. The exact log also shows that restoring brings
    // no "inspect" or "resized" of its own.
    section.restoreButton()->click();
    EXPECT_EQ(log, std::vector<std::string>{"restore com.example.section.Tint"});
}

TEST_F(EffectSection, StartsClosedUnderItsHeaderAndOpensAndClosesOnRelease)
{
    EffectSectionWidget2 section(SectionPlugInIdentifier);
    record(section);
    // The isVisible check further down needs this: a child counts as visible only when its
    // ancestors are shown too, while isHidden reads just the widget's own state.
    section.show();
    DisclosureButton* button = section.disclosureButton();
    EXPECT_EQ(section.nameLabel()->text(), "Tint");
    EXPECT_TRUE(section.disclosureView()->isHidden());
    EXPECT_EQ(button->shownImage(), ":/images/DisclosureControlClosed.png");
    ASSERT_NE(section.controller(), nullptr);
    EXPECT_EQ(section.controller()->parameterControllers().size(), 1u);

    int opened = 0, closed = 0;
    QObject::connect(button, &DisclosureButton::opened, [&] { ++opened; });
    QObject::connect(button, &DisclosureButton::closed, [&] { ++closed; });
    // Pressing shows the in-between image and decides nothing yet. Both counters only ever grow,
    // so a sum of 0 means that neither signal was sent.
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(button->shownImage(), ":/images/DisclosureControlPartial.png");
    EXPECT_EQ(opened + closed, 0);
    // The release flips the state, sends exactly one signal and has the section open its view,
    // which adds one "resized" to the log.
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(button->shownImage(), ":/images/DisclosureControlOpen.png");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(section.disclosureView()->isVisible());
    EXPECT_EQ(log, std::vector<std::string>{"resized"});

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->shownImage(), ":/images/DisclosureControlClosed.png");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(section.disclosureView()->isHidden());
    EXPECT_EQ(log, (std::vector<std::string>{"resized", "resized"}));

    // Setting the state shows its image only.
    button->setIsOpen(true);
    EXPECT_EQ(button->shownImage(), ":/images/DisclosureControlOpen.png");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    // The button now reads open while the view is still hidden: setIsOpen sends no signal, and the
    // view did not follow.
    EXPECT_TRUE(section.disclosureView()->isHidden());
    // ... and the next release closes.
    QTest::mouseClick(button, Qt::LeftButton);
    // The release goes by the button's own state, which setIsOpen made open, so closed goes from 1
    // to 2 although the view was never reopened.
    EXPECT_EQ(closed, 2);
}

TEST_F(EffectSection, AnUnknownPlugInFailsTheConstructorWhileARebuildShowsAnEmptyPanel)
{
    // The check fails inside the constructor, so the lambda never gets a finished section. The
    // expected text carries no line number, and edits to the widget's source that only move the
    // check do not break this test.
    EXPECT_EQ(Kinemora::Testing::withoutLine(
                  Kinemora::Testing::failedCheckText([] { EffectSectionWidget2 section(L"com.example.Missing"); })),
              "Kinemora/EffectSectionWidget2: ASSERT FAILED clip_effect_plug_in != NULL");

    EffectSectionWidget2 section(SectionPlugInIdentifier);
    record(section);
    // The plug-in goes away after the section was built with it, so it is the rebuild, not the
    // constructor, that meets the missing identifier.
    manager->unregisterClipEffectPlugIn(SectionPlugInIdentifier);
    section.rebuildContent();
    // Even without a plug-in there is a controller with a widget; only its parameters and sliders
    // are gone. Code that asks for the panel after a rebuild still gets one.
    ASSERT_NE(section.controller(), nullptr);
    EXPECT_TRUE(section.controller()->parameterControllers().empty());
    EXPECT_TRUE(section.controller()->widget()->findChildren<QSlider*>().empty());
    EXPECT_EQ(log, (std::vector<std::string>{"inspect", "resized"}));
    // Registered again so that TearDown finds the plug-in it is going to remove.
    manager->registerClipEffectPlugIn(std::make_shared<SectionTestPlugIn>());
}

TEST_F(EffectSection, ASliderHeldDownAndLetGoIsReportedAsOneDrag)
{
    EffectSectionWidget2 section(SectionPlugInIdentifier);
    record(section);
    int started = 0, finished = 0;
    QObject::connect(&section, &EffectSectionWidget2::editDragStarted, [&] { ++started; });
    QObject::connect(&section, &EffectSectionWidget2::editDragFinished, [&] { ++finished; });
    auto* slider = section.controller()->widget()->findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    // QAbstractSlider sends sliderPressed and sliderReleased from setSliderDown, so no mouse
    // events and no visible window are needed for this first drag.
    slider->setSliderDown(true);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 0);
    slider->setSliderDown(false);
    EXPECT_EQ(finished, 1);

    // A message opening mid-drag takes the release: the drag ends when it blocks the section.
    section.show();
    slider->setSliderDown(true);
    // Declared after the section and also its child: being destroyed first, it leaves its parent's
    // list before the section could try to delete a stack object.
    QDialog message(&section);
    // Window modality is what makes Qt block the section's window when the message is shown.
    message.setWindowModality(Qt::WindowModal);
    message.show();
    EXPECT_EQ(started, 2);
    // The second drag has ended although setSliderDown(false) was not called for it.
    EXPECT_EQ(finished, 2);
}

// A widget of a given natural width.
class NaturalWidth : public QWidget {
public:
    explicit NaturalWidth(int width)
        : m_width(width)
    {
    }
    // Only the width matters to these tests; the height is arbitrary.
    QSize sizeHint() const override { return {m_width, 10}; }

private:
    int m_width;
};

TEST(ResizeWidgets, GiveEveryWidgetTheWidestNaturalWidthPlusTheExtra)
{
    NaturalWidth a(30), b(42), c(57);
    resizeWidgets({&a, &b, &c}, 8);
    // The list type is spelled out because the three addresses alone would give a list of
    // NaturalWidth pointers.
    for (QWidget* widget : std::initializer_list<QWidget*>{&a, &b, &c}) {
        // The widest is 57, and 57 + 8 = 65. Minimum and maximum are equal, so the width is fixed,
        // and the widget of 30 is widened to it like the others.
        EXPECT_EQ(widget->minimumWidth(), 65);
        EXPECT_EQ(widget->maximumWidth(), 65);
    }
    // An empty list has no widest widget; the call must simply return.
    resizeWidgets({}, 8);
}

} // namespace

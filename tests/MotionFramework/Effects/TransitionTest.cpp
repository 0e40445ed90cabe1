// Transitions: duration changes and their report, copies, the archive, and what the plug-in is handed.
#include "ClipStructureSupport.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Observer.h"

using namespace MotionTest;
using Orbel::Foundation::Observer;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

namespace {

const wchar_t PushIdentifier[] = L"test.transition.Push";

// A transition plug-in with one described parameter that remembers what it was handed.
class RecordingTransition : public Orbel::Imaging::TransitionPlugIn {
public:
    ImageModelPtr imageModelWithProperties(ImageModelPtr from, ImageModelPtr, float progress,
                                           const Properties& properties) override
    {
        progresses.push_back(progress);
        received.push_back(properties);
        return from;
    }
    String identifier() const override { return PushIdentifier; }
    String displayName() const override { return L"Push"; }
    String attributeForKey(const String&) const override { return L""; }
    std::list<Properties> parameterDescriptions() const override
    {
        Properties description;
        description.setPropertyForKey(String(L"inputDirection"), Orbel::Imaging::TRANSITION_DESCRIPTION_KEY);
        description.setPropertyForKey(2, Orbel::Imaging::TRANSITION_DESCRIPTION_DEFAULT);
        return {description};
    }

    std::vector<float> progresses;
    std::vector<Properties> received;
};

class TransitionWithPlugIn : public testing::Test {
protected:
    void SetUp() override
    {
        Orbel::Imaging::TransitionPlugInManager::instance()->registerTransitionPlugIn(PushIdentifier, plugIn);
    }
    void TearDown() override
    {
        Orbel::Imaging::TransitionPlugInManager::instance()->unregisterTransitionPlugIn(PushIdentifier);
    }

    std::shared_ptr<Transition> pushTransition(float seconds)
    {
        const auto transition = std::make_shared<Transition>(MediaTime(seconds));
        transition->transitionEffect()->setIdentifier(PushIdentifier);
        return transition;
    }

    boost::shared_ptr<RecordingTransition> plugIn = boost::shared_ptr<RecordingTransition>(new RecordingTransition);
};

TEST(Transition, ANewTransitionDissolvesWithABehaviour)
{
    const auto transition = std::make_shared<Transition>();
    EXPECT_EQ(transition->duration(), MEDIA_TIME_ZERO);
    const auto effect = transition->transitionEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->identifier(), String(L"com.orbelworks.imaging.DissolveTransition"));
    EXPECT_NE(effect->behavior(), nullptr);
    EXPECT_EQ(effect->configurableEffectContainer(), transition.get());
}

TEST(Transition, DurationChangesReportBetweenTheNotificationsAndEqualOnesAreSilent)
{
    const auto owner = std::make_shared<TestConnectedClip>();
    const auto connector = connectorWith(3.0f, 1.0f);
    owner->add(connector);
    const auto transition = connector->transition();
    Observer observer;
    observer.beginObserving(transition);
    int changes = 0;
    observer.changeSignal().connect([&] { ++changes; });
    int changesAtReport = -1;
    float durationAtReport = 0.0f;
    owner->onReport = [&] {
        changesAtReport = changes;
        durationAtReport = transition->duration().seconds();
    };

    transition->setDuration(MediaTime(1.0f));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(owner->transitionReports.empty());

    transition->setDuration(MediaTime(0.5f));
    ASSERT_EQ(owner->transitionReports.size(), 1u);
    EXPECT_EQ(owner->transitionReports[0].oldSeconds, 1.0f);
    EXPECT_EQ(owner->transitionReports[0].newSeconds, 0.5f);
    EXPECT_EQ(changesAtReport, 0);
    EXPECT_EQ(durationAtReport, 0.5f);
    EXPECT_EQ(changes, 1);

    observer.undo();
    EXPECT_EQ(transition->duration(), MediaTime(1.0f));
    EXPECT_EQ(owner->transitionReports.back().newSeconds, 1.0f);
    observer.endObserving(transition.get());
}

TEST(Transition, EffectsAreReplacedThroughKeyValueCodingAndOwnedOnce)
{
    const auto transition = std::make_shared<Transition>();
    const auto old_effect = transition->transitionEffect();
    const auto effect = std::make_shared<ConfigurableEffect>(L"x", Properties());
    transition->setObjectForKey(effect, L"transitionEffect");
    EXPECT_EQ(transition->objectForKey(L"transitionEffect"), effect);
    EXPECT_EQ(effect->configurableEffectContainer(), transition.get());
    EXPECT_EQ(old_effect->configurableEffectContainer(), nullptr);
    EXPECT_EQ(failedCheck([&] { std::make_shared<Transition>()->setTransitionEffect(effect); }),
              "ASSIGN OWNER FAILED container");
    EXPECT_EQ(failedCheck([&] { transition->objectSpecifierForConfigurableEffect(old_effect); }),
              "ASSERT FAILED effect == m_transition_effect");

    transition->setValueForKey(2.0, L"duration");
    EXPECT_EQ(boost::any_cast<float>(transition->valueForKey(L"duration")), 2.0f);
    EXPECT_EQ(failedCheck([] { Transition(std::shared_ptr<const Transition>()); }), "ASSERT FAILED transition != NULL");
}

TEST_F(TransitionWithPlugIn, CopiesOwnAnEffectOfTheirOwnWithItsBehaviour)
{
    const auto original = pushTransition(1.5f);
    original->transitionEffect()->setParameterForKey(3, L"inputDirection");
    const auto copy = std::make_shared<Transition>(std::const_pointer_cast<const Transition>(original));
    EXPECT_EQ(copy->duration(), MediaTime(1.5f));
    const auto effect = copy->transitionEffect();
    ASSERT_NE(effect, original->transitionEffect());
    EXPECT_NE(effect->behavior(), nullptr);
    EXPECT_EQ(effect->configurableEffectContainer(), copy.get());
    EXPECT_EQ(effect->identifier(), String(PushIdentifier));
    EXPECT_EQ(boost::any_cast<int>(effect->parameterForKey(L"inputDirection")), 3);
    effect->setParameterForKey(4, L"inputDirection");
    EXPECT_EQ(boost::any_cast<int>(original->transitionEffect()->parameterForKey(L"inputDirection")), 3);
    EXPECT_EQ(copy->connectedClip(), nullptr);
}

TEST_F(TransitionWithPlugIn, ArchiveRoundTripKeepsDurationEffectAndBehaviour)
{
    const auto transition = pushTransition(0.75f);
    transition->transitionEffect()->setParameterForKey(1, L"inputDirection");
    const auto element = archivedElement(transition);
    EXPECT_EQ(element->attribute(L"type"), String(L"transition"));
    std::vector<String> names;
    for (const auto& child : element->children())
        names.push_back(child->name());
    EXPECT_EQ(names, (std::vector<String>{L"duration", L"transition-effect"}));

    const auto read = Transition::unarchiveTransition(element);
    EXPECT_EQ(read->duration(), MediaTime(0.75f));
    const auto effect = read->transitionEffect();
    EXPECT_EQ(effect->identifier(), String(PushIdentifier));
    EXPECT_EQ(boost::any_cast<int>(effect->parameterForKey(L"inputDirection")), 1);
    EXPECT_NE(effect->behavior(), nullptr);
    EXPECT_EQ(effect->configurableEffectContainer(), read.get());

    const auto empty = Transition::unarchiveTransition(
        Kinemora::Testing::parseRoot("<document><object type=\"transition\"/></document>")->child(L"object"));
    EXPECT_EQ(empty->duration(), MEDIA_TIME_ZERO);
    EXPECT_EQ(empty->transitionEffect()->identifier(), String(L"com.orbelworks.imaging.DissolveTransition"));
}

TEST_F(TransitionWithPlugIn, ThePlugInReceivesTheOutputSizeAndTheMode)
{
    const auto transition = pushTransition(1.0f);
    auto* factory = Orbel::Imaging::ImageModelFactory::instance();
    const Size size(640, 480);
    const auto from = factory->imageModelWithColor(Rectangle(0, 0, 640, 480), size, Orbel::Graphics::Color(1, 0, 0, 1),
                                                   Orbel::Imaging::CompositionModeSourceOver);
    const auto to = factory->nullImageModelWithSize(size);
    struct Case {
        int mode;
        const wchar_t* expected;
    };
    const Case cases[] = {{0, L"export"}, {1, L"preview"}, {2, L"preview"}};
    for (const auto& c : cases) {
        const auto session = boost::shared_ptr<MotionSession>(new MotionSession);
        session->setRenderingMode(c.mode);
        EXPECT_NE(transition->imageModelFromImageModel(from, to, size, 0.25f, session), nullptr);
        const Properties& received = plugIn->received.back();
        EXPECT_EQ(boost::any_cast<Size>(received.propertyForKey(L"inputOutputSize", boost::any())), size);
        EXPECT_EQ(boost::any_cast<String>(received.propertyForKey(L"inputMode", boost::any())), String(c.expected));
        EXPECT_EQ(boost::any_cast<int>(received.propertyForKey(L"inputDirection", boost::any())), 2);
        EXPECT_EQ(plugIn->progresses.back(), 0.25f);
    }
    // The parameters are handed over, not written into the effect.
    EXPECT_FALSE(transition->transitionEffect()->containsParameterForKey(L"inputMode"));

    EXPECT_EQ(failedCheck([&] { transition->imageModelFromImageModel(from, to, size, 0.5f, nullptr); }),
              "ASSERT FAILED motion_session != NULL");
    const auto dissolve = std::make_shared<Transition>(MediaTime(1.0f));
    const auto calls = plugIn->received.size();
    EXPECT_NE(
        dissolve->imageModelFromImageModel(from, to, size, 0.5f, boost::shared_ptr<MotionSession>(new MotionSession)),
        nullptr);
    EXPECT_EQ(plugIn->received.size(), calls);
}

} // namespace

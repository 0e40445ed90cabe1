// The effect chain of groups and clips: ranges, the inputs handed to plug-ins, order of groups and
// markers, session markers, effects without plug-in; and the transition effect behaviour.
#include "MotionTestSupport.h"

#include <cmath>

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "MotionFramework/PlugIns/TransitionEffectBehavior.h"
#include "OrbelFoundation/GeometryPrimitives.h"

using namespace MotionTest;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

namespace {

class EffectDrawing : public testing::Test {
protected:
    std::shared_ptr<RecordingPlugIn> plugIn(const wchar_t* identifier)
    {
        const auto made = std::make_shared<RecordingPlugIn>(identifier);
        made->log = &log;
        manager->registerClipEffectPlugIn(made);
        m_registered.push_back(identifier);
        return made;
    }

    std::shared_ptr<ClipEffectGroup> groupWith(std::initializer_list<const wchar_t*> identifiers, float start = 0.0f,
                                               float end = 1.0f)
    {
        const auto group = std::make_shared<ClipEffectGroup>(start, end);
        for (const wchar_t* identifier : identifiers)
            group->insertObjectAtIndex(std::make_shared<ConfigurableEffect>(identifier, Properties()),
                                       group->clipEffectCount(), L"clipEffects");
        return group;
    }

    void TearDown() override
    {
        for (const auto& identifier : m_registered)
            manager->unregisterClipEffectPlugIn(identifier);
    }

    ClipEffectPlugInManager* manager = ClipEffectPlugInManager::instance();
    boost::shared_ptr<MotionSession> session{new MotionSession};
    const Rectangle frame{0, 0, 640, 360};
    std::vector<String> log;

private:
    std::vector<String> m_registered;
};

TEST_F(EffectDrawing, GroupActsInItsClosedRangeWithTheElevenInputs)
{
    const auto glow = plugIn(L"test.Glow");
    const auto group = groupWith({L"test.Glow"}, 0.25f, 0.75f);
    group->setTimingStyle(0);
    const MediaTime duration(8.0f);
    for (const float t : {1.99f, 6.01f})
        group->imageModelForTimeWithEffects({}, MediaTime(t), duration, frame, session);
    EXPECT_TRUE(glow->positions.empty());
    for (const float t : {2.0f, 4.0f, 6.0f})
        group->imageModelForTimeWithEffects({}, MediaTime(t), duration, frame, session);
    EXPECT_EQ(glow->positions, (std::vector<float>{0.0f, 0.5f, 1.0f}));

    const Properties& inputs = glow->received[1];
    EXPECT_EQ(boost::any_cast<Size>(inputs.propertyForKey(L"inputLayoutMasterSize")), Size(640, 360));
    EXPECT_EQ(boost::any_cast<Rectangle>(inputs.propertyForKey(L"inputLayoutRect")), frame);
    EXPECT_EQ(boost::any_cast<Size>(inputs.propertyForKey(L"inputOutputSize")), Size(640, 360));
    EXPECT_EQ(boost::any_cast<String>(inputs.propertyForKey(L"inputMode")), String(L"export"));
    EXPECT_EQ(boost::any_cast<float>(inputs.propertyForKey(L"inputStart")), 0.25f);
    EXPECT_EQ(boost::any_cast<float>(inputs.propertyForKey(L"inputEnd")), 0.75f);
    EXPECT_EQ(boost::any_cast<float>(inputs.propertyForKey(L"inputEaseIn")), 0.0f);
    EXPECT_EQ(boost::any_cast<float>(inputs.propertyForKey(L"inputEaseOut")), 1.0f);
    EXPECT_EQ(boost::any_cast<float>(inputs.propertyForKey(L"inputTime")), 4.0f);
    EXPECT_EQ(boost::any_cast<float>(inputs.propertyForKey(L"inputDuration")), 8.0f);
    EXPECT_EQ(boost::any_cast<int>(inputs.propertyForKey(L"inputTimingStyle")), 0);
    EXPECT_EQ(inputs.size(), 11u);

    // Still previews and playback are "preview"; a master size in the session wins over the frame's.
    session->setRenderingMode(2);
    session->setSizeValue(Size(1920, 1080), L"layoutMasterSize");
    group->imageModelForTimeWithEffects({}, MediaTime(4.0f), duration, frame, session);
    EXPECT_EQ(boost::any_cast<String>(glow->received.back().propertyForKey(L"inputMode")), String(L"preview"));
    EXPECT_EQ(boost::any_cast<Size>(glow->received.back().propertyForKey(L"inputLayoutMasterSize")), Size(1920, 1080));
}

TEST_F(EffectDrawing, AnInstantRangeGivesPositionZeroAndMissingPlugInsAreSkipped)
{
    const auto glow = plugIn(L"test.Glow");
    const auto group = groupWith({L"test.Gone", L"test.Glow"}, 0.5f, 0.5f);
    testing::internal::CaptureStderr();
    group->imageModelForTimeWithEffects({}, MediaTime(2.0f), MediaTime(4.0f), frame, session);
    group->imageModelForTimeWithEffects({}, MediaTime(2.0f), MediaTime(4.0f), frame, session);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(glow->positions, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(errors, "ClipEffectGroup: no clip-effect plug-in for test.Gone; the effect is skipped\n");
    // A clip without duration draws no effects rather than failing.
    group->imageModelForTimeWithEffects({}, MediaTime(0.0f), MediaTime(0.0f), frame, session);
    EXPECT_EQ(glow->positions.size(), 2u);
}

TEST_F(EffectDrawing, ClipAppliesGroupsLastFirstThenMarkersEarliestFirst)
{
    for (const wchar_t* identifier : {L"test.A", L"test.B", L"test.M1", L"test.M2", L"test.S"})
        plugIn(identifier);
    const auto clip = std::make_shared<TestClip>(); // 4 s long
    clip->insertObjectAtIndex(groupWith({L"test.A"}), 0, L"clipEffectGroups");
    clip->insertObjectAtIndex(groupWith({L"test.B"}), 1, L"clipEffectGroups");
    const auto late = std::make_shared<NewMarker>(MediaTime(1.0f));
    late->clipEffectGroup()->insertObjectAtIndex(std::make_shared<ConfigurableEffect>(L"test.M2", Properties()), 0,
                                                 L"clipEffects");
    late->clipEffectGroup()->setDurationSeconds(2.0f);
    const auto early = std::make_shared<NewMarker>(MediaTime(0.5f));
    early->clipEffectGroup()->insertObjectAtIndex(std::make_shared<ConfigurableEffect>(L"test.M1", Properties()), 0,
                                                  L"clipEffects");
    early->clipEffectGroup()->setDurationSeconds(2.0f);
    clip->insertObjectAtIndex(late, 0, L"markers");
    clip->insertObjectAtIndex(early, 1, L"markers");

    // Session markers in [10, 12): the one at 10 is used at time 0, the one at 12 is not.
    for (const float time : {10.0f, 12.0f}) {
        const auto marker = std::make_shared<NewMarker>(MediaTime(time));
        marker->clipEffectGroup()->insertObjectAtIndex(std::make_shared<ConfigurableEffect>(L"test.S", Properties()), 0,
                                                       L"clipEffects");
        marker->clipEffectGroup()->setDurationSeconds(4.0f);
        session->addMarker(MediaTime(time), marker);
    }

    clip->imageModelForTimeWithEffects(MediaTime(1.5f), frame, TimeInterval(MediaTime(10.0f), MediaTime(12.0f)),
                                       session);
    EXPECT_EQ(log, (std::vector<String>{L"test.B", L"test.A", L"test.S", L"test.M1", L"test.M2"}));
    // The clip's own markers and groups are left as they were.
    EXPECT_EQ(late->clipEffectGroup()->start(), 0.0f);

    log.clear();
    clip->imageModelForTimeWithEffects(MediaTime(1.5f), frame, TimeInterval(MEDIA_TIME_ZERO, MEDIA_TIME_ZERO), session);
    EXPECT_EQ(log, (std::vector<String>{L"test.B", L"test.A", L"test.M1", L"test.M2"}));
}

class DescribedTransition : public Orbel::Imaging::TransitionPlugIn {
public:
    boost::shared_ptr<Orbel::Imaging::ImageModel>
    imageModelWithProperties(boost::shared_ptr<Orbel::Imaging::ImageModel> from,
                             boost::shared_ptr<Orbel::Imaging::ImageModel>, float, const Properties&) override
    {
        return from;
    }
    String identifier() const override { return L"test.transition.Wipe"; }
    String displayName() const override { return L"Wipe"; }
    String attributeForKey(const String&) const override { return L""; }
    std::list<Properties> parameterDescriptions() const override
    {
        Properties description;
        description.setPropertyForKey(String(L"inputAngle"), Orbel::Imaging::TRANSITION_DESCRIPTION_KEY);
        description.setPropertyForKey(90.0f, Orbel::Imaging::TRANSITION_DESCRIPTION_DEFAULT);
        return {description};
    }
};

TEST(TransitionEffectBehavior, UnknownIdentifiersReadAsTheDissolveAndAreKept)
{
    auto* transitions = Orbel::Imaging::TransitionPlugInManager::instance();
    transitions->registerTransitionPlugIn(L"test.transition.Wipe",
                                          boost::shared_ptr<DescribedTransition>(new DescribedTransition));

    const auto wipe = std::make_shared<ConfigurableEffect>(L"test.transition.Wipe", Properties());
    TransitionEffectBehavior::initialize(wipe);
    EXPECT_EQ(wipe->identifier(), String(L"test.transition.Wipe"));
    EXPECT_EQ(boost::any_cast<float>(wipe->parameterForKey(L"inputAngle")), 90.0f);

    const auto foreign = std::make_shared<ConfigurableEffect>(L"com.example.Swirl", Properties());
    TransitionEffectBehavior::initialize(foreign);
    EXPECT_EQ(foreign->identifier(), String(L"com.orbelworks.imaging.DissolveTransition"));
    QByteArray bytes;
    const auto element = archivedElement(foreign, &bytes);
    EXPECT_TRUE(bytes.contains("com.example.Swirl")) << bytes.constData();
    const auto read = std::make_shared<ConfigurableEffect>();
    read->unarchive(element);
    TransitionEffectBehavior::initialize(read);
    EXPECT_EQ(read->identifier(), String(L"com.orbelworks.imaging.DissolveTransition"));
    // Once a plug-in answers, the stored identifier is the one shown.
    read->setIdentifier(L"test.transition.Wipe");
    EXPECT_TRUE(read->containsParameterForKey(L"inputAngle"));

    transitions->unregisterTransitionPlugIn(L"test.transition.Wipe");
}

} // namespace

// The 3-D transitions a movie uses that are not registered (no OpenGL pixel buffers): found in tracks
// and in the groups inside them, each named once; 2-D and registered ones are not named. Whether a movie
// uses any 3-D transition at all, registered or not, decides whether the render tool looks for OpenGL.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PlugIns/TransitionEffectBehavior.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/String.h"
#include "Transitions/Orbits/Cube.h"
#include "Transitions/Registration/UndrawableTransitions.h"

#include "LayoutTestSupport.h"

namespace {

using namespace Orbel;
using namespace Orbel::MotionFramework;
using Foundation::String;

std::shared_ptr<Transition> transitionOf(const wchar_t* identifier)
{
    // With the behaviour a read document gives it, which answers a dissolve for a transition not registered.
    const auto effect = std::make_shared<ConfigurableEffect>(identifier, Foundation::Properties());
    TransitionEffectBehavior::initialize(effect);
    const auto transition = std::make_shared<Transition>(MediaTime(0.5f));
    transition->setTransitionEffect(effect);
    return transition;
}

void append(const std::shared_ptr<NewConnectedClip>& track, const std::shared_ptr<NewClip>& clip,
            const std::shared_ptr<Transition>& transition)
{
    const auto connector = std::make_shared<ClipConnector>();
    connector->initialize(clip, transition);
    track->insertClipConnector(connector, track->clipCount());
}

TEST(UndrawableTransitions, TheUnregisteredThreeDimensionalTransitionsOfTracksAndGroupsEachOnce)
{
    const auto track = std::make_shared<NewConnectedClip>(2.0f);
    append(track, std::make_shared<LayoutTest::ColourClip>(2.0f, Qt::red, 2.0f),
           transitionOf(L"com.orbelworks.core.Cube3DTransition"));
    append(track, std::make_shared<LayoutTest::ColourClip>(2.0f, Qt::green, 2.0f),
           transitionOf(L"com.orbelworks.core.Wipe2DTransition"));
    const auto group = std::make_shared<NewConnectedClip>(2.0f);
    append(group, std::make_shared<LayoutTest::ColourClip>(2.0f, Qt::blue, 2.0f),
           transitionOf(L"com.orbelworks.core.Cube3DTransition"));
    append(group, std::make_shared<LayoutTest::ColourClip>(2.0f, Qt::white, 2.0f),
           transitionOf(L"com.orbelworks.core.Flip3DTransition"));
    append(track, group, nullptr);
    const auto model = NewMotionModel::newMotionModel(2.0f, Graphics::Color::black());
    model->compositedClip()->addClip(track, geometry::Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);

    const std::vector<String> names = Transitions::undrawableTransitions(*model);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], String(L"Cube"));
    EXPECT_EQ(names[1], String(L"Flip"));
    EXPECT_EQ(Transitions::joinedTransitionNames(names), String(L"Cube, Flip"));

    // Registered, the cube draws.
    auto* manager = Imaging::TransitionPlugInManager::instance();
    manager->registerTransitionPlugIn(L"com.orbelworks.core.Cube3DTransition",
                                      boost::make_shared<Transitions::CubeTransition>());
    EXPECT_EQ(Transitions::undrawableTransitions(*model), std::vector<String>{String(L"Flip")});
    manager->unregisterTransitionPlugIn(L"com.orbelworks.core.Cube3DTransition");

    EXPECT_TRUE(
        Transitions::undrawableTransitions(*NewMotionModel::newMotionModel(2.0f, Graphics::Color::black())).empty());
}

// Only the 3-D transition inside a group makes the movie one that needs OpenGL; whether it is registered
// does not matter.
TEST(UndrawableTransitions, AMovieUsesSceneTransitionsWhereATrackOrGroupHasOne)
{
    const auto track = std::make_shared<NewConnectedClip>(2.0f);
    append(track, std::make_shared<LayoutTest::ColourClip>(2.0f, Qt::red, 2.0f),
           transitionOf(L"com.orbelworks.core.Wipe2DTransition"));
    const auto group = std::make_shared<NewConnectedClip>(2.0f);
    append(group, std::make_shared<LayoutTest::ColourClip>(2.0f, Qt::blue, 2.0f), std::make_shared<Transition>());
    append(group, std::make_shared<LayoutTest::ColourClip>(2.0f, Qt::white, 2.0f), nullptr);
    append(track, group, nullptr);
    const auto model = NewMotionModel::newMotionModel(2.0f, Graphics::Color::black());
    model->compositedClip()->addClip(track, geometry::Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
    EXPECT_FALSE(Transitions::usesSceneTransitions(*model));

    append(group, std::make_shared<LayoutTest::ColourClip>(2.0f, Qt::green, 2.0f),
           transitionOf(L"com.orbelworks.core.Cube3DTransition"));
    EXPECT_TRUE(Transitions::usesSceneTransitions(*model));
    auto* manager = Imaging::TransitionPlugInManager::instance();
    manager->registerTransitionPlugIn(L"com.orbelworks.core.Cube3DTransition",
                                      boost::make_shared<Transitions::CubeTransition>());
    EXPECT_TRUE(Transitions::usesSceneTransitions(*model));
    manager->unregisterTransitionPlugIn(L"com.orbelworks.core.Cube3DTransition");
}

} // namespace

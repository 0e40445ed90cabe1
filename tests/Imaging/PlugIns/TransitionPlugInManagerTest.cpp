/*
 * Tests the registry that finds transition plug-ins by identifier, and the factory call that draws
 * on it. Tests register fakes through the fixture's add, which notes the identifier so that
 * TearDown can remove whatever is still registered. Refused calls are checked by comparing the
 * whole text of the failed check, number included, so a change to the checked expression shows up
 * here.
 */
#include "ImageModelTestSupport.h"

#include "Imaging/Models/ImageModel.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

using namespace Orbel;
using namespace Orbel::Imaging;
using Kinemora::Testing::factory;
using Kinemora::Testing::failedCheckText;

namespace {

// A plug-in that answers with the `to` picture cropped to a rectangle whose width is the progress,
// so the call's arguments can be read back.
class FakeTransition : public TransitionPlugIn {
public:
    explicit FakeTransition(const Foundation::String& identifier)
        : m_identifier(identifier)
    {
    }

    // The first picture and the properties are ignored. With a progress of 0.75 the result is `to`
    // cropped to (0, 0, 0.75, 1).
    boost::shared_ptr<ImageModel> imageModelWithProperties(boost::shared_ptr<ImageModel>,
                                                           boost::shared_ptr<ImageModel> to, float progress,
                                                           const Foundation::Properties&) override
    {
        return factory().imageModelCroppedBy(to, {0, 0, progress, 1});
    }
    Foundation::String identifier() const override { return m_identifier; }
    Foundation::String displayName() const override { return m_identifier; }
    Foundation::String attributeForKey(const Foundation::String& key) const override
    {
        return key == Foundation::String(L"category") ? Foundation::String(TRANSITION_CATEGORY_BASIC)
                                                      : Foundation::String();
    }
    std::list<Foundation::Properties> parameterDescriptions() const override { return {}; }

private:
    Foundation::String m_identifier;
};

// The registry is process-wide: each test registers identifiers of its own and removes them again.
class TransitionPlugInManagerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const auto& identifier : registered) {
            // Unregistering an absent identifier is a failed check, so look first. A test may have
            // removed its plug-in already, or have added the same identifier twice, in which case
            // the second round finds nothing.
            if (manager->transitionPlugInForIdentifier(identifier))
                manager->unregisterTransitionPlugIn(identifier);
        }
    }

    // Returns the plug-in so that tests can compare pointers with what the manager hands back.
    boost::shared_ptr<TransitionPlugIn> add(const wchar_t* identifier)
    {
        const auto plugIn = boost::make_shared<FakeTransition>(identifier);
        manager->registerTransitionPlugIn(identifier, plugIn);
        registered.push_back(identifier);
        return plugIn;
    }

    TransitionPlugInManager* manager = TransitionPlugInManager::instance();
    std::vector<Foundation::String> registered;
};

TEST_F(TransitionPlugInManagerTest, ListsPlugInsInIdentifierOrder)
{
    // Holds only if nothing in the process has left a transition registered, so a test elsewhere
    // that forgets to clean up breaks this one.
    const auto list = manager->transitionPlugIns();
    EXPECT_TRUE(list.empty());

    // Registered against the alphabet, so a list in order of registration would fail the
    // comparison below.
    const auto wipe = add(L"com.test.Wipe");
    const auto cube = add(L"com.test.Cube");
    EXPECT_EQ(manager->transitionPlugIns(), (std::list<boost::shared_ptr<TransitionPlugIn>>{cube, wipe}));
}

TEST_F(TransitionPlugInManagerTest, RefusesASecondRegistrationAndKeepsTheFirst)
{
    const auto first = add(L"com.test.Wipe");
    // The second plug-in calls itself "other", yet it is refused: the identifier passed to the
    // call is what counts. It bypasses add, so the identifier is noted once.
    EXPECT_EQ(failedCheckText([&] {
                  manager->registerTransitionPlugIn(L"com.test.Wipe", boost::make_shared<FakeTransition>(L"other"));
              }),
              "Imaging/ImageModel:2176: ASSERT FAILED m_transition_plug_ins.find(identifier) == "
              "m_transition_plug_ins.end()");
    EXPECT_EQ(manager->transitionPlugInForIdentifier(L"com.test.Wipe"), first);
}

TEST_F(TransitionPlugInManagerTest, LooksIdentifiersUpCaseSensitively)
{
    add(L"com.test.Wipe");
    EXPECT_TRUE(manager->transitionPlugInForIdentifier(L"com.test.Wipe"));
    EXPECT_FALSE(manager->transitionPlugInForIdentifier(L"com.test.wipe"));
    EXPECT_FALSE(manager->transitionPlugInForIdentifier(DISSOLVE_TRANSITION_IDENTIFIER));
}

TEST_F(TransitionPlugInManagerTest, UnregisteringFreesTheIdentifier)
{
    add(L"com.test.Wipe");
    manager->unregisterTransitionPlugIn(L"com.test.Wipe");
    EXPECT_FALSE(manager->transitionPlugInForIdentifier(L"com.test.Wipe"));
    EXPECT_EQ(failedCheckText([&] { manager->unregisterTransitionPlugIn(L"com.test.Wipe"); }),
              "Imaging/ImageModel:2183: ASSERT FAILED m_transition_plug_ins.find(identifier) != "
              "m_transition_plug_ins.end()");
    // Registering again passes only if the removal really cleared the entry.
    add(L"com.test.Wipe");
    EXPECT_TRUE(manager->transitionPlugInForIdentifier(L"com.test.Wipe"));
}

TEST_F(TransitionPlugInManagerTest, FactoryAsksTheRegisteredPlugIn)
{
    add(L"com.test.Wipe");
    // Neither input is 0.75 by 1, so the extent checked below has to come from the fake's crop.
    const auto from = factory().nullImageModelWithSize({10, 10});
    const auto to = factory().nullImageModelWithSize({20, 20});
    const auto model = factory().transitionWithIdentifier(from, to, 0.75f, L"com.test.Wipe", Foundation::Properties());
    // 0.75 is exact in binary floating point, so no tolerance is needed.
    EXPECT_EQ(model->extent(), geometry::Rectangle(0, 0, 0.75f, 1));
    EXPECT_EQ(describe(*model), "CropImageModel { NullImageModel { } }");
}

} // namespace

// Clip connectors: durations, owners, the reports to the connected clip, copies, key-value coding,
// specifiers and the archive.
#include <cmath>

#include "ClipStructureSupport.h"

#include "MotionFramework/Core/ClipFactory.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "OrbelFoundation/Observer.h"

using namespace MotionTest;
using Orbel::Foundation::Observer;

namespace {

// A timed clip that archives its duration, so a round trip can be checked.
class ArchivedTimedClip : public TimedClip {
public:
    using TimedClip::TimedClip;
    void archive(const boost::shared_ptr<Orbel::Foundation::ArchiverNode>& node, String& typeName) override
    {
        NewClip::archive(node, typeName);
        node->addChildValue<float>(L"seconds", duration().seconds());
        typeName = L"test-timed-clip";
    }
    void unarchive(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node) override
    {
        NewClip::unarchive(node);
        seconds = node->childValue<float>(L"seconds");
    }
    MediaTime duration() const override { return MediaTime(seconds); }
    float seconds = 0.0f;
};

void registerTimedClipKind()
{
    auto& factory = ClipFactory::instance();
    if (!factory.hasClipKind(L"test-timed-clip"))
        factory.registerClipKind(L"test-timed-clip", [] { return std::make_shared<ArchivedTimedClip>(); });
}

class ConnectorInClip : public testing::Test {
protected:
    void SetUp() override
    {
        first->initialize(std::make_shared<TimedClip>(3.0f), std::make_shared<Transition>(MediaTime(1.0f)));
        second->initialize(std::make_shared<TimedClip>(4.0f), nullptr);
        owner->add(first);
        owner->add(second);
    }

    std::shared_ptr<TestConnectedClip> owner = std::make_shared<TestConnectedClip>();
    std::shared_ptr<ClipConnector> first = std::make_shared<ClipConnector>();
    std::shared_ptr<ClipConnector> second = std::make_shared<ClipConnector>();
};

TEST_F(ConnectorInClip, DurationsToTheNextElement)
{
    EXPECT_EQ(first->durationToNextClipConnector(), MediaTime(2.0f));
    EXPECT_EQ(second->durationToNextClipConnector(), MediaTime(4.0f));
    EXPECT_EQ(second->transitionDuration(), MEDIA_TIME_ZERO);

    const auto broken = connectorWith(NAN);
    EXPECT_EQ(failedCheck([&] { broken->durationToNextClipConnector(); }),
              "ASSERT FAILED !CHECK_ISNAN(time.seconds())");
    const auto endless = connectorWith(INFINITY, INFINITY);
    EXPECT_EQ(failedCheck([&] { endless->durationToNextClipConnector(); }),
              "ASSERT FAILED !CHECK_ISNAN(time.seconds())");
}

TEST_F(ConnectorInClip, OwnerLinksReachTheClipAndTheTransition)
{
    EXPECT_EQ(first->connectedClip(), owner);
    EXPECT_EQ(first->clip()->clipContainer(), owner);
    EXPECT_EQ(first->transition()->connectedClip(), owner);

    const auto other = std::make_shared<TestConnectedClip>();
    EXPECT_EQ(failedCheck([&] { other->add(first); }), "ASSIGN OWNER FAILED connected_clip");
    EXPECT_EQ(first->connectedClip(), owner);

    const auto transition = first->transition();
    owner->remove(first);
    EXPECT_EQ(first->connectedClip(), nullptr);
    EXPECT_EQ(first->clip()->clipContainer(), nullptr);
    EXPECT_EQ(transition->connectedClip(), nullptr);
    EXPECT_NO_THROW(other->add(first));

    EXPECT_EQ(failedCheck([&] { transition->setConnectedClip(std::make_shared<TestConnectedClip>()); }),
              "ASSIGN OWNER FAILED connected_clip");
}

TEST_F(ConnectorInClip, RemovingTheTransitionReportsBetweenTheNotifications)
{
    Observer observer;
    observer.beginObserving(first);
    int changes = 0;
    observer.changeSignal().connect([&] { ++changes; });
    int changesAtReport = -1;
    std::shared_ptr<Transition> transitionAtReport;
    owner->onReport = [&] {
        changesAtReport = changes;
        transitionAtReport = first->transition();
    };

    first->setTransition(nullptr);
    ASSERT_EQ(owner->transitionReports.size(), 1u);
    EXPECT_EQ(owner->transitionReports[0].connector, first);
    EXPECT_EQ(owner->transitionReports[0].oldSeconds, 1.0f);
    EXPECT_EQ(owner->transitionReports[0].newSeconds, 0.0f);
    EXPECT_EQ(changesAtReport, 0);
    EXPECT_EQ(transitionAtReport, nullptr);
    EXPECT_EQ(changes, 1);

    first->setTransition(nullptr);
    first->setClip(first->clip());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(owner->transitionReports.size(), 1u);

    observer.undo();
    EXPECT_EQ(first->transitionDuration(), MediaTime(1.0f));
    EXPECT_EQ(first->transition()->connectedClip(), owner);
    observer.endObserving(first.get());
}

TEST_F(ConnectorInClip, ATransitionReportsItsOwnDurationChanges)
{
    first->transition()->setDuration(MediaTime(1.5f));
    ASSERT_EQ(owner->transitionReports.size(), 1u);
    EXPECT_EQ(owner->transitionReports[0].connector, first);
    EXPECT_EQ(owner->transitionReports[0].oldSeconds, 1.0f);
    EXPECT_EQ(owner->transitionReports[0].newSeconds, 1.5f);
}

TEST_F(ConnectorInClip, AClipOfAnotherOwnerIsRefusedBeforeAnythingChanges)
{
    const auto taken = second->clip();
    const auto kept = first->clip();
    EXPECT_EQ(failedCheck([&] { first->setClip(taken); }), "ASSIGN OWNER FAILED clip_container");
    EXPECT_EQ(first->clip(), kept);
    EXPECT_EQ(kept->clipContainer(), owner);
    EXPECT_TRUE(owner->durationChanges.empty());
}

TEST_F(ConnectorInClip, ReplacingTheClipReportsADurationChange)
{
    const auto longer = std::make_shared<TimedClip>(3.1f);
    first->setClip(longer);
    ASSERT_EQ(owner->durationChanges.size(), 1u);
    EXPECT_EQ(owner->durationChanges[0].clip, longer);
    EXPECT_EQ(owner->durationChanges[0].oldSeconds, 3.0f);
    EXPECT_EQ(owner->durationChanges[0].newSeconds, 3.1f);
    EXPECT_EQ(longer->clipContainer(), owner);

    first->setClip(std::make_shared<TimedClip>(3.1f));
    EXPECT_EQ(owner->durationChanges.size(), 1u);
}

TEST_F(ConnectorInClip, UndoingAClipReplacementReportsTheReverse)
{
    Observer observer;
    observer.beginObserving(first);
    const auto old_clip = first->clip();
    first->setClip(std::make_shared<TimedClip>(5.0f));
    observer.undo();
    EXPECT_EQ(first->clip(), old_clip);
    ASSERT_EQ(owner->durationChanges.size(), 2u);
    EXPECT_EQ(owner->durationChanges[1].oldSeconds, 5.0f);
    EXPECT_EQ(owner->durationChanges[1].newSeconds, 3.0f);
    observer.endObserving(first.get());
}

TEST_F(ConnectorInClip, SpecifiersNameTheConnectorItsTransitionAndItsEffect)
{
    EXPECT_EQ(second->objectSpecifier()->description(), String(L"track.clipConnectors[1]"));
    EXPECT_EQ(first->transition()->objectSpecifier()->description(), String(L"track.clipConnectors[0].transition"));
    const auto effect = first->transition()->transitionEffect();
    EXPECT_EQ(effect->objectSpecifier()->description(), String(L"track.clipConnectors[0].transition.transitionEffect"));

    EXPECT_EQ(failedCheck([] { std::make_shared<ClipConnector>()->objectSpecifier(); }),
              "ASSERT FAILED connectedClip() != NULL");
    EXPECT_EQ(std::make_shared<Transition>()->objectSpecifier(), nullptr);
    owner->specifierName = L"";
    EXPECT_EQ(failedCheck([&] { first->objectSpecifier(); }), "ASSERT FAILED container_specifier != NULL");
}

TEST_F(ConnectorInClip, KeyValueCodingServesClipAndTransition)
{
    const auto keys = first->toOneKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), String(L"clip")), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), String(L"transition")), keys.end());
    EXPECT_EQ(first->objectForKey(L"clip"), first->clip());
    EXPECT_EQ(first->objectForKey(L"transition"), first->transition());
    first->setObjectForKey(nullptr, L"transition");
    EXPECT_EQ(first->transition(), nullptr);
    const auto clip = std::make_shared<TimedClip>(3.0f);
    first->setObjectForKey(clip, L"clip");
    EXPECT_EQ(first->clip(), clip);
}

TEST(ClipConnector, CopiesKeepIdentitiesOnlyWhenAsked)
{
    const auto owner = std::make_shared<TestConnectedClip>();
    const auto original = connectorWith(3.0f, 1.0f);
    owner->add(original);

    for (const bool keep : {true, false}) {
        const auto copy = std::make_shared<ClipConnector>(original, keep);
        EXPECT_EQ(copy->clip()->uuid() == original->clip()->uuid(), keep);
        EXPECT_NE(copy->clip(), original->clip());
        ASSERT_NE(copy->transition(), nullptr);
        EXPECT_NE(copy->transition(), original->transition());
        EXPECT_EQ(copy->transitionDuration(), MediaTime(1.0f));
        EXPECT_EQ(copy->connectedClip(), nullptr);
        EXPECT_EQ(copy->clip()->clipContainer(), nullptr);
    }
    EXPECT_EQ(std::make_shared<ClipConnector>(connectorWith(2.0f), false)->transition(), nullptr);
}

TEST(ClipConnector, DestructionReleasesTheClip)
{
    const auto clip = std::make_shared<TimedClip>();
    const auto owner = std::make_shared<TestConnectedClip>();
    {
        auto connector = std::make_shared<ClipConnector>();
        connector->setClip(clip);
        owner->add(connector);
        EXPECT_EQ(clip->clipContainer(), owner);
        owner->connectors.clear();
    }
    EXPECT_EQ(clip->clipContainer(), nullptr);
}

TEST(ClipConnector, ArchiveRoundTrip)
{
    registerTimedClipKind();
    const auto connector = std::make_shared<ClipConnector>();
    connector->initialize(std::make_shared<ArchivedTimedClip>(), std::make_shared<Transition>(MediaTime(0.75f)));
    std::static_pointer_cast<ArchivedTimedClip>(connector->clip())->seconds = 2.5f;

    QByteArray bytes;
    const auto element = archivedElement(connector, &bytes);
    EXPECT_EQ(element->attribute(L"type"), String(L"clip-connector"));
    ASSERT_EQ(element->children().size(), 2u);
    EXPECT_EQ(element->children()[0]->name(), String(L"clip"));
    EXPECT_EQ(element->children()[1]->name(), String(L"transition"));

    const auto read = std::make_shared<ClipConnector>();
    read->unarchive(element);
    ASSERT_NE(read->clip(), nullptr);
    EXPECT_EQ(read->clip()->uuid(), connector->clip()->uuid());
    EXPECT_EQ(read->clipDuration(), MediaTime(2.5f));
    ASSERT_NE(read->transition(), nullptr);
    EXPECT_EQ(read->transitionDuration(), MediaTime(0.75f));

    connector->setTransition(nullptr);
    const auto bare = archivedElement(connector);
    EXPECT_FALSE(bare->containsChild(L"transition"));
    const auto readBare = std::make_shared<ClipConnector>();
    readBare->unarchive(bare);
    EXPECT_EQ(readBare->transition(), nullptr);
}

TEST(ClipConnector, ElementsWithoutAKnownClipGiveAConnectorWithoutClip)
{
    const char* documents[] = {
        "<document><object type=\"clip-connector\"/></document>",
        "<document><object type=\"clip-connector\"><clip type=\"no-such-clip\"/></object></document>",
        ("<document><object type=\"clip-connector\"><clip type=\"clip\"/><clip type=\"clip\"/>"
         "<transition type=\"transition\"/><transition type=\"transition\"/></object></document>"),
    };
    for (const char* document : documents) {
        const auto connector = std::make_shared<ClipConnector>();
        connector->unarchive(Kinemora::Testing::parseRoot(document)->child(L"object"));
        EXPECT_EQ(connector->clip(), nullptr) << document;
        EXPECT_EQ(connector->transition(), nullptr) << document;
    }
}

} // namespace

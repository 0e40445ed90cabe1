// Clip compositors: owners, timing, announcements, key-value coding, specifiers and the archive.
#include "ClipStructureSupport.h"

#include "MotionFramework/Core/ClipFactory.h"
#include "MotionFramework/Core/TimelineState.h"
#include "OrbelFoundation/GeometryArchiving.h"
#include "OrbelFoundation/Observer.h"

using namespace MotionTest;
using Orbel::Foundation::Observer;
using Orbel::geometry::Rectangle;

namespace {

class LayerInComposite : public testing::Test {
protected:
    void SetUp() override
    {
        layer->initialize(clip, MediaTime(2.0f), Rectangle(0.5f, 0.0f, 0.5f, 1.0f));
        composite->add(layer);
        observer.beginObserving(layer);
        observer.changeSignal().connect([this] { ++changes; });
    }
    void TearDown() override { observer.endObserving(layer.get()); }

    std::shared_ptr<TimedClip> clip = std::make_shared<TimedClip>(3.0f);
    std::shared_ptr<ClipCompositor> layer = std::make_shared<ClipCompositor>();
    std::shared_ptr<TestCompositedClip> composite = std::make_shared<TestCompositedClip>();
    Observer observer;
    int changes = 0;
};

TEST_F(LayerInComposite, EndTimesAreMovedByTheStart)
{
    MediaTime first, second;
    layer->calculateEndTime(first, second);
    EXPECT_EQ(first, MediaTime(5.0f));
    EXPECT_EQ(second, MediaTime(5.0f));
}

TEST_F(LayerInComposite, StartAndFrameAnnounceOnEveryCallAndUndo)
{
    layer->setStartTime(layer->startTime());
    layer->setFrame(layer->frame());
    EXPECT_EQ(changes, 2);
    layer->setStartTime(MediaTime(4.0f));
    observer.undo();
    EXPECT_EQ(layer->startTime(), MediaTime(2.0f));
}

TEST(ClipCompositor, StartTimesOfAudioLayersAnnounceAnAudioChange)
{
    struct Case {
        int mediaType;
        int audioChanges;
    };
    const Case cases[] = {{1, 0}, {2, 1}, {3, 1}};
    for (const auto& c : cases) {
        const auto composite = std::make_shared<TestCompositedClip>();
        const auto clip = std::make_shared<TimedClip>(3.0f, 1.0f, c.mediaType);
        const auto layer = std::make_shared<ClipCompositor>();
        layer->setClip(clip);
        composite->add(layer);
        layer->setStartTime(layer->startTime());
        EXPECT_EQ(clip->audioChanges, c.audioChanges) << c.mediaType;
    }
}

TEST_F(LayerInComposite, OwnersAreSetOnceAndRefusedClipsAreNeverStored)
{
    EXPECT_EQ(layer->compositedClip(), composite);
    EXPECT_EQ(clip->clipContainer(), composite);
    EXPECT_EQ(failedCheck([&] { std::make_shared<TestCompositedClip>()->add(layer); }),
              "ASSIGN OWNER FAILED composited_clip");

    const auto holder = std::make_shared<TestCompositedClip>();
    const auto held = std::make_shared<ClipCompositor>();
    held->setClip(std::make_shared<TimedClip>());
    holder->add(held);
    EXPECT_EQ(failedCheck([&] { layer->setClip(held->clip()); }), "ASSIGN OWNER FAILED clip_container");
    EXPECT_EQ(layer->clip(), clip);
    EXPECT_EQ(held->clip()->clipContainer(), holder);
}

TEST_F(LayerInComposite, KeyValueCodingAndSpecifier)
{
    const auto keys = layer->allAttributeKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), String(L"startTime")), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), String(L"frame")), keys.end());
    EXPECT_EQ(boost::any_cast<float>(layer->valueForKey(L"startTime")), 2.0f);
    layer->setValueForKey(3.5, L"startTime");
    EXPECT_EQ(layer->startTime(), MediaTime(3.5f));
    layer->setValueForKey(Rectangle(0, 0, 1, 1), L"frame");
    EXPECT_EQ(boost::any_cast<Rectangle>(layer->valueForKey(L"frame")), Rectangle(0, 0, 1, 1));
    EXPECT_EQ(layer->objectForKey(L"clip"), clip);

    EXPECT_EQ(layer->objectSpecifier()->description(), String(L"track.clipCompositors[0]"));
    EXPECT_EQ(failedCheck([] { std::make_shared<ClipCompositor>()->objectSpecifier(); }),
              "ASSERT FAILED compositedClip() != NULL");
    composite->specifierName = L"";
    EXPECT_EQ(failedCheck([&] { layer->objectSpecifier(); }), "ASSERT FAILED container_specifier != NULL");
}

// A clip kind the factory recreates, for the archive round trip.
class ArchivedLayerClip : public TimedClip {
public:
    ArchivedLayerClip()
        : TimedClip(3.0f)
    {
    }
    void archive(const boost::shared_ptr<Orbel::Foundation::ArchiverNode>& node, String& typeName) override
    {
        NewClip::archive(node, typeName);
        typeName = L"test-layer-clip";
    }
};

TEST(ClipCompositor, ArchiveRoundTripAndCopies)
{
    auto& factory = ClipFactory::instance();
    if (!factory.hasClipKind(L"test-layer-clip"))
        factory.registerClipKind(L"test-layer-clip", [] { return std::make_shared<ArchivedLayerClip>(); });

    const auto layer = std::make_shared<ClipCompositor>();
    layer->initialize(std::make_shared<ArchivedLayerClip>(), MediaTime(1.25f), Rectangle(0.1f, 0.2f, 0.3f, 0.4f));
    const auto element = archivedElement(layer);
    EXPECT_EQ(element->attribute(L"type"), String(L"clip-compositor"));
    std::vector<String> names;
    for (const auto& child : element->children())
        names.push_back(child->name());
    EXPECT_EQ(names, (std::vector<String>{L"clip", L"startTime", L"frame"}));

    const auto read = std::make_shared<ClipCompositor>();
    read->unarchive(element);
    ASSERT_NE(read->clip(), nullptr);
    EXPECT_EQ(read->clip()->uuid(), layer->clip()->uuid());
    EXPECT_EQ(read->startTime(), MediaTime(1.25f));
    EXPECT_EQ(read->frame(), Rectangle(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_TRUE(read->getTimelineState()->isEqual(layer->getTimelineState()));

    const auto unknown = std::make_shared<ClipCompositor>();
    unknown->unarchive(
        Kinemora::Testing::parseRoot(
            "<document><object type=\"clip-compositor\"><clip type=\"no-such-clip\"/></object></document>")
            ->child(L"object"));
    EXPECT_EQ(unknown->clip(), nullptr);

    for (const bool keep : {true, false}) {
        const auto copy = std::make_shared<ClipCompositor>(layer, keep);
        EXPECT_EQ(copy->clip()->uuid() == layer->clip()->uuid(), keep);
        EXPECT_EQ(copy->startTime(), layer->startTime());
        EXPECT_EQ(copy->frame(), layer->frame());
        EXPECT_EQ(copy->compositedClip(), nullptr);
    }
}

} // namespace

// The clip element and the clip factory.
#include "MotionTestSupport.h"

#include "MotionFramework/Core/ClipFactory.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "OrbelFoundation/Observer.h"

using namespace MotionTest;
using Kinemora::Testing::parseRoot;

namespace {

// Adds nothing to the clip but a type name of its own, which the factory needs to build the right
// class on reading.
class ArchivedTestClip : public TestClip {
public:
    void archive(const boost::shared_ptr<Orbel::Foundation::ArchiverNode>& node, String& typeName) override
    {
        NewClip::archive(node, typeName);
        // Set after the base call so that the base class cannot put its own name over it.
        typeName = L"test-clip";
    }
};

// Registers the test clip kinds once for the whole suite.
void registerTestKinds()
{
    auto& factory = ClipFactory::instance();
    // The factory is shared by every test in the process and refuses a name registered twice, so
    // the first name guards both registrations.
    if (!factory.hasClipKind(L"test-clip")) {
        factory.registerClipKind(L"test-clip", [] { return std::make_shared<ArchivedTestClip>(); });
        // A second name for the same class; such a clip is written back as "test-clip".
        factory.registerClipKind(L"test-clip-alias", [] { return std::make_shared<ArchivedTestClip>(); });
    }
}

// Writes a filled clip, reads it back through the factory and compares the two piece by piece,
// then by bytes. The attributes are an int, a float and a string because any_cast needs the exact
// type: a number read back as another type would throw.
TEST(ClipArchiving, RoundTripKeepsIdentityAttributesMarkersAndGroups)
{
    registerTestKinds();
    const auto clip = std::make_shared<ArchivedTestClip>();
    Properties attributes;
    attributes.setPropertyForKey(120, L"track-height");
    attributes.setPropertyForKey(0.25f, L"dropDestX");
    attributes.setPropertyForKey(String(L"yes"), L"syncTimingClip");
    clip->initialize(attributes);
    // Times are out of order and each marker is appended, so comparing index by index below also
    // checks that the order is kept.
    for (const float time : {3.0f, 1.0f, 2.0f})
        clip->insertObjectAtIndex(std::make_shared<NewMarker>(MediaTime(time)), clip->countOfObjects(L"markers"),
                                  L"markers");
    clip->markerAtIndex(1)->clipEffectGroup()->setDurationSeconds(0.75f);
    for (const float start : {0.1f, 0.6f}) {
        const auto group = std::make_shared<ClipEffectGroup>(start, 0.9f);
        group->insertObjectAtIndex(std::make_shared<ConfigurableEffect>(L"test.Effect", Properties()), 0,
                                   L"clipEffects");
        clip->insertObjectAtIndex(group, clip->countOfObjects(L"clipEffectGroups"), L"clipEffectGroups");
    }

    const auto element = archivedElement(clip);
    EXPECT_EQ(element->attribute(L"type"), String(L"test-clip"));
    const auto read = NewClip::unarchiveClip(element);
    // The cast succeeds only if the factory picked the class by the written type name.
    ASSERT_TRUE(std::dynamic_pointer_cast<ArchivedTestClip>(read));
    EXPECT_EQ(read->uuid(), clip->uuid());
    EXPECT_EQ(boost::any_cast<int>(read->clipAttributes().propertyForKey(L"track-height")), 120);
    EXPECT_EQ(boost::any_cast<float>(read->clipAttributes().propertyForKey(L"dropDestX")), 0.25f);
    EXPECT_EQ(boost::any_cast<String>(read->clipAttributes().propertyForKey(L"syncTimingClip")), String(L"yes"));
    ASSERT_EQ(read->markers().size(), 3u);
    for (unsigned int i = 0; i < 3; ++i) {
        EXPECT_EQ(read->markerAtIndex(i)->markerTime(), clip->markerAtIndex(i)->markerTime());
        // Markers and groups must point back to the clip that was read, not to the one that was
        // written.
        EXPECT_EQ(read->markerAtIndex(i)->markerContainer(), read);
    }
    EXPECT_EQ(read->markerAtIndex(1)->clipEffectGroup()->durationSeconds(), 0.75f);
    ASSERT_EQ(read->clipEffectGroups().size(), 2u);
    EXPECT_EQ(read->clipEffectGroups()[1]->start(), 0.6f);
    // An effect without properties comes back as an effect with an empty set.
    EXPECT_EQ(read->clipEffectGroups()[1]->clipEffectAt(0)->properties().size(), 0u);
    EXPECT_EQ(read->clipEffectGroups()[1]->clipEffectGroupContainer(),
              static_cast<ClipEffectGroupContainer*>(read.get()));

    // Archiving the read clip gives the same bytes.
    QByteArray first, second;
    // Identity is part of the archive, so equal bytes depend on the uuid having survived too.
    archivedElement(clip, &first);
    archivedElement(read, &second);
    EXPECT_EQ(first, second);
}

// An empty list still gets its element. An element with no identity gives the clip a fresh uuid,
// never a null one.
TEST(ClipArchiving, EmptyListsAreWrittenAndAMissingIdentityIsNew)
{
    registerTestKinds();
    const auto clip = std::make_shared<ArchivedTestClip>();
    QByteArray bytes;
    archivedElement(clip, &bytes);
    EXPECT_TRUE(bytes.contains("<markers/>")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("<clipEffectGroups/>")) << bytes.constData();

    const auto read = NewClip::unarchiveClip(parseRoot("<clip type=\"test-clip-alias\"/>"));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->uuid().isNull());
    EXPECT_NE(read->uuid(), clip->uuid());
}

// Markers stay in document order, 4 s before 1 s, and are not sorted by time. The second element
// shows that the type attribute decides what is read, whatever the element is called.
TEST(ClipArchiving, MarkersReadBackAreAnnouncedInDocumentOrder)
{
    registerTestKinds();
    const auto element = parseRoot("<clip type=\"test-clip\"><markers>"
                                   "<marker type=\"marker\"><marker-time type=\"float\">4</marker-time></marker>"
                                   "<anything type=\"marker\"><marker-time type=\"float\">1</marker-time></anything>"
                                   "</markers></clip>");
    const auto clip = std::make_shared<ArchivedTestClip>();
    Orbel::Foundation::Observer observer;
    observer.beginObserving(clip);
    // Called on an existing clip, because the observer has to be attached before the markers
    // arrive.
    clip->unarchive(element);
    ASSERT_EQ(clip->markers().size(), 2u);
    EXPECT_EQ(clip->markerAtIndex(0)->markerTime(), MediaTime(4.0f));
    observer.undo(); // each insertion was announced; undo takes the last one back
    EXPECT_EQ(clip->markers().size(), 1u);
    observer.endObserving(clip.get());
}

// With two lists of the same name neither is taken, not even the first, so the clip has no markers
// at all.
TEST(ClipArchiving, RepeatedListElementsAreSkipped)
{
    registerTestKinds();
    const auto read = NewClip::unarchiveClip(
        parseRoot("<clip type=\"test-clip\">"
                  "<markers><marker type=\"marker\"/></markers><markers><marker type=\"marker\"/></markers>"
                  "<clipEffectGroups/><clipEffectGroups/>"
                  "</clip>"));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->markers().empty());
    EXPECT_TRUE(read->clipEffectGroups().empty());
}

// Type names are case-sensitive, so "Test-Clip" is unknown although "test-clip" is registered. It
// occurs twice in the loop but gives one line of output, since reported names are remembered from
// call to call.
TEST(ClipFactory, UnknownTypesGiveNoClipAndAreReportedOncePerType)
{
    registerTestKinds();
    testing::internal::CaptureStderr();
    for (const char* element : {"<clip type=\"Test-Clip\"/>", "<clip type=\"object-clip\"/>", "<clip type=\"clip\"/>",
                                "<clip type=\"Test-Clip\"/>"})
        EXPECT_FALSE(NewClip::unarchiveClip(parseRoot(element))) << element;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "NewClip: unknown clip type \"Test-Clip\"; such clips are skipped\n"
              "NewClip: unknown clip type \"object-clip\"; such clips are skipped\n"
              "NewClip: unknown clip type \"clip\"; such clips are skipped\n");
    // A null node fails the check, whereas an unknown type only yields a null clip.
    EXPECT_EQ(failedCheck([] { NewClip::unarchiveClip(nullptr); }), "ASSERT FAILED node != NULL");
    EXPECT_EQ(failedCheck([] {
                  // The name is taken by registerTestKinds above, so the check refuses it.
                  ClipFactory::instance().registerClipKind(L"test-clip", [] { return std::shared_ptr<NewClip>(); });
              }),
              "ASSERT FAILED m_kinds.find(typeName) == m_kinds.end()");
}

} // namespace

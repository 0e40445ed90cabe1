// The connected clip's archive form: a photo track of two layout groups read back, the cuts given to
// connectors without transitions, and the older decorator element that wrapped its connected clip.
#include "ClipStructureSupport.h"

#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/ClipFactory.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/GridLayoutPlugIn.h"
#include "OrbelFoundation/ArchiveValues.h"

using namespace MotionTest;
using Orbel::geometry::Rectangle;

namespace {

// A photo stand-in that archives its duration.
class ArchivedPhoto : public TimedClip {
public:
    // The factory makes the clip with no argument, so the length is zero until unarchive fills
    // m_seconds. The base class has by then been given that zero, which is why duration() below
    // answers from m_seconds instead of leaving the question to TimedClip.
    explicit ArchivedPhoto(float seconds = 0.0f)
        : TimedClip(seconds)
        , m_seconds(seconds)
    {
    }
    // Builds the copy from the length and leaves the rest to copyFrom, which also receives the
    // choice of keeping the identity. The call to shared_from_this needs a clip that a shared_ptr
    // already owns.
    std::shared_ptr<NewClip> copy(bool keepIdentity) const override
    {
        const auto clip = std::make_shared<ArchivedPhoto>(m_seconds);
        clip->copyFrom(shared_from_this(), keepIdentity);
        return clip;
    }
    MediaTime duration() const override { return MediaTime(m_seconds); }
    // The kind name is set after the base call so that whatever the base puts in typeName is
    // replaced. It has to match the name given to the factory in registerPhotoKind, or the
    // archived photo finds no maker when it is read back.
    void archive(const boost::shared_ptr<Orbel::Foundation::ArchiverNode>& node, String& typeName) override
    {
        NewClip::archive(node, typeName);
        node->addChildValue<float>(L"seconds", m_seconds);
        typeName = L"test-archived-photo";
    }
    void unarchive(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node) override
    {
        NewClip::unarchive(node);
        m_seconds = Orbel::Foundation::unarchive<float>(node->child(L"seconds"));
    }

private:
    float m_seconds;
};

// The factory is one shared instance that outlives a single test, so the kind may already be there
// when the next test calls this. Each test here calls it for itself and so does not depend on
// which one ran first.
void registerPhotoKind()
{
    auto& factory = ClipFactory::instance();
    if (!factory.hasClipKind(L"test-archived-photo"))
        factory.registerClipKind(L"test-archived-photo", [] { return std::make_shared<ArchivedPhoto>(); });
}

// A negative transition means the connector gets none at all, while 0 would give it a real
// transition of no length. The cuts test below depends on that difference.
std::shared_ptr<ClipConnector> photoConnector(float seconds, float transition = -1.0f)
{
    const auto connector = std::make_shared<ClipConnector>();
    connector->initialize(std::make_shared<ArchivedPhoto>(seconds),
                          transition < 0 ? nullptr : std::make_shared<Transition>(MediaTime(transition)));
    return connector;
}

// Sends the clip through its archived element and back. The result is null when the element reads
// back as another kind of clip, so callers check it before use.
std::shared_ptr<NewConnectedClip> readBack(const std::shared_ptr<NewConnectedClip>& clip)
{
    return std::dynamic_pointer_cast<NewConnectedClip>(NewClip::unarchiveClip(archivedElement(clip)));
}

} // namespace

TEST(ConnectedClipArchiveTest, APhotoTrackOfTwoLayoutGroupsReadsBackWithItsTimingAndLayouts)
{
    registerPhotoKind();
    const auto track = std::make_shared<NewConnectedClip>(16.0f / 9.0f);
    track->setClipType(1);
    const auto first = std::make_shared<NewConnectedClip>(16.0f / 9.0f);
    first->setClipType(1);
    first->insertClipConnector(photoConnector(4.0f, 1.0f), 0);
    first->insertClipConnector(photoConnector(3.0f), 1);
    first->setLayoutParameterForKey(3u, GridLayoutPlugIn::GridSizeKey);
    first->setFrame(Rectangle(0, 0, 0.5f, 1));
    const auto second = std::make_shared<NewConnectedClip>(16.0f / 9.0f);
    second->setClipType(1);
    second->insertClipConnector(photoConnector(5.0f), 0);
    const auto first_connector = std::make_shared<ClipConnector>();
    first_connector->initialize(first, std::make_shared<Transition>(MediaTime(0.5f)));
    track->insertClipConnector(first_connector, 0);
    const auto second_connector = std::make_shared<ClipConnector>();
    second_connector->initialize(second, nullptr);
    track->insertClipConnector(second_connector, 1);

    QByteArray bytes;
    archivedElement(track, &bytes);
    EXPECT_TRUE(bytes.contains("type=\"connected-clip\""));
    const auto read = readBack(track);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->clipCount(), 2u);
    EXPECT_EQ(read->clipType(), 1);
    EXPECT_NEAR(read->aspectRatio(), 16.0f / 9.0f, 1e-5);
    EXPECT_FLOAT_EQ(read->duration().seconds(), track->duration().seconds());
    // The first group lasts 4 - 1 + 3 = 6 s. Its connector's 0.5 s transition lets the second
    // group start at 5.5 s, and that group's 5 s bring the total to 10.5 s.
    EXPECT_FLOAT_EQ(read->duration().seconds(), 5.5f + 5.0f);
    const auto read_first = std::dynamic_pointer_cast<NewConnectedClip>(read->clipAtIndex(0));
    ASSERT_NE(read_first, nullptr);
    EXPECT_EQ(read_first->clipContainer(), read);
    EXPECT_EQ(read_first->uuid(), first->uuid());
    EXPECT_EQ(read_first->clipCount(), 2u);
    EXPECT_FLOAT_EQ(read_first->duration().seconds(), 6.0f);
    EXPECT_EQ(read_first->frame(), Rectangle(0, 0, 0.5f, 1));
    // The loose cast keeps the comparison independent of the integer type in which the parameter
    // comes back from the archive.
    EXPECT_EQ(Orbel::Foundation::loose_int_cast<unsigned int>(
                  read_first->layoutEffect()->parameterForKey(GridLayoutPlugIn::GridSizeKey)),
              3u);
    EXPECT_NE(read_first->layoutEffect()->behavior(), nullptr);
    EXPECT_FLOAT_EQ(read->clipConnectorAtIndex(0)->transition()->duration().seconds(), 0.5f);
    // The second connector is the last of the track, so it stays without a transition instead of
    // being given a cut.
    EXPECT_EQ(read->clipConnectorAtIndex(1)->transition(), nullptr);
}

TEST(ConnectedClipArchiveTest, ConnectorsWithoutTransitionGetCutsExceptTheLastAndClipLessOnesAreSkipped)
{
    registerPhotoKind();
    const auto clip = std::make_shared<NewConnectedClip>();
    for (float seconds : {1.0f, 2.0f, 3.0f})
        clip->insertClipConnector(photoConnector(seconds), clip->clipCount());
    QByteArray bytes;
    archivedElement(clip, &bytes);
    // A fourth connector whose clip no kind answers.
    bytes.replace(
        "</clipConnectors>",
        "<clipConnector type=\"clip-connector\"><clip type=\"unknown-kind\"/></clipConnector></clipConnectors>");
    const auto read = std::dynamic_pointer_cast<NewConnectedClip>(
        NewClip::unarchiveClip(Kinemora::Testing::parseRoot(bytes)->child(L"object")));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->clipCount(), 3u);
    // A cut is a transition object of zero length, not a missing one: after reading, the first two
    // connectors have one although they were built with none.
    EXPECT_FLOAT_EQ(read->clipConnectorAtIndex(0)->transition()->duration().seconds(), 0.0f);
    EXPECT_FLOAT_EQ(read->clipConnectorAtIndex(1)->transition()->duration().seconds(), 0.0f);
    // The third connector counts as the last even though a fourth followed it in the archive. The
    // skipped connector therefore has no say in which ones get cuts.
    EXPECT_EQ(read->clipConnectorAtIndex(2)->transition(), nullptr);
}

TEST(ConnectedClipArchiveTest, AnOlderDecoratorElementReadsItsConnectorsFromSourceClip)
{
    registerPhotoKind();
    const auto inner = std::make_shared<NewConnectedClip>(4.0f / 3.0f);
    inner->setClipType(1);
    inner->insertClipConnector(photoConnector(2.0f), 0);
    QByteArray inner_bytes;
    archivedElement(inner, &inner_bytes);
    const auto outer = std::make_shared<NewConnectedClip>();
    outer->setFrame(Rectangle(0.25f, 0, 0.5f, 1));
    QByteArray outer_bytes;
    archivedElement(outer, &outer_bytes);
    // The outer element becomes a decorator wrapping the inner clip's element.
    const int start = inner_bytes.indexOf("<object");
    // The sizeof counts the terminating null, so 10 - 1 = 9 characters are added and end lies just
    // past the closing tag. Searching from the back finds the outermost closing tag even if
    // elements of the same name are nested inside.
    const int end = inner_bytes.lastIndexOf("</object>") + int(sizeof("</object>")) - 1;
    QByteArray source_clip = inner_bytes.mid(start, end - start);
    // The opening tag is matched without its closing bracket, so the attributes that follow the
    // name, the clip's type among them, are carried over unchanged.
    source_clip.replace("<object", "<sourceClip").replace("</object>", "</sourceClip>");
    outer_bytes.replace("type=\"connected-clip\"", "type=\"decorator-clip\"");
    // The replacement acts on every closing object tag, so the wrapper must hold just one. The
    // connected clip then sits inside it as the last child.
    outer_bytes.replace("</object>", source_clip + "</object>");
    const auto read = std::dynamic_pointer_cast<NewConnectedClip>(
        NewClip::unarchiveClip(Kinemora::Testing::parseRoot(outer_bytes)->child(L"object")));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->clipCount(), 1u);
    EXPECT_NEAR(read->aspectRatio(), 4.0f / 3.0f, 1e-5);
    EXPECT_EQ(read->clipType(), 1);
    // The frame comes from the wrapper, while the connectors, the aspect ratio and the clip type
    // checked above come from the wrapped clip. The reader has to merge the two elements into one
    // connected clip.
    EXPECT_EQ(read->frame(), Rectangle(0.25f, 0, 0.5f, 1));
}

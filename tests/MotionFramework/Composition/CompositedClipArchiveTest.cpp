// Archive form, reading, copies and timeline mementos of composited clips and the master clip.
#include "CompositedClipSupport.h"

#include "MotionFramework/Composition/ClipCompositor.h"
#include "MotionFramework/Composition/CompositedClipTimelineState.h"
#include "MotionFramework/Composition/MasterClip.h"
#include "MotionFramework/Core/TrackRole.h"

using namespace MotionTest;
using Orbel::geometry::Rectangle;

namespace {

// A master clip of 16:9 with a track of each role. Photo tracks are connected clips; a composited clip
// in the photo role stands in for one here.
std::shared_ptr<NewMasterClip> movieWithTracks()
{
    LayerClip::registerKind();
    const auto master = std::make_shared<NewMasterClip>(16.0f / 9.0f);
    const auto photos = trackWith(PhotoTrackRole, {{std::make_shared<LayerClip>(4.0f), 0.0f}});
    const auto audio = trackWith(AudioTrackRole, {});
    // trackWith takes only a clip and a start, and this layer also needs an empty frame, so it is
    // added by hand. It runs from 1.5 s to 7.5 s and so ends last in the whole movie.
    audio->addClip(std::make_shared<LayerClip>(6.0f, Orbel::Graphics::Color(0, 0, 0, 1), 2), Rectangle(0, 0, 0, 0),
                   MediaTime(1.5f));
    // The titles cover 0.5 s to 2.5 s and 3 s to 4 s. Later tests rely on their order: the one at
    // 0.5 s is the bottom layer, the one at 3 s the top.
    const auto titles = trackWith(
        ObjectTrackRole, {{std::make_shared<LayerClip>(2.0f), 0.5f}, {std::make_shared<LayerClip>(1.0f), 3.0f}});
    for (const auto& track : {photos, audio, titles})
        master->addClip(track, Rectangle(0, 0, 1, 1), MediaTime(0.0f));
    return master;
}

std::vector<String> childNames(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node)
{
    // The names stay in document order, so comparing the list checks the order of the elements as
    // well as their presence.
    std::vector<String> names;
    for (const auto& child : node->children())
        names.push_back(child->name());
    return names;
}

TEST(CompositedClipArchive, AMasterClipWithATrackOfEachRoleReadsBackTheSame)
{
    const auto master = movieWithTracks();
    QByteArray written;
    const auto element = archivedElement(master, &written);
    EXPECT_EQ(element->attribute(L"type"), String(L"composited-clip"));
    EXPECT_EQ(childNames(element),
              (std::vector<String>{L"clipAttributes", L"uuid", L"markers", L"clipEffectGroups", L"clipCompositors",
                                   L"aspectRatio", L"clipType"}));
    // One element for each track. The layers inside the tracks are nested deeper and don't show up
    // in this list.
    EXPECT_EQ(childNames(element->child(L"clipCompositors")), (std::vector<String>(3, String(L"clipCompositor"))));

    // The movie reads its master clip in place: the factory makes a plain composited clip.
    const auto read = std::make_shared<NewMasterClip>();
    read->unarchive(element);
    EXPECT_EQ(read->uuid(), master->uuid());
    EXPECT_NEAR(read->aspectRatio(), 16.0f / 9.0f, 1e-5f);
    EXPECT_EQ(read->clipType(), static_cast<int>(MasterClipRole));
    ASSERT_EQ(read->clipCount(), 3u);
    const int roles[] = {PhotoTrackRole, AudioTrackRole, ObjectTrackRole};
    for (unsigned int i = 0; i < 3; ++i) {
        // The role is a value and not a type: photo, audio and object tracks are all read as
        // composited clips, told apart by clipType.
        const auto track = std::dynamic_pointer_cast<NewCompositedClip>(read->clipAtIndex(i));
        ASSERT_NE(track, nullptr) << i;
        EXPECT_EQ(track->clipType(), roles[i]);
        // Reading has to set the link back to the container too, since the archive is a tree that
        // runs from the container down.
        EXPECT_EQ(track->clipContainer(), read);
        EXPECT_EQ(track->uuid(), master->clipAtIndex(i)->uuid());
    }
    const auto audio = std::static_pointer_cast<NewCompositedClip>(read->clipAtIndex(1));
    EXPECT_EQ(audio->startTimeForClip(audio->clipAtIndex(0)), MediaTime(1.5f));
    // An empty frame is a valid value for a sound layer and must not be read back as the full
    // picture.
    EXPECT_EQ(audio->frameForClip(audio->clipAtIndex(0)), Rectangle(0, 0, 0, 0));
    EXPECT_TRUE(read->getTimelineState()->isEqual(master->getTimelineState()));

    QByteArray rewritten;
    archivedElement(read, &rewritten);
    // Comparing bytes also catches what the checks above don't name, such as the identity and
    // order of the nested layers.
    EXPECT_EQ(rewritten, written);
}

TEST(CompositedClipArchive, ALayerOfAnUnknownClipTypeIsLeftOutAndReported)
{
    const auto master = movieWithTracks();
    QByteArray written;
    archivedElement(master, &written);
    // One title of the object track names a clip kind this system does not have.
    const QByteArray known = QByteArray("type=\"") + QString::fromWCharArray(LayerClip::TypeName).toUtf8() + "\"";
    // Tracks and layers are written bottom first, so the last match is the upper title, the one
    // that starts at 3 s. The title at 0.5 s keeps its kind and has to survive.
    const int last = written.lastIndexOf(known);
    // lastIndexOf gives -1 when nothing matches. Stopping here keeps the replacement below from
    // working at a position that doesn't exist.
    ASSERT_GE(last, 0);
    written.replace(last, known.size(), "type=\"object-clip\"");

    const auto read = std::make_shared<NewMasterClip>();
    testing::internal::CaptureStderr();
    read->unarchive(Kinemora::Testing::parseRoot(written)->child(L"object"));
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("malformed data"), std::string::npos) << report;
    EXPECT_NE(report.find("object-clip"), std::string::npos) << report;

    // Only the unreadable layer is lost. Its track stays, and so do the other two tracks at their
    // old indexes.
    ASSERT_EQ(read->clipCount(), 3u);
    const auto titles = std::static_pointer_cast<NewCompositedClip>(read->clipAtIndex(2));
    ASSERT_EQ(titles->clipCount(), 1u);
    EXPECT_EQ(titles->startTimeForClip(titles->clipAtIndex(0)), MediaTime(0.5f));
    // Every question about the stack still has an answer (read stand-in clips last 3 s).
    EXPECT_EQ(read->duration(), MediaTime(4.5f));
    EXPECT_NE(read->getTimelineState(), nullptr);
}

TEST(CompositedClipArchive, ADocumentWithARoleOutsideTheTrackRolesIsRefused)
{
    const auto track = trackWith(AudioTrackRole, {{std::make_shared<LayerClip>(), 0.0f}});
    LayerClip::registerKind();
    QByteArray written;
    archivedElement(track, &written);
    // replace leaves the bytes alone if the text isn't found. The archive would then read without
    // a failed check, and the comparison of the message below would fail.
    written.replace("<clipType type=\"uint\">2</clipType>", "<clipType type=\"uint\">7</clipType>");
    const auto read = std::make_shared<NewCompositedClip>();
    EXPECT_EQ(failedCheck([&] { read->unarchive(Kinemora::Testing::parseRoot(written)->child(L"object")); }),
              "ASSERT FAILED isTrackRole(clip_type)");
    // The role is checked before a layer is taken in, so a refused document leaves the clip empty
    // and not half filled.
    EXPECT_EQ(read->clipCount(), 0u);
}

TEST(CompositedClipArchive, CopiesKeepRoleAspectRatioAndLayers)
{
    const auto master = movieWithTracks();
    const auto titles = std::static_pointer_cast<NewCompositedClip>(master->clipAtIndex(2));
    for (const bool keepIdentity : {false, true}) {
        const auto copy = std::dynamic_pointer_cast<NewCompositedClip>(titles->copy(keepIdentity));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->clipType(), static_cast<int>(ObjectTrackRole));
        // Comparing the equality with the flag covers both passes: a fresh identity for false, the
        // old one for true. The same form is used for the nested clip below.
        EXPECT_EQ(copy->uuid() == titles->uuid(), keepIdentity);
        ASSERT_EQ(copy->clipCount(), 2u);
        // The copy is deep. Even with the identity kept, the layers hold new clip objects, so an
        // edit of the copy can't reach the original.
        EXPECT_NE(copy->clipAtIndex(1), titles->clipAtIndex(1));
        EXPECT_EQ(copy->clipAtIndex(1)->uuid() == titles->clipAtIndex(1)->uuid(), keepIdentity);
        EXPECT_EQ(copy->clipAtIndex(1)->clipContainer(), copy);
        EXPECT_EQ(copy->startTimeForClip(copy->clipAtIndex(1)), MediaTime(3.0f));
        // The original lies in the master clip, but its copy starts without a container and can be
        // added elsewhere.
        EXPECT_EQ(copy->clipContainer(), nullptr);
        // This also holds for the pass with new identities, so two timeline states can be equal
        // although the uuids of their clips differ.
        EXPECT_TRUE(copy->getTimelineState()->isEqual(titles->getTimelineState()));
    }
    // The copy is asked for through the master clip and has to be a master clip again, not a plain
    // composited clip.
    const auto master_copy = master->copy(true);
    EXPECT_NE(std::dynamic_pointer_cast<NewMasterClip>(master_copy), nullptr);
    EXPECT_FLOAT_EQ(master_copy->aspectRatio(), 16.0f / 9.0f);

    const auto plain = std::make_shared<NewCompositedClip>();
    EXPECT_EQ(failedCheck([&] { plain->copyFrom(std::make_shared<LayerClip>(), false); }),
              "ASSERT FAILED composited_clip != NULL");
}

TEST(CompositedClipArchive, TheTimelineMementoRestoresEveryLayer)
{
    const auto master = movieWithTracks();
    const auto titles = std::static_pointer_cast<NewCompositedClip>(master->clipAtIndex(2));
    const auto before = master->getTimelineState();
    // One edit is made inside a nested track and the next on a layer of the master clip itself, so
    // the memento has to reach both levels.
    titles->setStartTimeForClip(titles->clipAtIndex(1), MediaTime(9.0f));
    master->setFrameForClip(titles, Rectangle(0, 0, 0.5f, 0.5f));
    // If the edits went unnoticed here, the equality after the restore would prove nothing.
    EXPECT_FALSE(master->getTimelineState()->isEqual(before));
    master->setTimelineState(before);
    EXPECT_TRUE(master->getTimelineState()->isEqual(before));
    EXPECT_EQ(titles->startTimeForClip(titles->clipAtIndex(1)), MediaTime(3.0f));

    // A stack with another number of layers is another state.
    titles->addClip(std::make_shared<LayerClip>(), Rectangle(0, 0, 1, 1), MediaTime(0.0f));
    // The titles now have three layers against two in the memento.
    EXPECT_FALSE(master->getTimelineState()->isEqual(before));
    EXPECT_FALSE(before->isEqual(nullptr));
    EXPECT_FALSE(before->isEqual(std::make_shared<CompositedClipTimelineState>()));
    // The state of a single layer is of another type than the state of a whole stack, and the
    // setter refuses it.
    EXPECT_EQ(failedCheck([&] { master->setTimelineState(titles->clipCompositors()[0]->getTimelineState()); }),
              "ASSERT FAILED composited_state != NULL");
}

} // namespace

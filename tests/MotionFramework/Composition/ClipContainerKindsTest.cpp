// The container of a clip by kind, the container factory, and clips of kinds this program does not know.
#include "MotionFramework/Composition/MasterClip.h"
#include "MotionFramework/ObjectClips/TitleClip.h"

#include "../MotionModelSupport.h"
#include "../MotionTestSupport.h"

namespace {

using namespace MotionTest;
using Kinemora::Testing::parseRoot;

TEST(ClipContainerKinds, EachClipAnswersTheContainerOfItsKindOnly)
{
    const SmallMovie movie = smallMovie();
    const std::shared_ptr<NewClip> master = movie.model->compositedClip();
    const auto photo = movie.firstGroup->clipAtIndex(0);

    EXPECT_EQ(photo->connectedClipContainer(), movie.firstGroup);
    EXPECT_FALSE(photo->compositedClipContainer());
    EXPECT_EQ(movie.firstGroup->connectedClipContainer(), movie.photoTrack);
    EXPECT_EQ(movie.photoTrack->compositedClipContainer(), master);
    EXPECT_FALSE(movie.photoTrack->connectedClipContainer());
    EXPECT_EQ(movie.audioTrack->compositedClipContainer(), master);

    const auto loose = photoPath(1, 1, 1);
    EXPECT_FALSE(loose->connectedClipContainer());
    EXPECT_FALSE(loose->compositedClipContainer());
    EXPECT_FALSE(master->compositedClipContainer());
}

TEST(ClipContainerFactory, MakesConnectedAndCompositedClipsThatReadTheirElement)
{
    const SmallMovie movie = smallMovie();
    for (const std::shared_ptr<NewClipContainer>& container :
         {std::static_pointer_cast<NewClipContainer>(movie.photoTrack),
          std::static_pointer_cast<NewClipContainer>(movie.objectTrack)}) {
        QByteArray written;
        const auto element = archivedElement(container, &written);
        const auto read = NewClipContainer::unarchiveClipContainer(element);
        ASSERT_TRUE(read) << written.constData();
        const NewClipContainer& readClip = *read;
        const NewClipContainer& writtenClip = *container;
        EXPECT_EQ(typeid(readClip), typeid(writtenClip));
        EXPECT_EQ(read->clipCount(), container->clipCount());
        QByteArray rewritten;
        archivedElement(read, &rewritten);
        EXPECT_EQ(rewritten, written);
    }

    for (const char* element : {"<clip type=\"title-clip\"/>", "<clip type=\"decorator-clip\"/>", "<clip/>"})
        EXPECT_FALSE(NewClipContainer::unarchiveClipContainer(parseRoot(element))) << element;
    EXPECT_EQ(failedCheck([] { NewClipContainer::unarchiveClipContainer(nullptr); }), "ASSERT FAILED node != NULL");
}

TEST(ClipFactory, ADocumentWithClipsOfAnUnknownKindLoadsTheRestAndReportsTheKindOnce)
{
    const SmallMovie movie = smallMovie();
    QByteArray bytes = documentBytes(movie.model);
    // Two of the three photos become clips of a kind this program does not know.
    const QByteArray known = "type=\"motion-clip\"";
    ASSERT_EQ(bytes.count(known), 3);
    bytes.replace(bytes.indexOf(known), known.size(), "type=\"future-clip\"");
    bytes.replace(bytes.indexOf(known), known.size(), "type=\"future-clip\"");

    testing::internal::CaptureStderr();
    const auto read = readDocument(bytes);
    readDocument(bytes);
    const std::string reported = testing::internal::GetCapturedStderr();

    ASSERT_TRUE(read);
    EXPECT_EQ(reported, "NewClip: unknown clip type \"future-clip\"; such clips are skipped\n");
    const QByteArray rewritten = documentBytes(read);
    EXPECT_EQ(rewritten.count(known), 1) << "the third photo is kept";
    EXPECT_EQ(rewritten.count("type=\"connected-clip\""), bytes.count("type=\"connected-clip\""));
    EXPECT_EQ(rewritten.count("type=\"title-clip\""), 0);
}

} // namespace

/*
 * Checks that an archived object can be rebuilt from the type name stored with it. Note supplies
 * that name while archiving, the manager maps it to a registered class, and the new object then
 * reads its own content from the node.
 */
#include "ArchiveTestSupport.h"

#include <gtest/gtest.h>

using namespace Orbel::Foundation;
using namespace Kinemora::Testing;

namespace {

class Note : public Archivable, public Unarchivable {
public:
    // The name set here must equal the one passed to registerHandler, or the object cannot be
    // recreated.
    void archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName) override
    {
        node->addChildValue<String>(L"text", text);
        typeName = L"test-note";
    }

    void unarchive(const boost::shared_ptr<UnarchiverNode>& node) override { text = node->childValue<String>(L"text"); }

    String text;
};

// Adds nothing but a distinct type, so a dynamic cast can tell which handler built the object.
class OtherNote : public Note {};

TEST(UnarchiverManager, RecreatesRegisteredObjectsFromTheirTypeNames)
{
    auto& manager = UnarchiverManager::instance();
    EXPECT_EQ(&manager, &UnarchiverManager::instance());
    manager.registerHandler<Note>(L"test-note");

    const auto note = boost::shared_ptr<Note>(new Note);
    note->text = L"hello";
    const auto root = makeArchiver(L"r");
    root->addChild(L"note", note);
    const auto read = manager.unarchiveObject(parseRoot(archiveBytes(root))->child(L"note"));
    const auto recreated = boost::dynamic_pointer_cast<Note>(read);
    ASSERT_TRUE(recreated);
    EXPECT_FALSE(boost::dynamic_pointer_cast<OtherNote>(read));
    EXPECT_EQ(recreated->text, String(L"hello"));

    // Registering the name again replaces the handler: the same archive now yields the other
    // class.
    manager.registerHandler<OtherNote>(L"test-note");
    EXPECT_TRUE(
        boost::dynamic_pointer_cast<OtherNote>(manager.unarchiveObject(parseRoot(archiveBytes(root))->child(L"note"))));
}

TEST(UnarchiverManager, UnknownTypeIsReportedAndGivesNoObject)
{
    auto& manager = UnarchiverManager::instance();
    // Parsed before the capture starts, since a parse error leaves a message of its own that would
    // spoil the exact comparison below.
    const auto malformedRoot = parseRoot("not xml");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(manager.unarchiveObject(parseRoot("<r type=\"no-such-type\"/>")));
    // A missing type attribute reads as an empty name, so the message ends right after the space.
    EXPECT_FALSE(manager.unarchiveObject(parseRoot("<r/>")));
    EXPECT_FALSE(manager.unarchiveObject(malformedRoot));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors,
              "UnarchiverManager::unarchiveObject: Unknown type no-such-type\n"
              "UnarchiverManager::unarchiveObject: Unknown type \n"
              "UnarchiverManager::unarchiveObject: Unknown type \n");
}

} // namespace

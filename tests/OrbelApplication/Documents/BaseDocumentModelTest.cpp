/*
 * Checks how a document model groups edits into undo steps, when it announces a change, and what
 * it keeps on disk while it lives. The announcement rules form a table: each row prepares a fresh
 * document, runs one action while a listener counts the changed signal, then compares that count
 * and the changed flag. Separate tests cover switching undo off, losing redo, the version
 * attributes and the recovery log. Misuse is expected to fail a check, whose text failedCheck
 * hands back for comparison.
 */
#include "TestDocument.h"

#include "Support/FailedCheck.h"

#include "OrbelFoundation/ArchiverNode.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <functional>
#include <string>

using ApplicationTest::TestDocument;
using ApplicationTest::TestDocumentOwner;
using ApplicationTest::TestPart;

namespace {

// One row: what runs before counting, what runs while counting, and what the model must then say.
struct BracketCase {
    std::string name;
    // Announcements made here are not counted, but the changed flag it leaves behind carries over
    // into the action.
    std::function<void(TestDocument&)> setUp;
    std::function<void(TestDocument&)> action;
    int announcements;
    bool documentChanged;
};

// Puts a title, a cover and a part into one group, so a single undo or redo has to carry three
// different kinds of edit and still announce once.
void threeChanges(TestDocument& document)
{
    document.beginUndoGroup();
    document.setTitle("one");
    document.setCover(std::make_shared<TestPart>("cover"));
    document.insertPart(std::make_shared<TestPart>("part"), 0);
    document.endUndoGroup();
}

void nothing(TestDocument&) {}

TEST(BaseDocumentModel, ChangeBracketAnnouncesOncePerOutermostGroupThatChanged)
{
    const std::vector<BracketCase> cases = {
        {"three nested groups, one change each", nothing,
         [](TestDocument& document) {
             // The depth goes 1, 2, 3 and back to 0. Only the last endUndoGroup closes the
             // outermost group, so three title changes give one announcement.
             document.beginUndoGroup();
             document.setTitle("outer");
             document.beginUndoGroup();
             document.setTitle("middle");
             document.beginUndoGroup();
             document.setTitle("inner");
             document.endUndoGroup();
             document.endUndoGroup();
             document.endUndoGroup();
         },
         1, true},
        {"a group without a change", nothing,
         [](TestDocument& document) {
             document.beginUndoGroup();
             document.endUndoGroup();
         },
         0, false},
        {"a change outside any group", nothing, [](TestDocument& document) { document.setTitle("loose"); }, 1, true},
        {"a change with undo disabled outside any group", [](TestDocument& document) { document.disableUndo(); },
         [](TestDocument& document) { document.setTitle("unrecorded"); }, 0, false},
        {"undo of one group of three changes",
         [](TestDocument& document) {
             threeChanges(document);
             // The edits above count as changes too; resetting the flag makes the expected true
             // the work of undo alone.
             document.resetHasDocumentChanged(QString());
         },
         [](TestDocument& document) { document.undo(); }, 1, true},
        {"undo with nothing to undo", nothing, [](TestDocument& document) { document.undo(); }, 0, false},
        {"redo of an undone group",
         [](TestDocument& document) {
             threeChanges(document);
             document.undo();
             document.resetHasDocumentChanged(QString());
         },
         [](TestDocument& document) { document.redo(); }, 1, true},
        {"undo while the edit's own group is still open",
         [](TestDocument& document) {
             // No endUndoGroup follows, so the action's undo meets a group that is still open.
             document.beginUndoGroup();
             document.setTitle("open");
         },
         [](TestDocument& document) { document.undo(); }, 1, true},
    };
    for (const BracketCase& row : cases) {
        SCOPED_TRACE(row.name);
        TestDocumentOwner document;
        row.setUp(*document);
        int announcements = 0;
        // Connected after setUp so that only the action is counted. Being declared after the
        // document and the counter, it disconnects before either is destroyed.
        const boost::signals2::scoped_connection counting = document->changed.connect([&] { ++announcements; });
        row.action(*document);
        EXPECT_EQ(announcements, row.announcements);
        EXPECT_EQ(document->hasDocumentChanged(), row.documentChanged);
    }
}

// Two disables and one enable leave the count at 1, so the first title is not recorded. The second
// enable brings it to 0 and recording resumes; a third finds nothing to take back and fails the
// check.
TEST(BaseDocumentModel, DisablingNestsAsACountAndAnExtraEnableFails)
{
    TestDocumentOwner document;
    document->disableUndo();
    document->disableUndo();
    document->enableUndo();
    document->setTitle("still unrecorded");
    EXPECT_FALSE(document->canUndo());
    document->enableUndo();
    document->setTitle("recorded");
    EXPECT_TRUE(document->canUndo());
    EXPECT_EQ(Kinemora::Testing::failedCheck([&] { document->enableUndo(); }), "ASSERT FAILED m_disable_count > 0");
}

TEST(BaseDocumentModel, ANewEditAfterUndoDropsWhatCouldBeRedone)
{
    TestDocumentOwner document;
    document->setTitle("first");
    document->undo();
    ASSERT_TRUE(document->canRedo());
    // The undone "first" was redoable until this edit; from here the only step left is the undo of
    // "second".
    document->setTitle("second");
    EXPECT_FALSE(document->canRedo());
    EXPECT_TRUE(document->canUndo());
}

TEST(BaseDocumentModel, VersionAttributesAreWrittenInKeyOrderAmongTheOthers)
{
    const boost::shared_ptr<Orbel::Foundation::Archiver> root(new Orbel::Foundation::Archiver(L"kinemora"));
    // Set before the version attributes, yet expected between read-version and write-version: the
    // output follows the keys, not the order of insertion.
    root->attributes[L"type"] = L"document";
    TestDocument::archiveVersionInfo(root, 510, 450, 510);
    EXPECT_EQ(getQString(root->string()),
              "<kinemora current-version=\"510\" read-version=\"450\" type=\"document\" write-version=\"510\"/>\n");
    EXPECT_EQ(Kinemora::Testing::failedCheck([] { TestDocument::archiveVersionInfo(nullptr, 1, 1, 1); }),
              "ASSERT FAILED node");
}

TEST(BaseDocumentModel, EachModelHasItsOwnIdentityAndLogUntilItIsDestroyed)
{
    TestDocumentOwner first;
    TestDocumentOwner second;
    EXPECT_NE(first->uuid(), second->uuid());
    EXPECT_NE(first->recoveryLogPath(), second->recoveryLogPath());
    // Copied while the model exists, since first cannot be asked for its path after the reset
    // below.
    const QString path = first->recoveryLogPath();
    EXPECT_EQ(QFileInfo(path).fileName(), first->uuid().toString() + ".rlf");
    EXPECT_TRUE(QFileInfo::exists(path));
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QFileInfo::exists(second->recoveryLogPath()));
}

} // namespace

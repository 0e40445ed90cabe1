// The bytes of the recovery log, written by a small document model with an attribute, a to-one and a
// to-many key.
#include "RecoveryLogTestSupport.h"
#include "TestDocument.h"

#include "Support/TemporaryFolder.h"

#include "OrbelFoundation/UndoGroupItem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>
#include <string>

using namespace ApplicationTest;

namespace {

// Holds a live document whose log can be read back at any point of a test.
class RecoveryLog : public ::testing::Test {
protected:
    // Declared before the document, so the application name is in place when the document is made
    // and is put back only after the document is gone.
    KinemoraApplicationName m_name;
    // Held by pointer so that a test can destroy the document early and look at what is left on
    // disk.
    std::unique_ptr<TestDocumentOwner> m_document = std::make_unique<TestDocumentOwner>();

    // The first dereference reaches the owner, the second the document. Neither is valid after
    // m_document has been reset.
    TestDocument& document() { return **m_document; }
    // Reads the file anew on each call, so a result kept from before an edit does not show that
    // edit.
    QByteArray log() { return readLog(document().recoveryLogPath()); }
};

// A caller's own item, such as a selection snapshot: undoable, but nothing to replay.
class SnapshotItem : public Orbel::Foundation::UndoGroupItem {
public:
    void perform() override {}
    // Writes nothing to the recorder, which is why a group holding only this item leaves no trace
    // in the log.
    void record(const std::shared_ptr<Orbel::Foundation::Recorder>&) override {}
};

// One row of the table: an edit run on a new document and the exact bytes it must add.
struct LogCase {
    std::string name;
    std::function<void(TestDocument&)> edit;
    // What follows the header.
    QByteArray records;
};

TEST_F(RecoveryLog, EachRecordedChangeIsOneRecordAfterTheHeader)
{
    // Each edit that writes a record is closed by its own edit mark, so a row with two edits
    // expects two marks. The comparison is byte for byte, indentation and line breaks included.
    const std::vector<LogCase> cases = {
        {"a new document: the header without a line break", [](TestDocument&) {}, ""},
        {"one attribute change", [](TestDocument& document) { document.setTitle("Holiday"); },
         "<set>\n"
         "  <key>title</key>\n"
         "  <object>document</object>\n"
         "  <value type=\"string\">Holiday</value>\n"
         "</set>\n"
         "<edit/>\n"},
        {"a to-one object, then none",
         [](TestDocument& document) {
             document.setCover(std::make_shared<TestPart>("front"));
             // Clearing the object is still a change record, with an empty value element that
             // carries no type.
             document.setCover(nullptr);
         },
         "<change>\n"
         "  <key>cover</key>\n"
         "  <object>document</object>\n"
         "  <value type=\"part\">\n"
         "      <name type=\"string\">front</name>\n"
         "  </value>\n"
         "</change>\n"
         "<edit/>\n"
         "<change>\n"
         "  <key>cover</key>\n"
         "  <object>document</object>\n"
         "  <value/>\n"
         "</change>\n"
         "<edit/>\n"},
        {"an insertion", [](TestDocument& document) { document.insertPart(std::make_shared<TestPart>("p", 2), 0); },
         "<insert>\n"
         "  <key>parts</key>\n"
         "  <object>document</object>\n"
         "  <index>0</index>\n"
         "  <value type=\"part\">\n"
         "      <name type=\"string\">p</name>\n"
         "      <point type=\"float\">0.5</point>\n"
         "      <point type=\"float\">1.5</point>\n"
         "  </value>\n"
         "</insert>\n"
         "<edit/>\n"},
        {"a removal at index 2",
         [](TestDocument& document) {
             // The three parts are set up with undo disabled and so stay out of the log. Only the
             // removal is recorded, and index 2 is the part named "c".
             document.disableUndo();
             for (const char* name : {"a", "b", "c"})
                 document.insertPart(std::make_shared<TestPart>(name), document.partCount());
             document.enableUndo();
             document.removePart(2);
         },
         "<remove>\n"
         "  <key>parts</key>\n"
         "  <object>document</object>\n"
         "  <index>2</index>\n"
         "</remove>\n"
         "<edit/>\n"},
        {"an undo, as a set of the restored value",
         [](TestDocument& document) {
             // The starting title is set without a record, so "Draft" first appears in the log
             // when the undo brings it back.
             document.disableUndo();
             document.setTitle("Draft");
             document.enableUndo();
             document.setTitle("Final");
             document.undo();
         },
         "<set>\n"
         "  <key>title</key>\n"
         "  <object>document</object>\n"
         "  <value type=\"string\">Final</value>\n"
         "</set>\n"
         "<edit/>\n"
         "<set>\n"
         "  <key>title</key>\n"
         "  <object>document</object>\n"
         "  <value type=\"string\">Draft</value>\n"
         "</set>\n"
         "<edit/>\n"},
        {"a change with undo disabled",
         [](TestDocument& document) {
             document.disableUndo();
             document.setTitle("quiet");
             document.enableUndo();
         },
         ""},
        {"a caller's own undo item",
         [](TestDocument& document) {
             // Not even an edit mark may follow, since the group recorded no change.
             document.beginUndoGroup();
             document.addUndoGroupItem(std::make_shared<SnapshotItem>());
             document.endUndoGroup();
         },
         ""},
    };
    for (const LogCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A new document for each row, so that no records of an earlier row precede the expected
        // ones. It must still be alive when its log is read, because destroying it removes the
        // file.
        TestDocumentOwner owner;
        row.edit(*owner);
        EXPECT_EQ(readLog(owner->recoveryLogPath()), markedLogHeader + row.records);
    }
}

TEST_F(RecoveryLog, ARestartReplacesTheLogWithOneNamingTheEscapedPath)
{
    document().setTitle("Before saving");
    const QString path = document().recoveryLogPath();
    // Opened before the restart, this handle stays with the old file even after another takes over
    // its name. Had the log been cut down in place, the handle would no longer find the old
    // record.
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));

    document().resetHasDocumentChanged("/home/ann/Fotos & <Filme>/Urlaub.knm53");
    EXPECT_FALSE(document().hasDocumentChanged());
    EXPECT_EQ(document().recoveryLogPath(), path);
    EXPECT_EQ(log(), markedLogHeader + "<file>/home/ann/Fotos &amp; &lt;Filme&gt;/Urlaub.knm53</file>\n");
    // The old log was replaced by a new file, not cut down in place, and nothing else was left beside it.
    EXPECT_TRUE(before.readAll().endsWith("<value type=\"string\">Before saving</value>\n</set>\n<edit/>\n"));
    // The folder may list the log alone, so a helper file left over from the replacement would
    // fail here.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});

    document().setTitle("After saving");
    // New records must land in the replacement, directly after its file element, and not in the
    // file that was replaced.
    EXPECT_TRUE(log().endsWith("</file>\n<set>\n  <key>title</key>\n  <object>document</object>\n"
                               "  <value type=\"string\">After saving</value>\n</set>\n<edit/>\n"));
}

TEST_F(RecoveryLog, DestroyingTheModelRemovesItsLog)
{
    // The path is fetched first because there is no document left to ask after the reset.
    const QString path = document().recoveryLogPath();
    document().setTitle("unsaved");
    // Without this, a log that was never written would pass for one that was removed.
    ASSERT_TRUE(QFileInfo::exists(path));
    m_document.reset();
    EXPECT_FALSE(QFileInfo::exists(path));
}

// Sets an environment variable for its lifetime.
class EnvironmentValue {
public:
    // The old value is read in the initialiser list, before the body overwrites the variable.
    EnvironmentValue(const char* name, const QByteArray& value)
        : m_name(name)
        , m_previous(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentValue() { qputenv(m_name, m_previous); }
    // A copy would put the old value back a second time, possibly after someone else had set the
    // variable.
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* m_name;
    QByteArray m_previous;
};

TEST_F(RecoveryLog, AFolderThatCannotHoldLogsIsReportedOncePerDocumentAndEditingGoesOn)
{
    Kinemora::Testing::TemporaryFolder folder;
    // A data folder below a plain file can never be made.
    const QString plainFile = folder.writeFile("plain", "not a folder");
    // Declared after the folder, so the variable is restored before the folder is destroyed.
    const EnvironmentValue dataHome("XDG_DATA_HOME", QFile::encodeName(plainFile + "/data"));

    ::testing::internal::CaptureStderr();
    {
        // The inner scope ends before the captured errors are fetched, so anything reported while
        // the document is destroyed is counted as well.
        TestDocumentOwner unprotected;
        int announcements = 0;
        // Disconnects itself at the end of the scope, before the counter it refers to and the
        // document go away.
        const boost::signals2::scoped_connection counting = unprotected->changed.connect([&] { ++announcements; });
        unprotected->setTitle("still editable");
        unprotected->resetHasDocumentChanged("/home/ann/Urlaub.knm53");
        unprotected->setTitle("still editable after saving");
        // A log that cannot be written must not change what listeners hear: the three calls above
        // are to bring two announcements.
        EXPECT_EQ(announcements, 2);
        EXPECT_EQ(unprotected->title(), "still editable after saving");
        EXPECT_FALSE(QFileInfo::exists(unprotected->recoveryLogPath()));
    }
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // The output must begin with the report, and the search from position 1 below must find no
    // second one, although the document was edited and restarted after the first failure.
    EXPECT_EQ(errors.find("Recovery log "), 0u) << errors;
    EXPECT_NE(errors.find("cannot create the file: Not a directory"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Recovery log ", 1), std::string::npos) << errors;
}

} // namespace

// Which recovery logs left on disk are worth offering, and which elements of a log count.
#include "RecoveryLogTestSupport.h"

#include "OrbelApplication/Recovery/CheckRecoveryFile.h"
#include "OrbelApplication/Recovery/RecoveryLogElements.h"

#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <string>
#include <vector>

using namespace ApplicationTest;
using Orbel::Application::CheckRecoveryFile;

namespace {

// A whole record, line break included. Its first 40 bytes, used below as a torn record, end inside
// the word "document" of the object line.
const QByteArray titleRecord("<set>\n"
                             "  <key>title</key>\n"
                             "  <object>document</object>\n"
                             "  <value type=\"string\">Holiday</value>\n"
                             "</set>\n");
// Its first 30 bytes, used below as a torn tail, are the two opening lines and the indentation of
// the third.
const QByteArray removeRecord("<remove>\n"
                              "  <key>parts</key>\n"
                              "  <object>document</object>\n"
                              "  <index>2</index>\n"
                              "</remove>\n");

// The bytes are the entire content of a log file, and the name is shown when the verdict differs
// from usable.
struct CheckCase {
    std::string name;
    QByteArray bytes;
    bool usable;
};

TEST(CheckRecoveryFile, UsableWhenItsHeadersMatchAndItHoldsAWholeEdit)
{
    const QByteArray fileElement("<file>/home/ann/Trip.knm53</file>\n");
    // The two kinds of header set different measures. Under logHeader, or with no header, one
    // whole record is enough. Under markedLogHeader, whose edits attribute reads "whole", a record
    // counts once an edit mark follows it, so title and remove records without a mark are not
    // usable, while title, mark and an unfinished remove are. Damage after the first whole edit
    // does not spoil a log, but a second header naming another application does.
    const std::vector<CheckCase> cases = {
        {"header only, as a new untitled document leaves it", logHeader, false},
        {"header and file, as a save leaves it", logHeader + fileElement, false},
        {"header, file and a record", logHeader + fileElement + titleRecord, true},
        {"records without a header", titleRecord + removeRecord, true},
        {"another version", "<log version=\"2\" app=\"Kinemora\"/>" + titleRecord, false},
        {"no version reads as 0", "<log app=\"Kinemora\"/>" + titleRecord, false},
        {"another application", "<log version=\"1\" app=\"Pressrun\"/>" + titleRecord, false},
        {"the name differs in case", "<log version=\"1\" app=\"kinemora\"/>" + titleRecord, false},
        {"a second header of another application", logHeader + titleRecord + "<log version=\"1\" app=\"x\"/>", false},
        {"the last record torn by a crash", logHeader + titleRecord + removeRecord.left(30), true},
        {"the only record torn", logHeader + titleRecord.left(40), false},
        {"a record whose value breaks the markup, after a whole one",
         logHeader + titleRecord
             + "<set>\n  <key>t</key>\n  <object>document</object>\n  <value a=\"x\"y\"/>\n</set>\n",
         true},
        {"nothing", "", false},
        {"a whole edit", markedLogHeader + titleRecord + editMark, true},
        {"records of an edit its mark never closed", markedLogHeader + titleRecord + removeRecord, false},
        {"a whole edit, then half of one", markedLogHeader + titleRecord + editMark + removeRecord, true},
    };
    const Kinemora::Testing::TemporaryFolder folder;
    for (const CheckCase& entry : cases) {
        const QString path = folder.writeFile(QStringLiteral("log.rlf"), entry.bytes);
        // Version 1 and this spelling of the name are what the headers in the cases are measured
        // against.
        EXPECT_EQ(CheckRecoveryFile(path, 1, QStringLiteral("Kinemora")), entry.usable) << entry.name;
    }
}

TEST(CheckRecoveryFile, UnreadableOrLargerThanOneHundredMebibytesIsNotUsable)
{
    const Kinemora::Testing::TemporaryFolder folder;
    EXPECT_FALSE(CheckRecoveryFile(folder.filePath(QStringLiteral("missing.rlf")), 1, QStringLiteral("Kinemora")));

    // The content would be usable, so a false result can come only from the failure to read it.
    const QString unreadable = folder.writeFile(QStringLiteral("unreadable.rlf"), logHeader + titleRecord);
    QFile::setPermissions(unreadable, QFileDevice::WriteOwner);
    // Root reads it all the same.
    if (!QFile(unreadable).open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(CheckRecoveryFile(unreadable, 1, QStringLiteral("Kinemora")));
    }

    // The limit is 104857600 bytes: a usable log grown to it (with zero bytes after its record, where
    // reading stops) stays usable, one byte more is not.
    const QString large = folder.writeFile(QStringLiteral("large.rlf"), logHeader + titleRecord);
    const qint64 limit = 104857600;
    ASSERT_TRUE(QFile::resize(large, limit));
    EXPECT_TRUE(CheckRecoveryFile(large, 1, QStringLiteral("Kinemora")));
    // The content has not changed since the check above, so the one added byte alone turns the
    // verdict.
    ASSERT_TRUE(QFile::resize(large, limit + 1));
    EXPECT_FALSE(CheckRecoveryFile(large, 1, QStringLiteral("Kinemora")));
}

// A log cut at every byte length keeps exactly the elements that end inside the cut.
TEST(RecoveryLogElements, ALogCutAnywhereKeepsTheElementsWhollyInsideTheCut)
{
    // The escaped ampersand lets some cuts fall inside an entity, and the check of the text below
    // shows that it is decoded.
    const QByteArray fileElement("<file>/home/ann/A &amp; B.knm53</file>\n");
    const QByteArray log = logHeader + fileElement + titleRecord + removeRecord + titleRecord;
    // The length at which each element is complete, in ascending order. The header has no line
    // break, so it ends at its full size. The others end one byte before theirs, because the line
    // break after the closing tag is not part of the element. With a header of 33 bytes and a file
    // element of 39, the second end is 71: a cut at 70 keeps one element, a cut at 71 keeps two.
    const std::vector<int> ends = {logHeader.size(), logHeader.size() + fileElement.size() - 1,
                                   logHeader.size() + fileElement.size() + titleRecord.size() - 1,
                                   logHeader.size() + fileElement.size() + titleRecord.size() + removeRecord.size() - 1,
                                   log.size() - 1};
    for (int length = 0; length <= log.size(); ++length) {
        int whole = 0;
        // Counts the ends that lie inside the cut. It can stop at the first one beyond it because
        // the ends ascend.
        while (whole < static_cast<int>(ends.size()) && ends[static_cast<size_t>(whole)] <= length)
            ++whole;
        const auto elements = Orbel::Application::readRecoveryLogElements(log.left(length)).elements;
        // An assertion rather than an expectation, since the element at index 1 is read below and
        // must exist.
        ASSERT_EQ(elements.size(), whole) << "cut after " << length << " bytes";
        if (whole >= 2) {
            EXPECT_EQ(elements[1].text(), "/home/ann/A & B.knm53");
        }
    }
}

} // namespace

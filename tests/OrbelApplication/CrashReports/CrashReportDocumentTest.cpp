// The report's XML for each kind and choice, the attached files as read, and the form body that a
// standard form decoder turns back into the very report.
#include "OrbelApplication/CrashReports/CrashReportDocument.h"

#include "Support/TemporaryFolder.h"

#include <QDomDocument>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Orbel::Application;

namespace {

// Names of the direct children in document order. Text nodes are passed over, so white space
// between elements does not matter, while the order of the elements does when the list is
// compared.
QStringList childNames(const QDomElement& element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names.append(child.tagName());
    return names;
}

// The parts common to all cases; attachments stay unset. The user info is filled in even when
// include_user_info is false, so a missing User element must come from the flag and not from empty
// data. Its "<", ">" and "&" would break the XML if they were written unescaped.
CrashReportContent content(bool crash, bool include_user_info)
{
    CrashReportContent report;
    report.crash = crash;
    report.when = QDateTime(QDate(2026, 12, 18), QTime(4, 5, 6));
    report.application_name = "Kinemora";
    report.application_version = "5.3";
    report.operating_system = "Linux - Debian";
    report.include_user_info = include_user_info;
    report.user_info = UserInfo("Ada <Lovelace>", "Engines & Co", "ada@example.org");
    report.problem_description = "It stopped.";
    return report;
}

TEST(CrashReportDocument, ElementsFollowTheKindAndTheChoices)
{
    // The report carries paths, not contents, so the files have to exist until crashReportText has
    // read them.
    const Kinemora::Testing::TemporaryFolder folder;
    struct Case {
        bool crash;
        bool include_user_info;
        bool attach;
        // Expected child elements, in this order.
        QStringList children;
        const char* root;
    };
    // The attaching rows set both crash files and the exception texts whatever the kind. The crash
    // row must then come out without ExceptionLog, and the exception row without SystemReport and
    // RecoveryLog.
    const Case cases[] = {
        {true, true, true, {"Application", "User", "UserReport", "SystemReport", "RecoveryLog"}, "CrashReport"},
        {true, false, false, {"Application", "UserReport"}, "CrashReport"},
        {false, true, true, {"Application", "User", "UserReport", "ExceptionLog"}, "ExceptionReport"},
        {false, false, false, {"Application", "UserReport"}, "ExceptionReport"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.root) + (test.include_user_info ? " with user" : " without user"));
        CrashReportContent report = content(test.crash, test.include_user_info);
        if (test.attach) {
            // The length is given because the array would otherwise end at the zero byte: 12 bytes
            // up to the line feed, 5 for "frame", 1 zero and 5 for "after" make 23.
            report.system_report_path =
                folder.writeFile("Kinemora_1.crash", QByteArray("Signal: 11\r\nframe\0after", 23));
            report.recovery_log_path = folder.writeFile("x.rlf", "<log version=\"1\"/>");
            report.exception_texts = QStringList{"[worker]: one", "[idle]: two"};
        } else {
            // Named but gone: left out.
            report.system_report_path = folder.filePath("missing.crash");
        }
        const QString text = crashReportText(report);
        EXPECT_FALSE(text.startsWith("<?xml"));
        QDomDocument document;
        // Parsing is the check that the text is well formed; the attributes below come back
        // unescaped from it.
        ASSERT_TRUE(document.setContent(text));
        const QDomElement root = document.documentElement();
        EXPECT_EQ(root.tagName(), test.root);
        // Expected in the format of Qt::TextDate, built from the same QDateTime as the report.
        EXPECT_EQ(root.attribute("when"), report.when.toString(Qt::TextDate));
        EXPECT_EQ(root.attribute("version"), "0.1");
        EXPECT_EQ(childNames(root), test.children);
        const QDomElement application = root.firstChildElement("Application");
        EXPECT_EQ(application.attribute("name"), "Kinemora");
        EXPECT_EQ(application.attribute("version"), "5.3");
        EXPECT_EQ(application.attribute("os"), "Linux - Debian");
        EXPECT_EQ(root.firstChildElement("UserReport").text(), "It stopped.");
        if (test.include_user_info) {
            const QDomElement user = root.firstChildElement("User");
            EXPECT_EQ(user.attribute("name"), "Ada <Lovelace>");
            EXPECT_EQ(user.attribute("email"), "ada@example.org");
            EXPECT_EQ(user.attribute("org"), "Engines & Co");
        }
        if (test.attach && test.crash) {
            // Carriage returns dropped, cut at the first zero byte.
            EXPECT_EQ(root.firstChildElement("SystemReport").text(), "Signal: 11\nframe");
            EXPECT_EQ(root.firstChildElement("RecoveryLog").text(), "<log version=\"1\"/>");
        }
        if (test.attach && !test.crash) {
            // One after the other, nothing between them.
            EXPECT_TRUE(text.contains(">[worker]: one[idle]: two</ExceptionLog>"));
        }
    }
}

TEST(CrashReportDocument, FormBodyDecodesToTheSameReport)
{
    // The sample holds what a form body could spoil: a plus, a percent sign, an ampersand, equals
    // signs, spaces, line feeds and a letter outside ASCII.
    const QString report = "<ExceptionReport>\n <ExceptionLog>[a + b]: 100% é &amp; x=y</ExceptionLog>\n";
    const QByteArray body = crashReportFormBody(report);
    ASSERT_TRUE(body.startsWith("crashlog="));
    // 9 is the length of "crashlog=".
    const QByteArray value = body.mid(9);
    // A bare "+" would be read back as a space, so a real plus must be escaped. Spaces are written
    // as %20, which is why no "+" at all may remain.
    EXPECT_TRUE(value.contains("%2B"));
    EXPECT_TRUE(value.contains("%20"));
    EXPECT_FALSE(value.contains('+'));
    // A bare "&" would end the field early and cut the report off.
    EXPECT_FALSE(value.contains('&'));
    EXPECT_FALSE(value.contains('='));
    // As a form decoder reads it: "+" is a space, then the escapes.
    QByteArray decoded = value;
    // This must come before the percent decoding; the other way round, the plus that came from %2B
    // would turn into a space.
    decoded.replace('+', ' ');
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromPercentEncoding(decoded)), report);
    // The same again through Qt's own query parser, which also splits the name from the value.
    EXPECT_EQ(QUrlQuery(QString::fromLatin1(body)).queryItemValue("crashlog", QUrl::FullyDecoded), report);
}

TEST(CrashReportDocument, OnlyTheEndOfAHugeFileIsAttached)
{
    const Kinemora::Testing::TemporaryFolder folder;
    CrashReportContent report = content(true, false);
    // The file is 6 + MaximumAttachedFileBytes + 3 bytes long, 9 more than fit. Dropping the first
    // 9 takes "start\n" and three of the "x", and leaves the rest of them followed by "end".
    report.system_report_path =
        folder.writeFile("big.crash", QByteArray("start\n") + QByteArray(MaximumAttachedFileBytes, 'x') + "end");
    QDomDocument document;
    ASSERT_TRUE(document.setContent(crashReportText(report)));
    const QString attached = document.documentElement().firstChildElement("SystemReport").text();
    // Counts characters, which equals the bytes here because the content is plain ASCII.
    EXPECT_EQ(attached.size(), MaximumAttachedFileBytes);
    // The end is kept because it was written last; cutting the other end would lose "end".
    EXPECT_TRUE(attached.endsWith("xend"));
}

} // namespace

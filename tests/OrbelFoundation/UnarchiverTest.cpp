/*
 * Checks how XML bytes become a tree of nodes and what lookups on that tree return. Good input
 * covers repeated names, whitespace, nesting depth and encodings. Input that cannot be parsed must
 * still give a root, an empty one, with the reason sent to Qt's debug channel. DebugCapture
 * diverts that channel into a global string for as long as it lives.
 */
#include "ArchiveTestSupport.h"

#include "OrbelFoundation/Exception.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QtGlobal>

using namespace Orbel::Foundation;
using namespace Kinemora::Testing;

namespace {

QString lastUnarchiverMessage;

void recordUnarchiverDebug(QtMsgType, const QMessageLogContext&, const QString& message)
{
    lastUnarchiverMessage = message;
}

// Collects the debug channel while alive.
class DebugCapture {
public:
    DebugCapture()
        : m_previous(qInstallMessageHandler(recordUnarchiverDebug))
    {
        lastUnarchiverMessage.clear();
    }
    // Restoring in the destructor puts the old handler back even when a fatal assertion leaves the
    // test early.
    ~DebugCapture() { qInstallMessageHandler(m_previous); }

private:
    QtMessageHandler m_previous;
};

void expectEmptyRoot(const boost::shared_ptr<UnarchiverNode>& root)
{
    // A fatal assertion here returns from this helper only; the calling test goes on.
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->name().isEmpty());
    EXPECT_TRUE(root->value().isEmpty());
    EXPECT_TRUE(root->attribute(L"type").isEmpty());
    EXPECT_TRUE(root->children().empty());
    EXPECT_FALSE(root->child(L"x"));
}

TEST(Unarchiver, ChildLookupsTakeOnlyAUniqueName)
{
    const auto root = parseRoot("<r>\n  <a>1</a>\n  <b>2</b>\n  <a>3</a>\n  <B>4</B>\n</r>\n");
    EXPECT_TRUE(root->containsChild(L"a"));
    EXPECT_EQ(root->childCount(L"a"), 2u);
    // Two elements are named a, so the lookup gives null rather than picking the first. Names are
    // case-sensitive, which leaves b and B unique.
    EXPECT_FALSE(root->child(L"a"));
    ASSERT_TRUE(root->child(L"b"));
    EXPECT_EQ(root->child(L"b")->value(), String(L"2"));
    EXPECT_EQ(root->child(L"B")->value(), String(L"4"));
    EXPECT_FALSE(root->containsChild(L"c"));
    EXPECT_EQ(root->childCount(L"c"), 0u);
    EXPECT_EQ(root->children().size(), 4u);
    const auto as = root->children(L"a");
    ASSERT_EQ(as.size(), 2u);
    EXPECT_EQ(as[0]->value(), String(L"1"));
    EXPECT_EQ(as[1]->value(), String(L"3"));
    // An element's value joins the text of all its descendants in document order. The line breaks
    // and indentation between the elements are not part of it.
    EXPECT_EQ(root->value(), String(L"1234"));
    EXPECT_EQ(root->childCount(), 4u);
}

TEST(Unarchiver, RequiredChildIsAFailedCheckWhenAbsentOrRepeated)
{
    const auto root = parseRoot("<r><a>1</a><a>2</a></r>");
    // One name occurs twice and the other not at all; both must end in the same kind of failed
    // check.
    for (const wchar_t* name : {L"a", L"missing"}) {
        try {
            root->childValue<int>(name);
            ADD_FAILURE() << "no failed check";
        } catch (const foundation_assert_exception& error) {
            // The two fragments are looked for separately, so the number between them and the
            // failed condition may change freely.
            EXPECT_NE(std::string(error.what()).find("OrbelFoundation/KeyedArchiving:"), std::string::npos);
            EXPECT_NE(std::string(error.what()).find(": ASSERT FAILED "), std::string::npos);
        }
    }
}

TEST(Unarchiver, EmptyAndWhitespaceElements)
{
    const auto root =
        parseRoot("<r><self a=\"1\"/><blank>   </blank><ref>&#32;</ref><text> x </text><cr>a\r\nb</cr></r>");
    EXPECT_TRUE(root->child(L"self")->value().isEmpty());
    EXPECT_TRUE(root->child(L"self")->children().empty());
    // Text made up only of spaces counts as empty, whether typed directly or as a character
    // reference. Spaces around other text are kept, as the x element shows.
    EXPECT_TRUE(root->child(L"blank")->value().isEmpty());
    EXPECT_EQ(root->child(L"blank")->childCount(), 0u);
    EXPECT_TRUE(root->child(L"ref")->value().isEmpty());
    EXPECT_EQ(root->child(L"text")->value(), String(L" x "));
    EXPECT_EQ(root->child(L"self")->attribute(L"a"), String(L"1"));
    // Raw control characters in text read back; a noncharacter in a document without them stays itself.
    EXPECT_EQ(parseRoot("<r a=\"\x02\">x\x01y</r>")->value(), String(L"x\x01y"));
    EXPECT_EQ(parseRoot("<r a=\"\x02\">x\x01y</r>")->attribute(L"a"), String(L"\x02"));
    EXPECT_EQ(parseRoot("<r>\xEF\xB7\x90</r>")->value(), String(L"\uFDD0"));
    EXPECT_TRUE(root->child(L"self")->attribute(L"b").isEmpty());
}

TEST(Unarchiver, NodesOutliveTheirUnarchiver)
{
    boost::shared_ptr<UnarchiverNode> child;
    {
        // The unarchiver is destroyed at the end of this block. The child looks up d only
        // afterwards, so it must itself keep alive whatever it reads from.
        const Unarchiver unarchiver(makeData("<r><c type=\"x\"><d>v</d></c></r>"));
        child = unarchiver.root()->child(L"c");
    }
    ASSERT_TRUE(child);
    EXPECT_EQ(child->attribute(L"type"), String(L"x"));
    EXPECT_EQ(child->childValue<String>(L"d"), String(L"v"));

    QDomDocument document;
    ASSERT_TRUE(document.setContent(QByteArray("<log><value type=\"int\">7</value></log>")));
    // A node can also be made straight from a DOM element, without any Unarchiver.
    const auto node = makeUnarchiverNode(document.documentElement().firstChildElement());
    EXPECT_EQ(unarchive<int>(node), 7);
}

TEST(Unarchiver, ParseErrorsGiveAnEmptyRootAndOneDebugMessage)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The closed document with 50000 levels is well formed, so its depth alone must make it fail.
    const Case cases[] = {
        {"empty", ""},
        {"unclosed", "<r><a></r>"},
        {"two roots", "<a/><b/>"},
        {"undeclared entity", "<r>&nope;</r>"},
        {"text only", "just text"},
        {"deep nesting", QByteArray("<a>").repeated(50000) + QByteArray("</a>").repeated(50000)},
        {"deep nesting, unclosed", QByteArray("<a>").repeated(200000)},
    };
    for (const Case& c : cases) {
        // A new capture for each case clears the text, so a message from the previous case cannot
        // pass for this one.
        DebugCapture capture;
        expectEmptyRoot(parseRoot(c.bytes));
        EXPECT_TRUE(lastUnarchiverMessage.startsWith(QStringLiteral("Unarchiver xml error:  \"")))
            << c.name << ": " << lastUnarchiverMessage.toStdString();
        EXPECT_TRUE(lastUnarchiverMessage.contains(QStringLiteral(" at line "))
                    && lastUnarchiverMessage.contains(" and column "))
            << c.name;
    }
}

TEST(Unarchiver, NestingUpToTheLimitIsRead)
{
    const int depth = Unarchiver::maximumDepth;
    // depth - 1 elements named a plus the innermost v make exactly depth levels. The second
    // document has one a more and is one level too deep.
    const QByteArray bytes =
        QByteArray("<a>").repeated(depth - 1) + "<v>x</v>" + QByteArray("</a>").repeated(depth - 1);
    const auto root = parseRoot(bytes);
    EXPECT_EQ(root->name(), String(L"a"));
    EXPECT_EQ(root->value(), String(L"x"));

    // Keeps the expected parse error of the deeper document out of the test output; its text is
    // not checked here.
    DebugCapture capture;
    const QByteArray deeper = QByteArray("<a>").repeated(depth) + "<v>x</v>" + QByteArray("</a>").repeated(depth);
    expectEmptyRoot(parseRoot(deeper));
}

TEST(Unarchiver, AcceptsADeclarationAndOtherEncodings)
{
    EXPECT_EQ(parseRoot("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>\xC3\xA9</r>")->value(), String(L"\u00e9"));
    EXPECT_EQ(parseRoot("\xEF\xBB\xBF<r>x</r>")->value(), String(L"x"));
    EXPECT_EQ(parseRoot("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xE9</r>")->value(), String(L"\u00e9"));
    const QString text = QStringLiteral("<r>\u00e9</r>");
    // FF FE marks little-endian UTF-16, while utf16() gives units in the machine's own order, so
    // the two agree on a little-endian machine. size() counts 16-bit units: 8 here, hence 16 bytes
    // after the mark.
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    EXPECT_EQ(parseRoot(utf16)->value(), String(L"\u00e9"));
}

} // namespace

#include "ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <QTextStream>

#include <functional>

using namespace Orbel::Foundation;
using namespace Kinemora::Testing;

namespace {

TEST(Archiver, WritesTheKeyValueExampleByteExact)
{
    const auto root = makeArchiver(L"root");
    root->attributes[L"type"] = L"properties";
    const auto pair = makeNode(L"key-value-pair");
    pair->children.push_back(boost::shared_ptr<ArchiverNode>(new ArchiverNode(L"key", L"a&b")));
    pair->addChildValue<int>(L"value", 5);
    root->children.push_back(pair);

    const QByteArray expected = "<root type=\"properties\">\n"
                                "    <key-value-pair>\n"
                                "        <key>a&amp;b</key>\n"
                                "        <value type=\"int\">5</value>\n"
                                "    </key-value-pair>\n"
                                "</root>\n";
    EXPECT_EQ(archiveBytes(root), expected);
    EXPECT_EQ(getQString(root->string()), QString::fromUtf8(expected));

    const auto read = parseRoot(expected);
    EXPECT_EQ(read->name(), String(L"root"));
    EXPECT_EQ(read->attribute(L"type"), String(L"properties"));
    const auto readPair = read->child(L"key-value-pair");
    ASSERT_TRUE(readPair);
    EXPECT_EQ(readPair->childValue<String>(L"key"), String(L"a&b"));
    EXPECT_EQ(readPair->childValue<int>(L"value"), 5);
    EXPECT_EQ(readPair->child(L"value")->attribute(L"type"), String(L"int"));
}

TEST(Archiver, ElementForms)
{
    struct Case {
        const char* name;
        std::function<void(Archiver&)> build;
        QByteArray expected;
    };
    const Case cases[] = {
        {"lone root", [](Archiver&) {}, "<r/>\n"},
        {"self-closing with sorted attributes, upper case first",
         [](Archiver& r) {
             r.attributes[L"b"] = L"2";
             r.attributes[L"a"] = L"1";
             r.attributes[L"Z"] = L"0";
             r.attributes[L"_"] = L"u";
         },
         "<r Z=\"0\" _=\"u\" a=\"1\" b=\"2\"/>\n"},
        {"attributes are not escaped", [](Archiver& r) { r.attributes[L"k"] = L"a&b<c>'"; }, "<r k=\"a&b<c>'\"/>\n"},
        {"text escapes only & < > \"", [](Archiver& r) { r.value = L"<a href=\"x\">'&'</a>\t"; },
         "<r>&lt;a href=&quot;x&quot;&gt;'&amp;'&lt;/a&gt;\t</r>\n"},
        {"value dropped when children exist",
         [](Archiver& r) {
             r.value = L"lost";
             r.children.push_back(boost::shared_ptr<ArchiverNode>(new ArchiverNode(L"c", L"kept")));
         },
         "<r>\n    <c>kept</c>\n</r>\n"},
        {"line break continues at column 0",
         [](Archiver& r) {
             const auto c = boost::shared_ptr<ArchiverNode>(new ArchiverNode(L"c", L"one\ntwo"));
             r.children.push_back(c);
         },
         "<r>\n    <c>one\ntwo</c>\n</r>\n"},
        {"blanks only", [](Archiver& r) { r.value = L"   "; }, "<r>   </r>\n"},
        {"non-ASCII as UTF-8", [](Archiver& r) { r.value = L"\u00e9\U0001F600"; }, "<r>\xC3\xA9\xF0\x9F\x98\x80</r>\n"},
        {"deep indentation",
         [](Archiver& r) {
             const auto a = boost::shared_ptr<ArchiverNode>(new ArchiverNode(L"a"));
             const auto b = boost::shared_ptr<ArchiverNode>(new ArchiverNode(L"b"));
             b->children.push_back(boost::shared_ptr<ArchiverNode>(new ArchiverNode(L"c", L"1")));
             a->children.push_back(b);
             r.children.push_back(a);
         },
         "<r>\n    <a>\n        <b>\n            <c>1</c>\n        </b>\n    </a>\n</r>\n"},
    };
    for (const Case& c : cases) {
        const auto root = makeArchiver(L"r");
        c.build(*root);
        EXPECT_EQ(archiveBytes(root), c.expected) << c.name;
    }
}

TEST(Archiver, ReadsBackWhatItWrote)
{
    const auto root = makeArchiver(L"r");
    root->addChildValue<String>(L"escaped", L"<a href=\"x\">'&'</a>");
    root->addChildValue<String>(L"lines", L"one\ntwo\n");
    root->addChildValue<String>(L"blanks", L"   ");
    root->addChildValue<String>(L"padded", L"  x  ");
    root->addChildValue<String>(L"controls",
                                String(std::wstring(L"a\x01\x1f\x0b"
                                                    L"b")));
    root->addChildValue<String>(L"unicode", L"\u00e9\U0001F600");
    const auto read = parseRoot(archiveBytes(root));
    EXPECT_EQ(read->childValue<String>(L"escaped"), String(L"<a href=\"x\">'&'</a>"));
    EXPECT_EQ(read->childValue<String>(L"lines"), String(L"one\ntwo\n"));
    EXPECT_EQ(read->childValue<String>(L"blanks"), String());
    EXPECT_EQ(read->childValue<String>(L"padded"), String(L"  x  "));
    EXPECT_EQ(read->childValue<String>(L"controls"),
              String(std::wstring(L"a\x01\x1f\x0b"
                                  L"b")));
    EXPECT_EQ(read->childValue<String>(L"unicode"), String(L"\u00e9\U0001F600"));
}

class Tagged : public Archivable {
public:
    explicit Tagged(const wchar_t* typeName)
        : m_type_name(typeName)
    {
    }

    void archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName) override
    {
        node->attributes[L"type"] = L"overwritten";
        node->addChildValue<bool>(L"flag", true);
        typeName = m_type_name;
    }

private:
    String m_type_name;
};

TEST(Archiver, ArchivableObjectsNameTheirType)
{
    const auto root = makeArchiver(L"r");
    root->addChild(L"object", boost::shared_ptr<Archivable>(new Tagged(L"tagged")));
    root->addChild(L"nameless", boost::shared_ptr<Archivable>(new Tagged(L"")));
    root->addChild(L"null", boost::shared_ptr<Archivable>());
    EXPECT_EQ(archiveBytes(root),
              QByteArray("<r>\n"
                         "    <object type=\"tagged\">\n"
                         "        <flag type=\"boolean\">1</flag>\n"
                         "    </object>\n"
                         "    <nameless type=\"\">\n"
                         "        <flag type=\"boolean\">1</flag>\n"
                         "    </nameless>\n"
                         "</r>\n"));
    const auto node = ArchiverNode::fromArchivable(L"n", boost::shared_ptr<Archivable>(new Tagged(L"t")));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->attributes[L"type"], String(L"t"));
    EXPECT_FALSE(ArchiverNode::fromArchivable(L"n", boost::shared_ptr<Archivable>()));
}

TEST(Archiver, WritesRecordsAtAnIndentation)
{
    const auto node = makeNode(L"value");
    node->addChildValue<int>(L"x", 1);
    QString text;
    QTextStream stream(&text);
    writeArchiverNode(node, stream, 2);
    writeArchiverNode(boost::shared_ptr<ArchiverNode>(), stream, 2);
    stream.flush();
    EXPECT_EQ(text, QStringLiteral("  <value>\n      <x type=\"int\">1</x>\n  </value>\n"));
}

} // namespace

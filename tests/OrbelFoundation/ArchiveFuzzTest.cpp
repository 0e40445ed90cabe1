// Bounded random mutation of a sample archive: every input must give a tree or the parse-error
// path, and reading the tree with the typed readers must end in values or failed checks, never a crash.
#include "ArchiveTestSupport.h"

#include "OrbelFoundation/AspectRatio.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/PropertiesManager.h"
#include "OrbelFoundation/URL.h"
#include "Support/ArchiveMutation.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <random>
#include <vector>

using namespace Orbel::Foundation;
using namespace Kinemora::Testing;

namespace {

// Drops Qt's messages, which thousands of malformed inputs would otherwise pour into the test
// output.
void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

// Installs the silent handler for the life of the object and puts the previous one back in the
// destructor, so a test that leaves early through a failed ASSERT restores it too.
class QuietDebugChannel {
public:
    QuietDebugChannel()
        : m_previous(qInstallMessageHandler(silence))
    {
    }
    ~QuietDebugChannel() { qInstallMessageHandler(m_previous); }

private:
    QtMessageHandler m_previous;
};

// Holds values of many types, nested properties, escaped characters and text outside ASCII, so
// that mutations can strike many different readers.
QByteArray sampleArchive()
{
    Properties inner;
    inner.setPropertyForKey(String(L"a&b<c>\"d\""), L"text");
    inner.setPropertyForKey(std::nan(""), L"nan");
    Properties bag;
    bag.setPropertyForKey(true, L"flag");
    bag.setPropertyForKey('x', L"char");
    bag.setPropertyForKey(-17, L"int");
    bag.setPropertyForKey(42u, L"uint");
    bag.setPropertyForKey(-3l, L"long");
    // 2^40 does not fit into 32 bits, so this value needs the 64-bit type.
    bag.setPropertyForKey(1ll << 40, L"long64");
    bag.setPropertyForKey(7ul, L"ulong");
    bag.setPropertyForKey(0.5f, L"float");
    bag.setPropertyForKey(1e-9, L"double");
    // The length is given because the bytes begin with a zero, which would otherwise end the
    // string at once.
    bag.setPropertyForKey(makeData(QByteArray("\x00\x01\xfe\xff", 4)), L"data");
    bag.setPropertyForKey(URL::fromLocalFile(L"/photos/\u00e9t\u00e9 1.jpg"), L"url");
    bag.setPropertyForKey(inner, L"inner");
    const auto root = makeArchiver(L"kinemora");
    root->attributes[L"type"] = L"document";
    root->attributes[L"current-version"] = L"510";
    root->addChildValue<Properties>(L"parameters", bag);
    root->addChildValue<Orbel::MotionFramework::AspectRatio>(L"aspect-ratio", {16, 9});
    root->addChildValue<String>(L"title", L"Line one\nLine two \u00e9\U0001F600");
    return archiveBytes(root);
}

// Reads everything a reader of documents could ask of the tree.
void readEverything(const boost::shared_ptr<UnarchiverNode>& root)
{
    // An explicit stack replaces recursion, so a deeply nested tree takes heap memory rather than
    // call stack.
    std::vector<boost::shared_ptr<UnarchiverNode>> pending{root};
    while (!pending.empty()) {
        const auto node = pending.back();
        pending.pop_back();
        (void)node->name();
        (void)node->value();
        (void)node->attribute(L"type");
        (void)node->childCount();
        (void)unarchiverNodeToAny(node);
        (void)Properties::unarchive(node);
        (void)unarchive<double>(node);
        (void)unarchive<long long>(node);
        (void)unarchive<char>(node);
        (void)unarchive<URL>(node);
        // Only these two readers may fail a check. An exception from one of the readers above
        // escapes and fails the test. When the data reader throws, the aspect ratio is not tried
        // for that node.
        try {
            (void)unarchive<Data>(node);
            (void)unarchive<Orbel::MotionFramework::AspectRatio>(node);
        } catch (const foundation_assert_exception&) {
            // Malformed data: a failed check is the expected answer.
        }
        for (const auto& child : node->children())
            pending.push_back(child);
    }
}

TEST(ArchiveFuzz, MutatedArchivesGiveATreeOrAParseError)
{
    QuietDebugChannel quiet;
    const QByteArray sample = sampleArchive();
    // The unchanged sample goes through the readers first, so trouble with valid input shows
    // before any mutation.
    readEverything(parseRoot(sample));
    // The fixed seed makes the generator give the same numbers in each run, so a failing input can
    // be met again.
    std::mt19937 random(20240517);
    int parsed = 0;
    for (int i = 0; i < 3000; ++i) {
        const auto root = parseRoot(mutatedArchive(sample, random));
        ASSERT_TRUE(root);
        // parseRoot() must give a root even for broken input. An empty root name marks the parse
        // error, so only named roots count as parsed.
        if (!root->name().isEmpty())
            ++parsed;
        readEverything(root);
    }
    // The mutations must leave some inputs well formed, or the readers above were never exercised.
    EXPECT_GT(parsed, 100);
}

TEST(ArchiveFuzz, GarbageAndHostileInputs)
{
    QuietDebugChannel quiet;
    std::mt19937 random(7);
    std::vector<QByteArray> inputs;
    for (int i = 0; i < 200; ++i) {
        // Lengths run from 0 to 511, so empty input can occur as well.
        QByteArray bytes(int(random() % 512), '\0');
        for (char& c : bytes)
            c = char(random() & 0xff);
        inputs.push_back(bytes);
    }
    // Each of the entities a1 to a11 repeats the one before it ten times. Expanding &a11; in full
    // would give 10^11 copies of "ha", so the parser has to stop well before that.
    QByteArray laughs = "<!DOCTYPE r [<!ENTITY a0 \"ha\">";
    for (int i = 1; i < 12; ++i)
        laughs += QByteArray("<!ENTITY a") + QByteArray::number(i) + " \""
            + QByteArray("&a" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    laughs += "]><r>&a11;</r>";
    inputs.push_back(laughs);
    // Each entity nests only 600 levels by itself, but f contains e. Expanded inside r, they reach
    // 1201 levels, so a depth limit has to count across entities.
    const QByteArray deepEntity = "<!DOCTYPE r [<!ENTITY e \"" + QByteArray("<a>").repeated(600)
        + QByteArray("</a>").repeated(600) + "\"><!ENTITY f \"" + QByteArray("<b>").repeated(600) + "&e;"
        + QByteArray("</b>").repeated(600) + "\">]><r>&f;</r>";
    inputs.push_back(deepEntity);
    // These inputs repeat an opening that is never closed: elements, attribute values and
    // comments.
    inputs.push_back(QByteArray("<a>").repeated(100000));
    inputs.push_back(QByteArray("<a x=\"").repeated(10000));
    inputs.push_back(QByteArray("<!--").repeated(10000));
    inputs.push_back("<r>" + QByteArray("&#x10FFFF;").repeated(1000) + "</r>");
    // Two UTF-16 inputs with byte order marks: a complete big-endian "<r/>" and a little-endian
    // "<r" that breaks off. Their zero bytes make the explicit lengths necessary.
    inputs.push_back(QByteArray("\xFE\xFF\0<\0r\0/\0>", 10));
    inputs.push_back(QByteArray("\xFF\xFE<\0r\0", 6));
    for (const QByteArray& bytes : inputs) {
        const auto root = parseRoot(bytes);
        ASSERT_TRUE(root);
        readEverything(root);
    }
}

} // namespace

#include "ArchiveTestSupport.h"

#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/TextDocumentArchiving.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace Orbel::Graphics;
using Orbel::Foundation::String;
using namespace Kinemora::Testing;

namespace {

QByteArray archiveOf(const AttributedString& value)
{
    const auto root = makeArchiver(L"root");
    root->addChildValue<AttributedString>(L"k", value);
    return archiveBytes(root);
}

AttributedString saveAndLoad(const AttributedString& value)
{
    return parseRoot(archiveOf(value))->childValue<AttributedString>(L"k");
}

// The archive without its HTML, which depends on the Qt version and the default font.
std::string withoutHtml(const QByteArray& archive)
{
    QString text = QString::fromUtf8(archive);
    text.remove(QRegularExpression(" *<escaped-html type=\"string\">.*</escaped-html>\\n",
                                   QRegularExpression::DotMatchesEverythingOption));
    return text.toStdString();
}

QTextCharFormat formatAt(const AttributedString& value, int position)
{
    QTextCursor cursor(getQTextDocument(value).get());
    cursor.setPosition(position + 1); // the format of the character before the cursor
    return cursor.charFormat();
}

Qt::Alignment alignmentOfBlock(const AttributedString& value, int blockNumber)
{
    return getQTextDocument(value)->findBlockByNumber(blockNumber).blockFormat().alignment();
}

AttributedStringAttributes colour(const Color& color)
{
    AttributedStringAttributes attributes;
    attributes.color = color;
    attributes.hasColor = true;
    return attributes;
}

AttributedString readDescription(const char* text, const char* description)
{
    const QByteArray xml = QByteArray("<root><k type=\"attributed-string\"><string type=\"string\">") + text
        + "</string><string-attributes>" + description + "</string-attributes></k></root>";
    return parseRoot(xml)->childValue<AttributedString>(L"k");
}

TEST(AttributedString, EmptyStringGoldenArchive)
{
    const AttributedString empty;
    EXPECT_EQ(withoutHtml(archiveOf(empty)),
              "<root>\n"
              "    <k type=\"attributed-string\">\n"
              "        <string type=\"string\"/>\n"
              "        <string-attributes>\n"
              "            <block>\n"
              "                <position type=\"int\">0</position>\n"
              "                <length type=\"int\">1</length>\n"
              "                <alignment type=\"string\">left</alignment>\n"
              "                <fragments/>\n"
              "            </block>\n"
              "        </string-attributes>\n"
              "    </k>\n"
              "</root>\n");
    EXPECT_TRUE(archiveOf(empty).contains("<escaped-html type=\"string\">&lt;!DOCTYPE"));
    const AttributedString read = saveAndLoad(empty);
    EXPECT_TRUE(read.string().isEmpty());
    EXPECT_EQ(read, empty);
}

class FormattedString : public ::testing::Test {
protected:
    // "Title line" then "second": each property on its own stretch of the first line, the second line
    // centred.
    FormattedString()
    {
        AttributedStringAttributes base;
        base.font = Font::systemFontOfSize(12.5f);
        base.hasFont = true;
        value = AttributedString(L"Title line\nsecond", base);
        value.updateAttributes(colour(Color::red()), AttributedStringRange(0, 2));

        QTextCursor cursor(getQTextDocument(value).get());
        const auto formatRange = [&cursor](int from, int to, const QTextCharFormat& format) {
            cursor.setPosition(from);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        };
        QTextCharFormat background, bold, italic, underline, strikeOut, superScript;
        background.setBackground(QColor(0, 0, 255));
        bold.setFontWeight(QFont::Bold);
        italic.setFontItalic(true);
        underline.setFontUnderline(true);
        strikeOut.setFontStrikeOut(true);
        superScript.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        formatRange(2, 3, background);
        formatRange(3, 4, bold);
        formatRange(4, 5, italic);
        formatRange(6, 7, underline);
        formatRange(7, 8, strikeOut);
        formatRange(8, 9, superScript);

        AttributedStringAttributes centred;
        centred.alignment = Qt::AlignHCenter;
        centred.hasAlignment = true;
        value.updateAttributes(centred, AttributedStringRange(11, 6));
    }

    void expectFormatting(const AttributedString& read)
    {
        EXPECT_EQ(read.string(), String(L"Title line\nsecond"));
        EXPECT_EQ(formatAt(read, 0).foreground().color(), QColor(255, 0, 0));
        EXPECT_FALSE(formatAt(read, 2).hasProperty(QTextFormat::ForegroundBrush));
        EXPECT_EQ(formatAt(read, 2).background().color(), QColor(0, 0, 255));
        EXPECT_EQ(formatAt(read, 0).fontPointSize(), 13.0); // 12.5 is stored as a whole number
        EXPECT_EQ(formatAt(read, 0).fontFamily(), "Lucida Grande");
        EXPECT_EQ(formatAt(read, 3).fontWeight(), QFont::Bold);
        EXPECT_EQ(formatAt(read, 0).fontWeight(), QFont::Normal);
        EXPECT_TRUE(formatAt(read, 4).fontItalic());
        EXPECT_FALSE(formatAt(read, 3).fontItalic());
        EXPECT_TRUE(formatAt(read, 6).fontUnderline());
        EXPECT_FALSE(formatAt(read, 5).fontUnderline());
        EXPECT_TRUE(formatAt(read, 7).fontStrikeOut());
        EXPECT_EQ(formatAt(read, 8).verticalAlignment(), QTextCharFormat::AlignSuperScript);
        EXPECT_EQ(formatAt(read, 7).verticalAlignment(), QTextCharFormat::AlignNormal);
        EXPECT_EQ(alignmentOfBlock(read, 0) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        EXPECT_EQ(alignmentOfBlock(read, 1) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    AttributedString value;
};

TEST_F(FormattedString, EveryPropertySurvivesTwoSaveAndLoadCycles)
{
    const AttributedString once = saveAndLoad(value);
    expectFormatting(once);
    const AttributedString twice = saveAndLoad(once);
    expectFormatting(twice);
    EXPECT_EQ(withoutHtml(archiveOf(twice)), withoutHtml(archiveOf(once)));
}

TEST_F(FormattedString, ArchiveDescribesFragmentsInPropertyOrder)
{
    const std::string text = archiveOf(value).toStdString();
    const auto fragmentOf = [&text](int position) {
        const std::string start = "<position type=\"int\">" + std::to_string(position) + "</position>";
        const auto at = text.find(start, text.find("<fragment>"));
        return text.substr(at, text.find("</fragment>", at) - at);
    };
    const std::string first = fragmentOf(0);
    const char* order[] = {"<color type=\"color\">", "<font-style type=\"string\">any</font-style>",
                           "<font-family type=\"string\">Lucida Grande</font-family>",
                           "<font-size type=\"int\">13</font-size>", "<font-weight type=\"int\">50</font-weight>"};
    std::size_t previous = 0;
    for (const char* child : order) {
        const auto at = first.find(child);
        ASSERT_NE(at, std::string::npos) << child;
        EXPECT_GT(at, previous) << child;
        previous = at;
    }
    EXPECT_NE(fragmentOf(6).find("<font-is-underline type=\"boolean\">1</font-is-underline>"), std::string::npos);
    EXPECT_NE(fragmentOf(8).find("<text-vertical-alignment type=\"string\">super-script</text-vertical-alignment>"),
              std::string::npos);
    EXPECT_EQ(fragmentOf(5).find("font-is"), std::string::npos);
}

TEST(AttributedString, WeightFiftyStaysNormal)
{
    const AttributedString read =
        readDescription("abc",
                        "<block><position>0</position><length>4</length><fragments><fragment><position>0</position>"
                        "<length>3</length><font-weight>50</font-weight></fragment></fragments></block>");
    EXPECT_EQ(formatAt(read, 1).fontWeight(), QFont::Normal);
    EXPECT_TRUE(archiveOf(read).contains("<font-weight type=\"int\">50</font-weight>"));
}

struct MalformedCase {
    const char* name;
    const char* text;
    const char* description;
    int position; // where to look
    bool expectRed; // whether the red colour landed there
};

// Blocks outside the text are skipped, block lengths clamped, fragment ranges outside the text format
// nothing, and a block or fragment without position or length is skipped.
TEST(AttributedString, MalformedRangesAreSkippedOrClamped)
{
    const char* red = "<color><rgbcomponents><red>1</red><green>0</green><blue>0</blue><alpha>1</alpha>"
                      "</rgbcomponents></color>";
    const auto fragment = [red](const char* position, const char* length) {
        return std::string("<fragment><position>") + position + "</position><length>" + length + "</length>" + red
            + "</fragment>";
    };
    const std::string inside = fragment("1", "2");
    const std::string block = "<block><position>0</position><length>4</length><fragments>";
    const std::string cases[][3] = {
        {"fragment inside", block + inside + "</fragments></block>", "1"},
        {"block past the end",
         "<block><position>3</position><length>1</length><fragments>" + inside + "</fragments></block>", "0"},
        {"negative block position",
         "<block><position>-1</position><length>4</length><fragments>" + inside + "</fragments></block>", "0"},
        {"fragment start past the end", block + fragment("9", "2") + "</fragments></block>", "0"},
        {"negative fragment start", block + fragment("-2", "4") + "</fragments></block>", "0"},
        {"fragment end past the end", block + fragment("1", "50") + "</fragments></block>", "0"},
        {"fragment without length",
         block + "<fragment><position>1</position>" + red + "</fragment></fragments></block>", "0"},
        {"block without position", "<block><length>4</length><fragments>" + inside + "</fragments></block>", "0"},
        {"block that is not named block",
         "<para><position>0</position><length>4</length><fragments>" + inside + "</fragments></para>", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        const AttributedString read = readDescription("abc", c[1].c_str());
        EXPECT_EQ(read.string(), String(L"abc"));
        const bool isRed = formatAt(read, 1).foreground().color() == QColor(255, 0, 0);
        EXPECT_EQ(isRed, c[2] == "1");
    }
}

TEST(AttributedString, BlockLengthsAndAlignmentTexts)
{
    // A negative length selects nothing beyond the position, which still reaches its own block.
    const AttributedString negative = readDescription(
        "ab\ncd", "<block><position>3</position><length>-5</length><alignment>right</alignment></block>");
    EXPECT_EQ(alignmentOfBlock(negative, 1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(alignmentOfBlock(negative, 0) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    // A length past the end is clamped: every block from the position on.
    const AttributedString clamped = readDescription(
        "ab\ncd", "<block><position>0</position><length>500</length><alignment>justify</alignment></block>");
    EXPECT_EQ(alignmentOfBlock(clamped, 1) & Qt::AlignHorizontal_Mask, Qt::AlignJustify);

    const AttributedString capital =
        readDescription("ab", "<block><position>0</position><length>3</length><alignment>Center</alignment></block>");
    EXPECT_EQ(alignmentOfBlock(capital, 0) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST(AttributedString, HtmlAndPlainFallbacks)
{
    const AttributedString fromHtml =
        parseRoot(
            "<root><k type=\"attributed-string\"><string type=\"string\">ignored</string>"
            "<escaped-html type=\"string\">&lt;p&gt;&lt;b&gt;bold&lt;/b&gt; text&lt;/p&gt;</escaped-html></k></root>")
            ->childValue<AttributedString>(L"k");
    EXPECT_EQ(fromHtml.string(), String(L"bold text"));
    EXPECT_EQ(formatAt(fromHtml, 0).fontWeight(), QFont::Bold);

    const AttributedString plain =
        parseRoot("<root><k type=\"attributed-string\"><string type=\"string\">just text</string></k></root>")
            ->childValue<AttributedString>(L"k");
    EXPECT_EQ(plain.string(), String(L"just text"));
    EXPECT_FALSE(formatAt(plain, 0).hasProperty(QTextFormat::ForegroundBrush));

    testing::internal::CaptureStderr();
    const AttributedString nothing =
        parseRoot("<root><k type=\"attributed-string\"/></root>")->childValue<AttributedString>(L"k");
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_TRUE(nothing.string().isEmpty());
}

TEST(AttributedString, EqualityComparesFormattingOrderComparesText)
{
    const AttributedString red(L"same", colour(Color::red()));
    const AttributedString blue(L"same", colour(Color::blue()));
    EXPECT_NE(red, blue);
    EXPECT_FALSE(red < blue);
    EXPECT_FALSE(blue < red);
    EXPECT_EQ(red, AttributedString(L"same", colour(Color::red())));
    EXPECT_TRUE(AttributedString(L"a", colour(Color::red())) < AttributedString(L"b", colour(Color::red())));
    EXPECT_TRUE(AttributedString(L"B", colour(Color::red())) < AttributedString(L"a", colour(Color::red())));
}

TEST(AttributedString, CopiesCloneTheDocument)
{
    const AttributedString original(L"text", AttributedStringAttributes());
    AttributedString copy(original);
    copy.updateAttributes(colour(Color::green()));
    EXPECT_NE(copy, original);
    EXPECT_NE(getQTextDocument(copy), getQTextDocument(original));
    AttributedString assigned;
    assigned = copy;
    EXPECT_EQ(assigned, copy);
    EXPECT_NE(getQTextDocument(assigned), getQTextDocument(copy));
    EXPECT_EQ(original.length(), 4u);
    EXPECT_EQ(AttributedString(L"\U0001F600x", AttributedStringAttributes()).length(), 3u);
}

TEST(AttributedString, UpdateClampsARangePastTheEnd)
{
    AttributedString value(L"abc", AttributedStringAttributes());
    value.updateAttributes(colour(Color::red()), AttributedStringRange(1, 100));
    EXPECT_EQ(formatAt(value, 2).foreground().color(), QColor(255, 0, 0));
    EXPECT_FALSE(formatAt(value, 0).hasProperty(QTextFormat::ForegroundBrush));
    value.updateAttributes(colour(Color::blue()), AttributedStringRange(100, 1));
    EXPECT_EQ(formatAt(value, 2).foreground().color(), QColor(255, 0, 0));
}

TEST(AttributedString, UIntRangeArchive)
{
    const auto read = parseRoot("<root><r type=\"uint-range\"><location>3</location><length>4</length></r></root>");
    const AttributedStringRange range = read->childValue<AttributedStringRange>(L"r");
    EXPECT_EQ(range.location, 3u);
    EXPECT_EQ(range.length, 4u);

    const auto root = makeArchiver(L"root");
    root->addChildValue<AttributedStringRange>(L"r", AttributedStringRange(3, 4));
    EXPECT_EQ(archiveBytes(root).toStdString(),
              "<root>\n"
              "    <r type=\"uint-range\">\n"
              "        <location type=\"uint\">3</location>\n"
              "        <length type=\"uint\">4</length>\n"
              "    </r>\n"
              "</root>\n");
}

TEST(Font, SystemFontsAreLucidaGrandeMeasuredAsDejaVuSans)
{
    const QFont system = getQFont(Font::systemFontOfSize(13.5f));
    EXPECT_EQ(system.family(), "Lucida Grande");
    EXPECT_EQ(system.pointSizeF(), 13.5);
    EXPECT_EQ(system.weight(), QFont::Normal);
    EXPECT_FALSE(system.italic());
    EXPECT_EQ(getQFont(Font::boldSystemFontOfSize(10)).weight(), 75);
    EXPECT_EQ(QFontInfo(system).family(), "DejaVu Sans");

    AttributedStringAttributes lucida;
    lucida.font = Font::systemFontOfSize(20);
    lucida.hasFont = true;
    AttributedStringAttributes dejaVu;
    QFont packaged("DejaVu Sans");
    packaged.setPointSizeF(20);
    dejaVu.font = makeFont(packaged);
    dejaVu.hasFont = true;
    QTextDocument a, b;
    QTextCursor(&a).insertText("Measured text", getQTextCharFormat(lucida));
    QTextCursor(&b).insertText("Measured text", getQTextCharFormat(dejaVu));
    const Orbel::geometry::Size sa = makeAttributedString(&a).size();
    const Orbel::geometry::Size sb = makeAttributedString(&b).size();
    EXPECT_GT(sa.width, 100);
    EXPECT_EQ(sa, sb);
}

TEST(AttributedString, WrappingLeavesTheCallersDocumentAndDoesNotWrap)
{
    QTextDocument document("a long line of words that would wrap in a narrow document");
    document.setTextWidth(50);
    const AttributedString wrapped = makeAttributedString(&document);
    EXPECT_EQ(document.textWidth(), 50);
    const auto inside = getQTextDocument(wrapped);
    EXPECT_EQ(inside->defaultTextOption().wrapMode(), QTextOption::NoWrap);
    EXPECT_EQ(inside->lineCount(), 1);
    EXPECT_EQ(inside->pageSize(), inside->size());
    EXPECT_GT(wrapped.size().width, 50);
}

} // namespace

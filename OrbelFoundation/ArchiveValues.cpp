/*
 * Turns single values into archive node text and back. Writers format a value and set the node's
 * "type" attribute; for flags, characters and numbers, the forms without a type name pass a fixed
 * one to the forms that take it, and those end in setText. The whole-number readers share one
 * lenient parser that yields 64 bits, which each then narrows, and the real readers share another.
 * Malformed number text raises no error: it gives 0 or the value of the part read so far. Byte
 * data and aspect ratios keep their content in named children, so writer and reader must agree on
 * those names.
 */
#include "OrbelFoundation/ArchiveValues.h"

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/AspectRatio.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/UnarchiverNode.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

// Numbers are written and read only through Qt's C-locale forms and std::from_chars, never through the
// C library, whose number forms follow the user's locale once the application object exists.

namespace Orbel::Foundation {

namespace {

const String typeKey(L"type");

// Replaces both the text and the "type", so a node filled twice keeps the last value; children and
// other attributes stay as they were.
void setText(const boost::shared_ptr<ArchiverNode>& node, const QString& text, const String& typeName)
{
    node->value = makeString(text);
    node->attributes[typeKey] = typeName;
}

QString realText(double value)
{
    // Six significant digits are kept, so a real can come back changed: 1234567 is written as
    // 1.23457e+06 and reads back as 1234570. Non-finite values become "nan" and "inf", which
    // realFromText accepts.
    return QString::number(value, 'g', 6);
}

bool isSkippedSpace(QChar c)
{
    return c.isSpace();
}

// Gives the index of the first non-blank from "at" on. With none left the result is not below
// text.size(), so callers test for that before they read a character.
int skipSpace(const QString& text, int at = 0)
{
    while (at < text.size() && isSkippedSpace(text.at(at)))
        ++at;
    return at;
}

int digitValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'Z')
        return u - 'A' + 10;
    // Larger than each base used here (2, 8, 10 and 16), so the one test "digit >= base" also ends
    // a number at a character that is no digit at all. Letters after f end it too, as they give 16
    // or more.
    return 99;
}

// Leading blanks skipped; "0x" hexadecimal, "0b" binary, "0" and an octal digit octal, otherwise decimal
// with an optional sign; digits up to the first that does not belong; higher bits wrap.
std::uint64_t integerFromText(const QString& text)
{
    int at = skipSpace(text);
    // Gives 0 past the end, so the prefix tests can look one character ahead even in an empty or
    // one-character text.
    const auto charAt = [&](int i) { return i < text.size() ? text.at(i).unicode() : ushort(0); };
    int base = 10;
    bool negative = false;
    // A sign is looked for only when no prefix matched, so the two do not combine: "-12" gives
    // minus 12, but "-0x10" is read as decimal, stops at the x and gives 0.
    if (charAt(at) == '0' && (charAt(at + 1) == 'x' || charAt(at + 1) == 'X')) {
        base = 16;
        at += 2;
    } else if (charAt(at) == '0' && (charAt(at + 1) == 'b' || charAt(at + 1) == 'B')) {
        base = 2;
        at += 2;
    } else if (charAt(at) == '0' && charAt(at + 1) >= '0' && charAt(at + 1) <= '7') {
        // The second character must be an octal digit: "017" gives 15, while "08" and a lone "0"
        // fall through to decimal and give 8 and 0.
        base = 8;
        at += 1;
    } else if (charAt(at) == '-' || charAt(at) == '+') {
        negative = charAt(at) == '-';
        at += 1;
    }
    std::uint64_t value = 0;
    for (; at < text.size(); ++at) {
        const int digit = digitValue(text.at(at));
        if (digit >= base)
            break;
        value = value * std::uint64_t(base) + std::uint64_t(digit);
    }
    // Negating in unsigned arithmetic is defined for every value. "-1" becomes 64 one bits, which
    // the readers' casts turn into -1 for int or 4294967295 for a 32-bit unsigned type.
    return negative ? std::uint64_t(0) - value : value;
}

std::uint64_t integerOf(const boost::shared_ptr<UnarchiverNode>& node)
{
    return integerFromText(getQString(node->value()));
}

// Leading blanks skipped, then a decimal real, "nan" or "inf"; anything else reads as 0.
double realFromText(const QString& text)
{
    const QString rest = text.mid(skipSpace(text));
    QByteArray ascii;
    ascii.reserve(std::min(rest.size(), 64));
    // from_chars works on plain bytes. The copy can stop at the first non-ASCII character because
    // a number would end there anyway.
    for (const QChar c : rest) {
        if (c.unicode() >= 0x80)
            break;
        ascii.append(char(c.unicode()));
    }
    const char* begin = ascii.constData();
    const char* end = begin + ascii.size();
    bool negative = false;
    // from_chars takes a leading minus but no plus, so the sign is removed here and applied to the
    // result at the end.
    if (begin != end && (*begin == '+' || *begin == '-')) {
        negative = *begin == '-';
        ++begin;
    }
    // Without this test from_chars would accept a second sign, and "+-5" would read as -5 instead
    // of 0.
    if (begin != end && (*begin == '+' || *begin == '-'))
        return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(begin, end, value);
    // Covers both text that is no number and a number out of range, so "1e999" gives 0 and not
    // infinity. Text after a number is no error: "2.5px" gives 2.5.
    if (result.ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

float narrowed(double value)
{
    // Casting a finite double beyond the float range is undefined in C++, so such values are
    // mapped to infinity by sign first: 1e39 gives plus infinity. NaN and the infinities go
    // through the plain cast.
    if (std::isfinite(value) && std::fabs(value) > double(std::numeric_limits<float>::max()))
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

} // namespace

// Writers with a type name of the caller's.

template <>
void archive<char>(const boost::shared_ptr<ArchiverNode>& node, const char& value, const String& typeName)
{
    // The zero character is written as empty text, which the reader turns back into zero. Other
    // values are taken as Latin-1, matching toLatin1 in the reader.
    setText(node, value == '\0' ? QString() : QString(QChar(QLatin1Char(value))), typeName);
}

template <>
void archive<int>(const boost::shared_ptr<ArchiverNode>& node, const int& value, const String& typeName)
{
    setText(node, QString::number(value), typeName);
}

template <>
void archive<unsigned int>(const boost::shared_ptr<ArchiverNode>& node, const unsigned int& value,
                           const String& typeName)
{
    setText(node, QString::number(value), typeName);
}

template <>
void archive<long>(const boost::shared_ptr<ArchiverNode>& node, const long& value, const String& typeName)
{
    setText(node, QString::number(value), typeName);
}

template <>
void archive<long long>(const boost::shared_ptr<ArchiverNode>& node, const long long& value, const String& typeName)
{
    setText(node, QString::number(value), typeName);
}

template <>
void archive<unsigned long>(const boost::shared_ptr<ArchiverNode>& node, const unsigned long& value,
                            const String& typeName)
{
    setText(node, QString::number(value), typeName);
}

template <>
void archive<float>(const boost::shared_ptr<ArchiverNode>& node, const float& value, const String& typeName)
{
    // Widening first gives float and double the same text form. Six digits also hide the widening
    // error, so 0.1f is written as 0.1.
    setText(node, realText(double(value)), typeName);
}

template <>
void archive<double>(const boost::shared_ptr<ArchiverNode>& node, const double& value, const String& typeName)
{
    setText(node, realText(value), typeName);
}

// Writers with their own type names.

template <>
void archive<bool>(const boost::shared_ptr<ArchiverNode>& node, const bool& value)
{
    // Stored as the number 1 or 0, not as a word, because the reader parses a whole number.
    archive<int>(node, value ? 1 : 0, L"boolean");
}

template <>
void archive<char>(const boost::shared_ptr<ArchiverNode>& node, const char& value)
{
    archive<char>(node, value, L"char");
}

template <>
void archive<int>(const boost::shared_ptr<ArchiverNode>& node, const int& value)
{
    archive<int>(node, value, L"int");
}

template <>
void archive<unsigned int>(const boost::shared_ptr<ArchiverNode>& node, const unsigned int& value)
{
    archive<unsigned int>(node, value, L"uint");
}

template <>
void archive<long>(const boost::shared_ptr<ArchiverNode>& node, const long& value)
{
    archive<long>(node, value, L"long");
}

template <>
void archive<long long>(const boost::shared_ptr<ArchiverNode>& node, const long long& value)
{
    archive<long long>(node, value, L"long64");
}

template <>
void archive<unsigned long>(const boost::shared_ptr<ArchiverNode>& node, const unsigned long& value)
{
    archive<unsigned long>(node, value, L"ulong");
}

template <>
void archive<float>(const boost::shared_ptr<ArchiverNode>& node, const float& value)
{
    archive<float>(node, value, L"float");
}

template <>
void archive<double>(const boost::shared_ptr<ArchiverNode>& node, const double& value)
{
    archive<double>(node, value, L"double");
}

template <>
void archive<String>(const boost::shared_ptr<ArchiverNode>& node, const String& value)
{
    node->value = value;
    node->attributes[typeKey] = String(L"string");
}

// The bytes go as blank-separated hexadecimal into a "bytes" child, not into the node's own text.
// Empty data still adds the child, with empty text.
template <>
void archive<Data>(const boost::shared_ptr<ArchiverNode>& node, const Data& value)
{
    QString hex;
    hex.reserve(int(value.length()) * 3);
    const unsigned char* bytes = value.bytes();
    for (unsigned int i = 0; i < value.length(); ++i) {
        if (i > 0)
            hex += QLatin1Char(' ');
        hex += byteToHex(bytes[i]);
    }
    node->attributes[typeKey] = String(L"data");
    node->addChildValue<String>(L"bytes", makeString(hex));
}

template <>
void archive<MotionFramework::AspectRatio>(const boost::shared_ptr<ArchiverNode>& node,
                                           const MotionFramework::AspectRatio& value)
{
    node->attributes[typeKey] = String(L"aspect-ratio");
    node->addChildValue<unsigned int>(L"numerator", value.numerator);
    node->addChildValue<unsigned int>(L"denominator", value.denominator);
}

// Readers.

template <>
bool unarchive<bool>(const boost::shared_ptr<UnarchiverNode>& node)
{
    // Tests all 64 bits before any narrowing, so any non-zero number is true, 4294967296 included.
    // Empty text gives false.
    return integerOf(node) != 0;
}

template <>
char unarchive<char>(const boost::shared_ptr<UnarchiverNode>& node)
{
    const QString text = getQString(node->value());
    const int at = skipSpace(text);
    // Only the first non-blank character counts. Empty or blank text gives zero, as does a
    // character outside Latin-1.
    return at < text.size() ? text.at(at).toLatin1() : '\0';
}

template <>
int unarchive<int>(const boost::shared_ptr<UnarchiverNode>& node)
{
    // Keeps the low bits of the parsed number, with no range check: "4294967295" gives -1 where
    // int has 32 bits.
    return static_cast<int>(integerOf(node));
}

template <>
unsigned int unarchive<unsigned int>(const boost::shared_ptr<UnarchiverNode>& node)
{
    return static_cast<unsigned int>(integerOf(node));
}

template <>
long unarchive<long>(const boost::shared_ptr<UnarchiverNode>& node)
{
    return static_cast<long>(integerOf(node));
}

template <>
long long unarchive<long long>(const boost::shared_ptr<UnarchiverNode>& node)
{
    return static_cast<long long>(integerOf(node));
}

template <>
unsigned long unarchive<unsigned long>(const boost::shared_ptr<UnarchiverNode>& node)
{
    return static_cast<unsigned long>(integerOf(node));
}

template <>
float unarchive<float>(const boost::shared_ptr<UnarchiverNode>& node)
{
    return narrowed(realFromText(getQString(node->value())));
}

template <>
double unarchive<double>(const boost::shared_ptr<UnarchiverNode>& node)
{
    return realFromText(getQString(node->value()));
}

template <>
String unarchive<String>(const boost::shared_ptr<UnarchiverNode>& node)
{
    // The text is returned as it stands; unlike the other readers, this one does not skip leading
    // blanks.
    return node->value();
}

// Pairs hexadecimal digits in order and ignores blanks wherever they are, so "0a ff" and "0aff"
// both give the bytes 10 and 255. Before each round "at" is on a non-blank character or at the
// end.
template <>
Data unarchive<Data>(const boost::shared_ptr<UnarchiverNode>& node)
{
    const QString text = getQString(node->childValue<String>(L"bytes"));
    QByteArray bytes;
    bytes.reserve(text.size() / 3 + 1);
    int at = skipSpace(text);
    while (at < text.size()) {
        const int high = digitValue(text.at(at));
        at = skipSpace(text, at + 1);
        if (at >= text.size()) {
            // A lone final digit reads as one hexadecimal digit.
            bytes.append(char(high < 16 ? high : 0));
            break;
        }
        const int low = digitValue(text.at(at));
        at = skipSpace(text, at + 1);
        // If either character is no hexadecimal digit, the pair becomes one zero byte. Both
        // characters are used up all the same, so the pairs after it keep their places.
        bytes.append(char(high < 16 && low < 16 ? high * 16 + low : 0));
    }
    return makeData(bytes);
}

template <>
MotionFramework::AspectRatio unarchive<MotionFramework::AspectRatio>(const boost::shared_ptr<UnarchiverNode>& node)
{
    const unsigned int numerator = node->childValue<unsigned int>(L"numerator");
    const unsigned int denominator = node->childValue<unsigned int>(L"denominator");
    return MotionFramework::AspectRatio(numerator, denominator);
}

} // namespace Orbel::Foundation

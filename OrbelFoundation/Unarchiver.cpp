#include "OrbelFoundation/Unarchiver.h"

#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/UnarchiverNode.h"

#include <QByteArray>
#include <QDebug>
#include <QDomDocument>
#include <QXmlStreamReader>

#include <algorithm>

namespace Orbel::Foundation {

struct Unarchiver::PrivateData {
    QDomDocument document;
};

namespace {

// The streaming reader refuses C0 control characters, which the writer passes through raw in text.
// In UTF-8 input they are carried through parsing as the noncharacters U+FDD0..U+FDEF (never found
// in interchanged text) and turned back afterwards.
constexpr ushort controlCarrier = 0xFDD0;

// The cast matters where char is signed: UTF-8 bytes from 0x80 up would otherwise be negative and
// pass as controls. Tab, line feed and carriage return are legal XML and stay.
bool isCarriedControl(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    return b < 0x20 && b != '\t' && b != '\n' && b != '\r';
}

bool declaresOtherEncodingThanUtf8(const QByteArray& bytes)
{
    // UTF-16 input, with or without a byte order mark, holds zero bytes that look like controls.
    // The explicit length 2 keeps the NUL in the pattern.
    if (bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith(QByteArray("<\0", 2))
        || bytes.startsWith(QByteArray("\0<", 2)))
        return true;
    if (!bytes.startsWith("<?xml"))
        return false;
    const int end = bytes.indexOf("?>");
    // An unterminated declaration is searched only in its first 200 bytes.
    const QByteArray declaration = bytes.left(end < 0 ? 200 : end).toLower();
    const int at = declaration.indexOf("encoding");
    if (at < 0)
        return false;
    const QByteArray rest = declaration.mid(at);
    return !rest.contains("utf-8") && !rest.contains("utf8");
}

// Carriers are written as UTF-8 sequences, so in another encoding they would be read as different
// characters; such input is left as it is.
bool needsCarrying(const QByteArray& bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), isCarriedControl) && !declaresOtherEncodingThanUtf8(bytes);
}

QByteArray carryControls(const QByteArray& bytes)
{
    QByteArray result;
    result.reserve(bytes.size() + 64);
    for (const char byte : bytes) {
        if (isCarriedControl(byte)) {
            // Byte 0x01 becomes U+FDD1, written as EF B7 91; the highest control, 0x1F, becomes
            // U+FDEF.
            const ushort carrier = controlCarrier + static_cast<unsigned char>(byte);
            result.append(char(0xE0 | (carrier >> 12)));
            result.append(char(0x80 | ((carrier >> 6) & 0x3F)));
            result.append(char(0x80 | (carrier & 0x3F)));
        } else {
            result.append(byte);
        }
    }
    return result;
}

// Without carrying, the text is returned untouched, so a carrier code point already in the input
// survives.
QString restoreControls(QString text, bool carried)
{
    if (!carried)
        return text;
    for (QChar& c : text) {
        if (c.unicode() >= controlCarrier && c.unicode() < controlCarrier + 0x20)
            c = QChar(ushort(c.unicode() - controlCarrier));
    }
    return text;
}

bool isXmlWhitespace(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    });
}

// Builds the document without recursion, so the depth check comes before any deep structure exists.
bool parse(const QByteArray& bytes, QDomDocument& document)
{
    const bool carried = needsCarrying(bytes);
    QXmlStreamReader reader(carried ? carryControls(bytes) : bytes);
    // Names keep their prefixes as written, and a prefix needs no namespace declaration.
    reader.setNamespaceProcessing(false);
    // The element being filled; null until the root element exists (a default document has no body yet).
    QDomNode current;
    QString pendingText;
    int depth = 0;
    // Text can arrive in several pieces, so it is gathered and becomes one node at the next tag.
    // Whitespace-only runs, such as indentation, are dropped; other text keeps its surrounding
    // blanks.
    const auto flushText = [&] {
        if (!pendingText.isEmpty() && !isXmlWhitespace(pendingText) && current.isElement())
            current.appendChild(document.createTextNode(pendingText));
        pendingText.clear();
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            flushText();
            // The root is checked at depth 0, so 1000 nested levels pass and the 1001st is
            // refused. The break leaves only the switch; the raised error then ends the loop
            // through atEnd().
            if (depth >= Unarchiver::maximumDepth) {
                reader.raiseError(
                    QStringLiteral("elements nested deeper than %1 levels").arg(Unarchiver::maximumDepth));
                break;
            }
            QDomElement element = document.createElement(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                element.setAttribute(attribute.qualifiedName().toString(),
                                     restoreControls(attribute.value().toString(), carried));
            if (depth == 0)
                document.appendChild(element);
            else
                current.appendChild(element);
            current = element;
            ++depth;
            break;
        }
        case QXmlStreamReader::EndElement:
            flushText();
            // After the root closes this is the document node, which is no element, so flushText
            // adds nothing to it.
            current = current.parentNode();
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (depth > 0)
                pendingText += restoreControls(reader.text().toString(), carried);
            break;
        default:
            break;
        }
    }
    if (!reader.hasError())
        return true;
    qDebug() << "Unarchiver xml error: " << reader.errorString() << " at line " << reader.lineNumber() << " and column "
             << reader.columnNumber();
    return false;
}

} // namespace

Unarchiver::Unarchiver(const Data& data)
    : m_data(std::make_shared<PrivateData>())
{
    // An error can come after part of the tree is built, so the partial document is replaced by an
    // empty one.
    if (!parse(getQByteArray(data), m_data->document))
        m_data->document = QDomDocument();
}

Unarchiver::~Unarchiver() = default;

boost::shared_ptr<UnarchiverNode> Unarchiver::root() const
{
    return makeUnarchiverNode(m_data->document.documentElement());
}

} // namespace Orbel::Foundation

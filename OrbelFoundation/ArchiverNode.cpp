/*
 * Builds the element tree and writes it as indented XML. Objects fill a fresh node through
 * fromArchivable, which then stamps their type name on it, and the finished tree is walked from
 * the root by writeArchiverNode. Archiver::string runs that walk into a string, and data encodes
 * the same string as UTF-8, so both give the same content.
 */
#include "OrbelFoundation/ArchiverNode.h"

#include "OrbelFoundation/Data.h"

#include <QString>
#include <QTextStream>

namespace Orbel::Foundation {

namespace {

const String nodeTypeKey(L"type");

// Replaces characters one by one in a single pass, so the ampersands it adds are not escaped
// again.
QString escapedText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            result += QLatin1String("&amp;");
            break;
        case '<':
            result += QLatin1String("&lt;");
            break;
        case '>':
            result += QLatin1String("&gt;");
            break;
        case '"':
            result += QLatin1String("&quot;");
            break;
        default:
            result += c;
        }
    }
    return result;
}

QString openingText(const ArchiverNode& node)
{
    QString text = getQString(node.name);
    for (const auto& [key, value] : node.attributes) {
        text += QLatin1Char(' ');
        text += getQString(key);
        text += QLatin1String("=\"");
        text += getQString(value);
        text += QLatin1Char('"');
    }
    return text;
}

void endLine(QTextStream& stream)
{
    stream << '\n';
    stream.flush();
}

} // namespace

ArchiverNode::ArchiverNode(const String& elementName)
    : name(elementName)
{
}

ArchiverNode::ArchiverNode(const String& elementName, const String& text)
    : name(elementName)
    , value(text)
{
}

ArchiverNode::~ArchiverNode() = default;

void ArchiverNode::addChild(const String& childName, const boost::shared_ptr<Archivable>& object)
{
    if (const auto child = fromArchivable(childName, object))
        children.push_back(child);
}

boost::shared_ptr<ArchiverNode> ArchiverNode::fromArchivable(const String& name,
                                                             const boost::shared_ptr<Archivable>& object)
{
    if (!object)
        return {};
    // The node is owned by a shared pointer before the object sees it, so shared_from_this works
    // on it inside archive.
    const auto node = boost::shared_ptr<ArchiverNode>(new ArchiverNode(name));
    String typeName;
    object->archive(node, typeName);
    // Set after the object has run, so it replaces any "type" the object put on the node itself.
    node->attributes[nodeTypeKey] = typeName;
    return node;
}

Archiver::Archiver(const String& rootName)
    : ArchiverNode(rootName)
{
}

String Archiver::string() const
{
    QString text;
    QTextStream stream(&text, QIODevice::WriteOnly);
    // shared_from_this throws if no shared pointer owns the archiver, so it cannot live on the
    // stack. The const cast only fits the parameter type; writing does not change the tree.
    writeArchiverNode(boost::const_pointer_cast<ArchiverNode>(shared_from_this()), stream, 0);
    stream.flush();
    return makeString(text);
}

Data Archiver::data() const
{
    return makeData(getQString(string()).toUtf8());
}

void writeArchiverNode(const boost::shared_ptr<ArchiverNode>& node, QTextStream& stream, unsigned int indentation)
{
    if (!node)
        return;
    const QString indent(static_cast<int>(indentation), QLatin1Char(' '));
    const QString opening = openingText(*node);
    const QString name = getQString(node->name);
    // A node without children takes one line, closed at once when its text is empty. A node with
    // children gets opening and closing lines of its own around them, and its own text is not
    // written.
    if (node->children.empty()) {
        if (node->value.isEmpty())
            stream << indent << '<' << opening << "/>";
        else
            stream << indent << '<' << opening << '>' << escapedText(getQString(node->value)) << "</" << name << '>';
        endLine(stream);
        return;
    }
    stream << indent << '<' << opening << '>';
    endLine(stream);
    for (const auto& child : node->children)
        writeArchiverNode(child, stream, indentation + 4);
    stream << indent << "</" << name << '>';
    endLine(stream);
}

} // namespace Orbel::Foundation

#include "OrbelApplication/Recovery/RecoveryLogElements.h"

#include <QByteArray>
#include <QDomNode>
#include <QString>
#include <QXmlStreamReader>

namespace Orbel::Application {

namespace {

const QString rootStart = QStringLiteral("<document>");
const QString rootEnd = QStringLiteral("</document>");

// The length of the text up to the end of the last whole top-level element.
int lengthOfWholeElements(const QString& text)
{
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    int whole = rootStart.size();
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (reader.hasError())
            break;
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (depth == 1)
                whole = static_cast<int>(reader.characterOffset());
            else if (depth == 0)
                break;
        }
    }
    return whole;
}

} // namespace

RecoveryLogElements readRecoveryLogElements(const QByteArray& bytes)
{
    const QString text = rootStart + QString::fromUtf8(bytes) + rootEnd;
    RecoveryLogElements result;
    // What the reader accepted parses again; should it not, no element is kept.
    if (!result.document.setContent(text.left(lengthOfWholeElements(text)) + rootEnd, false))
        return result;
    for (QDomNode node = result.document.documentElement().firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement())
            result.elements.append(node.toElement());
    }
    return result;
}

bool isRecoveryLogRecord(const QString& element_name)
{
    return element_name == QLatin1String("set") || element_name == QLatin1String("change")
        || element_name == QLatin1String("insert") || element_name == QLatin1String("remove");
}

} // namespace Orbel::Application

/*
 * Translates optional text attributes into Qt formats and archives character ranges. An attribute
 * whose flag is not set leaves its property out of the format, so merging that format keeps what
 * the text already has.
 */
#include "OrbelFoundation/AttributedStringAttributes.h"

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/GraphicsArchiveNames.h"
#include "OrbelFoundation/UnarchiverNode.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>

namespace Orbel::Graphics {

QTextCharFormat getQTextCharFormat(const AttributedStringAttributes& attributes)
{
    QTextCharFormat format;
    // FontPropertiesAll copies every property of the font, including those never set on it, so the
    // text's former font is replaced as a whole.
    if (attributes.hasFont)
        format.setFont(getQFont(attributes.font), QTextCharFormat::FontPropertiesAll);
    if (attributes.hasColor)
        format.setForeground(QBrush(getQColor(attributes.color)));
    return format;
}

QTextBlockFormat getQTextBlockFormat(const AttributedStringAttributes& attributes)
{
    QTextBlockFormat format;
    if (attributes.hasAlignment)
        format.setAlignment(Qt::Alignment(attributes.alignment));
    return format;
}

} // namespace Orbel::Graphics

namespace Orbel::Foundation {

namespace Names = GraphicsArchiveNames;

// A range is kept as start and length, not start and end: the characters at 2, 3 and 4 give 2 and
// 3.
template <>
void archive<Graphics::AttributedStringRange>(const boost::shared_ptr<ArchiverNode>& node,
                                              const Graphics::AttributedStringRange& value)
{
    node->attributes[Names::Type] = Names::UIntRangeType;
    node->addChildValue<unsigned int>(Names::Location, value.location);
    node->addChildValue<unsigned int>(Names::Length, value.length);
}

template <>
Graphics::AttributedStringRange
unarchive<Graphics::AttributedStringRange>(const boost::shared_ptr<UnarchiverNode>& node)
{
    const unsigned int location = node->childValue<unsigned int>(Names::Location);
    const unsigned int length = node->childValue<unsigned int>(Names::Length);
    return Graphics::AttributedStringRange(location, length);
}

} // namespace Orbel::Foundation

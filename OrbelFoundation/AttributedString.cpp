/*
 * Implements rich text as a value over a Qt document held in a shared record. Copying and
 * assigning clone the document, while the record constructor and getQTextDocument share it, so a
 * change through a shared one shows in each holder. Formatting is merged into ranges through a
 * text cursor. Equality compares full archive texts, whereas ordering looks at plain text alone.
 */
#include "OrbelFoundation/AttributedString.h"

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/FontSubstitutions.h"
#include "OrbelFoundation/TextDocumentArchiving.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cstdint>

namespace Orbel::Graphics {

struct AttributedString::PrivateData {
    boost::shared_ptr<QTextDocument> document;
};

namespace {

// Takes ownership of the document, which must be created with new and not be owned elsewhere.
boost::shared_ptr<AttributedString::PrivateData> dataOf(QTextDocument* document)
{
    installFontSubstitutions();
    auto data = boost::make_shared<AttributedString::PrivateData>();
    data->document.reset(document);
    return data;
}

} // namespace

AttributedString::AttributedString()
    : m_data(dataOf(new QTextDocument))
{
}

AttributedString::AttributedString(const Foundation::String& text, const AttributedStringAttributes& attributes)
    : m_data(dataOf(new QTextDocument))
{
    QTextCursor cursor(m_data->document.get());
    cursor.setPosition(0);
    // The text has to be in place before the attributes are applied, because their range is
    // clamped to the text present.
    cursor.insertText(getQString(text));
    updateAttributes(attributes);
}

AttributedString::AttributedString(const AttributedString& other)
    : m_data(dataOf(other.m_data->document->clone()))
{
}

AttributedString& AttributedString::operator=(const AttributedString& other)
{
    // The record stays and only its document is replaced, so strings sharing the record see the
    // new one. A pointer got earlier from getQTextDocument keeps the old document alive.
    if (this != &other)
        m_data->document.reset(other.m_data->document->clone());
    return *this;
}

AttributedString::AttributedString(const boost::shared_ptr<PrivateData>& data)
    : m_data(data)
{
}

AttributedString::~AttributedString() = default;

Foundation::String AttributedString::string() const
{
    return Foundation::makeString(m_data->document->toPlainText());
}

unsigned int AttributedString::length() const
{
    return string().length();
}

geometry::Size AttributedString::size() const
{
    const QSizeF size = m_data->document->size();
    return geometry::Size(static_cast<float>(size.width()), static_cast<float>(size.height()));
}

void AttributedString::updateAttributes(const AttributedStringAttributes& attributes)
{
    updateAttributes(attributes, AttributedStringRange(0, length()));
}

void AttributedString::updateAttributes(const AttributedStringAttributes& attributes,
                                        const AttributedStringRange& range)
{
    QTextDocument* document = m_data->document.get();
    // The count includes the closing paragraph mark, so this is the last valid cursor position.
    // For "abc" it is 3, and a range at 2 of length 10 covers just the c.
    const std::int64_t last = document->characterCount() - 1;
    const std::int64_t start = std::min<std::int64_t>(range.location, last);
    // Added in 64 bits, since location plus length could wrap in unsigned int and put the end
    // before the start.
    const std::int64_t end = std::min<std::int64_t>(std::int64_t(range.location) + range.length, last);
    QTextCursor cursor(document);
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(getQTextCharFormat(attributes));
    // Merging changes only the properties that are set. Block properties apply to whole
    // paragraphs, even where the range covers just part of one.
    cursor.mergeBlockFormat(getQTextBlockFormat(attributes));
}

// Both sides use the same element names, so only content can differ. Each comparison archives both
// documents in full, which is costly for long texts.
bool AttributedString::operator==(const AttributedString& other) const
{
    const auto archiveText = [](const AttributedString& value) {
        const auto root = boost::make_shared<Foundation::Archiver>(L"root");
        root->addChildValue<AttributedString>(L"k", value);
        return root->string();
    };
    return archiveText(*this) == archiveText(other);
}

bool AttributedString::operator!=(const AttributedString& other) const
{
    return !(*this == other);
}

bool AttributedString::operator<(const AttributedString& other) const
{
    // Two strings with equal text but different formatting are neither less nor equal, so an
    // ordered set treats them as one entry.
    return m_data->document->toPlainText() < other.m_data->document->toPlainText();
}

AttributedString makeAttributedString(QTextDocument* document)
{
    // The layout change is made on the clone, which leaves the caller's document as it was. The
    // pointer must not be null.
    QTextDocument* clone = document->clone();
    applyUnlimitedLayout(clone);
    return AttributedString(dataOf(clone));
}

boost::shared_ptr<QTextDocument> getQTextDocument(const AttributedString& string)
{
    return string.m_data->document;
}

} // namespace Orbel::Graphics

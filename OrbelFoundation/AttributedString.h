#pragma once
// Rich text: a value over a Qt text document (titles, the watermark, hint texts and labels). Copies
// clone the document. Made and changed on the thread that owns the model; not shared between threads
// while it changes. The Qt text classes need the application object.
#include "OrbelFoundation/ArchiveValues.h"
#include "OrbelFoundation/AttributedStringAttributes.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/String.h"

#include <boost/shared_ptr.hpp>

class QTextDocument;

namespace Orbel::Graphics {

class AttributedString {
public:
    struct PrivateData;

    AttributedString();
    // The text with the attributes applied to all of it.
    AttributedString(const Foundation::String& text, const AttributedStringAttributes& attributes);
    AttributedString(const AttributedString& other);
    AttributedString& operator=(const AttributedString& other);
    // Shares the record.
    explicit AttributedString(const boost::shared_ptr<PrivateData>& data);
    ~AttributedString();

    Foundation::String string() const;
    // UTF-16 code units of string().
    unsigned int length() const;
    // The laid-out size of the document.
    geometry::Size size() const;

    void updateAttributes(const AttributedStringAttributes& attributes);
    // A range reaching past the end is clamped to the end.
    void updateAttributes(const AttributedStringAttributes& attributes, const AttributedStringRange& range);

    // Equal when the archive forms are equal: plain text, HTML and formatting.
    bool operator==(const AttributedString& other) const;
    bool operator!=(const AttributedString& other) const;
    // Orders by plain text only.
    bool operator<(const AttributedString& other) const;

private:
    boost::shared_ptr<PrivateData> m_data;

    friend boost::shared_ptr<QTextDocument> getQTextDocument(const AttributedString& string);
};

// A copy of the document, without wrapping or width limit and sized to its content. The caller keeps
// its document.
AttributedString makeAttributedString(QTextDocument* document);
// The document itself, not a copy.
boost::shared_ptr<QTextDocument> getQTextDocument(const AttributedString& string);

} // namespace Orbel::Graphics

namespace Orbel::Foundation {

// "attributed-string": "string", "escaped-html" and the formatting description "string-attributes".
template <>
void archive<Graphics::AttributedString>(const boost::shared_ptr<ArchiverNode>& node,
                                         const Graphics::AttributedString& value);
// Reads from "string-attributes" when present, else from "escaped-html", else plain "string". An
// element with none of them is reported on standard error and reads as the empty string.
template <>
Graphics::AttributedString unarchive<Graphics::AttributedString>(const boost::shared_ptr<UnarchiverNode>& node);

} // namespace Orbel::Foundation

/*
 * Stores rich text in three forms, from plain text to full formatting, and reads back the richest
 * one it can use. Documents built while reading are temporary; makeAttributedString clones them
 * into the result.
 */
#include "OrbelFoundation/AttributedString.h"

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/GraphicsArchiveNames.h"
#include "OrbelFoundation/TextDocumentArchiving.h"
#include "OrbelFoundation/UnarchiverNode.h"

#include <QTextDocument>

#include <boost/make_shared.hpp>

#include <iostream>
#include <memory>

namespace Orbel::Foundation {

namespace Names = GraphicsArchiveNames;

template <>
void archive<Graphics::AttributedString>(const boost::shared_ptr<ArchiverNode>& node,
                                         const Graphics::AttributedString& value)
{
    const auto document = Graphics::getQTextDocument(value);
    node->attributes[Names::Type] = Names::AttributedStringType;
    node->addChildValue<String>(Names::StringChild, value.string());
    node->addChildValue<String>(Names::EscapedHtml, makeString(document->toHtml()));
    const auto attributes = boost::make_shared<ArchiverNode>(Names::StringAttributes);
    // The child is attached first and filled afterwards through the shared pointer, so its content
    // still ends up in the tree.
    node->children.push_back(attributes);
    archiveTextDocument(document.get(), attributes);
}

template <>
Graphics::AttributedString unarchive<Graphics::AttributedString>(const boost::shared_ptr<UnarchiverNode>& node)
{
    const auto text = node->child(Names::StringChild);
    // The formatting is applied to a document that already holds the text, so both children are
    // needed. With "string-attributes" but no "string", reading goes on to the HTML form.
    if (const auto attributes = node->child(Names::StringAttributes); attributes && text) {
        QTextDocument document(getQString(unarchive<String>(text)));
        unarchiveTextDocument(&document, attributes);
        // The local document is destroyed on return, which is harmless because the result holds
        // its own clone.
        return Graphics::makeAttributedString(&document);
    }
    if (const auto html = node->child(Names::EscapedHtml)) {
        QTextDocument document;
        document.setHtml(getQString(unarchive<String>(html)));
        return Graphics::makeAttributedString(&document);
    }
    if (text)
        return Graphics::AttributedString(unarchive<String>(text), Graphics::AttributedStringAttributes());
    std::cerr << "unarchive attributed-string: no string, escaped-html or string-attributes" << std::endl;
    return Graphics::AttributedString();
}

} // namespace Orbel::Foundation

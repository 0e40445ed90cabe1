#pragma once
// The formatting description of a rich-text document, block by block and fragment by fragment, as the
// "string-attributes" element of an archived attributed string holds it.
#include <boost/shared_ptr.hpp>

class QTextDocument;

namespace Orbel::Foundation {

class ArchiverNode;
class UnarchiverNode;

// Writes one "block" per text block, each with its fragments and their character properties.
void archiveTextDocument(QTextDocument* document, const boost::shared_ptr<ArchiverNode>& node);
// Applies a description to a document that already holds the plain text. Blocks outside the text are
// skipped and block lengths clamped; fragments outside the text format nothing; a block or fragment
// without position or length is reported on standard error and skipped.
void unarchiveTextDocument(QTextDocument* document, const boost::shared_ptr<UnarchiverNode>& node);

} // namespace Orbel::Foundation

namespace Orbel::Graphics {

// No wrapping, no width limit, sized to the content: the layout of every document an attributed string
// wraps.
void applyUnlimitedLayout(QTextDocument* document);

} // namespace Orbel::Graphics

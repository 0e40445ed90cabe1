#pragma once
// Optional attributes applied to all or part of an attributed string, and a range of its characters.
// Each value counts only when its flag is set.
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Font.h"

class QTextCharFormat;
class QTextBlockFormat;

namespace Orbel::Graphics {

struct AttributedStringAttributes {
    Font font;
    bool hasFont = false;
    Color color;
    bool hasColor = false;
    int alignment = 0; // Qt alignment flags
    bool hasAlignment = false;
};

// Counted in UTF-16 code units of the plain text.
struct AttributedStringRange {
    unsigned int location = 0;
    unsigned int length = 0;

    AttributedStringRange() = default;
    AttributedStringRange(unsigned int l, unsigned int n)
        : location(l)
        , length(n)
    {
    }
};

// The font (all its properties) and a solid foreground of the colour, as far as they are set.
QTextCharFormat getQTextCharFormat(const AttributedStringAttributes& attributes);
// The block alignment, when set.
QTextBlockFormat getQTextBlockFormat(const AttributedStringAttributes& attributes);

} // namespace Orbel::Graphics

namespace Orbel::Foundation {

// "uint-range" with the children "location" and "length".
template <>
void archive<Graphics::AttributedStringRange>(const boost::shared_ptr<ArchiverNode>& node,
                                              const Graphics::AttributedStringRange& value);
template <>
Graphics::AttributedStringRange
unarchive<Graphics::AttributedStringRange>(const boost::shared_ptr<UnarchiverNode>& node);

} // namespace Orbel::Foundation

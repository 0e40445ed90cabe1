#pragma once
// The attributed text of an old title made into a Qt rich-text document, with the one text shadow the
// title keeps.
// Thread contract: main thread (Qt text documents and the font database).
#include <boost/shared_ptr.hpp>

class QTextDocument;

namespace Kinemora::Platform {
class KeyedAttributedString;
}

namespace Orbel::Imaging {
struct Shadow;
}

// The characters with each run's font, underline, colours, vertical alignment and strike-out (other
// attributes are dropped). The shadow of the longest shadowed run (the earliest of equally long ones)
// replaces `shadow`, with half the platform's offsets; a shadow with a value that is not finite is passed
// over, and without any `shadow` is left as it was. No string gives an empty document.
boost::shared_ptr<QTextDocument>
ConvertNSAttributedStringToTextDocument(const Kinemora::Platform::KeyedAttributedString* string,
                                        boost::shared_ptr<Orbel::Imaging::Shadow>& shadow);

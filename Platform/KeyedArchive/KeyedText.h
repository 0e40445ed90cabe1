#pragma once
// The platform's text values of a keyed archive: attributed strings with their runs of attributes, fonts
// and text shadows, as neutral values (see KeyedObject.h).
// Thread contract: values; one thread at a time per object.
#include "Platform/KeyedArchive/KeyedObject.h"

#include <QString>

#include <memory>
#include <vector>

namespace Kinemora::Platform {

// A font by its PostScript name ("Helvetica-BoldOblique") and point size.
class KeyedFont : public KeyedObject {
public:
    QString name;
    double pointSize = 0;
    int flags = 0;
};

// A text shadow: its offset (x to the right, y up), blur radius and colour (none: the platform's default).
class KeyedShadow : public KeyedObject {
public:
    double horizontalOffset = 0;
    double verticalOffset = 0;
    double blurRadius = 0;
    std::shared_ptr<KeyedColor> color;
};

// Characters and the runs of attributes over them, in order. The runs' lengths (UTF-16 code units) add up
// to the text's length; a run's attributes are a dictionary by the platform's attribute names ("NSFont",
// "NSColor", "NSShadow"...), never null.
class KeyedAttributedString : public KeyedObject {
public:
    struct Run {
        int length = 0;
        std::shared_ptr<KeyedDictionary> attributes;
    };
    QString text;
    std::vector<Run> runs;
};

} // namespace Kinemora::Platform

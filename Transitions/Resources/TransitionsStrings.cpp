/*
 * Translates a fixed vocabulary of display words through a map from English source text to its
 * translation. The literals in Keys are marked so that Qt's extraction tool finds them; at run
 * time Qt is asked for each one, and the results are paired with their English text in a table
 * that the lookup builds on first use. The application's translators have to be installed before
 * that first lookup, because a translator added later has no effect on the stored words. A new
 * word needs one more marked literal in Keys.
 */
#include "Transitions/Resources/TransitionsStrings.h"

#include <QCoreApplication>

#include <map>

namespace Orbel::Transitions {

using Foundation::String;

namespace {

// Translated in the context "QObject", without disambiguation.
const char* const Keys[] = {
    QT_TRANSLATE_NOOP("QObject", "Accordian Push"),
    QT_TRANSLATE_NOOP("QObject", "Accordian Slide"),
    QT_TRANSLATE_NOOP("QObject", "Advancing"),
    QT_TRANSLATE_NOOP("QObject", "Air"),
    QT_TRANSLATE_NOOP("QObject", "Angle"),
    QT_TRANSLATE_NOOP("QObject", "Balance"),
    QT_TRANSLATE_NOOP("QObject", "Bar Size"),
    QT_TRANSLATE_NOOP("QObject", "Barn Door"),
    QT_TRANSLATE_NOOP("QObject", "Blind Size"),
    QT_TRANSLATE_NOOP("QObject", "Blinds"),
    QT_TRANSLATE_NOOP("QObject", "Blur"),
    QT_TRANSLATE_NOOP("QObject", "Border Color"),
    QT_TRANSLATE_NOOP("QObject", "Border Size"),
    QT_TRANSLATE_NOOP("QObject", "Border"),
    QT_TRANSLATE_NOOP("QObject", "Brightness"),
    QT_TRANSLATE_NOOP("QObject", "Brightness/Contrast"),
    QT_TRANSLATE_NOOP("QObject", "Carousel"),
    QT_TRANSLATE_NOOP("QObject", "Casual"),
    QT_TRANSLATE_NOOP("QObject", "Checkerboard Iris"),
    QT_TRANSLATE_NOOP("QObject", "Checkerboard Wipe"),
    QT_TRANSLATE_NOOP("QObject", "Collage"),
    QT_TRANSLATE_NOOP("QObject", "Color Drop"),
    QT_TRANSLATE_NOOP("QObject", "Color Fade"),
    QT_TRANSLATE_NOOP("QObject", "Color Planes"),
    QT_TRANSLATE_NOOP("QObject", "Color Strength"),
    QT_TRANSLATE_NOOP("QObject", "Color"),
    QT_TRANSLATE_NOOP("QObject", "Column Order"),
    QT_TRANSLATE_NOOP("QObject", "Column Push"),
    QT_TRANSLATE_NOOP("QObject", "Column Slide"),
    QT_TRANSLATE_NOOP("QObject", "Column Wipe"),
    QT_TRANSLATE_NOOP("QObject", "Contrast"),
    QT_TRANSLATE_NOOP("QObject", "Corner"),
    QT_TRANSLATE_NOOP("QObject", "Cross Bar"),
    QT_TRANSLATE_NOOP("QObject", "Cube"),
    QT_TRANSLATE_NOOP("QObject", "Diagonal Direction"),
    QT_TRANSLATE_NOOP("QObject", "Diagonal Slide"),
    QT_TRANSLATE_NOOP("QObject", "Door"),
    QT_TRANSLATE_NOOP("QObject", "Double Sweep"),
    QT_TRANSLATE_NOOP("QObject", "Droplet"),
    QT_TRANSLATE_NOOP("QObject", "Edge Box"),
    QT_TRANSLATE_NOOP("QObject", "Edge"),
    QT_TRANSLATE_NOOP("QObject", "Falling Tiles"),
    QT_TRANSLATE_NOOP("QObject", "Flip"),
    QT_TRANSLATE_NOOP("QObject", "Floating"),
    QT_TRANSLATE_NOOP("QObject", "Frame Distort"),
    QT_TRANSLATE_NOOP("QObject", "Gradient Wipe"),
    QT_TRANSLATE_NOOP("QObject", "Horizontal Direction"),
    QT_TRANSLATE_NOOP("QObject", "Hyperspace"),
    QT_TRANSLATE_NOOP("QObject", "In Out"),
    QT_TRANSLATE_NOOP("QObject", "Intensity"),
    QT_TRANSLATE_NOOP("QObject", "Iris"),
    QT_TRANSLATE_NOOP("QObject", "Jitter"),
    QT_TRANSLATE_NOOP("QObject", "Lighting"),
    QT_TRANSLATE_NOOP("QObject", "Monochrome"),
    QT_TRANSLATE_NOOP("QObject", "Mosaic"),
    QT_TRANSLATE_NOOP("QObject", "Motif"),
    QT_TRANSLATE_NOOP("QObject", "Motion Concurrency"),
    QT_TRANSLATE_NOOP("QObject", "Motion"),
    QT_TRANSLATE_NOOP("QObject", "Omni Slide"),
    QT_TRANSLATE_NOOP("QObject", "Orientation"),
    QT_TRANSLATE_NOOP("QObject", "Overlap"),
    QT_TRANSLATE_NOOP("QObject", "Overlay Zoom"),
    QT_TRANSLATE_NOOP("QObject", "Page Curl"),
    QT_TRANSLATE_NOOP("QObject", "Panel"),
    QT_TRANSLATE_NOOP("QObject", "Photo Size"),
    QT_TRANSLATE_NOOP("QObject", "Photo"),
    QT_TRANSLATE_NOOP("QObject", "Pinch"),
    QT_TRANSLATE_NOOP("QObject", "Pivot Push"),
    QT_TRANSLATE_NOOP("QObject", "Pivot Slide"),
    QT_TRANSLATE_NOOP("QObject", "Pixelate"),
    QT_TRANSLATE_NOOP("QObject", "Propeller Wipe"),
    QT_TRANSLATE_NOOP("QObject", "Push"),
    QT_TRANSLATE_NOOP("QObject", "Radial Bands"),
    QT_TRANSLATE_NOOP("QObject", "Radial Wipe"),
    QT_TRANSLATE_NOOP("QObject", "Radius"),
    QT_TRANSLATE_NOOP("QObject", "Reflection"),
    QT_TRANSLATE_NOOP("QObject", "Reveal"),
    QT_TRANSLATE_NOOP("QObject", "Revolving Door"),
    QT_TRANSLATE_NOOP("QObject", "Rotate"),
    QT_TRANSLATE_NOOP("QObject", "Rotation Direction"),
    QT_TRANSLATE_NOOP("QObject", "Row Order"),
    QT_TRANSLATE_NOOP("QObject", "Row Push"),
    QT_TRANSLATE_NOOP("QObject", "Row Slide"),
    QT_TRANSLATE_NOOP("QObject", "Row Wipe"),
    QT_TRANSLATE_NOOP("QObject", "Scale"),
    QT_TRANSLATE_NOOP("QObject", "Scroll"),
    QT_TRANSLATE_NOOP("QObject", "Scrolling"),
    QT_TRANSLATE_NOOP("QObject", "Shadow"),
    QT_TRANSLATE_NOOP("QObject", "Shape"),
    QT_TRANSLATE_NOOP("QObject", "Shutter"),
    QT_TRANSLATE_NOOP("QObject", "Side Direction"),
    QT_TRANSLATE_NOOP("QObject", "Slide Away"),
    QT_TRANSLATE_NOOP("QObject", "Slide Changer"),
    QT_TRANSLATE_NOOP("QObject", "Slide"),
    QT_TRANSLATE_NOOP("QObject", "Soft Iris"),
    QT_TRANSLATE_NOOP("QObject", "Spin"),
    QT_TRANSLATE_NOOP("QObject", "Split"),
    QT_TRANSLATE_NOOP("QObject", "Start Angle"),
    QT_TRANSLATE_NOOP("QObject", "Strength"),
    QT_TRANSLATE_NOOP("QObject", "Swing Door"),
    QT_TRANSLATE_NOOP("QObject", "Swoosh"),
    QT_TRANSLATE_NOOP("QObject", "Texture"),
    QT_TRANSLATE_NOOP("QObject", "Textured"),
    QT_TRANSLATE_NOOP("QObject", "Tile Image"),
    QT_TRANSLATE_NOOP("QObject", "Tile Size"),
    QT_TRANSLATE_NOOP("QObject", "Tile"),
    QT_TRANSLATE_NOOP("QObject", "Tiled Image"),
    QT_TRANSLATE_NOOP("QObject", "Tumble"),
    QT_TRANSLATE_NOOP("QObject", "Two Sides"),
    QT_TRANSLATE_NOOP("QObject", "Vertical Direction"),
    QT_TRANSLATE_NOOP("QObject", "Vines"),
    QT_TRANSLATE_NOOP("QObject", "Vignette"),
    QT_TRANSLATE_NOOP("QObject", "Wipe"),
    QT_TRANSLATE_NOOP("QObject", "Zoom Fly"),
    QT_TRANSLATE_NOOP("QObject", "Zoom"),
};

// Uses the same context the literals were marked with; a different one here would miss their
// entries in the translation file. When no installed translator knows the key, Qt hands back the
// source text, so the result falls back to English and not to an empty string.
String translated(const char* key)
{
    // The null disambiguation matches the way QT_TRANSLATE_NOOP marks the literals, and -1 tells
    // Qt that the text carries no count, so no plural form is chosen.
    return Foundation::makeString(QCoreApplication::translate("QObject", key, nullptr, -1));
}

// The English text serves twice: as the map key that callers pass and as the source text that
// finds the entry in the translation file. Respelling a literal in Keys therefore affects both its
// callers and its translations.
std::map<String, String> makeStringTable()
{
    // emplace keeps an entry that is already there, so a literal repeated in Keys does no harm,
    // but a plain "Cut" added to Keys would be stored first and shut out the disambiguated one
    // below. The map key is decoded as Latin-1 while Qt reads source text as UTF-8; the two agree
    // because the literals are plain ASCII.
    std::map<String, String> table;
    for (const char* key : Keys)
        table.emplace(Foundation::makeString(QString::fromLatin1(key)), translated(key));
    // The transition, told apart from the editing command for translators.
    table.emplace(
        String(L"Cut"),
        Foundation::makeString(QCoreApplication::translate("QObject", "Cut", "Cut transition, NOT cut/paste", -1)));
    return table;
}

} // namespace

// The first call pays for translating the whole table; later ones cost a single map search. The
// result is returned by value, so callers hold no reference into the table.
String lookupTransitionsString(const String& key)
{
    // Made once, under the compiler's guard of function statics; never freed.
    static const auto* const table = new std::map<String, String>(makeStringTable());
    const auto found = table->find(key);
    // An unknown key is not an error: "Fade Speed" comes back as "Fade Speed". A caller can't tell
    // a word missing from the table from one whose translation equals its English text.
    return found == table->end() ? key : found->second;
}

} // namespace Orbel::Transitions

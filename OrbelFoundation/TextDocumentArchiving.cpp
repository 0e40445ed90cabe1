/*
 * Saves the formatting of a QTextDocument as a tree of archive nodes and applies such a tree to a
 * document again. The text itself is not written: positions and lengths refer to a document that
 * must already hold the same text when the formats are read. Writing goes block by block and,
 * inside each, fragment by fragment. Reading walks the same tree, clamps or skips ranges outside
 * the text and merges the formats through cursors, then lays the document out without wrapping.
 */
#include "OrbelFoundation/TextDocumentArchiving.h"

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GraphicsArchiveNames.h"
#include "OrbelFoundation/UnarchiverNode.h"

#include <QBrush>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QVariant>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cstdint>
#include <iostream>

namespace Orbel::Foundation {

namespace Names = GraphicsArchiveNames;

namespace {

// Tables of these pairs serve writing and reading alike. The names end up in stored archives, so
// renaming an entry makes archives written with the former name read as unknown.
struct NamedValue {
    const wchar_t* name;
    int value;
};

// Block alignment; the first flag set wins.
const NamedValue Alignments[] = {
    {L"left", Qt::AlignLeft},
    {L"right", Qt::AlignRight},
    {L"center", Qt::AlignHCenter},
    {L"justify", Qt::AlignJustify},
};

const NamedValue StyleHints[] = {
    {L"sans-serif", QFont::SansSerif},  {L"serif", QFont::Serif},   {L"type-writer", QFont::TypeWriter},
    {L"decorative", QFont::Decorative}, {L"system", QFont::System}, {L"any", QFont::AnyStyle},
};

const NamedValue VerticalAlignments[] = {
    {L"normal", QTextCharFormat::AlignNormal},
    {L"super-script", QTextCharFormat::AlignSuperScript},
    {L"sub-script", QTextCharFormat::AlignSubScript},
    {L"middle", QTextCharFormat::AlignMiddle},
    {L"top", QTextCharFormat::AlignTop},
    {L"bottom", QTextCharFormat::AlignBottom},
};

// Compares the whole value, so it suits plain enums but not flag sets, which alignmentName()
// handles. A style hint outside the table, such as QFont::Monospace, is written as the fallback
// name and comes back as that.
template <std::size_t N>
String nameOf(const NamedValue (&table)[N], int value, const wchar_t* otherwise)
{
    for (const NamedValue& entry : table) {
        if (entry.value == value)
            return entry.name;
    }
    return otherwise;
}

// Case-sensitive; false for a text the table does not list.
template <std::size_t N>
bool valueOf(const NamedValue (&table)[N], const String& name, int& value)
{
    for (const NamedValue& entry : table) {
        if (name == String(entry.name)) {
            value = entry.value;
            return true;
        }
    }
    // The output keeps what it held before, so callers must test the result before using it.
    return false;
}

boost::shared_ptr<ArchiverNode> appendPlainChild(const boost::shared_ptr<ArchiverNode>& parent, const wchar_t* name)
{
    const auto child = boost::make_shared<ArchiverNode>(name);
    parent->children.push_back(child);
    return child;
}

String alignmentName(Qt::Alignment alignment)
{
    // No flags at all count as left. The rest are tested bit by bit, so AlignRight with
    // AlignVCenter (0x2 | 0x80) gives "right". Vertical flags alone give an empty name, which the
    // reader does not find in the table and so sets no alignment.
    const int flags = alignment == 0 ? int(Qt::AlignLeft) : int(alignment);
    for (const NamedValue& entry : Alignments) {
        if (flags & entry.value)
            return entry.name;
    }
    return String();
}

// Any underline style other than none counts, so a wavy underline is stored as true and comes back
// as a single one.
bool isUnderlined(const QTextCharFormat& format)
{
    // Qt records underline in two properties; setting it (and reading it back) uses the second.
    return (format.hasProperty(QTextFormat::FontUnderline) && format.boolProperty(QTextFormat::FontUnderline))
        || (format.hasProperty(QTextFormat::TextUnderlineStyle)
            && format.intProperty(QTextFormat::TextUnderlineStyle) != 0);
}

// Writes just properties set explicitly on the fragment. What it takes from the document's default
// font stays out of the archive, so on reading it follows the default font of the target document.
void archiveFragment(const QTextFragment& fragment, const boost::shared_ptr<ArchiverNode>& node)
{
    node->addChildValue<int>(Names::Position, fragment.position());
    node->addChildValue<int>(Names::Length, fragment.length());
    const QTextCharFormat format = fragment.charFormat();
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        node->addChildValue<Graphics::Color>(Names::BackgroundColor, Graphics::makeColor(format.background().color()));
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        node->addChildValue<Graphics::Color>(Names::ColorChild, Graphics::makeColor(format.foreground().color()));
    if (format.hasProperty(QTextFormat::FontStyleHint)) {
        node->addChildValue<String>(Names::FontStyle,
                                    nameOf(StyleHints, format.intProperty(QTextFormat::FontStyleHint), L"any"));
    }
    if (format.hasProperty(QTextFormat::FontFamily))
        node->addChildValue<String>(Names::FontFamily, makeString(format.stringProperty(QTextFormat::FontFamily)));
    // Stored as a whole number of points, so a size of 10.5 does not come back exactly.
    if (format.hasProperty(QTextFormat::FontPointSize))
        node->addChildValue<int>(Names::FontSize, format.property(QTextFormat::FontPointSize).toInt());
    // A weight of 0 is left out, and the reader then leaves the weight unset.
    if (format.hasProperty(QTextFormat::FontWeight) && format.intProperty(QTextFormat::FontWeight) >= 1)
        node->addChildValue<int>(Names::FontWeight, format.intProperty(QTextFormat::FontWeight));
    // Italic, underline and strike-out are written only when true; a missing child leaves the
    // property unset on reading.
    if (format.hasProperty(QTextFormat::FontItalic) && format.boolProperty(QTextFormat::FontItalic))
        node->addChildValue<bool>(Names::FontIsItalic, true);
    if (isUnderlined(format))
        node->addChildValue<bool>(Names::FontIsUnderline, true);
    if (format.hasProperty(QTextFormat::FontStrikeOut) && format.boolProperty(QTextFormat::FontStrikeOut))
        node->addChildValue<bool>(Names::FontIsStrikeOut, true);
    if (format.hasProperty(QTextFormat::TextVerticalAlignment)) {
        node->addChildValue<String>(
            Names::TextVerticalAlignment,
            nameOf(VerticalAlignments, format.intProperty(QTextFormat::TextVerticalAlignment), L"normal"));
    }
}

// Builds a format holding only the properties whose child is present. The caller merges it instead
// of setting it, so whatever is absent here leaves the document's formatting as it was.
QTextCharFormat readCharacterFormat(const boost::shared_ptr<UnarchiverNode>& node)
{
    QTextCharFormat format;
    if (const auto child = node->child(Names::ColorChild))
        format.setForeground(QBrush(getQColor(unarchive<Graphics::Color>(child))));
    if (const auto child = node->child(Names::BackgroundColor))
        format.setBackground(QBrush(getQColor(unarchive<Graphics::Color>(child))));
    if (const auto child = node->child(Names::FontFamily))
        format.setFontFamily(getQString(unarchive<String>(child)));
    if (const auto child = node->child(Names::FontSize))
        format.setFontPointSize(unarchive<int>(child));
    if (const auto child = node->child(Names::FontWeight)) {
        // Kept as read: Qt 5.15 takes 0 for the thinnest weight, not for normal.
        format.setFontWeight(unarchive<int>(child));
    }
    if (const auto child = node->child(Names::FontIsItalic))
        format.setFontItalic(unarchive<bool>(child));
    if (const auto child = node->child(Names::FontIsUnderline)) {
        format.setProperty(QTextFormat::TextUnderlineStyle,
                           unarchive<bool>(child) ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    }
    if (const auto child = node->child(Names::FontIsStrikeOut))
        format.setFontStrikeOut(unarchive<bool>(child));
    int value = 0;
    // The variable is shared with the vertical alignment below, which works because it is used
    // only after a successful valueOf(). An unknown name leaves the property unset.
    if (const auto child = node->child(Names::FontStyle); child && valueOf(StyleHints, unarchive<String>(child), value))
        format.setFontStyleHint(QFont::StyleHint(value));
    if (const auto child = node->child(Names::TextVerticalAlignment);
        child && valueOf(VerticalAlignments, unarchive<String>(child), value))
        format.setVerticalAlignment(QTextCharFormat::VerticalAlignment(value));
    return format;
}

// Has to pass before childValue() reads the two numbers. A failing block is skipped together with
// its fragments, a failing fragment on its own.
bool hasPositionAndLength(const boost::shared_ptr<UnarchiverNode>& node, const char* what)
{
    if (node->child(Names::Position) && node->child(Names::Length))
        return true;
    std::cerr << "unarchiveTextDocument: " << what << " without one position and one length skipped" << std::endl;
    return false;
}

} // namespace

void archiveTextDocument(QTextDocument* document, const boost::shared_ptr<ArchiverNode>& node)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const auto blockNode = appendPlainChild(node, Names::Block);
        blockNode->addChildValue<int>(Names::Position, block.position());
        // Positions count from the start of the document and a block's length includes its
        // separator: the paragraphs "ab" and "cd" give position 0, length 3 and position 3, length
        // 3.
        blockNode->addChildValue<int>(Names::Length, block.length());
        blockNode->addChildValue<String>(Names::Alignment, alignmentName(block.blockFormat().alignment()));
        const auto fragments = appendPlainChild(blockNode, Names::Fragments);
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                archiveFragment(fragment, appendPlainChild(fragments, Names::Fragment));
        }
    }
}

void unarchiveTextDocument(QTextDocument* document, const boost::shared_ptr<UnarchiverNode>& node)
{
    // The last valid cursor position, as characterCount() includes the final paragraph separator:
    // 6 - 1 = 5 for the paragraphs "ab" and "cd". Merging formats adds no characters, so computing
    // it once is enough.
    const std::int64_t last = document->characterCount() - 1;
    for (const auto& block : node->children()) {
        if (!hasPositionAndLength(block, "block"))
            continue;
        // Widened to 64 bits so that adding a position and a length from the archive cannot
        // overflow before the range checks.
        const std::int64_t position = block->childValue<int>(Names::Position);
        const std::int64_t length = block->childValue<int>(Names::Length);
        if (position < 0 || position >= last)
            continue;
        QTextCursor cursor(document);
        cursor.setPosition(static_cast<int>(position));
        // Clamps the length to the text that is left. For "cd" at position 3 with length 3 this is
        // min(3, 5 - 3) = 2, so the selection runs from 3 to 5; setPosition() would refuse 6 and
        // leave nothing selected.
        cursor.setPosition(static_cast<int>(position + std::min(std::max<std::int64_t>(length, 0), last - position)),
                           QTextCursor::KeepAnchor);
        QTextBlockFormat blockFormat;
        int alignment = 0;
        if (const auto child = block->child(Names::Alignment);
            child && valueOf(Alignments, unarchive<String>(child), alignment))
            blockFormat.setAlignment(Qt::Alignment(alignment));
        // Without a known alignment the format is empty and the merge changes nothing; other block
        // properties are kept in either case.
        cursor.mergeBlockFormat(blockFormat);

        const auto fragments = block->child(Names::Fragments);
        if (!fragments)
            continue;
        for (const auto& fragment : fragments->children()) {
            if (!hasPositionAndLength(fragment, "fragment"))
                continue;
            const std::int64_t start = fragment->childValue<int>(Names::Position);
            const std::int64_t end = start + fragment->childValue<int>(Names::Length);
            // A start outside the text formats nothing; an end outside it leaves the selection empty.
            if (start < 0 || start > last)
                continue;
            QTextCursor fragmentCursor(document);
            fragmentCursor.setPosition(static_cast<int>(start));
            if (end >= 0 && end <= last)
                fragmentCursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
            // Without a selection the merge reaches only this cursor's own insertion format, which
            // goes away with the cursor.
            fragmentCursor.mergeCharFormat(readCharacterFormat(fragment));
        }
    }
    // Has to follow the merges, since the fonts and sizes they set change the measured size.
    Graphics::applyUnlimitedLayout(document);
}

} // namespace Orbel::Foundation

namespace Orbel::Graphics {

void applyUnlimitedLayout(QTextDocument* document)
{
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    // The option was a copy, so the document sees the new wrap mode only once it is set back.
    document->setDefaultTextOption(option);
    document->setTextWidth(-1);
    document->adjustSize();
    // Taken after adjustSize(), so the page matches the text as laid out now. It is a snapshot: a
    // later change of text or fonts needs another call.
    document->setPageSize(document->size());
}

} // namespace Orbel::Graphics

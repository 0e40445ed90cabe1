// The title pane's style commands and the receivers of the shared panels: one title is styled through
// the editor, several directly in their texts (each inside the picture stays inside); shadow and
// background go to every selected title. A style pasted from a clipboard that holds none, or none that
// reads, changes nothing; a pasted style carries its paragraph alignment too.
#include "Kinemora/Inspector/TitleInspector.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/ObjectClips/CharacterStyle.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/ObjectClips/TitleFrameFit.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Font.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <vector>

namespace MF = Orbel::MotionFramework;
namespace OG = Orbel::Graphics;

namespace {

// The one value every title gives, else the fallback (also without titles).
template <typename Value, typename Read>
Value agreedTitleValue(const TitleInspector::TitleClipSet& titles, Read read, const Value& fallback)
{
    // Value is deduced from the fallback alone, and what read returns is converted to it.
    // Comparison is exact: distances 4 and 4 give 4, while 4 and 6 give the fallback.
    if (titles.empty())
        return fallback;
    const Value first = read(**titles.begin());
    for (const auto& title : titles)
        if (!(read(*title) == first))
            return fallback;
    return first;
}

// Tells agreement apart from disagreement, which agreedTitleValue cannot do when the titles agree
// on a value equal to its fallback. commonStyle needs that to decide whether a tag is written at
// all.
template <typename Read>
bool titlesAgree(const TitleInspector::TitleClipSet& titles, Read read)
{
    if (titles.empty())
        return false;
    const auto first = read(**titles.begin());
    for (const auto& title : titles)
        if (!(read(*title) == first))
            return false;
    return true;
}

// The title's text with the attributes on all of it.
void restyleTitleText(MF::NewTitleClip& title, const OG::AttributedStringAttributes& attributes, bool resize)
{
    // The change is made on a local text and handed back through setTitle, which is the step that
    // makes it an edit of the title.
    OG::AttributedString text = title.title();
    text.updateAttributes(attributes);
    // A new font changes how much room the text takes, so the document is laid out to a new size
    // before the title gets it. Colour and alignment callers pass false and keep the size.
    if (resize)
        OG::getQTextDocument(text)->adjustSize();
    title.setTitle(text);
}

// The shadow tags the style holds, given to the title.
void pasteTitleShadow(MF::NewTitleClip& title, const MF::CharacterStyle& style)
{
    bool enabled = false;
    float angle = 0, distance = 0, blur = 0;
    OG::Color color;
    // Fills all five values whether or not the style holds them, so each is checked below. A style
    // copied from titles with different distances has no distance tag, and each target then keeps
    // its own.
    style.titleShadowInfo(enabled, angle, distance, blur, color);
    if (style.hasShadowEnabled())
        title.setShadowEnabled(enabled);
    if (style.hasShadowAngleRadians())
        title.setShadowAngleRadians(angle);
    if (style.hasShadowDistance())
        title.setShadowDistance(distance);
    if (style.hasShadowBlur())
        title.setShadowBlur(blur);
    if (style.hasShadowColor())
        title.setShadowColor(color);
}

} // namespace

void TitleInspector::applying(const std::function<void()>& change)
{
    // The former value is put back instead of false, so calls can nest: an inner call that ends
    // leaves the flag set for the outer one. The catch does the same when the change throws.
    const bool was = m_applying;
    m_applying = true;
    try {
        change();
    } catch (...) {
        m_applying = was;
        throw;
    }
    m_applying = was;
}

void TitleInspector::editTitles(const TitleClipSet& titles, const std::function<void(MF::NewTitleClip&)>& edit)
{
    // Read once before the group, so every title is measured against the same picture shape.
    const float aspectRatio = documentModel()->motionModel()->aspectRatio();
    documentModel()->inUndoGroup([&] {
        // A title inside the picture stays inside as a larger font or a pasted style grows it.
        for (const auto& title : titles)
            MF::keepTitleInsideFrameThrough(*title, aspectRatio, [&] { edit(*title); });
    });
}

void TitleInspector::boldPressed()
{
    // Called for its effect, not its result: the editor may still hold another title's text, and
    // it has to be refilled before its weight is read and toggled. The other buttons that start
    // this way do so for the same reason.
    editedTitle();
    // Anything heavier than Normal counts as bold: DemiBold goes back to Normal, while Light and
    // Normal go to Bold.
    applying(
        [&] { m_text_field->setFontWeight(m_text_field->fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold); });
}

void TitleInspector::italicPressed()
{
    editedTitle();
    applying([&] { m_text_field->setFontItalic(!m_text_field->fontItalic()); });
}

void TitleInspector::underlinePressed()
{
    editedTitle();
    applying([&] { m_text_field->setFontUnderline(!m_text_field->fontUnderline()); });
}

void TitleInspector::outlinePressed()
{
    applying([&] { m_text_field->mergeCurrentCharFormat(QTextCharFormat()); });
}

void TitleInspector::mergeEditorFormat(int verticalAlignment)
{
    editedTitle();
    applying([&] {
        QTextCharFormat format;
        // The format holds this one property, so merging it leaves font, size and colour of the
        // selection alone.
        format.setVerticalAlignment(QTextCharFormat::VerticalAlignment(verticalAlignment));
        m_text_field->mergeCurrentCharFormat(format);
    });
}

void TitleInspector::normalPressed()
{
    // AlignNormal is set explicitly, since a merge cannot remove a property; this is what undoes a
    // subscript or superscript.
    mergeEditorFormat(QTextCharFormat::AlignNormal);
}

void TitleInspector::subscriptPressed()
{
    mergeEditorFormat(QTextCharFormat::AlignSubScript);
}

void TitleInspector::superscriptPressed()
{
    mergeEditorFormat(QTextCharFormat::AlignSuperScript);
}

// Takes Qt alignment flags as an int. Several titles are changed over their whole text; with one,
// the editor changes just the paragraphs its selection or cursor touches.
void TitleInspector::alignText(int alignment)
{
    applying([&] {
        const TitleClipSet titles = selectedTitles();
        if (titles.size() > 1) {
            OG::AttributedStringAttributes attributes;
            attributes.alignment = alignment;
            // The attributes carry a flag for each value; the flag marks the alignment as given,
            // next to a font and colour that are not.
            attributes.hasAlignment = true;
            editTitles(titles, [&](MF::NewTitleClip& title) { restyleTitleText(title, attributes, false); });
        } else if (editedTitle()) {
            m_text_field->setAlignment(Qt::Alignment(alignment));
        }
    });
}

void TitleInspector::alignTextLeft()
{
    alignText(Qt::AlignLeft);
}

void TitleInspector::alignTextCenter()
{
    // Qt::AlignCenter is the horizontal and the vertical flag together, 0x04 | 0x80 = 0x84, so
    // code that tests a stored alignment for centring should mask the horizontal part instead of
    // comparing with 0x04.
    alignText(Qt::AlignCenter);
}

void TitleInspector::alignTextJustify()
{
    alignText(Qt::AlignJustify);
}

void TitleInspector::alignTextRight()
{
    alignText(Qt::AlignRight);
}

// The whole font is replaced, family, size and weight alike: with several titles selected, sizes
// 20 and 40 both become the panel's size.
void TitleInspector::fontChanged(QFont font)
{
    applying([&] {
        const TitleClipSet titles = selectedTitles();
        if (titles.size() > 1) {
            OG::AttributedStringAttributes attributes;
            attributes.font = OG::makeFont(font);
            attributes.hasFont = true;
            editTitles(titles, [&](MF::NewTitleClip& title) { restyleTitleText(title, attributes, true); });
        } else if (editedTitle()) {
            m_text_field->setCurrentFont(font);
        }
    });
}

void TitleInspector::colorChanged(QColor color)
{
    applying([&] {
        const TitleClipSet titles = selectedTitles();
        if (titles.size() > 1) {
            OG::AttributedStringAttributes attributes;
            attributes.color = OG::makeColor(color);
            attributes.hasColor = true;
            editTitles(titles, [&](MF::NewTitleClip& title) { restyleTitleText(title, attributes, false); });
        } else if (editedTitle()) {
            m_text_field->setTextColor(color);
        }
    });
}

// No branch for a single title, as the shadow is not part of the editor's text. All five values
// are written even if one changed, so titles that differed in distance share the panel's distance
// after a change of blur.
void TitleInspector::shadowChanged(bool enabled, float angle_radians, float distance, float blur, QColor color)
{
    applying([&] {
        editTitles(selectedTitles(), [&](MF::NewTitleClip& title) {
            title.setShadowEnabled(enabled);
            title.setShadowAngleRadians(angle_radians);
            title.setShadowDistance(distance);
            title.setShadowBlur(blur);
            title.setShadowColor(OG::makeColor(color));
        });
    });
}

// Like the shadow, written as a full set to each selected title. The edges go through editTitles
// as well, so the whole set is one undo step.
void TitleInspector::backgroundChanged(bool enabled, QColor color, int horizontal_edge, int vertical_edge)
{
    applying([&] {
        editTitles(selectedTitles(), [&](MF::NewTitleClip& title) {
            title.setBackgroundEnabled(enabled);
            title.setBackgroundColor(OG::makeColor(color));
            title.setBackgroundHorizontalEdge(horizontal_edge);
            title.setBackgroundVerticalEdge(vertical_edge);
        });
    });
}

void TitleInspector::getCurrentShadow(bool& enabled, float& angle_radians, float& distance, float& blur,
                                      OG::Color& color) const
{
    // Has to come first: it loads the out parameters with an empty style's values, and each of
    // them then serves as its own fallback below.
    MF::CharacterStyle().titleShadowInfo(enabled, angle_radians, distance, blur, color);
    const TitleClipSet titles = selectedTitles();
    enabled = agreedTitleValue(
        titles, [](const MF::NewTitleClip& t) { return t.shadowEnabled(); }, enabled);
    angle_radians = agreedTitleValue(
        titles, [](const MF::NewTitleClip& t) { return t.shadowAngleRadians(); }, angle_radians);
    distance = agreedTitleValue(
        titles, [](const MF::NewTitleClip& t) { return t.shadowDistance(); }, distance);
    blur = agreedTitleValue(
        titles, [](const MF::NewTitleClip& t) { return t.shadowBlur(); }, blur);
    color = agreedTitleValue(
        titles, [](const MF::NewTitleClip& t) { return t.shadowColor(); }, color);
}

void TitleInspector::getCurrentBackground(bool& enabled, OG::Color& color, int& horizontal_edge,
                                          int& vertical_edge) const
{
    const TitleClipSet titles = selectedTitles();
    enabled = agreedTitleValue(
        titles, [](const MF::NewTitleClip& t) { return t.backgroundEnabled(); }, true);
    color = agreedTitleValue(
        titles, [](const MF::NewTitleClip& t) { return t.backgroundColor(); }, OG::Color(0, 0, 0, 1));
    // -1 stands for "no common value": edges 10 and 10 give 10, edges 10 and 20 or an empty
    // selection give -1.
    horizontal_edge = agreedTitleValue(
        titles, [](const MF::NewTitleClip& t) { return t.backgroundHorizontalEdge(); }, -1);
    vertical_edge = agreedTitleValue(
        titles, [](const MF::NewTitleClip& t) { return t.backgroundVerticalEdge(); }, -1);
}

MF::CharacterStyle TitleInspector::commonStyle()
{
    const TitleClipSet titles = selectedTitles();
    if (titles.empty())
        return MF::CharacterStyle();
    if (titles.size() == 1) {
        // Comes before the cursor is read, because it may refill the editor and so replace the
        // document and selection.
        const TitleClipPtr title = editedTitle();
        // Visible to the user: asking for the style selects the whole text, and commands that
        // follow then act on all of it.
        if (!m_text_field->textCursor().hasSelection())
            m_text_field->selectAll();
        MF::CharacterStyle style(m_text_field->textCursor());
        // The cursor knows only characters and paragraphs; the shadow is added from the title
        // itself.
        style.setShadowInfo(title->shadowEnabled(), title->shadowAngleRadians(), title->shadowDistance(),
                            title->shadowBlur(), title->shadowColor());
        return style;
    }
    // A QTextCursor does not own its document, so the texts are kept here until the style has been
    // read from the cursors.
    std::vector<OG::AttributedString> texts;
    QList<QTextCursor> cursors;
    for (const auto& title : titles) {
        texts.push_back(title->title());
        QTextCursor cursor(OG::getQTextDocument(texts.back()).get());
        cursor.select(QTextCursor::Document);
        cursors.push_back(cursor);
    }
    MF::CharacterStyle style(cursors);
    // The set has no order, but any title will do, since a value is taken from it only after all
    // titles were found to agree on it.
    const TitleClipPtr first = *titles.begin();
    // Where titles differ the tag is left out, which pasteTitleShadow reads as "keep the target's
    // own value".
    if (titlesAgree(titles, [](const MF::NewTitleClip& t) { return t.shadowEnabled(); }))
        style.setShadowEnabled(first->shadowEnabled());
    if (titlesAgree(titles, [](const MF::NewTitleClip& t) { return t.shadowAngleRadians(); }))
        style.setShadowAngleRadians(first->shadowAngleRadians());
    if (titlesAgree(titles, [](const MF::NewTitleClip& t) { return t.shadowDistance(); }))
        style.setShadowDistance(first->shadowDistance());
    if (titlesAgree(titles, [](const MF::NewTitleClip& t) { return t.shadowBlur(); }))
        style.setShadowBlur(first->shadowBlur());
    if (titlesAgree(titles, [](const MF::NewTitleClip& t) { return t.shadowColor(); }))
        style.setShadowColor(first->shadowColor());
    return style;
}

void TitleInspector::copyStyle()
{
    const MF::CharacterStyle style = commonStyle();
    auto* styleData = new QMimeData;
    styleData->setData(QLatin1String(StyleMimeType), style.toXml().toUtf8());
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(styleData, QClipboard::Clipboard);
}

void TitleInspector::pasteStyle()
{
    // Owned by the clipboard and only borrowed here.
    const QMimeData* held = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!held || !held->hasFormat(QLatin1String(StyleMimeType)))
        return;
    QByteArray bytes = held->data(QLatin1String(StyleMimeType));
    // The XML ends at the first zero byte, if there is one: 120 bytes with a zero at index 118 are
    // cut to 118. Without a zero all bytes are kept.
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    const MF::CharacterStyle style(QString::fromUtf8(bytes));
    // A clipboard style that does not read would strip the text of its font, colour and effects.
    if (style.tags().empty())
        return;
    // The paragraph alignment goes with the characters' style, as Copy Style took both.
    const QTextBlockFormat paragraphs = style.textBlockFormat();
    // alignment() answers left for a format that has none, so without this check a style lacking
    // an alignment would push the paragraphs to the left.
    const bool aligns = paragraphs.hasProperty(QTextFormat::BlockAlignment);
    const TitleClipSet titles = selectedTitles();
    if (titles.size() == 1) {
        const TitleClipPtr title = editedTitle();
        // The editor's changes reach the title inside this group: one undo step for the whole paste.
        applying([&] {
            documentModel()->inUndoGroup([&] {
                // Replaces the selection's character format outright, whereas the path for several
                // titles merges, so there properties the style does not name survive.
                m_text_field->setCurrentCharFormat(style.textCharFormat());
                if (aligns)
                    m_text_field->setAlignment(paragraphs.alignment());
                // Inside the same group because the shadow bypasses the editor and is set on the
                // title directly.
                pasteTitleShadow(*title, style);
            });
        });
    } else if (titles.size() > 1) {
        editTitles(titles, [&](MF::NewTitleClip& title) {
            OG::AttributedString text = title.title();
            QTextCursor cursor(OG::getQTextDocument(text).get());
            // No editor selection exists for several titles, so the style goes on the whole of
            // each text.
            cursor.select(QTextCursor::Document);
            cursor.mergeCharFormat(style.textCharFormat());
            if (aligns)
                cursor.mergeBlockFormat(paragraphs);
            title.setTitle(text);
            pasteTitleShadow(title, style);
        });
    }
}

void TitleInspector::makeDefaultStyle()
{
    // Uses the same reading as Copy Style, so with several titles only what they share is handed
    // over, and with none an empty style.
    Preferences::instance()->setTitleAttributes(commonStyle());
}

/*
 * Picks the white, grey or black field on which an editor's text stands out best and gives the
 * style sheet that paints it. The text's colours are gathered from the document and the typing
 * format, laid over each candidate field and rated by contrast ratio. A field counts for as much
 * as its worst colour, and the field with the highest such rating wins. Nothing is kept between
 * calls.
 */
#include "Kinemora/Inspector/TitleEditingBackground.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// These must be the colours the style sheets name, or the contrast is rated for a field that is
// not shown. The style sheet's grey is 128 in each channel, which Qt::gray is not.
QColor colourOf(TitleEditingBackground background)
{
    switch (background) {
    case TitleEditingBackground::White:
        return QColor(Qt::white);
    case TitleEditingBackground::Grey:
        return QColor(128, 128, 128);
    case TitleEditingBackground::Black:
        break;
    }
    return QColor(Qt::black);
}

// Undoes the sRGB transfer curve, since luminance is a weighted sum of linear light. Channels run
// from 0 to 1; 128 of 255 comes out near 0.216.
double linearChannel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    return 0.2126 * linearChannel(colour.redF()) + 0.7152 * linearChannel(colour.greenF())
        + 0.0722 * linearChannel(colour.blueF());
}

// The colour as it shows over the background.
QColor over(const QColor& colour, const QColor& background)
{
    // A half transparent black over white becomes mid grey, so faint text is rated by what is
    // seen.
    const double a = colour.alphaF();
    return QColor::fromRgbF(a * colour.redF() + (1 - a) * background.redF(),
                            a * colour.greenF() + (1 - a) * background.greenF(),
                            a * colour.blueF() + (1 - a) * background.blueF());
}

// The WCAG contrast ratio, from 1 for equal colours to 21 for black and white: 1.05 / 0.05. The
// order of the arguments does not matter.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor textColourOf(const QTextCharFormat& format, const QColor& plain)
{
    // A format without a foreground of its own is drawn in the palette's text colour; its brush
    // would not tell that.
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : plain;
}

std::vector<QColor> textColoursOf(const QTextEdit& editor)
{
    const QColor plain = editor.palette().color(QPalette::Text);
    // The typing format comes first, so the list holds a colour even for an empty document.
    std::vector<QColor> colours{textColourOf(editor.currentCharFormat(), plain)};
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid() && !it.fragment().text().trimmed().isEmpty())
                colours.push_back(textColourOf(it.fragment().charFormat(), plain));
    return colours;
}

} // namespace

QString titleEditingBackgroundStyleSheet(TitleEditingBackground background)
{
    switch (background) {
    case TitleEditingBackground::White:
        return QStringLiteral("* QTextEdit { background-color: white; }");
    case TitleEditingBackground::Grey:
        return QStringLiteral("* QTextEdit { background-color: grey; }");
    case TitleEditingBackground::Black:
        break;
    }
    return QStringLiteral("* QTextEdit { background-color: black; }");
}

TitleEditingBackground mostLegibleTitleEditingBackground(const QTextEdit& editor)
{
    const std::vector<QColor> colours = textColoursOf(editor);
    TitleEditingBackground best = TitleEditingBackground::White;
    double bestContrast = -1;
    for (const TitleEditingBackground background :
         {TitleEditingBackground::White, TitleEditingBackground::Grey, TitleEditingBackground::Black}) {
        const QColor field = colourOf(background);
        double least = std::numeric_limits<double>::max();
        for (const QColor& colour : colours)
            least = std::min(least, contrast(over(colour, field), field));
        // A tie keeps the earlier field, in the order white, grey, black. White text rates 1 on
        // white, about 3.9 on grey and 21 on black, so black wins; black and white text together
        // rate 1 on both ends and about 3.9 on grey, so grey wins.
        if (least > bestContrast) {
            bestContrast = least;
            best = background;
        }
    }
    return best;
}

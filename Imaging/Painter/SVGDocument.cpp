/*
 * Reads only as far as the document's first element, then takes the size from that element's
 * attributes. readRoot leaves the reader standing on the element, which is why its name and
 * attributes must be asked for before reading on. absoluteLength and viewBoxSize each give a
 * usable value or nothing, and svgDocumentSize picks the best combination, so its result is always
 * positive.
 */
#include "Imaging/Painter/SVGDocument.h"

#include "OrbelFoundation/Data.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <cmath>
#include <optional>

namespace Orbel::Imaging {

namespace {

constexpr float kDefaultWidth = 320;
constexpr float kDefaultHeight = 240;

// Reads up to the first element; false when there is none.
bool readRoot(QXmlStreamReader& reader, const Foundation::Data& document)
{
    reader.addData(Foundation::getQByteArray(document));
    // atEnd also turns true on a parse error, so malformed bytes end the loop. Errors after the
    // first element go unseen.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return true;
    }
    return false;
}

// A positive, finite length in pixels; nothing for relative units, zero, or what does not parse.
std::optional<float> absoluteLength(const QStringRef& text)
{
    // The whole text must match, so "50%" and "2em" fail rather than being read as 50 and 2. Units
    // are matched in lower case only.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)\\s*(px|pt|pc|mm|cm|in)?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text.toString());
    if (!match.hasMatch())
        return std::nullopt;
    const double number = match.captured(1).toDouble();
    const QString unit = match.captured(2);
    double factor = 1.0;
    if (unit == QLatin1String("pt"))
        factor = 1.25;
    else if (unit == QLatin1String("pc"))
        factor = 15.0;
    else if (unit == QLatin1String("mm"))
        factor = 3.543307;
    else if (unit == QLatin1String("cm"))
        factor = 35.43307;
    else if (unit == QLatin1String("in"))
        factor = 90.0;
    // At 90 pixels an inch, "2in" becomes 180 and "12pt" becomes 15; a bare number or px stays as
    // it is.
    const double pixels = number * factor;
    if (!(pixels > 0) || !std::isfinite(pixels) || pixels > 1e7)
        return std::nullopt;
    return float(pixels);
}

std::optional<geometry::Size> viewBoxSize(const QStringRef& text)
{
    // Four numbers parted by spaces or commas: "0 0 200 100" gives 200 x 100. The first two, the
    // origin, are neither parsed nor used.
    const QStringList parts = text.toString().split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return std::nullopt;
    bool widthOk = false;
    bool heightOk = false;
    const double width = parts[2].toDouble(&widthOk);
    const double height = parts[3].toDouble(&heightOk);
    if (!widthOk || !heightOk || !(width > 0) || !(height > 0) || width > 1e7 || height > 1e7)
        return std::nullopt;
    return geometry::Size(float(width), float(height));
}

} // namespace

bool isSVGDocument(const Foundation::Data& document)
{
    QXmlStreamReader reader;
    // name() is the local name, so a root with a namespace prefix counts as well.
    return readRoot(reader, document) && reader.name() == QLatin1String("svg");
}

geometry::Size svgDocumentSize(const Foundation::Data& document)
{
    QXmlStreamReader reader;
    if (!readRoot(reader, document) || reader.name() != QLatin1String("svg"))
        return geometry::Size(kDefaultWidth, kDefaultHeight);
    const QXmlStreamAttributes attributes = reader.attributes();
    const std::optional<float> width = absoluteLength(attributes.value(QLatin1String("width")));
    const std::optional<float> height = absoluteLength(attributes.value(QLatin1String("height")));
    const std::optional<geometry::Size> box = viewBoxSize(attributes.value(QLatin1String("viewBox")));
    if (width && height)
        return geometry::Size(*width, *height);
    // One side given: the other follows the viewBox's proportions.
    if (box && width)
        return geometry::Size(*width, *width * box->height / box->width);
    // A height of 50 with a 200 x 100 viewBox gives a width of 100.
    if (box && height)
        return geometry::Size(*height * box->width / box->height, *height);
    if (box)
        return *box;
    // A lone width or height without a usable viewBox ends here too, and is dropped.
    return geometry::Size(kDefaultWidth, kDefaultHeight);
}

} // namespace Orbel::Imaging

/*
 * Wraps a QFont in shared, hidden data and builds the system fonts. Both size functions go through
 * systemFont, and makeFont and getQFont convert between the wrapper and Qt's type.
 */
#include "OrbelFoundation/Font.h"

#include "OrbelFoundation/FontSubstitutions.h"

#include <QFont>

#include <boost/make_shared.hpp>

namespace Orbel::Graphics {

struct Font::PrivateData {
    QFont font;
};

namespace {

const char SystemFontFamily[] = "Lucida Grande";

Font systemFont(float pointSize, int weight)
{
    // Runs first, so the family name already has its substitute when Qt looks for the font.
    installFontSubstitutions();
    QFont font(QString::fromLatin1(SystemFontFamily), -1, weight, false);
    // Set separately because the constructor takes whole points; this keeps a size such as 10.5.
    font.setPointSizeF(pointSize);
    return makeFont(font);
}

} // namespace

Font::Font()
    : m_data(boost::make_shared<PrivateData>())
{
}

Font::Font(const boost::shared_ptr<PrivateData>& data)
    : m_data(data)
{
}

Font Font::systemFontOfSize(float pointSize)
{
    return systemFont(pointSize, -1);
}

Font Font::boldSystemFontOfSize(float pointSize)
{
    return systemFont(pointSize, QFont::Bold);
}

Font makeFont(const QFont& font)
{
    auto data = boost::make_shared<Font::PrivateData>();
    data->font = font;
    return Font(data);
}

QFont getQFont(const Font& font)
{
    return font.m_data->font;
}

} // namespace Orbel::Graphics

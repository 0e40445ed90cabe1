#pragma once
// The font value: a Qt font that never changes after construction; copies share it.
// May be read from any thread.
#include <boost/shared_ptr.hpp>

class QFont;

namespace Orbel::Graphics {

class Font {
public:
    struct PrivateData;

    // The default Qt font.
    Font();
    explicit Font(const boost::shared_ptr<PrivateData>& data);

    // "Lucida Grande" at the point size.
    static Font systemFontOfSize(float pointSize);
    // The same, bold (weight 75).
    static Font boldSystemFontOfSize(float pointSize);

private:
    boost::shared_ptr<PrivateData> m_data;

    friend QFont getQFont(const Font& font);
};

Font makeFont(const QFont& font);
QFont getQFont(const Font& font);

} // namespace Orbel::Graphics

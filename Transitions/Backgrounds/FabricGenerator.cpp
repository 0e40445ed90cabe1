/*
 * Computes the fabric one pixel at a time. The first pixel asked of any copy loads the pictures
 * under a once flag, and later calls just read them. Each call maps the output position to a
 * texture pixel, lets the motif or the texture's alpha choose a shade, and multiplies the tint by
 * it.
 */
#include "Transitions/Backgrounds/FabricGenerator.h"

#include <mutex>

#include <QImage>

#include "Imaging/Images/Image.h"
#include "Transitions/Resources/TransitionResources.h"

namespace Orbel::Effects {

// Read once for all copies of a generator, under the flag.
struct FabricGenerator::Pictures {
    // A once_flag cannot be copied, so it lives with the pictures behind the shared pointer, where
    // all copies of the generator meet the same flag.
    std::once_flag loaded;
    QImage texture;
    QImage motif;
};

namespace {

// The picture of a resource key as 32-bit ARGB; null when it cannot be read.
QImage readPicture(const Foundation::String& key)
{
    const auto image = Imaging::Image::readImage(Transitions::lookupTransitionResourcePath(key));
    if (!image)
        return QImage();
    // alphaAt reads each row as 32-bit pixels, so any other format must be converted first.
    return Imaging::getQImage(image).convertToFormat(QImage::Format_ARGB32);
}

// Row and column are not checked here; the caller wraps them into the picture.
int alphaAt(const QImage& picture, unsigned int column, unsigned int row)
{
    return qAlpha(reinterpret_cast<const QRgb*>(picture.constScanLine(static_cast<int>(row)))[column]);
}

} // namespace

FabricGenerator::FabricGenerator(const geometry::Size& size, const Foundation::String& textureKey,
                                 const Foundation::String& motifKey, const Graphics::Color& tint)
    : m_texture_key(textureKey)
    , m_motif_key(motifKey)
    , m_size(size)
    , m_tint(tint)
    , m_pictures(std::make_shared<Pictures>())
{
}

const FabricGenerator::Pictures& FabricGenerator::pictures() const
{
    // Threads arriving during the load wait for it to finish. A picture that could not be read
    // stays null and is not tried again, whereas an exception leaves the flag unset and the next
    // call repeats the load.
    std::call_once(m_pictures->loaded, [this] {
        m_pictures->texture = readPicture(m_texture_key);
        if (!m_motif_key.isEmpty())
            m_pictures->motif = readPicture(m_motif_key);
    });
    return *m_pictures;
}

Imaging::RGBA FabricGenerator::operator()(int x, int y) const
{
    const Pictures& loaded = pictures();
    if (loaded.texture.isNull())
        return 0;
    // Both axes use the height, which makes the tile square; it must not be 0. At height 1080 with
    // a texture 256 wide, column 300 gives 142, and column 840, one tile of 540 further, gives
    // 398, which wraps to 142 again.
    const float k = 2.0f / m_size.height;
    const unsigned int tw = static_cast<unsigned int>(loaded.texture.width());
    const unsigned int th = static_cast<unsigned int>(loaded.texture.height());
    const unsigned int tx = static_cast<unsigned int>(static_cast<float>(x) * (static_cast<float>(tw) * k));
    const unsigned int ty = static_cast<unsigned int>(static_cast<float>(y) * (static_cast<float>(th) * k));
    const float a = static_cast<float>(alphaAt(loaded.texture, tx % tw, ty % th)) / 255.0f;
    bool motifOn = false;
    if (!loaded.motif.isNull()) {
        const unsigned int mw = static_cast<unsigned int>(loaded.motif.width());
        const unsigned int mh = static_cast<unsigned int>(loaded.motif.height());
        // The motif wraps at its own size, not the texture's: one 128 wide repeats twice across a
        // texture 256 wide.
        motifOn = static_cast<float>(alphaAt(loaded.motif, tx % mw, ty % mh)) / 255.0f > 0.0f;
    }
    // The texture shades from 0.75 to 1, so the motif's 0.7 is darker than any of it. A tint
    // component of 0.5 gives 127 at full alpha, 95 at none and 89 under the motif.
    const double f = motifOn ? 0.7 : 0.75 + 0.25 * static_cast<double>(a);
    const auto channel = [f](float component) { return static_cast<int>(255.0 * component * f); };
    const int R = channel(m_tint.redComponent());
    const int G = channel(m_tint.greenComponent());
    const int B = channel(m_tint.blueComponent());
    // The tint's own alpha is ignored. Red needs no mask, because its excess bits fall into the
    // alpha byte, which is already all ones.
    return 0xFF000000u | (static_cast<Imaging::RGBA>(R) << 16) | ((static_cast<Imaging::RGBA>(G) & 0xFFu) << 8)
        | (static_cast<Imaging::RGBA>(B) & 0xFFu);
}

} // namespace Orbel::Effects

/*
 * Keeps the textures of recently drawn images for each context, so that drawing the same picture
 * again needs no upload. A request is looked up by the image's cache key; a miss fills a free slot
 * or takes over the one unused for longest. The free function checks the pixel layout first, since
 * the upload relies on it.
 */
#include "Imaging/Painter/OpenGLImageTextures.h"

#include "Imaging/Painter/OpenGLContextResource.h"

#include <QOpenGLFunctions>

#include <algorithm>
#include <vector>

namespace Orbel::Imaging {

namespace {

// Two pictures of a dissolve and the two about to follow.
constexpr std::size_t kKeptImageTextures = 4;

struct KeptImageTexture {
    qint64 key = 0;
    QSize size;
    GLuint texture = 0;
    quint64 lastUse = 0;
};

class OpenGLImageTextureCache : public QObject {
public:
    explicit OpenGLImageTextureCache(QOpenGLContext* context)
        : QObject(context)
        , m_context(*context)
    {
    }

    // Deleted with the context's other objects where it is not current (the context itself going).
    ~OpenGLImageTextureCache() override
    {
        // Texture names belong to a context, so deleting them under another one could remove that
        // context's textures.
        if (QOpenGLContext::currentContext() != &m_context)
            return;
        for (const KeptImageTexture& kept : m_kept)
            m_context.functions()->glDeleteTextures(1, &kept.texture);
    }

    GLuint bind(const QImage& image)
    {
        QOpenGLFunctions& gl = *m_context.functions();
        ++m_uses;
        // Copies of a QImage that share their pixels share the key, while changing the pixels
        // gives a new one and so a fresh upload.
        const auto found = std::find_if(m_kept.begin(), m_kept.end(), [&image](const KeptImageTexture& kept) {
            return kept.key == image.cacheKey();
        });
        if (found != m_kept.end()) {
            found->lastUse = m_uses;
            gl.glBindTexture(GL_TEXTURE_2D, found->texture);
            return found->texture;
        }
        KeptImageTexture* slot = nullptr;
        if (m_kept.size() < kKeptImageTextures) {
            m_kept.emplace_back();
            slot = &m_kept.back();
        } else {
            // With last uses 5, 9, 7 and 8, the slot marked 5 is overwritten.
            slot = &*std::min_element(m_kept.begin(), m_kept.end(),
                                      [](const auto& a, const auto& b) { return a.lastUse < b.lastUse; });
        }
        // A texture of equal size keeps its storage and only has its pixels replaced; another size
        // needs new storage under the same name.
        const bool reused = slot->texture != 0 && slot->size == image.size();
        if (slot->texture == 0)
            gl.glGenTextures(1, &slot->texture);
        gl.glBindTexture(GL_TEXTURE_2D, slot->texture);
        gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        if (reused) {
            gl.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width(), image.height(), GL_BGRA, GL_UNSIGNED_BYTE,
                               image.constBits());
        } else {
            gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                            image.constBits());
        }
        slot->key = image.cacheKey();
        slot->size = image.size();
        slot->lastUse = m_uses;
        return slot->texture;
    }

private:
    QOpenGLContext& m_context;
    std::vector<KeptImageTexture> m_kept;
    quint64 m_uses = 0;
};

} // namespace

GLuint bindOpenGLImageTexture(QOpenGLContext& context, const QImage& image)
{
    // The upload reads tightly packed rows of four bytes a pixel, so 12 bytes for a width of 3.
    // Other images get 0, which the caller takes as a refusal.
    if (image.depth() != 32 || image.bytesPerLine() != image.width() * 4 || image.isNull())
        return 0;
    return resourceOfContext<OpenGLImageTextureCache>(context)->bind(image);
}

} // namespace Orbel::Imaging

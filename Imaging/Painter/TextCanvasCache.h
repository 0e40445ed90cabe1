#pragma once
// The canvases of drawn text (the text with its shadow, blurred, over transparency, as large as the frame),
// kept for the frames that draw the same text again: a title redraws one every frame it shows. A canvas is
// found by everything that makes its pixels: the document (its text and formats, default font, margin and
// alignment), the canvas size, the origin and the shadow. The least recently used canvases go beyond a
// budget of bytes.
// Thread-safe: the render threads share the one cache.
#include <QImage>
#include <QRect>
#include <QString>
#include <QTextFormat>
#include <QVector>

#include <cstddef>
#include <list>
#include <mutex>
#include <utility>

class QTextDocument;

namespace Orbel::Imaging {

struct Shadow;

struct TextCanvasKey {
    // The text and its formats, block by block: the block's format, then each fragment's format and the
    // text's length after it. Read from the document's blocks, not its HTML: Qt's HTML export touches
    // caches that the render threads share without a lock the thread sanitizer can see.
    QString text;
    QVector<QTextFormat> formats;
    QVector<int> fragmentEnds;
    QString font;
    double margin = 0;
    int alignment = 0;
    int width = 0;
    int height = 0;
    // Where the text may show, in the canvas's pixels: the canvas, or more when the drawing is shrunk.
    QRect bounds;
    // The unrounded canvas height sets the text's scale.
    float scaleHeight = 0;
    float originX = 0;
    float originY = 0;
    bool hasShadow = false;
    float shadowOffsetX = 0;
    float shadowOffsetY = 0;
    float shadowBlur = 0;
    float shadowColor[4] = {0, 0, 0, 0};

    bool operator==(const TextCanvasKey& other) const;
};

TextCanvasKey textCanvasKey(const QTextDocument& document, int width, int height, float scaleHeight, float originX,
                            float originY, const Shadow* shadow);

class TextCanvasCache {
public:
    explicit TextCanvasCache(std::size_t budgetBytes);

    // The one the painter's text drawing uses.
    static TextCanvasCache& shared();

    // The kept canvas, or a null image.
    QImage find(const TextCanvasKey& key);
    // A canvas larger than the whole budget is not kept.
    void keep(const TextCanvasKey& key, const QImage& canvas);
    void clear();
    std::size_t count();

private:
    std::mutex m_mutex;
    // Most recently used first.
    std::list<std::pair<TextCanvasKey, QImage>> m_entries;
    std::size_t m_bytes = 0;
    const std::size_t m_budgetBytes;
};

} // namespace Orbel::Imaging

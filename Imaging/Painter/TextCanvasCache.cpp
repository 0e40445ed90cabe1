/*
 * Keeps finished text canvases under a key of everything that shaped them, so that the same text
 * need not be drawn again. A caller builds the key with textCanvasKey, asks find, and on a null
 * image draws the canvas and hands it to keep. One mutex guards the list and its byte total, which
 * have to change together. The list order is the order of use: find and keep put an entry at the
 * front, and keep drops entries from the back once the total exceeds the budget.
 */
#include "Imaging/Painter/TextCanvasCache.h"

#include "Imaging/Painter/Shadow.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace Orbel::Imaging {

namespace {

// Four frames of 1920 x 1080 (one of 3840 x 2160): the titles showing at once, which the render threads share.
// More only holds canvases of frames gone by: over the 1590 frames of the mixed benchmark job 96 MB drew 27
// canvases, four of them (32 or 40 MB) 30 and two 31.
constexpr std::size_t kSharedTextCanvasBudget = std::size_t(40) << 20;

std::size_t canvasBytes(const QImage& canvas)
{
    return std::size_t(canvas.sizeInBytes());
}

} // namespace

// A field added to the key must be compared here too, or a canvas drawn for another value would be
// returned. The numbers come first, so most mismatches end before the longer text and formats are
// compared.
bool TextCanvasKey::operator==(const TextCanvasKey& other) const
{
    return width == other.width && height == other.height && bounds == other.bounds && scaleHeight == other.scaleHeight
        && originX == other.originX && originY == other.originY && hasShadow == other.hasShadow
        && shadowOffsetX == other.shadowOffsetX && shadowOffsetY == other.shadowOffsetY
        && shadowBlur == other.shadowBlur && std::equal(shadowColor, shadowColor + 4, other.shadowColor)
        && margin == other.margin && alignment == other.alignment && font == other.font && text == other.text
        && fragmentEnds == other.fragmentEnds && formats == other.formats;
}

TextCanvasKey textCanvasKey(const QTextDocument& document, int width, int height, float scaleHeight, float originX,
                            float originY, const Shadow* shadow)
{
    TextCanvasKey key;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        key.formats.push_back(block.blockFormat());
        // Marks the start of a block; a text length is never negative, so the two cannot be
        // confused. Blocks "ab" and "c" give -1, 2, -1, 3, while a single block "abc" in one
        // fragment gives -1, 3, though the joined text is the same.
        key.fragmentEnds.push_back(-1);
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            key.text += fragment.text();
            key.formats.push_back(fragment.charFormat());
            key.fragmentEnds.push_back(key.text.size());
        }
    }
    key.font = document.defaultFont().toString();
    key.margin = document.documentMargin();
    key.alignment = int(document.defaultTextOption().alignment());
    key.width = width;
    key.height = height;
    // Other bounds have to be set on the returned key before it goes to find or keep.
    key.bounds = QRect(0, 0, width, height);
    key.scaleHeight = scaleHeight;
    key.originX = originX;
    key.originY = originY;
    // Without a shadow these fields keep their defaults, so such keys still compare equal.
    if (shadow) {
        key.hasShadow = true;
        key.shadowOffsetX = shadow->m_offset[0];
        key.shadowOffsetY = shadow->m_offset[1];
        key.shadowBlur = shadow->m_blur;
        key.shadowColor[0] = shadow->m_color.redComponent();
        key.shadowColor[1] = shadow->m_color.greenComponent();
        key.shadowColor[2] = shadow->m_color.blueComponent();
        key.shadowColor[3] = shadow->m_color.alphaComponent();
    }
    return key;
}

TextCanvasCache::TextCanvasCache(std::size_t budgetBytes)
    : m_budgetBytes(budgetBytes)
{
}

TextCanvasCache& TextCanvasCache::shared()
{
    static std::once_flag once;
    static TextCanvasCache* cache = nullptr;
    // Never deleted, so threads still running while the program exits do not lose it.
    std::call_once(once, [] { cache = new TextCanvasCache(kSharedTextCanvasBudget); });
    return *cache;
}

QImage TextCanvasCache::find(const TextCanvasKey& key)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->first == key) {
            // Relinks the node without copying the key or the image.
            m_entries.splice(m_entries.begin(), m_entries, it);
            return m_entries.front().second;
        }
    }
    return QImage();
}

void TextCanvasCache::keep(const TextCanvasKey& key, const QImage& canvas)
{
    const std::size_t bytes = canvasBytes(canvas);
    // With this limit the newest canvas always fits alone, so the eviction below ends before
    // reaching it.
    if (canvas.isNull() || bytes > m_budgetBytes)
        return;
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Two threads can both miss the same key and both draw it; the later canvas replaces the
    // earlier, whose bytes are taken off first.
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->first == key) {
            m_bytes -= canvasBytes(it->second);
            m_entries.erase(it);
            break;
        }
    }
    m_entries.emplace_front(key, canvas);
    m_bytes += bytes;
    while (m_bytes > m_budgetBytes) {
        m_bytes -= canvasBytes(m_entries.back().second);
        m_entries.pop_back();
    }
}

void TextCanvasCache::clear()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
    m_bytes = 0;
}

std::size_t TextCanvasCache::count()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.size();
}

} // namespace Orbel::Imaging

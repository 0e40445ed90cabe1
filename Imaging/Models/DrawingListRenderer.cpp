#include "Imaging/Models/DrawingListRenderer.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Painter/ScaledSampling.h"
#include "Platform/GL/PixelBuffer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orbel::Imaging {

namespace {

using Kinemora::Platform::PixelBuffer;
using Kinemora::Platform::PixelBufferDrawing;

struct EntryTexture {
    const DrawingListEntry* entry;
    geometry::Rectangle extent;
    boost::shared_ptr<Image> image;
};

// Sides that round to more than one pixel, and a finite position.
bool isDrawnExtent(const geometry::Rectangle& e)
{
    return e.size.width >= 1.5f && e.size.height >= 1.5f && std::isfinite(e.size.width) && std::isfinite(e.size.height)
        && std::isfinite(e.origin.x()) && std::isfinite(e.origin.y());
}

// The images of the drawn entries, in list order. Rendered before the buffer draws: a model may draw a
// drawing list of its own, which must not run inside this one's drawing.
std::vector<EntryTexture> entryTextures(const std::list<DrawingListEntry>& entries)
{
    std::vector<EntryTexture> textures;
    for (const DrawingListEntry& entry : entries) {
        const geometry::Rectangle extent = entry.m_image_model->extent();
        if (!isDrawnExtent(extent))
            continue;
        // Bottom row first, as the texture's rows run: uploaded without turning it over.
        boost::shared_ptr<Image> image = Image::imageFromImageModel(entry.m_image_model, RowOrder::BottomRowFirst);
        if (image && !getQImage(image).isNull())
            textures.push_back({&entry, extent, image});
    }
    return textures;
}

bool isOpaqueTexture(const EntryTexture& texture)
{
    const QImage& image = getQImage(texture.image);
    if (!image.hasAlphaChannel())
        return true;
    const bool words = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
    return words && isOpaqueArea(image, 0, 0, image.width() - 1, image.height() - 1);
}

// List order, but an entry behind every later one goes after them when all of those are opaque: over an
// opaque pixel blending leaves nothing of what lay beneath, and the depth test keeps it there.
std::vector<const EntryTexture*> drawingOrder(const std::vector<EntryTexture>& textures)
{
    const auto behind = [](const EntryTexture& t) { return t.entry->m_behind_later_entries; };
    const std::size_t first = std::size_t(std::find_if(textures.begin(), textures.end(), behind) - textures.begin());
    // Whether the entries from i on are all opaque, read only past the first entry behind the others.
    std::vector<bool> opaqueFrom(textures.size() + 1, true);
    for (std::size_t i = textures.size(); i > first + 1; --i)
        opaqueFrom[i - 1] = opaqueFrom[i] && isOpaqueTexture(textures[i - 1]);

    std::vector<const EntryTexture*> order;
    std::vector<const EntryTexture*> after;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const bool drawnAfter = behind(textures[i]) && i + 1 < textures.size() && opaqueFrom[i + 1];
        (drawnAfter ? after : order).push_back(&textures[i]);
    }
    order.insert(order.end(), after.begin(), after.end());
    return order;
}

template <typename Function>
Function resolved(const PixelBuffer& buffer, const char* name)
{
    return reinterpret_cast<Function>(buffer.resolve(name));
}

void setDrawingState(const PixelBuffer& buffer)
{
    glViewport(0, 0, buffer.width(), buffer.height());
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_DEPTH_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Entry points past OpenGL 1.1 are not exported by every library: ask the context.
    if (const auto blendEquation = resolved<PFNGLBLENDEQUATIONPROC>(buffer, "glBlendEquation"))
        blendEquation(GL_FUNC_ADD);
    if (const auto blendFuncSeparate = resolved<PFNGLBLENDFUNCSEPARATEPROC>(buffer, "glBlendFuncSeparate"))
        blendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ZERO);
}

// The entry's plain rectangle as a mesh: its extent in the buffer's device coordinates.
std::vector<DrawingListTexturePoint> extentMesh(const PixelBuffer& buffer, const geometry::Rectangle& e)
{
    // Canvas units to the buffer's device coordinates.
    const auto deviceX = [&](double x) { return float(x * 2 / buffer.width() - 1); };
    const auto deviceY = [&](double y) { return float(y * 2 / buffer.height() - 1); };
    const float x0 = deviceX(e.origin.x());
    const float y0 = deviceY(e.origin.y());
    const float x1 = deviceX(double(e.origin.x()) + e.size.width);
    const float y1 = deviceY(double(e.origin.y()) + e.size.height);
    return {
        {0, 0, x0, y0, 0}, {1, 1, x1, y1, 0}, {0, 1, x0, y1, 0},
        {0, 0, x0, y0, 0}, {1, 0, x1, y0, 0}, {1, 1, x1, y1, 0},
    };
}

// The points go to OpenGL as vertex arrays straight from the entry, in one call: a mesh may hold hundreds
// of thousands. The texture matrix turns their fractions into texels, counted from the image's bottom row
// (the model's lowest y); the image starts at the extent's origin rounded down.
void drawTriangles(const std::vector<DrawingListTexturePoint>& points, const geometry::Rectangle& e)
{
    if (points.empty())
        return;
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(e.origin.x() - std::floor(e.origin.x()), e.origin.y() - std::floor(e.origin.y()), 0);
    glScalef(e.size.width, e.size.height, 1);

    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    constexpr GLsizei stride = sizeof(DrawingListTexturePoint);
    glTexCoordPointer(2, GL_FLOAT, stride, &points.front().u);
    glVertexPointer(3, GL_FLOAT, stride, &points.front().x);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(points.size() - points.size() % 3));
    glPopClientAttrib();

    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void drawEntry(PixelBuffer& buffer, const EntryTexture& texture)
{
    const DrawingListEntry& entry = *texture.entry;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMultMatrixf(entry.m_projection.matrixFloats());
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixf(entry.m_model_view.matrixFloats());

    // Zero for an image past the texture limit: drawing then would show the untextured quad.
    const unsigned int name = buffer.bindTexture(getQImage(texture.image), PixelBuffer::ImageRows::BottomFirst);
    if (name != 0) {
        glEnable(GL_TEXTURE_RECTANGLE_ARB);
        if (entry.m_texture_points.empty())
            drawTriangles(extentMesh(buffer, texture.extent), texture.extent);
        else
            drawTriangles(entry.m_texture_points, texture.extent);
        buffer.deleteTexture(name);
        glDisable(GL_TEXTURE_RECTANGLE_ARB);
    }
    glPopMatrix();
}

} // namespace

QImage renderDrawingList(PixelBuffer& buffer, const std::list<DrawingListEntry>& entries)
{
    if (!buffer.isValid())
        return QImage();
    std::vector<EntryTexture> textures = entryTextures(entries);

    PixelBufferDrawing drawing(buffer);
    if (!drawing.isActive())
        return QImage();
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_VIEWPORT_BIT | GL_DEPTH_BUFFER_BIT
                 | GL_POLYGON_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    setDrawingState(buffer);

    for (const EntryTexture* texture : drawingOrder(textures)) {
        drawEntry(buffer, *texture);
        // Drawn: its pixels go before the read-back makes the frame's.
        textures[std::size_t(texture - textures.data())].image.reset();
    }

    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
    return buffer.toImage(PixelBuffer::ImageRows::BottomFirst);
}

} // namespace Orbel::Imaging

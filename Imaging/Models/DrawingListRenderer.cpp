#include "Imaging/Models/DrawingListRenderer.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModel.h"
#include "Platform/GL/PixelBuffer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <QImage>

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
        boost::shared_ptr<Image> image = entry.m_image_model->image();
        if (image && !getQImage(image).isNull())
            textures.push_back({&entry, extent, image});
    }
    return textures;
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

// Texture coordinates count texels from the image's bottom row (the model's lowest y); the image starts
// at the extent's origin rounded down.
void drawTriangles(const PixelBuffer& buffer, const DrawingListEntry& entry, const geometry::Rectangle& e)
{
    const float fx = e.origin.x() - std::floor(e.origin.x());
    const float fy = e.origin.y() - std::floor(e.origin.y());
    const float width = e.size.width;
    const float height = e.size.height;

    glBegin(GL_TRIANGLES);
    if (entry.m_texture_points.empty()) {
        // Canvas units to the buffer's device coordinates.
        const auto deviceX = [&](double x) { return float(x * 2 / buffer.width() - 1); };
        const auto deviceY = [&](double y) { return float(y * 2 / buffer.height() - 1); };
        const float x0 = deviceX(e.origin.x());
        const float y0 = deviceY(e.origin.y());
        const float x1 = deviceX(double(e.origin.x()) + width);
        const float y1 = deviceY(double(e.origin.y()) + height);
        const struct {
            float s, t, x, y;
        } corners[] = {
            {fx, fy, x0, y0}, {fx + width, fy + height, x1, y1}, {fx, fy + height, x0, y1},
            {fx, fy, x0, y0}, {fx + width, fy, x1, y0},          {fx + width, fy + height, x1, y1},
        };
        for (const auto& corner : corners) {
            glTexCoord2f(corner.s, corner.t);
            glVertex3f(corner.x, corner.y, 0);
        }
    } else {
        for (const DrawingListTexturePoint& point : entry.m_texture_points) {
            glTexCoord2f(point.u * width + fx, point.v * height + fy);
            glVertex3f(point.x, point.y, point.z);
        }
    }
    glEnd();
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
    const unsigned int name = buffer.bindTexture(getQImage(texture.image));
    if (name != 0) {
        glEnable(GL_TEXTURE_RECTANGLE_ARB);
        drawTriangles(buffer, entry, texture.extent);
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
    const std::vector<EntryTexture> textures = entryTextures(entries);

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

    for (const EntryTexture& texture : textures)
        drawEntry(buffer, texture);

    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
    return buffer.toImage();
}

} // namespace Orbel::Imaging

#include "Imaging/Models/DrawingListRenderer.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/DrawingListDrawing.h"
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

// The images of the drawn entries, in list order. Rendered before the buffer draws: a model may draw a
// drawing list of its own, which must not run inside this one's drawing.
std::vector<EntryTexture> entryTextures(const std::list<DrawingListEntry>& entries)
{
    std::vector<EntryTexture> textures;
    for (const DrawingListEntry& entry : entries) {
        const geometry::Rectangle extent = entry.m_image_model->extent();
        if (!isDrawnDrawingListExtent(extent))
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

template <typename Function>
Function resolved(const PixelBuffer& buffer, const char* name)
{
    return reinterpret_cast<Function>(buffer.resolve(name));
}

void drawEntry(PixelBuffer& buffer, const EntryTexture& texture)
{
    // Zero for an image past the texture limit: drawing then would show the untextured quad.
    const unsigned int name = buffer.bindTexture(getQImage(texture.image), PixelBuffer::ImageRows::BottomFirst);
    if (name == 0)
        return;
    glEnable(GL_TEXTURE_RECTANGLE_ARB);
    drawDrawingListEntry(*texture.entry, texture.extent, buffer.width(), buffer.height(), DrawingListTexture());
    buffer.deleteTexture(name);
    glDisable(GL_TEXTURE_RECTANGLE_ARB);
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
    // Entry points past OpenGL 1.1 are not exported by every library: ask the context.
    DrawingListBlendFunctions functions;
    functions.blendEquation = resolved<PFNGLBLENDEQUATIONPROC>(buffer, "glBlendEquation");
    functions.blendFuncSeparate = resolved<PFNGLBLENDFUNCSEPARATEPROC>(buffer, "glBlendFuncSeparate");
    setDrawingListState(buffer.width(), buffer.height(), functions, false);

    std::vector<const DrawingListEntry*> drawn;
    for (const EntryTexture& texture : textures)
        drawn.push_back(texture.entry);
    const auto opaque = [&](std::size_t i) { return isOpaqueTexture(textures[i]); };
    for (const std::size_t i : drawingListOrder(drawn, opaque)) {
        drawEntry(buffer, textures[i]);
        // Drawn: its pixels go before the read-back makes the frame's.
        textures[i].image.reset();
    }

    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
    return buffer.toImage(PixelBuffer::ImageRows::BottomFirst);
}

} // namespace Orbel::Imaging

#include "Imaging/Models/DrawingListDrawing.h"

#include "Imaging/Models/DrawingListEntry.h"

#include <algorithm>
#include <cmath>

namespace Orbel::Imaging {

namespace {

// The entry's plain rectangle as a mesh: its extent in the target's device coordinates.
std::vector<DrawingListTexturePoint> extentMesh(int targetWidth, int targetHeight, const geometry::Rectangle& e)
{
    // Canvas units to the target's device coordinates.
    const auto deviceX = [&](double x) { return float(x * 2 / targetWidth - 1); };
    const auto deviceY = [&](double y) { return float(y * 2 / targetHeight - 1); };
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
// (the model's lowest y); the image starts at the extent's origin rounded down. A 2-D texture then takes
// fractions of its size, its rows turned over.
void drawTriangles(const std::vector<DrawingListTexturePoint>& points, const geometry::Rectangle& e,
                   const DrawingListTexture& texture)
{
    if (points.empty())
        return;
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    if (!texture.rectangleTexels) {
        glTranslatef(0, 1, 0);
        glScalef(1.0f / float(texture.width), -1.0f / float(texture.height), 1);
    }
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

} // namespace

bool isDrawnDrawingListExtent(const geometry::Rectangle& e)
{
    return e.size.width >= 1.5f && e.size.height >= 1.5f && std::isfinite(e.size.width) && std::isfinite(e.size.height)
        && std::isfinite(e.origin.x()) && std::isfinite(e.origin.y());
}

std::vector<std::size_t> drawingListOrder(const std::vector<const DrawingListEntry*>& entries,
                                          const std::function<bool(std::size_t)>& opaque)
{
    const auto behind = [](const DrawingListEntry* entry) { return entry->m_behind_later_entries; };
    const std::size_t first = std::size_t(std::find_if(entries.begin(), entries.end(), behind) - entries.begin());
    // Whether the entries from i on are all opaque, read only past the first entry behind the others.
    std::vector<bool> opaqueFrom(entries.size() + 1, true);
    for (std::size_t i = entries.size(); i > first + 1; --i)
        opaqueFrom[i - 1] = opaqueFrom[i] && opaque(i - 1);

    std::vector<std::size_t> order;
    std::vector<std::size_t> after;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool drawnAfter = behind(entries[i]) && i + 1 < entries.size() && opaqueFrom[i + 1];
        (drawnAfter ? after : order).push_back(i);
    }
    order.insert(order.end(), after.begin(), after.end());
    return order;
}

void setDrawingListState(int width, int height, const DrawingListBlendFunctions& functions, bool premultiplied)
{
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_DEPTH_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    if (functions.blendEquation)
        functions.blendEquation(GL_FUNC_ADD);
    if (functions.blendFuncSeparate)
        functions.blendFuncSeparate(premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ZERO);
}

void drawDrawingListEntry(const DrawingListEntry& entry, const geometry::Rectangle& extent, int targetWidth,
                          int targetHeight, const DrawingListTexture& texture)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMultMatrixf(entry.m_projection.matrixFloats());
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixf(entry.m_model_view.matrixFloats());
    if (entry.m_texture_points.empty())
        drawTriangles(extentMesh(targetWidth, targetHeight, extent), extent, texture);
    else
        drawTriangles(entry.m_texture_points, extent, texture);
    glPopMatrix();
}

} // namespace Orbel::Imaging

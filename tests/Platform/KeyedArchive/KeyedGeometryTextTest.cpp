/*
 * Checks the parsing of points, sizes and rectangles from brace text against one table, where a
 * text of the wrong shape must give zeros.
 */
#include "Platform/KeyedArchive/KeyedGeometryText.h"

#include <gtest/gtest.h>

namespace Kinemora::Platform {
namespace {

TEST(KeyedGeometryText, TheBraceFormsInTheCLocaleAndZeroForAnythingElse)
{
    // "{1,5, 2}" shows that a decimal comma is refused: it reads as three numbers.
    const struct {
        const char* text;
        QPointF point;
        QRectF rect;
    } cases[] = {
        {"{1.5, -2}", {1.5, -2}, {}},
        {" {1e2,0.25} ", {100, 0.25}, {}},
        {"{{10, 20}, {300, 200}}", {}, {10, 20, 300, 200}},
        {"{1,5, 2}", {}, {}},
        {"{1, 2", {}, {}},
        {"{a, 2}", {}, {}},
        {"{{1, 2}, {3}}", {}, {}},
        {"", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(keyedPointFromText(text), c.point);
        // A size shares the point's syntax, so one column serves both.
        EXPECT_EQ(keyedSizeFromText(text), QSizeF(c.point.x(), c.point.y()));
        EXPECT_EQ(keyedRectFromText(text), c.rect);
    }
}

} // namespace
} // namespace Kinemora::Platform

/*
 * Pins down how points, sizes and rectangles are stored in an archive: the exact text, a round
 * trip through writing and parsing, and the failure on incomplete input.
 */
#include "ArchiveTestSupport.h"

#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryArchiving.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <gtest/gtest.h>

using namespace Orbel::geometry;
using namespace Kinemora::Testing;

namespace {

TEST(GeometryArchiving, RectangleGoldenText)
{
    const auto root = makeArchiver(L"root");
    // The whole text is compared, so a change in element order, type names, indentation or number
    // format fails here. Files already written depend on the same layout.
    root->addChildValue<Rectangle>(L"frame", Rectangle(1.5f, -2, 640, 480));
    EXPECT_EQ(archiveBytes(root).toStdString(),
              "<root>\n"
              "    <frame type=\"rectangle\">\n"
              "        <origin type=\"point\">\n"
              "            <x type=\"float\">1.5</x>\n"
              "            <y type=\"float\">-2</y>\n"
              "        </origin>\n"
              "        <size type=\"size\">\n"
              "            <width type=\"float\">640</width>\n"
              "            <height type=\"float\">480</height>\n"
              "        </size>\n"
              "    </frame>\n"
              "</root>\n");
}

TEST(GeometryArchiving, PointSizeAndRectangleRoundTrip)
{
    // 0.1f and 1e-3f have no exact binary form, so the text must carry enough digits for the
    // parsed floats to compare equal.
    const Point point(0.1f, -123456);
    const Size size(1920, 1080.25f);
    const Rectangle rectangle(Point(-0.5f, 3), Size(100.125f, 1e-3f));
    const auto root = makeArchiver(L"root");
    root->addChildValue<Point>(L"p", point);
    root->addChildValue<Size>(L"s", size);
    root->addChildValue<Rectangle>(L"r", rectangle);

    const auto read = parseRoot(archiveBytes(root));
    EXPECT_EQ(read->childValue<Point>(L"p"), point);
    EXPECT_EQ(read->childValue<Size>(L"s"), size);
    EXPECT_EQ(read->childValue<Rectangle>(L"r"), rectangle);
}

TEST(GeometryArchiving, MissingChildIsAFailedCheck)
{
    // The point has an x but no y. Reading it must throw instead of filling in a default.
    const auto read = parseRoot("<root><p type=\"point\"><x>1</x></p></root>");
    EXPECT_THROW(read->childValue<Point>(L"p"), Orbel::Foundation::foundation_assert_exception);
}

} // namespace

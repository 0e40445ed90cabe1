/*
 * Archives a bag of graphics values and checks that they are written only once start-up has run.
 * Both tests share the same bag and ask startUpLeftOut() which situation they are in. The first
 * does its real check only without start-up and otherwise hands over to passesWithoutStartUp; the
 * second is skipped without start-up and otherwise reads the values back too.
 */
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/AttributedStringAttributes.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/KeyedArchiving.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/PropertiesManager.h"
#include "Support/WithoutStartUp.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

using namespace Orbel::Foundation;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using Orbel::Graphics::AttributedString;
using Orbel::Graphics::AttributedStringAttributes;
using Orbel::Graphics::AttributedStringRange;
using Orbel::Graphics::Color;

namespace {

Properties graphicsValues()
{
    Properties bag;
    // The fractions in this bag, such as 4.5 and 0.25, are exact in binary, so the values read
    // back can be compared with plain equality.
    bag.setPropertyForKey(Size(3, 4.5f), L"aSize");
    bag.setPropertyForKey(Point(-1, 2), L"aPoint");
    bag.setPropertyForKey(Rectangle(1, 2, 30, 40), L"aRectangle");
    bag.setPropertyForKey(Color(0.25f, 0.5f, 0.75f, 1), L"aColor");
    bag.setPropertyForKey(AttributedString(L"Hello", AttributedStringAttributes()), L"aText");
    bag.setPropertyForKey(AttributedStringRange(2, 7), L"aRange");
    return bag;
}

QByteArray archived(const Properties& bag)
{
    const boost::shared_ptr<Archiver> root(new Archiver(L"properties"));
    // The bag writes into the archiver, so data() is read only afterwards.
    bag.archive(root);
    return getQByteArray(root->data());
}

TEST(InitializeImagingTest, GraphicsValuesDoNotArchiveBeforeStartUp)
{
    if (!Kinemora::Testing::startUpLeftOut()) {
        QByteArray output;
        EXPECT_TRUE(Kinemora::Testing::passesWithoutStartUp(&output)) << output.constData();
        return;
    }
    ::testing::internal::CaptureStderr();
    const QByteArray before = archived(graphicsValues());
    ::testing::internal::GetCapturedStderr();
    // Even the key must be absent, which tells an entry left out from one written with an empty
    // value.
    EXPECT_FALSE(before.contains("aSize"));
}

TEST(InitializeImagingTest, GraphicsValuesArchiveAfterStartUp)
{
    if (Kinemora::Testing::startUpLeftOut())
        GTEST_SKIP() << "start-up left out";
    const QByteArray bytes = archived(graphicsValues());
    // The type names are checked in the bytes themselves, because a round trip alone would also
    // pass if writer and reader agreed on a different name.
    for (const char* element :
         {"<value type=\"size\">", "<value type=\"point\">", "<value type=\"rectangle\">", "<value type=\"color\">",
          "<value type=\"attributed-string\">", "<value type=\"uint-range\">"})
        EXPECT_TRUE(bytes.contains(element)) << element << "\n" << bytes.constData();

    const Properties read = Properties::unarchive(Unarchiver(makeData(bytes)).root());
    // any_cast throws when the stored type is not exactly the one asked for, so these lines check
    // the type that was read as well as its value.
    EXPECT_EQ(Size(3, 4.5f), boost::any_cast<Size>(read.propertyForKey(L"aSize")));
    EXPECT_EQ(Point(-1, 2), boost::any_cast<Point>(read.propertyForKey(L"aPoint")));
    EXPECT_EQ(Rectangle(1, 2, 30, 40), boost::any_cast<Rectangle>(read.propertyForKey(L"aRectangle")));
    EXPECT_EQ(Color(0.25f, 0.5f, 0.75f, 1), boost::any_cast<Color>(read.propertyForKey(L"aColor")));
    EXPECT_EQ(String(L"Hello"), boost::any_cast<AttributedString>(read.propertyForKey(L"aText")).string());
    const auto range = boost::any_cast<AttributedStringRange>(read.propertyForKey(L"aRange"));
    EXPECT_EQ(2u, range.location);
    EXPECT_EQ(7u, range.length);
}

} // namespace

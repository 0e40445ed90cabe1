/*
 * Checks the functions that turn decoded archive values into the framework's own types: single
 * objects into boost::any, and colours, URLs, data, strings and dictionaries into their
 * counterparts. Most tests build the keyed objects in memory, convert them and compare type and
 * value, with tables for the number, geometry and colour cases. Missing, unsupported and
 * out-of-range input is covered next to the ordinary values. The dictionary test relies on the
 * same rules as the single objects: what has no counterpart there is left out here.
 */
#include "Kinemora/LegacyImport/PlatformValueConverters.h"

#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace Kinemora::Platform;
using Orbel::Foundation::makeString;

// Components are stored as given, without clamping, so that cases can pass values outside 0 to 1.
// Setting hasRgb is essential: a colour without it converts to the default colour.
std::shared_ptr<KeyedColor> legacyRgb(double red, double green, double blue, double alpha)
{
    auto color = std::make_shared<KeyedColor>();
    color->hasRgb = true;
    color->red = red;
    color->green = green;
    color->blue = blue;
    color->alpha = alpha;
    return color;
}

// Makes a check that accepts a boost::any only if it holds exactly a T equal to the expected
// value; an int 4 would not pass for a long 4. The expected value is captured by copy, so
// temporaries may be passed.
template <typename T>
std::function<bool(const boost::any&)> holds(const T& expected)
{
    return [expected](const boost::any& value) {
        // The pointer form of any_cast gives null for another type or an empty any, where the
        // value form would throw.
        const T* held = boost::any_cast<T>(&value);
        return held && *held == expected;
    };
}

TEST(PlatformValueConverters, ObjectsToValuesByKindAndTypeCode)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The type code decides the C++ type, not the size of the number: 'i' gives int, 'q' long and
    // 'f' float, while 'B' with 0 gives the bool false. For 'Q' the value -1 is read as unsigned,
    // so all bits are set. In the colour out of range, 1.7 becomes 255 and both -0.2 and
    // not-a-number become 0.
    const struct {
        const char* name;
        KeyedObjectPointer object;
        std::function<bool(const boost::any&)> expected; // null: nothing
    } cases[] = {
        {"bool 'c'", KeyedNumber::fromBoolean(true), holds(true)},
        {"bool 'B'", KeyedNumber::fromInteger('B', 0), holds(false)},
        {"int", KeyedNumber::fromInteger('i', -7), holds(-7)},
        {"unsigned", KeyedNumber::fromInteger('I', 4000000000ll), holds(4000000000u)},
        {"long", KeyedNumber::fromInteger('q', 1ll << 40), holds(long(1ll << 40))},
        {"unsigned long", KeyedNumber::fromInteger('Q', -1), holds(~0ul)},
        {"float", KeyedNumber::fromReal('f', 0.25), holds(0.25f)},
        {"double", KeyedNumber::fromReal('d', 2.5), holds(2.5)},
        {"unsigned 16-bit: unsupported", KeyedNumber::fromInteger('S', 3), nullptr},
        {"rectangle", std::make_shared<KeyedBoxedValue>("{CGRect={CGPoint=dd}{CGSize=dd}}", QRectF(10, 20, 300, 200)),
         holds(Orbel::geometry::Rectangle(Orbel::geometry::Point(10, 20), Orbel::geometry::Size(300, 200)))},
        {"point", std::make_shared<KeyedBoxedValue>("{CGPoint=dd}", QRectF(1.5, -2, 0, 0)),
         holds(Orbel::geometry::Point(1.5f, -2))},
        {"size", std::make_shared<KeyedBoxedValue>("{CGSize=dd}", QRectF(0, 0, 640, 480)),
         holds(Orbel::geometry::Size(640, 480))},
        {"other boxed value", std::make_shared<KeyedBoxedValue>("{_NSRange=QQ}", QRectF()), nullptr},
        {"colour", legacyRgb(1, 0.5, 0, 1), holds(Orbel::Graphics::makeColor(QColor(255, 127, 0, 255)))},
        {"colour out of range", legacyRgb(1.7, -0.2, nan, 1), holds(Orbel::Graphics::makeColor(QColor(255, 0, 0)))},
        {"string", std::make_shared<KeyedString>(QStringLiteral("a b \u00e9")),
         holds(makeString(QStringLiteral("a b \u00e9")))},
        {"data", std::make_shared<KeyedData>("xy"), nullptr},
        {"array", std::make_shared<KeyedArray>(), nullptr},
        {"nothing", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const boost::any value = Properties_objectToAny(c.object);
        // An empty std::function tests as false and marks the cases that must convert to an empty
        // any.
        if (c.expected)
            EXPECT_TRUE(c.expected(value)) << (value.empty() ? "empty" : value.type().name());
        else
            EXPECT_TRUE(value.empty()) << value.type().name();
    }
}

TEST(PlatformValueConverters, ColoursAreClampedAndAMissingOneGivesTheDefault)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Components are scaled by 255 and cut off, not rounded: 0.5 gives 127.5 and so 127, and 0.2
    // gives 51. Infinities go to the nearer end of the range, and not-a-number goes to 0. Without
    // an RGB form or without a colour the result is opaque black.
    const struct {
        const char* name;
        std::shared_ptr<KeyedColor> color;
        QColor expected;
    } cases[] = {
        {"mid gray", legacyRgb(0.5, 0.5, 0.5, 1), QColor(127, 127, 127, 255)},
        {"above one", legacyRgb(1.7, 1, 1, 1), QColor(255, 255, 255, 255)},
        {"below zero and not a number", legacyRgb(-0.2, nan, -inf, inf), QColor(0, 0, 0, 255)},
        {"translucent", legacyRgb(0.2, 0.4, 0.6, 0.5), QColor(51, 102, 153, 127)},
        {"no RGB form", std::make_shared<KeyedColor>(), QColor(0, 0, 0, 255)},
        {"none", nullptr, QColor(0, 0, 0, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QColor made = NSColorToQColor(c.color.get());
        EXPECT_TRUE(made.isValid());
        EXPECT_EQ(made, c.expected) << made.name(QColor::HexArgb).toStdString();
    }
    const KeyedColor noRgb;
    // A second argument replaces black as the default, for a colour without RGB and for null
    // alike.
    EXPECT_EQ(NSColorToQColor(&noRgb, Qt::white), QColor(Qt::white));
    EXPECT_EQ(NSColorToQColor(nullptr, Qt::blue), QColor(Qt::blue));
}

TEST(PlatformValueConverters, UrlsDataAndStrings)
{
    const KeyedUrl music(QStringLiteral("file:///Music/a%20b.aif"));
    EXPECT_EQ(NSURLToUrl(&music), Orbel::Foundation::URL::fromLocalFile(L"/Music/a b.aif"));
    const KeyedUrl remote(QStringLiteral("http://host.example/Music/a%20b.aif?q=1"));
    // Just the path survives, with %20 decoded to a space; scheme, host and query are dropped, so
    // the remote address gives the same local file as the one above.
    EXPECT_EQ(NSURLToUrl(&remote), Orbel::Foundation::URL::fromLocalFile(L"/Music/a b.aif"));
    EXPECT_EQ(NSURLToUrl(nullptr), Orbel::Foundation::URL::fromLocalFile(L""));

    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end.
    const KeyedData bytes(QByteArray("\x00\x01\xfe", 3));
    EXPECT_EQ(getQByteArray(NSDataToData(&bytes)), QByteArray("\x00\x01\xfe", 3));
    EXPECT_TRUE(getQByteArray(NSDataToData(nullptr)).isEmpty());

    const KeyedString text(QStringLiteral("Title \u00e9"));
    EXPECT_EQ(NSStringToString(&text), makeString(QStringLiteral("Title \u00e9")));
    EXPECT_EQ(NSStringToString(nullptr), Orbel::Foundation::String());
}

void quietConverterLog(QtMsgType, const QMessageLogContext&, const QString&) {}

TEST(PlatformValueConverters, ADictionaryKeepsEverySupportedValueAndDropsTheOthers)
{
    EXPECT_TRUE(NSDictionaryToProperties(nullptr).empty());
    const KeyedDictionary empty;
    EXPECT_TRUE(NSDictionaryToProperties(&empty).empty());

    KeyedDictionary parameters;
    // Two of the five entries have no counterpart: the 'S' number and the data object.
    parameters.entries = {{QStringLiteral("gain"), KeyedNumber::fromReal('d', 0.5)},
                          {QStringLiteral("steps"), KeyedNumber::fromInteger('S', 3)},
                          {QStringLiteral("name"), std::make_shared<KeyedString>(QStringLiteral("echo"))},
                          {QStringLiteral("picture"), std::make_shared<KeyedData>("xy")},
                          {QStringLiteral("count"), KeyedNumber::fromInteger('i', 4)}};
    // The handler is process-wide, so it is silenced for this one conversion and put back before
    // the checks, whose own messages are thus unaffected.
    const QtMessageHandler previous = qInstallMessageHandler(quietConverterLog);
    const Orbel::Foundation::Properties properties = NSDictionaryToProperties(&parameters);
    qInstallMessageHandler(previous);
    EXPECT_EQ(properties.size(), 3u);
    EXPECT_TRUE(holds(0.5)(properties.propertyForKey(L"gain")));
    EXPECT_TRUE(holds(makeString(QStringLiteral("echo")))(properties.propertyForKey(L"name")));
    EXPECT_TRUE(holds(4)(properties.propertyForKey(L"count")));
    // A dropped entry looks like a key that was never there: the lookup gives an empty any.
    EXPECT_TRUE(properties.propertyForKey(L"steps").empty());
    EXPECT_TRUE(properties.propertyForKey(L"picture").empty());
}

} // namespace

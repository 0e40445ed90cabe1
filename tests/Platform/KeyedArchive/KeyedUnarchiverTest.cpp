/*
 * Decodes prepared archives with KeyedUnarchiver and checks the objects, the warnings and the
 * limits on depth and work. Box is the reader class for the intact archive: its constructor pulls
 * its fields from the coder, which makes nested Boxes on the way, and the static counter shows how
 * many were really built. The expect helpers check single items of a decoded array. Damaged
 * content is expected to give null or shortened results plus a warning, while input that is no
 * keyed archive leaves the coder closed with an error text.
 */
#include "KeyedArchiveFixtures.h"

#include "Platform/KeyedArchive/KeyedUnarchiver.h"

#include <gtest/gtest.h>

namespace Kinemora::Platform {
namespace {

QString keyedText(const KeyedObjectPointer& object)
{
    const auto text = std::dynamic_pointer_cast<KeyedString>(object);
    return text ? text->text : QStringLiteral("<none>");
}

// The fixtures' reader class: reads every kind of key while it is made, and counts how often it is made.
class Box : public KeyedObject {
public:
    explicit Box(KeyedUnarchiver& coder)
    {
        // Decoding "child" or "ordered" below runs this constructor again for the nested Box, so
        // the counter grows while the outer one is still being made.
        ++made;
        name = keyedText(coder.decodeObjectForKey(QStringLiteral("name")));
        child = std::dynamic_pointer_cast<Box>(coder.decodeObjectForKey(QStringLiteral("child")));
        again = std::dynamic_pointer_cast<Box>(coder.decodeObjectForKey(QStringLiteral("again")));
        ordered = std::dynamic_pointer_cast<Box>(coder.decodeObjectForKey(QStringLiteral("ordered")));
        values = std::dynamic_pointer_cast<KeyedArray>(coder.decodeObjectForKey(QStringLiteral("values")));
        hasCut = coder.containsValueForKey(QStringLiteral("cut"));
        cut = coder.decodeObjectForKey(QStringLiteral("cut"));
        ratio = coder.decodeFloatForKey(QStringLiteral("ratio"));
        count = coder.decodeIntForKey(QStringLiteral("count"));
        flag = coder.decodeBoolForKey(QStringLiteral("flag"));
        origin = coder.decodePointForKey(QStringLiteral("origin"));
        size = coder.decodeSizeForKey(QStringLiteral("size"));
        frame = coder.decodeRectForKey(QStringLiteral("frame"));
        // Three reads whose stored type does not match: text as an integer, text as a float, a
        // point as a bool. Each must give zero or false, so the sum is expected to be 0.
        mistyped = coder.decodeIntForKey(QStringLiteral("text-number"))
            + coder.decodeFloatForKey(QStringLiteral("name")) + int(coder.decodeBoolForKey(QStringLiteral("origin")));
        // Asks for an object where a plain number is stored; the test expects null.
        mistypedObject = coder.decodeObjectForKey(QStringLiteral("count"));
        missing = coder.decodeFloatForKey(QStringLiteral("missing")) + coder.decodeIntForKey(QStringLiteral("missing"))
            + int(coder.decodeBoolForKey(QStringLiteral("missing")));
        missingRect = coder.decodeRectForKey(QStringLiteral("missing"));
        // Reads without a key go by call order, so these three lines must keep theirs: the
        // "ordered" Box yields a text, then 42, then null once its values run out.
        first = coder.decodeObject();
        second = coder.decodeObject();
        third = coder.decodeObject();
    }

    static int made;
    QString name;
    std::shared_ptr<Box> child;
    std::shared_ptr<Box> again;
    std::shared_ptr<Box> ordered;
    std::shared_ptr<KeyedArray> values;
    bool hasCut = false;
    KeyedObjectPointer cut;
    // The numbers start at -1, which differs from the 0 of a failed read, so a read that never
    // took place cannot pass for one that gave zero.
    float ratio = -1;
    int count = -1;
    bool flag = false;
    QPointF origin;
    QSizeF size;
    QRectF frame;
    double mistyped = -1;
    KeyedObjectPointer mistypedObject;
    double missing = -1;
    QRectF missingRect;
    KeyedObjectPointer first;
    KeyedObjectPointer second;
    KeyedObjectPointer third;
};

// Shared by all Boxes and never reset by the class, so a test must set it to 0 before it counts.
int Box::made = 0;

template <typename T>
std::shared_ptr<T> itemAs(const std::shared_ptr<KeyedArray>& array, std::size_t index)
{
    // An index past the end gives null like a wrong class does; the array itself must not be null.
    return index < array->items.size() ? std::dynamic_pointer_cast<T>(array->items[index]) : std::shared_ptr<T>();
}

void expectNumber(const std::shared_ptr<KeyedArray>& values, std::size_t index, char typeCode, double value)
{
    const auto number = itemAs<KeyedNumber>(values, index);
    // A failed ASSERT leaves only this helper; the calling test runs on, so the index is printed
    // to tell the calls apart.
    ASSERT_TRUE(number) << index;
    EXPECT_EQ(number->typeCode, typeCode) << index;
    // The type code picks the field that holds the value: real for 'd' and 'f', integer for the
    // others. The conversion to double is exact for the values used here, even 2^40.
    EXPECT_EQ(typeCode == 'd' || typeCode == 'f' ? number->real : double(number->integer), value) << index;
}

void expectColor(const std::shared_ptr<KeyedArray>& values, std::size_t index, double r, double g, double b, double a)
{
    const auto color = itemAs<KeyedColor>(values, index);
    ASSERT_TRUE(color) << index;
    EXPECT_TRUE(color->hasRgb) << index;
    // The rectangle merely carries four numbers, so that the channels are compared in one step
    // with Qt's tolerant comparison of floating-point values.
    EXPECT_EQ(QRectF(color->red, color->green, color->blue, color->alpha), QRectF(r, g, b, a)) << index;
}

// A boxed point or size is kept in the rectangle too: a point has size zero, and a size sits at
// origin zero.
void expectBoxed(const std::shared_ptr<KeyedArray>& values, std::size_t index, const char* type, const QRectF& geometry)
{
    const auto boxed = itemAs<KeyedBoxedValue>(values, index);
    ASSERT_TRUE(boxed) << index;
    EXPECT_EQ(boxed->objCType, QByteArray(type)) << index;
    EXPECT_EQ(boxed->geometry, geometry) << index;
}

TEST(KeyedUnarchiver, BothFormsDecodeTheSameObjectsAndASharedOneOnce)
{
    const Testing::QuietKeyedLog quiet;
    for (const char* file : {"values.bplist", "values.xml"}) {
        SCOPED_TRACE(file);
        KINEMORA_KEYED_FIXTURE(bytes, QString::fromLatin1(file));
        KeyedUnarchiver coder(bytes);
        ASSERT_TRUE(coder.isOpen()) << coder.errorString().toStdString();
        // The class has to be known before "root" is decoded, as that call makes the Boxes.
        coder.setClass<Box>(QStringLiteral("Box"));
        Box::made = 0;

        // The archive's top level has its own "ratio" of 1.25, while the root Box holds 1.5 under
        // the same key: a key is looked up in the object being decoded.
        EXPECT_EQ(coder.decodeFloatForKey(QStringLiteral("ratio")), 1.25f);
        EXPECT_EQ(coder.decodeIntForKey(QStringLiteral("frame-rate")), 30);
        EXPECT_EQ(coder.decodeSizeForKey(QStringLiteral("movie-size")), QSizeF(720, 480));
        EXPECT_FALSE(coder.containsValueForKey(QStringLiteral("display-name")));
        const auto box = std::dynamic_pointer_cast<Box>(coder.decodeObjectForKey(QStringLiteral("root")));
        ASSERT_TRUE(box);
        // Root, child and ordered make three. "again" and the last item of "values" refer to the
        // child and make no further Box.
        EXPECT_EQ(Box::made, 3);
        // Asking again returns the same pointer and leaves the counter at 3, so a decoded object
        // is kept and handed out again.
        EXPECT_EQ(coder.decodeObjectForKey(QStringLiteral("root")), box);
        EXPECT_EQ(Box::made, 3);

        EXPECT_EQ(box->name, QStringLiteral("Box one"));
        ASSERT_TRUE(box->child);
        EXPECT_EQ(box->child, box->again);
        EXPECT_EQ(box->child->name, QStringLiteral("shared"));
        EXPECT_EQ(box->child->count, 3);
        EXPECT_EQ(box->ratio, 1.5f);
        EXPECT_EQ(box->count, 7);
        EXPECT_TRUE(box->flag);
        EXPECT_EQ(box->origin, QPointF(1.5, -2));
        EXPECT_EQ(box->size, QSizeF(640, 480));
        EXPECT_EQ(box->frame, QRectF(10, 20, 300, 200));
        EXPECT_EQ(box->mistyped, 0);
        EXPECT_FALSE(box->mistypedObject);
        EXPECT_EQ(box->missing, 0);
        EXPECT_EQ(box->missingRect, QRectF());
        // The key is there although its object cannot be made: containsValueForKey tells of
        // presence, not of whether decoding will succeed.
        EXPECT_TRUE(box->hasCut);
        EXPECT_FALSE(box->cut);
        EXPECT_FALSE(box->first);
        ASSERT_TRUE(box->ordered);
        EXPECT_EQ(keyedText(box->ordered->first), QStringLiteral("first"));
        // The single number is wrapped in an array because expectNumber takes an array and an
        // index.
        const auto ordered = std::make_shared<KeyedArray>();
        ordered->items.push_back(box->ordered->second);
        expectNumber(ordered, 0, 'i', 42);
        EXPECT_FALSE(box->ordered->third);

        const auto& values = box->values;
        ASSERT_TRUE(values);
        ASSERT_EQ(values->items.size(), 17u);
        expectNumber(values, 0, 'c', 1);
        expectNumber(values, 1, 'i', -7);
        // 2^40 does not fit 32 bits, hence 'q' where -7 has 'i'.
        expectNumber(values, 2, 'q', double(1ll << 40));
        expectNumber(values, 3, 'd', 2.5);
        EXPECT_EQ(keyedText(values->items[4]), QStringLiteral("text \u00e9"));
        ASSERT_TRUE(itemAs<KeyedData>(values, 5));
        // The length is given because the leading zero byte would otherwise end the string at
        // once.
        EXPECT_EQ(itemAs<KeyedData>(values, 5)->bytes, QByteArray("\x00\x01\xfe", 3));
        EXPECT_EQ(keyedText(values->items[6]), QStringLiteral("mutable"));
        expectBoxed(values, 7, "{CGRect={CGPoint=dd}{CGSize=dd}}", QRectF(10, 20, 300, 200));
        expectBoxed(values, 8, "{CGPoint=dd}", QRectF(1.5, -2, 0, 0));
        expectBoxed(values, 9, "{CGSize=dd}", QRectF(0, 0, 640, 480));
        expectBoxed(values, 10, "", QRectF());
        expectColor(values, 11, 0.25, 0.5, 1, 0.75);
        expectColor(values, 12, 0.5, 0.5, 0.5, 1);
        expectColor(values, 13, 1, 0, 0, 1);
        ASSERT_TRUE(itemAs<KeyedUrl>(values, 14));
        EXPECT_EQ(itemAs<KeyedUrl>(values, 14)->text, QStringLiteral("file:///Music/a%20b.aif"));
        const auto dictionary = itemAs<KeyedDictionary>(values, 15);
        ASSERT_TRUE(dictionary);
        ASSERT_EQ(dictionary->entries.size(), 2u);
        // Entries are a list, so their order is checked as well as their content.
        EXPECT_EQ(dictionary->entries[0].first, QStringLiteral("gain"));
        EXPECT_EQ(dictionary->entries[1].first, QStringLiteral("name"));
        EXPECT_EQ(keyedText(dictionary->entries[1].second), QStringLiteral("echo"));
        EXPECT_EQ(values->items[16], box->child);

        EXPECT_EQ(coder.warnings(), QStringList{QStringLiteral("no reader for the class \"CutClip\"")});
        // Finishing ends decoding for good: even "root", decoded twice before, now gives null. The
        // Box in hand stays valid through its shared pointer.
        coder.finishDecoding();
        EXPECT_FALSE(coder.decodeObjectForKey(QStringLiteral("root")));
    }
}

TEST(KeyedUnarchiver, BrokenReferencesGiveNullWithOneWarningPerKindAndDecodingGoesOn)
{
    const Testing::QuietKeyedLog quiet;
    for (const char* file : {"broken.bplist", "broken.xml"}) {
        SCOPED_TRACE(file);
        KINEMORA_KEYED_FIXTURE(bytes, QString::fromLatin1(file));
        KeyedUnarchiver coder(bytes);
        ASSERT_TRUE(coder.isOpen()) << coder.errorString().toStdString();
        // The second round repeats the same three failures; the count of three warnings below
        // shows that repeats add none.
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_FALSE(coder.decodeObjectForKey(QStringLiteral("outside")));
            EXPECT_FALSE(coder.decodeObjectForKey(QStringLiteral("odd")));
            EXPECT_FALSE(coder.decodeObjectForKey(QStringLiteral("cut")));
        }
        EXPECT_EQ(keyedText(coder.decodeObjectForKey(QStringLiteral("kept"))), QStringLiteral("still read"));
        const QStringList warnings = coder.warnings();
        ASSERT_EQ(warnings.size(), 3) << warnings.join(QLatin1Char('\n')).toStdString();
        // The warnings stand in the order in which the keys were first asked.
        EXPECT_TRUE(warnings[0].contains(QLatin1String("outside \"$objects\"")));
        EXPECT_TRUE(warnings[1].contains(QLatin1String("class record")));
        EXPECT_TRUE(warnings[2].contains(QLatin1String("CutClip")));
    }
}

TEST(KeyedUnarchiver, CyclesAndDeepNestingGiveNullAndSharedLevelsAreDecodedOnce)
{
    const Testing::QuietKeyedLog quiet;
    for (const char* form : {".bplist", ".xml"}) {
        SCOPED_TRACE(form);
        KINEMORA_KEYED_FIXTURE(cycle, QStringLiteral("cycle-uid") + QLatin1String(form));
        KeyedUnarchiver cycleCoder(cycle);
        const auto looped =
            std::dynamic_pointer_cast<KeyedArray>(cycleCoder.decodeObjectForKey(QStringLiteral("root")));
        ASSERT_TRUE(looped);
        // The item that leads back to the array is left out, not kept as null, so "after" moves to
        // index 0.
        ASSERT_EQ(looped->items.size(), 1u);
        EXPECT_EQ(keyedText(looped->items[0]), QStringLiteral("after"));
        EXPECT_EQ(cycleCoder.warnings().size(), 1);
        EXPECT_TRUE(cycleCoder.warnings().value(0).contains(QLatin1String("contains itself")));

        KINEMORA_KEYED_FIXTURE(deep, QStringLiteral("deep-uid") + QLatin1String(form));
        KeyedUnarchiver deepCoder(deep);
        auto level = std::dynamic_pointer_cast<KeyedArray>(deepCoder.decodeObjectForKey(QStringLiteral("root")));
        // Counts the steps from an array into its first item, so the root is not counted: a limit
        // of 512 gives 511 steps.
        int depth = 0;
        while (level && !level->items.empty()) {
            level = std::dynamic_pointer_cast<KeyedArray>(level->items[0]);
            ++depth;
        }
        EXPECT_EQ(depth, KeyedUnarchiver::maximumObjectDepth - 1);
        EXPECT_EQ(deepCoder.warnings().size(), 1);
        EXPECT_TRUE(deepCoder.warnings().value(0).contains(QLatin1String("deeper than 512")));

        KINEMORA_KEYED_FIXTURE(doubled, QStringLiteral("doubled-uid") + QLatin1String(form));
        KeyedUnarchiver doubledCoder(doubled);
        KeyedObjectPointer object = doubledCoder.decodeObjectForKey(QStringLiteral("root"));
        // Each of the 30 levels refers twice to the next. Decoding both references separately
        // would make 2^30 copies of the bottom, about a billion; equal pointers prove that each
        // level was made once.
        for (int i = 0; i < 30; ++i) {
            const auto array = std::dynamic_pointer_cast<KeyedArray>(object);
            ASSERT_TRUE(array && array->items.size() == 2u) << i;
            EXPECT_EQ(array->items[0], array->items[1]) << i;
            object = array->items[0];
        }
        EXPECT_EQ(keyedText(object), QStringLiteral("bottom"));
        EXPECT_TRUE(doubledCoder.warnings().isEmpty());
    }
}

TEST(KeyedUnarchiver, WorkBeyondTheFilesSizeIsRefused)
{
    const Testing::QuietKeyedLog quiet;
    // 2000 arrays share one list of 5000 items: ten million items to decode from some 50 kB.
    KINEMORA_KEYED_FIXTURE(bytes, QStringLiteral("shared-items.bplist"));
    // Keeps the allowance checked below small: under 60000 bytes it stays below (60000 + 1024) *
    // 16 = 976384 items, far from the ten million asked for.
    ASSERT_LT(bytes.size(), 60000);
    KeyedUnarchiver coder(bytes);
    const auto root = std::dynamic_pointer_cast<KeyedArray>(coder.decodeObjectForKey(QStringLiteral("root")));
    ASSERT_TRUE(root);
    // Running out of allowance shortens the result and does not discard it, so the root is still
    // an array but lacks some of its 2000 items.
    EXPECT_LT(root->items.size(), 2000u);
    std::size_t decoded = 0;
    for (const KeyedObjectPointer& item : root->items)
        decoded += std::dynamic_pointer_cast<KeyedArray>(item)->items.size();
    EXPECT_LE(decoded, std::size_t(bytes.size() + 1024) * 16);
    EXPECT_EQ(coder.warnings(), QStringList{QStringLiteral("the archive asks for more work than its size allows")});
}

TEST(KeyedUnarchiver, FilesThatAreNoKeyedArchiveLeaveTheCoderClosed)
{
    const Testing::QuietKeyedLog quiet;
    // The last two are well-formed property lists but no archives: one lacks "$top", the other has
    // text in "$objects" where an array belongs.
    const QByteArray inline_[] = {
        "",
        "bplist00",
        "<plist><string>x</string></plist>",
        "<plist><dict><key>$objects</key><array/></dict></plist>",
        "<plist><dict><key>$objects</key><string>x</string><key>$top</key><dict/></dict></plist>",
    };
    std::vector<QByteArray> files(std::begin(inline_), std::end(inline_));
    for (const char* name : {"entity-bomb.xml", "huge-count.bplist", "doubled-plist.bplist", "deep-plist.xml"}) {
        KINEMORA_KEYED_FIXTURE(bytes, QString::fromLatin1(name));
        files.push_back(bytes);
    }
    for (const QByteArray& bytes : files) {
        // Only the start of the bytes goes into the trace, which is enough to tell the cases
        // apart.
        SCOPED_TRACE(bytes.left(60).toStdString());
        KeyedUnarchiver coder(bytes);
        EXPECT_FALSE(coder.isOpen());
        EXPECT_FALSE(coder.errorString().isEmpty());
        // A closed coder still takes calls and answers them with false, null or zero, so a caller
        // that skips isOpen gets empty values.
        EXPECT_FALSE(coder.containsValueForKey(QStringLiteral("root")));
        EXPECT_FALSE(coder.decodeObjectForKey(QStringLiteral("root")));
        EXPECT_FALSE(coder.decodeObject());
        EXPECT_EQ(coder.decodeFloatForKey(QStringLiteral("ratio")), 0.f);
    }
}

} // namespace
} // namespace Kinemora::Platform

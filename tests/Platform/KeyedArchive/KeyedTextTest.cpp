// Attributed strings, fonts and shadows of a keyed archive: the runs always cover the text exactly, however
// the run table is damaged.
#include "KeyedArchiveFixtures.h"

#include "Platform/KeyedArchive/KeyedText.h"
#include "Platform/KeyedArchive/KeyedUnarchiver.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Kinemora::Platform {
namespace {

// Each run's length and whether it has a font, a shadow or nothing.
std::vector<std::pair<int, std::string>> keyedTextRuns(const KeyedAttributedString& string)
{
    std::vector<std::pair<int, std::string>> runs;
    for (const auto& run : string.runs) {
        // An empty dictionary gives "none"; otherwise each entry appends its word, so a run with
        // both attributes would read "fontshadow" and match none of the expected single words.
        std::string kind = run.attributes->entries.empty() ? "none" : "";
        // The name alone is not enough: the value must also have been decoded to the matching
        // class, or the entry counts as "other".
        for (const auto& [name, value] : run.attributes->entries)
            kind += name == "NSFont" && std::dynamic_pointer_cast<KeyedFont>(value)   ? "font"
                : name == "NSShadow" && std::dynamic_pointer_cast<KeyedShadow>(value) ? "shadow"
                                                                                      : "other";
        runs.emplace_back(run.length, kind);
    }
    return runs;
}

TEST(KeyedText, RunsCoverTheTextExactlyWhateverTheirTableSays)
{
    struct Case {
        const char* key;
        const char* text;
        std::vector<std::pair<int, std::string>> runs;
    };
    // In each row the run lengths add up to the text's length. "past-the-end" is cut to 2 + 1 for
    // three letters, and "short-table" is filled up with 4 letters without attributes to reach 6.
    // An index that cannot be used leaves the whole text as one run of kind "none".
    const Case cases[] = {
        {"two-runs", "abcdef", {{2, "font"}, {4, "shadow"}}},
        {"past-the-end", "abc", {{2, "font"}, {1, "shadow"}}},
        {"short-table", "abcdef", {{2, "font"}, {4, "none"}}},
        {"index-outside", "abc", {{3, "none"}}},
        {"endless-number", "abc", {{3, "none"}}},
        {"no-table", "abc", {{3, "shadow"}}},
        {"plain", "xyz", {{3, "font"}}},
    };
    // The binary and the XML form must pass the same table.
    for (const char* form : {"text-values.bplist", "text-values.xml"}) {
        SCOPED_TRACE(form);
        KINEMORA_KEYED_FIXTURE(bytes, form);
        KeyedUnarchiver coder(bytes);
        ASSERT_TRUE(coder.isOpen()) << coder.errorString().toStdString();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            const auto string =
                std::dynamic_pointer_cast<KeyedAttributedString>(coder.decodeObjectForKey(QString::fromLatin1(c.key)));
            // Stops here on null or another class, since the next lines dereference the pointer.
            ASSERT_TRUE(string);
            EXPECT_EQ(string->text, c.text);
            EXPECT_EQ(keyedTextRuns(*string), c.runs);
        }
    }
}

TEST(KeyedText, FontsAndShadowsKeepTheirValues)
{
    for (const char* form : {"text-values.bplist", "text-values.xml"}) {
        SCOPED_TRACE(form);
        KINEMORA_KEYED_FIXTURE(bytes, form);
        KeyedUnarchiver coder(bytes);
        const auto string = std::dynamic_pointer_cast<KeyedAttributedString>(coder.decodeObjectForKey("two-runs"));
        // The size is checked before runs 0 and 1 are indexed below.
        ASSERT_TRUE(string && string->runs.size() == 2);
        const auto font = std::dynamic_pointer_cast<KeyedFont>(string->runs[0].attributes->entries.at(0).second);
        ASSERT_TRUE(font);
        EXPECT_EQ(font->name, "Helvetica-Bold");
        EXPECT_DOUBLE_EQ(font->pointSize, 18.5);
        const auto shadow = std::dynamic_pointer_cast<KeyedShadow>(string->runs[1].attributes->entries.at(0).second);
        ASSERT_TRUE(shadow && shadow->color);
        EXPECT_DOUBLE_EQ(shadow->horizontalOffset, 3.0);
        // A negative offset shows that the sign survives decoding.
        EXPECT_DOUBLE_EQ(shadow->verticalOffset, -2.0);
        EXPECT_DOUBLE_EQ(shadow->blurRadius, 1.5);
        EXPECT_DOUBLE_EQ(shadow->color->red, 1.0);
        EXPECT_DOUBLE_EQ(shadow->color->green, 0.0);
    }
}

} // namespace
} // namespace Kinemora::Platform

/*
 * Tests two small value types: specifiers, which build a textual path by adding their own part to
 * their parent's description, and FloatNumberValue, which signals when its number changes. Both
 * tests run through a table of cases.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "OrbelFoundation/FloatNumberValue.h"
#include "OrbelFoundation/NamedSpecifier.h"
#include "OrbelFoundation/ObjectSpecifier.h"

using namespace Orbel::Foundation;

namespace {

std::string text(const ObjectSpecifier& specifier)
{
    // Narrows character by character, which is correct only for ASCII names like the ones used
    // here.
    std::wstring wide = specifier.description().wstring();
    return std::string(wide.begin(), wide.end());
}

TEST(ObjectSpecifier, DescriptionsNameThePathFromTheRoot)
{
    const auto document = std::make_shared<Kinemora::Testing::NamedSpecifier>(L"document");
    const auto model = std::make_shared<PropertySpecifier>(document, L"motionModel");
    // Built on model, which is built on document, so its description walks up the whole chain.
    const auto track = std::make_shared<IndexSpecifier>(model, L"tracks", 2);
    const struct {
        std::shared_ptr<ObjectSpecifier> specifier;
        const char* expected;
    } cases[] = {
        {std::make_shared<IndexSpecifier>(document, L"clips", 0), "document.clips[0]"},
        {std::make_shared<IndexSpecifier>(document, L"clips", std::numeric_limits<unsigned int>::max()),
         "document.clips[4294967295]"},
        {std::make_shared<IndexSpecifier>(document, L"clips", 1000000), "document.clips[1000000]"},
        {std::make_shared<PropertySpecifier>(document, L""), "document."},
        {std::make_shared<IndexSpecifier>(document, L"", 3), "document.[3]"},
        {model, "document.motionModel"},
        {std::make_shared<PropertySpecifier>(track, L"motionPath"), "document.motionModel.tracks[2].motionPath"},
    };
    // Indices print as plain unsigned decimals without grouping, and an empty name still leaves
    // its dot.
    for (const auto& c : cases)
        EXPECT_EQ(text(*c.specifier), c.expected);
}

TEST(FloatNumberValue, EmitsOnceForEachRealChangeAndAlwaysForNaN)
{
    auto value = std::make_shared<FloatNumberValue>();
    int emitted = 0;
    value->valueChangedSignal().connect([&](const std::shared_ptr<FloatNumberValue>& sender) {
        EXPECT_EQ(sender, value);
        ++emitted;
    });
    EXPECT_EQ(value->value(), 0.0f);

    // Counts are cumulative. -0.0f equals 0.0f and emits nothing, whereas NaN differs even from
    // itself, so setting it twice emits twice, and leaving it for 2.0f emits again.
    const struct {
        float set;
        int emittedAfter;
    } steps[] = {
        {0.0f, 0}, {-0.0f, 0}, {1.5f, 1}, {1.5f, 1}, {2.0f, 2}, {NAN, 3}, {NAN, 4}, {2.0f, 5},
    };
    for (const auto& step : steps) {
        value->setValue(step.set);
        EXPECT_EQ(emitted, step.emittedAfter) << "after setting " << step.set;
    }
    EXPECT_EQ(value->value(), 2.0f);
}

} // namespace

// The title's archive form read back through the clip factory, and copies.
#include "TitleClipTestSupport.h"

#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugIn.h"
#include "MotionFramework/PlugIns/TextEffectBehavior.h"
#include "MotionTestSupport.h"

using namespace MotionTest;
using Orbel::geometry::Point;
using Orbel::Graphics::AttributedStringRange;
using Orbel::Graphics::Color;
using TitleTest::titleText;

namespace {

// Sets nearly every archived property to something other than its default, so that a lost value
// can't pass for a kept one. expectSameTitle repeats several of these values as literals, and the
// two have to be changed together.
std::shared_ptr<NewTitleClip> richTitle()
{
    auto text = titleText(L"Summer\nat the lake", Color(1, 0.5f, 0, 1));
    Orbel::Graphics::AttributedStringAttributes italic;
    QFont font("DejaVu Serif", 30);
    font.setItalic(true);
    italic.font = Orbel::Graphics::makeFont(font);
    italic.hasFont = true;
    // Characters 7 and 8 are the word "at", after the six letters of "Summer" and the line break.
    // The text so has more than one run of attributes to store.
    text.updateAttributes(italic, AttributedStringRange(7, 2));

    // These times and fractions are exact in binary and short in decimal, so they survive being
    // written as text and can be compared with equality.
    auto title =
        std::make_shared<NewTitleClip>(text, Point(0.25f, 0.75f), MediaTime(6.5f), MediaTime(1.5f), MediaTime(2));
    title->setName(L"Lake title");
    title->setSelectedRange(AttributedStringRange(3, 4));
    // 16 / 9 has no short decimal form. It is the one value here that comes back slightly changed.
    title->setAspectRatio(16.0f / 9.0f);
    title->setScale(1.25f);
    title->setRotation(-12);
    title->inEffect()->setIdentifier(TextTransitionMoveIdentifier);
    title->inEffect()->setParameterForKey(2, TextTransitionSideDirectionKey);
    title->outEffect()->setIdentifier(TextTransitionTypewriterIdentifier);
    title->setShadowEnabled(true);
    title->setShadowAngleRadians(0.5f);
    title->setShadowDistance(3);
    title->setShadowBlur(1.5f);
    title->setShadowColor(Color(0, 0, 1, 0.5f));
    title->setBackgroundEnabled(true);
    title->setBackgroundColor(Color(0.2f, 0.2f, 0.2f, 0.8f));
    title->setBackgroundHorizontalEdge(NewTitleClip::BackgroundEdgeExtend);
    title->setBackgroundVerticalEdge(NewTitleClip::BackgroundEdgeGradient);
    // A text background this system does not have keeps its identifier and parameters.
    title->textBackgroundEffect()->setIdentifier(L"com.example.text.background.Stripes");
    title->textBackgroundEffect()->setParameterForKey(7, L"inputWidth");
    return title;
}

// Compares with the source title where that is enough, and with literals for the range, effects,
// shadow and edges. The literals also catch a value that was already missing from the source
// title.
void expectSameTitle(const NewTitleClip& read, const NewTitleClip& title)
{
    // The attributed comparison covers the text runs, and the plain string below gives a readable
    // message when it fails.
    EXPECT_TRUE(read.title() == title.title());
    EXPECT_EQ(read.title().string(), title.title().string());
    EXPECT_EQ(read.selectedRange().location, 3u);
    EXPECT_EQ(read.selectedRange().length, 4u);
    EXPECT_EQ(read.name(), title.name());
    EXPECT_EQ(read.location(), title.location());
    EXPECT_EQ(read.duration(), title.duration());
    // Reals are stored with six significant digits.
    EXPECT_NEAR(read.aspectRatio(), title.aspectRatio(), 1e-5f);
    EXPECT_EQ(read.fadeInTime(), title.fadeInTime());
    EXPECT_EQ(read.fadeOutTime(), title.fadeOutTime());
    EXPECT_EQ(read.scale(), title.scale());
    EXPECT_EQ(read.rotation(), title.rotation());
    EXPECT_EQ(read.inEffect()->identifier(), String(TextTransitionMoveIdentifier));
    EXPECT_EQ(boost::any_cast<int>(read.inEffect()->parameterForKey(TextTransitionSideDirectionKey)), 2);
    EXPECT_EQ(read.outEffect()->identifier(), String(TextTransitionTypewriterIdentifier));
    EXPECT_EQ(read.shadowEnabled(), true);
    EXPECT_EQ(read.shadowAngleRadians(), 0.5f);
    EXPECT_EQ(read.shadowDistance(), 3.0f);
    EXPECT_EQ(read.shadowBlur(), 1.5f);
    EXPECT_EQ(read.shadowColor(), title.shadowColor());
    EXPECT_EQ(read.backgroundEnabled(), true);
    EXPECT_EQ(read.backgroundColor(), title.backgroundColor());
    EXPECT_EQ(read.backgroundHorizontalEdge(), int(NewTitleClip::BackgroundEdgeExtend));
    EXPECT_EQ(read.backgroundVerticalEdge(), int(NewTitleClip::BackgroundEdgeGradient));
    // The one property is the inputWidth set in richTitle. It has to survive although no plug-in
    // for the effect is present.
    EXPECT_EQ(read.textBackgroundEffect()->properties().size(), 1u);
    // With no matching plug-in the effect reports the identifier for no background. The stored one
    // is still written out, as the byte checks in the round trip show.
    EXPECT_EQ(read.textBackgroundEffect()->identifier(), String(NoTextBackgroundIdentifier));
    // Every effect belongs to the title that read it.
    for (const auto& effect : {read.inEffect(), read.outEffect(), read.textBackgroundEffect()})
        EXPECT_EQ(effect->configurableEffectContainer(), &read);
}

} // namespace

TEST(TitleClipArchive, RoundTripThroughTheClipFactory)
{
    const auto title = richTitle();
    QByteArray bytes;
    // The element is for reading back, and the bytes are kept for the comparison at the end.
    const auto element = archivedElement(title, &bytes);
    EXPECT_EQ(element->attribute(L"type"), String(L"title-clip"));
    // Checks that these items are present in the written text itself, so a property that writer
    // and reader both skip can't go unnoticed.
    for (const char* name :
         {"<in-effect", "<out-effect", "<text-background-effect", "<shadow-angle-radians", "<background-vertical-edge",
          "<aspect-ratio", "<fade-in-time", "com.example.text.background.Stripes"})
        EXPECT_TRUE(bytes.contains(name)) << name;

    const auto read = std::dynamic_pointer_cast<NewTitleClip>(NewClip::unarchiveClip(element));
    ASSERT_TRUE(read);
    // A title read from its archive is the same clip, not a new one, so the identity is kept.
    EXPECT_EQ(read->uuid(), title->uuid());
    expectSameTitle(*read, *title);

    // Written again, the title gives the same bytes.
    QByteArray again;
    archivedElement(read, &again);
    // This is what shows that the unknown background identifier was carried through, since the
    // read title doesn't report it.
    EXPECT_EQ(again, bytes);
}

// Every damaged value falls back by itself and the clip is still read: a duration that isn't a
// number becomes 0, a negative aspect ratio 1, a negative fade 0 and an unknown transition the
// fade.
TEST(TitleClipArchive, DefaultsAndDamagedValues)
{
    const auto read = std::dynamic_pointer_cast<NewTitleClip>(NewClip::unarchiveClip(Kinemora::Testing::parseRoot(
        "<clip type=\"title-clip\">"
        "<duration type=\"float\">nan</duration>"
        "<aspect-ratio type=\"float\">-2</aspect-ratio>"
        "<fade-in-time type=\"float\">-1</fade-in-time>"
        "<in-effect type=\"configurable-effect\"><identifier type=\"string\">com.example.Spin</identifier></in-effect>"
        "</clip>")));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->duration().seconds(), 0.0f);
    EXPECT_EQ(read->aspectRatio(), 1.0f);
    EXPECT_EQ(read->fadeInTime().seconds(), 0.0f);
    // From here most values are simply absent from the element, so these are the defaults of the
    // reader.
    EXPECT_EQ(read->location(), Point(0.5f, 0.5f));
    EXPECT_EQ(read->inEffect()->identifier(), String(TextTransitionFadeIdentifier));
    EXPECT_EQ(read->outEffect()->identifier(), String(TextTransitionFadeIdentifier));
    // The in effect was read from its own element, so the title must have been made its container
    // while reading.
    EXPECT_EQ(read->inEffect()->configurableEffectContainer(), read.get());
    EXPECT_FALSE(read->shadowEnabled());
    // 7/4 pi, that is 315 degrees: a shadow to the lower right.
    EXPECT_EQ(read->shadowAngleRadians(), 5.497787f);
    EXPECT_EQ(read->shadowColor(), Color(0, 0, 0, 1));
    EXPECT_EQ(read->textBackgroundEffect()->identifier(), String(NoTextBackgroundIdentifier));
}

TEST(TitleClipArchive, CopiesOwnNewEffects)
{
    const auto title = richTitle();
    // The flag decides only whether the copy has the original's uuid. Everything else must match
    // in both cases.
    for (const bool keepIdentity : {true, false}) {
        const auto copy = std::dynamic_pointer_cast<NewTitleClip>(title->copy(keepIdentity));
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->uuid() == title->uuid(), keepIdentity);
        expectSameTitle(*copy, *title);
        // An effect has a single container, so sharing one between original and copy would leave
        // one title with an effect that belongs to the other.
        EXPECT_NE(copy->inEffect(), title->inEffect());
        EXPECT_NE(copy->textBackgroundEffect(), title->textBackgroundEffect());
    }
}

// The catalogue of all transitions: the stored identifiers, display-name keys, categories and kinds, the
// parameter descriptions with their exact value types, and what the built transitions answer from it.
#include "BuiltTransitions.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionCatalogue.h"

#include <gtest/gtest.h>

#include <QString>

#include <iterator>
#include <set>
#include <string>
#include <typeinfo>

using namespace Orbel;
using namespace Orbel::Imaging;
using Foundation::Properties;
using Foundation::String;
using Transitions::transitionCatalogue;
using Transitions::transitionCatalogueEntry;

namespace {

// Short names keep each table row on one line. They stand for the library's own category
// constants, so the table checks which category a transition is in, not how that category is
// spelt.
const wchar_t* const Basic = TRANSITION_CATEGORY_BASIC;
const wchar_t* const Advanced = TRANSITION_CATEGORY_ADVANCED;

// One expected catalogue entry, written out by hand. Nothing in it is computed from the catalogue,
// so a changed identifier or display-name key shows up as a failure instead of being copied into
// the expectation.
struct Row {
    const wchar_t* name;
    const wchar_t* identifier;
    const wchar_t* displayNameKey;
    const wchar_t* category;
    // Cannot be read off the identifier's ending alone: Droplet and PageCurl end in QCTransition,
    // neither 2D nor 3D, and still count as three-dimensional.
    bool threeDimensional;
};

// clang-format off
const Row Catalogue[] = {
        {L"AccordianPush", L"com.orbelworks.extended.AccordianPush3DTransition", L"Accordian Push", Advanced, true},
        {L"AccordianSlide", L"com.orbelworks.extended.AccordianSlide3DTransition", L"Accordian Slide", Advanced, true},
        {L"BarnDoor", L"com.orbelworks.extended.BarnDoor2DTransition", L"Barn Door", Basic, false},
        {L"Blinds", L"com.orbelworks.core.Blinds3DTransition", L"Blinds", Basic, true},
        {L"Carousel", L"com.orbelworks.extended.Carousel3DTransition", L"Carousel", Advanced, true},
        {L"CheckerboardIris", L"com.orbelworks.extended.CheckerboardIris2DTransition", L"Checkerboard Iris", Advanced, false},
        {L"CheckerboardWipe", L"com.orbelworks.extended.CheckerboardWipe2DTransition", L"Checkerboard Wipe", Advanced, false},
        {L"ColorDrop", L"com.orbelworks.extended.ColorDrop2DTransition", L"Color Drop", Basic, false},
        {L"ColorFade", L"com.orbelworks.core.ColorFade2DTransition", L"Color Fade", Basic, false},
        {L"ColorPlanes", L"com.orbelworks.extended.ColorPlanes3DTransition", L"Color Planes", Advanced, true},
        {L"ColumnPush", L"com.orbelworks.extended.ColumnPush2DTransition", L"Column Push", Advanced, false},
        {L"ColumnSlide", L"com.orbelworks.extended.ColumnSlide2DTransition", L"Column Slide", Advanced, false},
        {L"ColumnWipe", L"com.orbelworks.extended.ColumnWipe2DTransition", L"Column Wipe", Advanced, false},
        {L"CrossBar", L"com.orbelworks.extended.CrossBar3DTransition", L"Cross Bar", Advanced, true},
        {L"Cube", L"com.orbelworks.core.Cube3DTransition", L"Cube", Basic, true},
        {L"Cut", L"com.orbelworks.core.Cut2DTransition", L"Cut", Basic, false},
        {L"DiagonalSlide", L"com.orbelworks.extended.DiagonalSlide2DTransition", L"Diagonal Slide", Basic, false},
        {L"Door", L"com.orbelworks.core.Door3DTransition", L"Door", Basic, true},
        {L"DoubleSweep", L"com.orbelworks.extended.DoubleSweep2DTransition", L"Double Sweep", Advanced, false},
        {L"Droplet", L"com.orbelworks.core.DropletQCTransition", L"Droplet", Basic, true},
        {L"EdgeBox", L"com.orbelworks.extended.EdgeBox2DTransition", L"Edge Box", Basic, false},
        {L"FallingTiles", L"com.orbelworks.extended.FallingTiles2DTransition", L"Falling Tiles", Advanced, false},
        {L"Flip", L"com.orbelworks.core.Flip3DTransition", L"Flip", Basic, true},
        {L"GradientWipe", L"com.orbelworks.core.GradientWipe2DTransition", L"Gradient Wipe", Basic, false},
        {L"Iris", L"com.orbelworks.core.Iris2DTransition", L"Iris", Basic, false},
        {L"Mosaic", L"com.orbelworks.core.Mosaic3DTransition", L"Mosaic", Basic, true},
        {L"OmniSlide", L"com.orbelworks.extended.OmniSlide2DTransition", L"Omni Slide", Basic, false},
        {L"OverlayZoom", L"com.orbelworks.extended.OverlayZoom2DTransition", L"Overlay Zoom", Advanced, false},
        {L"PageCurl", L"com.orbelworks.core.PageCurlQCTransition", L"Page Curl", Basic, true},
        {L"PivotPush", L"com.orbelworks.extended.PivotPush2DTransition", L"Pivot Push", Basic, false},
        {L"PivotSlide", L"com.orbelworks.core.PivotSlide2DTransition", L"Pivot Slide", Basic, false},
        {L"PropellerWipe", L"com.orbelworks.extended.PropellerWipe2DTransition", L"Propeller Wipe", Advanced, false},
        {L"Push", L"com.orbelworks.core.Push2DTransition", L"Push", Basic, false},
        {L"RadialBands", L"com.orbelworks.extended.RadialBands2DTransition", L"Radial Bands", Advanced, false},
        {L"RadialWipe", L"com.orbelworks.core.RadialWipe2DTransition", L"Radial Wipe", Basic, false},
        {L"Reflection", L"com.orbelworks.core.Reflection3DTransition", L"Reflection", Basic, true},
        {L"RevolvingDoor", L"com.orbelworks.core.RevolvingDoor3DTransition", L"Revolving Door", Basic, true},
        {L"Rotate", L"com.orbelworks.core.Rotate3DTransition", L"Rotate", Basic, true},
        {L"RowPush", L"com.orbelworks.extended.RowPush2DTransition", L"Row Push", Advanced, false},
        {L"RowSlide", L"com.orbelworks.extended.RowSlide2DTransition", L"Row Slide", Advanced, false},
        {L"RowWipe", L"com.orbelworks.extended.RowWipe2DTransition", L"Row Wipe", Advanced, false},
        {L"Shutter", L"com.orbelworks.extended.Shutter3DTransition", L"Shutter", Advanced, true},
        {L"SlideAway", L"com.orbelworks.extended.SlideAway3DTransition", L"Slide Away", Advanced, true},
        {L"SlideChanger", L"com.orbelworks.core.SlideChanger2DTransition", L"Slide Changer", Basic, false},
        {L"Slide", L"com.orbelworks.core.Slide2DTransition", L"Slide", Basic, false},
        {L"SoftIris", L"com.orbelworks.extended.SoftIris2DTransition", L"Soft Iris", Basic, false},
        {L"Spin", L"com.orbelworks.core.Spin2DTransition", L"Spin", Basic, false},
        {L"SwingDoor", L"com.orbelworks.extended.SwingDoor3DTransition", L"Swing Door", Advanced, true},
        {L"Swoosh", L"com.orbelworks.core.Swoosh3DTransition", L"Swoosh", Basic, true},
        {L"Tumble", L"com.orbelworks.extended.Tumble3DTransition", L"Tumble", Advanced, true},
        {L"Wipe", L"com.orbelworks.core.Wipe2DTransition", L"Wipe", Basic, false},
        {L"ZoomFly", L"com.orbelworks.extended.ZoomFly3DTransition", L"Zoom Fly", Advanced, true},
        {L"Zoom", L"com.orbelworks.core.Zoom2DTransition", L"Zoom", Basic, false},
};
// clang-format on

std::vector<String> keysOf(const std::list<Properties>& descriptions)
{
    // Keeps the order of the descriptions, which the callers compare as well as the keys
    // themselves. A key held as anything but a String makes any_cast throw, which fails the
    // calling test.
    std::vector<String> keys;
    for (const Properties& description : descriptions)
        keys.push_back(boost::any_cast<String>(description.propertyForKey(TRANSITION_DESCRIPTION_KEY)));
    return keys;
}

// Equal sizes and a lookup of every row by name work together: the lookups find a missing or
// altered entry, and the size check finds an entry added to the catalogue without a row here.
TEST(TransitionCatalogue, HoldsEveryTransitionWithItsStoredIdentifierNameCategoryAndKind)
{
    ASSERT_EQ(transitionCatalogue().size(), std::size(Catalogue));
    int threeDimensional = 0;
    for (const Row& row : Catalogue) {
        // Looked up by name, not by position, so the order of the rows is free. The table puts
        // SlideChanger before Slide and ZoomFly before Zoom, as the names sort with "Transition"
        // appended.
        const auto& entry = transitionCatalogueEntry(row.name);
        // Both sides are wrapped in String because comparing two wchar_t pointers would compare
        // addresses, not text.
        EXPECT_EQ(String(entry.identifier), String(row.identifier)) << String(row.name);
        EXPECT_EQ(String(entry.displayNameKey), String(row.displayNameKey)) << String(row.name);
        EXPECT_EQ(String(entry.category), String(row.category)) << String(row.name);
        EXPECT_EQ(entry.threeDimensional, row.threeDimensional) << String(row.name);
        threeDimensional += row.threeDimensional ? 1 : 0;
    }
    // A cross-check on the table itself, which the comparisons above cannot give if a row and its
    // entry are wrong together. Of the 53 rows 21 are three-dimensional, which leaves 32, the
    // length of the list in builtTransitions.
    EXPECT_EQ(threeDimensional, 21);
}

// The type word of a parameter decides which C++ type its default must be held in. This matters
// because boost::any does not convert: a default stored as double would make any_cast<float>
// throw, even for a value such as 0.25.
TEST(TransitionCatalogue, DescriptionsHoldTheFourEntriesWithTheDefaultTypedByItsTypeWord)
{
    // Choices among numbered options, such as a side from 1 to 4, are held as int. A new type word
    // has to be added to this set or to the next one, or it is taken for a colour below and fails.
    const std::set<String> integers = {TRANSITION_PARAMETER_SIDE_DIRECTION,
                                       TRANSITION_PARAMETER_IN_OUT,
                                       TRANSITION_PARAMETER_MOTION,
                                       TRANSITION_PARAMETER_ROTATION_DIRECTION,
                                       TRANSITION_PARAMETER_CORNER,
                                       TRANSITION_PARAMETER_DIAGONAL_DIRECTION,
                                       TRANSITION_PARAMETER_EDGE,
                                       TRANSITION_PARAMETER_VERTICAL_DIRECTION,
                                       TRANSITION_PARAMETER_TWO_SIDES,
                                       TRANSITION_PARAMETER_SHAPE,
                                       TRANSITION_PARAMETER_TILE_SIZE,
                                       TRANSITION_PARAMETER_LIGHTING,
                                       TRANSITION_PARAMETER_HORIZONTAL_DIRECTION,
                                       TRANSITION_PARAMETER_COLUMN_ORDER,
                                       TRANSITION_PARAMETER_ROW_ORDER,
                                       TRANSITION_PARAMETER_ORIENTATION};
    // Continuous quantities are held as float, never as double.
    const std::set<String> reals = {TRANSITION_PARAMETER_ANGLE,   TRANSITION_PARAMETER_RADIUS,
                                    TRANSITION_PARAMETER_BALANCE, TRANSITION_PARAMETER_PERCENTAGE,
                                    TRANSITION_PARAMETER_OVERLAP, TRANSITION_PARAMETER_MOTION_CONCURRENCY};
    for (const auto& entry : transitionCatalogue()) {
        for (const Properties& description : Transitions::parameterDescriptions(entry)) {
            const String key = boost::any_cast<String>(description.propertyForKey(TRANSITION_DESCRIPTION_KEY));
            // Names the transition and the key in each message, since one loop covers the whole
            // catalogue and a bare type mismatch would not tell which parameter is meant.
            const std::string context =
                getQString(String(entry.name)).toStdString() + " " + getQString(key).toStdString();
            // The size and the reads that follow pin the contents together: key, label, type and
            // default are each looked up, so a count of four leaves no room for a fifth entry.
            EXPECT_EQ(description.size(), 4u) << context;
            EXPECT_TRUE(description.containsPropertyForKey(TRANSITION_DESCRIPTION_LABEL)) << context;
            const String type = boost::any_cast<String>(description.propertyForKey(TRANSITION_DESCRIPTION_TYPE));
            // Binding a reference is sound even if the property is returned by value, because
            // type_info objects live until the end of the program.
            const std::type_info& held = description.propertyForKey(TRANSITION_DESCRIPTION_DEFAULT).type();
            if (integers.count(type)) {
                EXPECT_TRUE(held == typeid(int)) << context;
            } else if (reals.count(type)) {
                EXPECT_TRUE(held == typeid(float)) << context;
            } else {
                // Whatever is in neither set must be a colour, and its default white. An unknown
                // type word fails here, and the cast that follows throws unless a Color is held.
                EXPECT_EQ(type, String(TRANSITION_PARAMETER_COLOR)) << context;
                EXPECT_TRUE(boost::any_cast<Graphics::Color>(description.propertyForKey(TRANSITION_DESCRIPTION_DEFAULT))
                            == Graphics::Color::white())
                    << context;
            }
        }
    }
}

// Samples of the parameter lists instead of a full table: empty lists, a long one whose order
// counts, and single defaults, type words and labels picked from several transitions.
TEST(TransitionCatalogue, ListsParametersInTheirOrderWithTheirDefaults)
{
    EXPECT_TRUE(Transitions::parameterDescriptions(transitionCatalogueEntry(L"Droplet")).empty());
    EXPECT_TRUE(Transitions::parameterDescriptions(transitionCatalogueEntry(L"Shutter")).empty());
    // Compared as vectors, so the order counts: the same four keys in another order would fail.
    EXPECT_EQ(
        keysOf(Transitions::parameterDescriptions(transitionCatalogueEntry(L"CheckerboardWipe"))),
        (std::vector<String>{L"inputCorner", L"inputMotionConcurrency", L"inputTileSize", L"inputSideDirection"}));

    // The size is asserted, not just expected, because front() on an empty list is undefined
    // behaviour and the test has to stop before it.
    const auto wipe = Transitions::parameterDescriptions(transitionCatalogueEntry(L"Wipe"));
    ASSERT_EQ(wipe.size(), 1u);
    EXPECT_EQ(boost::any_cast<int>(wipe.front().propertyForKey(TRANSITION_DESCRIPTION_DEFAULT)), 1);
    // The type word and the label differ only in their capitals here, yet they are separate
    // entries: the type word is the one that selects int, float or colour in the test above.
    EXPECT_EQ(boost::any_cast<String>(wipe.front().propertyForKey(TRANSITION_DESCRIPTION_TYPE)),
              String(L"side direction"));
    EXPECT_EQ(boost::any_cast<String>(wipe.front().propertyForKey(TRANSITION_DESCRIPTION_LABEL)),
              String(L"Side Direction"));
    const auto bands = Transitions::parameterDescriptions(transitionCatalogueEntry(L"RadialBands"));
    // Stops the test if the keys differ, since back() and std::next below rely on there being
    // three parameters in this order.
    ASSERT_EQ(keysOf(bands),
              (std::vector<String>{L"inputRotationDirection", L"inputStartAngle", L"inputMotionConcurrency"}));
    // The last parameter, inputMotionConcurrency. Exact comparison is fine, as 0.25 and 90 have
    // exact float representations.
    EXPECT_EQ(boost::any_cast<float>(bands.back().propertyForKey(TRANSITION_DESCRIPTION_DEFAULT)), 0.25f);
    // The list has no random access, so the second parameter, inputStartAngle, is reached by
    // stepping once from the beginning.
    EXPECT_EQ(boost::any_cast<float>(std::next(bands.begin())->propertyForKey(TRANSITION_DESCRIPTION_DEFAULT)), 90.0f);
    const auto spin = Transitions::parameterDescriptions(transitionCatalogueEntry(L"Spin"));
    EXPECT_EQ(boost::any_cast<int>(std::next(spin.begin())->propertyForKey(TRANSITION_DESCRIPTION_DEFAULT)), 2);
    // The label is specific to this transition and not just a restatement of a type word, so it is
    // checked at the end of the list where it belongs.
    const auto blinds = Transitions::parameterDescriptions(transitionCatalogueEntry(L"Blinds"));
    EXPECT_EQ(boost::any_cast<String>(blinds.back().propertyForKey(TRANSITION_DESCRIPTION_LABEL)),
              String(L"Blind Size"));
}

// Ties each plug-in object to its catalogue entry by the name in the built list. A class paired
// with the wrong name, say Slide listed as Push, fails at the identifier.
TEST(TransitionCatalogue, BuiltTransitionsAnswerFromTheirEntries)
{
    for (const auto& built : TransitionTest::builtTransitions()) {
        const auto transition = built.make();
        const auto& entry = transitionCatalogueEntry(built.name);
        // The built list is for flat transitions alone, and other tests draw its entries straight
        // into a frame.
        EXPECT_FALSE(entry.threeDimensional) << String(built.name);
        EXPECT_EQ(transition->identifier(), String(entry.identifier));
        EXPECT_EQ(transition->displayName(), String(entry.displayNameKey));
        EXPECT_EQ(transition->attributeForKey(L"category"), String(entry.category));
        // Attribute keys are case-sensitive, and one that is not known answers with an empty
        // String instead of throwing.
        EXPECT_EQ(transition->attributeForKey(L"Category"), String());
        EXPECT_EQ(transition->attributeForKey(L""), String());
        // Only the keys and their order are compared; the defaults, labels and type words are
        // covered through the catalogue in the tests above.
        EXPECT_EQ(keysOf(transition->parameterDescriptions()), keysOf(Transitions::parameterDescriptions(entry)));
    }
}

} // namespace

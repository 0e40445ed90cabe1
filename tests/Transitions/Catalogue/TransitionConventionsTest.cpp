// What every built transition shares: at progress 0 the frame is exactly "from" and at 1 exactly "to"
// (for the settings under which each transition promises it), a missing input is the failed check naming the
// source that reads it (the transition's own, a grid's base or the transition in its cells) and the key,
// and a registered transition is what the factory and the motion model's transition draw.
#include "BuiltTransitions.h"
#include "TransitionTestSupport.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PlugIns/TransitionEffectBehavior.h"
#include "OrbelFoundation/Color.h"
#include "Support/FailedCheck.h"
#include "Support/PixelAssertions.h"
#include "Transitions/Wipes/Wipe.h"

#include <gtest/gtest.h>

#include <QString>

#include <boost/make_shared.hpp>

#include <string>

using namespace TransitionTest;
using namespace Orbel;
using Foundation::Properties;
using Foundation::String;
using Kinemora::Testing::failedCheckText;
using Kinemora::Testing::imagesNear;
using Kinemora::Testing::withoutLine;

namespace {

// An input that replaces a default. The any keeps the exact type it was given, so write 90.0f for
// a real input and 1 for a numbered choice; an int in place of a float is a different type, not a
// converted value.
struct Setting {
    const wchar_t* key;
    boost::any value;
};

// One transition with settings and the ends at which its frame must match a picture. Cases are
// written as aggregates, so the order of the members matters, and leaving off the last one means
// an exact match.
struct EndpointCase {
    const wchar_t* name;
    std::vector<Setting> settings;
    bool startsWithFrom; // progress 0 shows "from"
    bool endsWithTo; // progress 1 shows "to"
    // The pictures' neighbouring pixels differ by one level at most: a tolerance of 1 allows the
    // antialiased rim of a clip along the frame's corners.
    int tolerance = 0;
};

// Finds an entry by its text. The reference points into the static list, so it outlives the call;
// a misspelt name throws, which ends the test instead of skipping the case.
const BuiltTransition& built(const wchar_t* name)
{
    for (const auto& transition : builtTransitions()) {
        if (String(transition.name) == String(name))
            return transition;
    }
    throw std::logic_error("not built");
}

// Builds the label for a failure message. A value that is neither int nor float, such as a colour,
// prints as its key alone: ColorDrop gives "ColorDrop inputColor= inputStrength=0.500000".
std::string describe(const EndpointCase& c)
{
    std::string text = getQString(String(c.name)).toStdString();
    for (const Setting& setting : c.settings) {
        text += " " + getQString(String(setting.key)).toStdString() + "=";
        if (setting.value.type() == typeid(int))
            text += std::to_string(boost::any_cast<int>(setting.value));
        else if (setting.value.type() == typeid(float))
            text += std::to_string(boost::any_cast<float>(setting.value));
    }
    return text;
}

// Columns and rows take the same settings apart from the key of their order, so one loop can serve
// both families.
struct StripFamily {
    const wchar_t* orderKey;
    const wchar_t* push;
    const wchar_t* slide;
    const wchar_t* wipe;
};

// Lists combinations of settings by nested loops. The settings it leaves out stay at their
// defaults, and a case is put under the loop whose variable it needs, so one transition can turn
// up in several blocks.
std::vector<EndpointCase> endpointCases()
{
    std::vector<EndpointCase> cases;
    for (int side = 1; side <= 4; ++side) {
        cases.push_back({L"Wipe", {{L"inputSideDirection", side}}, true, true});
        cases.push_back({L"DoubleSweep", {{L"inputSideDirection", side}}, true, true});
        // Takes in no overlap and a full overlap of 1, where a soft edge would most easily leave a
        // trace at an end.
        for (const float overlap : {0.0f, 0.1f, 1.0f})
            cases.push_back({L"GradientWipe", {{L"inputSideDirection", side}, {L"inputOverlap", overlap}}, true, true});
    }
    for (int inOut = 1; inOut <= 2; ++inOut) {
        for (int sides = 1; sides <= 2; ++sides)
            cases.push_back({L"BarnDoor", {{L"inputInOut", inOut}, {L"inputTwoSides", sides}}, true, true});
        // The tolerance follows from the shape: shape 1 gives 0, an exact match, and shape 2 gives
        // 1, for a rim that is antialiased.
        for (int shape = 1; shape <= 2; ++shape)
            cases.push_back({L"Iris", {{L"inputInOut", inOut}, {L"inputShape", shape}}, true, true, shape - 1});
        for (int edge = 1; edge <= 4; ++edge)
            cases.push_back({L"EdgeBox", {{L"inputInOut", inOut}, {L"inputEdge", edge}}, true, true});
    }
    for (int shape = 1; shape <= 5; ++shape) {
        // The soft edge keeps a trace of the outer picture where the opening fills the frame.
        cases.push_back({L"SoftIris", {{L"inputInOut", 1}, {L"inputShape", shape}}, true, false});
        // With the direction reversed the trace falls at progress 0, so here the end is compared
        // and the start is not.
        cases.push_back({L"SoftIris", {{L"inputInOut", 2}, {L"inputShape", shape}}, false, true});
    }
    for (int rotation = 1; rotation <= 2; ++rotation) {
        cases.push_back({L"PropellerWipe", {{L"inputRotationDirection", rotation}}, true, true});
        // Positive, negative and zero starts: the ends have to hold wherever the wedge begins to
        // open.
        for (const float start : {90.0f, -90.0f, 0.0f})
            cases.push_back(
                {L"RadialWipe", {{L"inputRotationDirection", rotation}, {L"inputStartAngle", start}}, true, true});
        for (const float concurrency : {0.0f, 0.25f, 1.0f})
            cases.push_back({L"RadialBands",
                             {{L"inputRotationDirection", rotation}, {L"inputMotionConcurrency", concurrency}},
                             true,
                             true});
    }
    const Graphics::Color red(1, 0, 0, 1);
    for (const float strength : {0.5f, 1.0f})
        cases.push_back({L"ColorDrop", {{L"inputColor", red}, {L"inputStrength", strength}}, true, true});
    // Balance 1 is still held to both ends, so progress 1 has to show "to" even with the balance
    // at its upper limit.
    for (const float balance : {-0.5f, 0.0f, 1.0f})
        cases.push_back({L"ColorFade", {{L"inputColor", red}, {L"inputBalance", balance}}, true, true});
    // Balance -1 puts the pure colour, or the cut, at the very start.
    cases.push_back({L"ColorFade", {{L"inputColor", red}, {L"inputBalance", -1.0f}}, false, true});
    for (const float balance : {0.0f, 1.0f})
        cases.push_back({L"Cut", {{L"inputBalance", balance}}, true, true});
    cases.push_back({L"Cut", {{L"inputBalance", -1.0f}}, false, true});

    // Four corners by three tile sizes make 12 cases for each of the two transitions. The wipe
    // reuses the corner number as its side, which covers all four sides without a further loop,
    // though not every pairing of corner and side.
    for (int corner = 1; corner <= 4; ++corner) {
        for (int tileSize = 1; tileSize <= 3; ++tileSize) {
            cases.push_back(
                {L"CheckerboardIris", {{L"inputCorner", corner}, {L"inputTileSize", tileSize}}, true, true});
            cases.push_back({L"CheckerboardWipe",
                             {{L"inputCorner", corner}, {L"inputTileSize", tileSize}, {L"inputSideDirection", corner}},
                             true,
                             true});
        }
    }
    for (int inOut = 1; inOut <= 2; ++inOut) {
        // Shape 2 in the cells needs the same tolerance of 1 as the plain Iris with that shape.
        cases.push_back({L"CheckerboardIris", {{L"inputInOut", inOut}, {L"inputShape", 2}}, true, true, 1});
        cases.push_back({L"CheckerboardIris", {{L"inputInOut", inOut}, {L"inputMotionConcurrency", 0.0f}}, true, true});
    }
    const StripFamily families[] = {{L"inputColumnOrder", L"ColumnPush", L"ColumnSlide", L"ColumnWipe"},
                                    {L"inputRowOrder", L"RowPush", L"RowSlide", L"RowWipe"}};
    // For each family, three orders by four sides give 12 cases for the push, 12 for the wipe and,
    // with both values of inputInOut, 24 for the slide: 48 a family, 96 in all.
    for (const StripFamily& family : families) {
        for (int order = 1; order <= 3; ++order) {
            for (int side = 1; side <= 4; ++side) {
                const std::vector<Setting> settings = {{family.orderKey, order}, {L"inputSideDirection", side}};
                cases.push_back({family.push, settings, true, true});
                cases.push_back({family.wipe, settings, true, true});
                for (int inOut = 1; inOut <= 2; ++inOut) {
                    // A copy for each pass, so that inputInOut is added once and the push and wipe
                    // cases keep the shared settings without it.
                    std::vector<Setting> slide = settings;
                    slide.push_back({L"inputInOut", inOut});
                    cases.push_back({family.slide, slide, true, true});
                }
            }
        }
    }

    for (int side = 1; side <= 4; ++side) {
        cases.push_back({L"Push", {{L"inputSideDirection", side}}, true, true});
        cases.push_back({L"SlideChanger", {{L"inputSideDirection", side}, {L"inputColor", red}}, true, true});
        for (int inOut = 1; inOut <= 2; ++inOut) {
            cases.push_back({L"Slide", {{L"inputInOut", inOut}, {L"inputSideDirection", side}}, true, true});
            // The loop variable doubles as the diagonal direction, which also runs from 1 to 4.
            cases.push_back(
                {L"DiagonalSlide", {{L"inputInOut", inOut}, {L"inputDiagonalDirection", side}}, true, true});
        }
    }
    for (int inOut = 1; inOut <= 2; ++inOut) {
        // Includes angles along the axes and slanting ones, where the distance needed to clear the
        // frame differs.
        for (const float angle : {0.0f, 30.0f, 135.0f, 270.0f})
            cases.push_back({L"OmniSlide", {{L"inputInOut", inOut}, {L"inputAngle", angle}}, true, true});
        cases.push_back({L"Zoom", {{L"inputInOut", inOut}}, true, true});
        for (int rotation = 1; rotation <= 2; ++rotation) {
            cases.push_back({L"Spin", {{L"inputInOut", inOut}, {L"inputRotationDirection", rotation}}, true, true});
            cases.push_back(
                {L"OverlayZoom", {{L"inputInOut", inOut}, {L"inputRotationDirection", rotation}}, true, true});
            for (int corner = 1; corner <= 4; ++corner) {
                cases.push_back(
                    {L"PivotSlide",
                     {{L"inputInOut", inOut}, {L"inputRotationDirection", rotation}, {L"inputCorner", corner}},
                     true,
                     true});
            }
        }
        // The vertical directions are numbered 3 and 4, not 1 and 2.
        for (const int direction : {3, 4}) {
            for (const float concurrency : {0.0f, 0.25f, 1.0f}) {
                cases.push_back({L"FallingTiles",
                                 {{L"inputInOut", inOut},
                                  {L"inputVerticalDirection", direction},
                                  {L"inputMotionConcurrency", concurrency}},
                                 true,
                                 true});
            }
        }
    }
    for (int rotation = 1; rotation <= 2; ++rotation) {
        for (int corner = 1; corner <= 4; ++corner)
            cases.push_back(
                {L"PivotPush", {{L"inputRotationDirection", rotation}, {L"inputCorner", corner}}, true, true});
    }
    return cases;
}

// Compares each case with the plain pictures rendered once. The expectations do not stop the loop,
// so one run reports every case that fails, each with its settings and the end concerned.
TEST(TransitionConventions, ProgressZeroShowsFromAndOneShowsToExactly)
{
    // Not used by name again; it is a local so that it lives through all the drawing below, the
    // grids included, whose cells run another transition.
    const RegisteredCellTransitions cells;
    const QImage from = renderFrame(fromPicture());
    const QImage to = renderFrame(toPicture());
    for (const EndpointCase& c : endpointCases()) {
        const auto transition = built(c.name).make();
        // Starts from a full set of defaults and then overwrites, so a case names only the inputs
        // it is about.
        Properties properties = defaultProperties(*transition);
        for (const Setting& setting : c.settings)
            properties.setPropertyForKey(setting.value, setting.key);
        if (c.startsWithFrom) {
            EXPECT_TRUE(imagesNear(renderTransition(*transition, 0, properties), from, c.tolerance))
                << describe(c) << " at 0";
        }
        if (c.endsWithTo) {
            EXPECT_TRUE(imagesNear(renderTransition(*transition, 1, properties), to, c.tolerance))
                << describe(c) << " at 1";
        }
    }
}

// The source that checks an input, where it is not the transition's own: the grid engine, a grid's base
// or the transition that runs in the cells (or, for Slide Changer, the push it runs).
std::string checkingSource(const String& transition, const String& key)
{
    // The checks below run from the particular to the general, and their order matters:
    // CheckerboardWipe with inputTileSize has to be caught as a base input before its ending would
    // assign it to Wipe.
    const std::wstring name = transition.wstring();
    const std::wstring input = key.wstring();
    const auto startsWith = [&name](const wchar_t* prefix) { return name.rfind(prefix, 0) == 0; };
    // The size test comes first because the sizes are unsigned: for a name shorter than the suffix
    // the subtraction would wrap round and compare would throw out_of_range.
    const auto endsWith = [&name](const std::wstring& suffix) {
        return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    const bool grid = startsWith(L"Checkerboard") || startsWith(L"Column") || startsWith(L"Row");
    // Needs the grid condition, since RadialBands takes this key too and is expected to check it
    // itself.
    if (grid && input == L"inputMotionConcurrency")
        return "GridBaseTransition";
    // Limited to the checkerboards, because PivotSlide and PivotPush have an inputCorner of their
    // own.
    if (input == L"inputCorner" && startsWith(L"Checkerboard"))
        return "CheckerboardBaseTransition";
    if (input == L"inputTileSize")
        return "CheckerboardBaseTransition";
    if (input == L"inputColumnOrder")
        return "ColumnBaseTransition";
    if (input == L"inputRowOrder")
        return "RowBaseTransition";
    // What is left for a grid belongs to the transition in its cells, found from the end of the
    // name: ColumnSlide with inputSideDirection gives "Slide", CheckerboardIris with inputShape
    // gives "Iris".
    if (grid) {
        for (const wchar_t* cell : {L"Iris", L"Wipe", L"Push", L"Slide"}) {
            if (endsWith(cell))
                return getQString(String(cell)).toStdString();
        }
    }
    // Only the side is passed on to the push; a missing inputColor is still reported as Slide
    // Changer's own.
    if (name == L"SlideChanger" && input == L"inputSideDirection")
        return "Push";
    return getQString(transition).toStdString();
}

// Removes each described input in turn from an otherwise complete set, so the failure can only
// come from that one. It thereby also shows that every described input is read.
TEST(TransitionConventions, AMissingInputFailsInTheSourceThatReadsItNamingTheKey)
{
    const RegisteredCellTransitions cells;
    int checked = 0;
    for (const auto& entry : builtTransitions()) {
        const auto transition = entry.make();
        // Halfway, Slide Changer shows the colour alone and reads nothing more.
        const float progress = String(entry.name) == String(L"SlideChanger") ? 0.25f : 0.5f;
        for (const Properties& description : transition->parameterDescriptions()) {
            const String key = boost::any_cast<String>(description.propertyForKey(Imaging::TRANSITION_DESCRIPTION_KEY));
            Properties properties = defaultProperties(*transition);
            properties.removePropertyForKey(key);
            const std::string text = failedCheckText(
                [&] { transition->imageModelWithProperties(fromPicture(), toPicture(), progress, properties); });
            // The line number is taken out before comparing, so moving the check within its source
            // does not break the test. RowWipe without inputRowOrder is expected to read
            // "Transitions/RowBaseTransition: ASSERT FAILED", followed by the condition with the
            // key.
            EXPECT_EQ(withoutLine(text),
                      "Transitions/" + checkingSource(String(entry.name), key)
                          + ": ASSERT FAILED properties.containsPropertyForKey(L\"" + getQString(key).toStdString()
                          + "\")");
            ++checked;
        }
    }
    // Guards against passing with nothing tested: if the descriptions came back empty, the loops
    // would run no check and still succeed. Adding or removing a parameter of a built transition
    // means changing this number.
    EXPECT_EQ(checked, 77);

    // The same failure with the expected text written out in full, so that it does not lean on
    // checkingSource, which could be wrong in step with the loop above.
    Properties withoutDirection = defaultProperties(Transitions::WipeTransition());
    withoutDirection.removePropertyForKey(L"inputSideDirection");
    EXPECT_EQ(withoutLine(failedCheckText([&] {
                  Transitions::WipeTransition().imageModelWithProperties(fromPicture(), toPicture(), 0.5f,
                                                                         withoutDirection);
              })),
              "Transitions/Wipe: ASSERT FAILED properties.containsPropertyForKey(L\"inputSideDirection\")");
}

// The frame size is no described parameter, so the loop above never removes it. Its absence shows
// as a failed cast of the value and not as the failed check that names a key.
TEST(TransitionConventions, AMissingFrameSizeIsABadCast)
{
    for (const auto& entry : builtTransitions()) {
        if (String(entry.name) == String(L"Cut"))
            continue; // the cut never draws, so it does not read the frame size
        const auto transition = entry.make();
        Properties properties = defaultProperties(*transition);
        properties.removePropertyForKey(L"inputOutputSize");
        EXPECT_THROW(transition->imageModelWithProperties(fromPicture(), toPicture(), 0.5f, properties),
                     boost::bad_any_cast)
            << getQString(String(entry.name)).toStdString();
    }
}

// Draws one wipe by two routes, through the factory and through the motion model, and requires
// identical pixels.
TEST(TransitionConventions, TheRegisteredTransitionDrawsForTheFactoryAndTheModelsTransition)
{
    const String identifier = L"com.orbelworks.core.Wipe2DTransition";
    // The manager is a shared instance, so what is registered here would be seen by later tests in
    // the same process until it is taken out again.
    auto* manager = Imaging::TransitionPlugInManager::instance();
    manager->registerTransitionPlugIn(identifier, boost::make_shared<Transitions::WipeTransition>());

    // The factory with the transition's own properties: "to" comes in from the left.
    Properties properties = defaultProperties(Transitions::WipeTransition());
    const QImage direct = renderFrame(Imaging::ImageModelFactory::instance()->transitionWithIdentifier(
        fromPicture(), toPicture(), 0.25f, identifier, properties));
    // A quarter of the way the edge lies between columns 99 and 100. Testing both neighbours with
    // no tolerance pins its position to the pixel and its direction too.
    EXPECT_TRUE(colorNear(pixelAt(direct, 99, 10), toColor(99, 10), 0));
    EXPECT_TRUE(colorNear(pixelAt(direct, 100, 10), fromColor(100, 10), 0));

    // The model's transition fills the default direction and adds the frame size and mode itself.
    const auto effect = std::make_shared<MotionFramework::ConfigurableEffect>(identifier, Properties());
    // The effect starts with no parameters at all, so the side of 1 read next can only have been
    // filled in by this call.
    MotionFramework::TransitionEffectBehavior::initialize(effect);
    EXPECT_EQ(boost::any_cast<int>(effect->parameterForKey(L"inputSideDirection")), 1);
    const auto transition = std::make_shared<MotionFramework::Transition>(MotionFramework::MediaTime(1.0f));
    transition->setTransitionEffect(effect);
    const boost::shared_ptr<MotionFramework::MotionSession> session(new MotionFramework::MotionSession);
    // Passes the same pictures and progress as the direct drawing, with the size as an argument
    // where the factory route carries it in the properties.
    const QImage drawn = renderFrame(transition->imageModelFromImageModel(
        fromPicture(), toPicture(), geometry::Size(Width, Height), 0.25f, session));
    EXPECT_TRUE(imagesNear(drawn, direct, 0));

    // Comes after both drawings, which look the transition up by its identifier. The comparisons
    // above are expectations, not assertions, so a mismatch still reaches this line.
    manager->unregisterTransitionPlugIn(identifier);
}

} // namespace

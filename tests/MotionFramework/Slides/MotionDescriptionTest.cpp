// Motion descriptions: the frames they give inside a picture and back, their random default direction,
// states compared within a tolerance, announced setters and the archive form.
#include "SlidesTestSupport.h"

#include "MotionTestSupport.h"

#include "MotionFramework/Slides/MotionDescription.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <cstdlib>

#include <gtest/gtest.h>

using namespace Orbel::MotionFramework;
using Orbel::Foundation::String;
using Orbel::geometry::Rectangle;
using SlidesTest::Watch;

namespace {

// Its ratio is 3000 / 2000 = 1.5, so a frame of ratio 1.5 can cover it completely, while another
// ratio leaves bars at the sides or above and below.
const Rectangle Picture(0, 0, 3000, 2000);

// A description zooming in from the whole frame to 0.7 of it, centred, whatever the random default.
std::shared_ptr<MotionDescription> zoomingIn()
{
    // Construction picks the zoom direction at random, so both zooms are set here to make the
    // tests repeatable. The places are left at their default of 0.5, the middle.
    const auto description = std::make_shared<MotionDescription>();
    description->setStartZoom(1.0f);
    description->setEndZoom(0.7f);
    return description;
}

void expectFrame(const Rectangle& frame, const Rectangle& expected)
{
    // Frames come out of float arithmetic, so they are compared within 0.01. A failure prints both
    // rectangles and lets the test go on to its other checks.
    EXPECT_TRUE(frame.equalAlmost(expected, 0.01f)) << frame << " instead of " << expected;
}

} // namespace

TEST(MotionDescription, FramesFitTheLargestFrameOfTheAspectRatioIntoThePicture)
{
    // Rectangles are x, y, width, height. For ratio 1.0 the largest fit is 2000 by 2000 at x =
    // (3000 - 2000) / 2 = 500. Zoom 0.7 makes it 1400 by 1400, at x = (3000 - 1400) / 2 = 800 and
    // y = (2000 - 1400) / 2 = 300. For ratio 3.0 the fit is 3000 by 1000 at y = 500, and zoom 0.7
    // gives 2100 by 700 at (450, 650).
    const struct {
        const char* name;
        float aspectRatio;
        bool swapped;
        Rectangle start;
        Rectangle end;
    } cases[] = {
        {"picture's own ratio", 1.5f, false, Rectangle(0, 0, 3000, 2000), Rectangle(450, 300, 2100, 1400)},
        {"zooms swapped", 1.5f, true, Rectangle(450, 300, 2100, 1400), Rectangle(0, 0, 3000, 2000)},
        {"narrower than the picture", 1.0f, false, Rectangle(500, 0, 2000, 2000), Rectangle(800, 300, 1400, 1400)},
        {"wider than the picture", 3.0f, false, Rectangle(0, 500, 3000, 1000), Rectangle(450, 650, 2100, 700)},
    };
    for (const auto& c : cases) {
        // Adds the row's name to the failures below, which would otherwise all point at the same
        // lines.
        SCOPED_TRACE(c.name);
        const auto description = zoomingIn();
        if (c.swapped) {
            description->setStartZoom(0.7f);
            description->setEndZoom(1.0f);
        }
        Rectangle start;
        Rectangle end;
        // The last two arguments are results: both frames are written into the rectangles passed
        // in.
        description->calculateFramesWithMasterFrame(Picture, c.aspectRatio, start, end);
        expectFrame(start, c.start);
        expectFrame(end, c.end);
    }
}

TEST(MotionDescription, FramesSetFromRectanglesComeBackTheSame)
{
    const auto description = zoomingIn();
    // Made after zoomingIn has called its setters, so the log begins empty.
    Watch watch(description);
    const Rectangle start(300, 200, 1500, 1000);
    // The end frame touches the right edge, 1200 + 1800 = 3000, the furthest place that still lies
    // inside the picture.
    const Rectangle end(1200, 700, 1800, 1200);
    description->setStartFrame(Picture, 1.5f, start);
    description->setEndFrame(Picture, 1.5f, end);
    // A frame is not stored as a rectangle. It is turned into a place and a zoom, announced as x,
    // y and then zoom. For the start frame the zoom is 1500 / 3000 = 0.5, and for the end frame
    // 1800 / 3000 = 0.6.
    EXPECT_EQ(watch.log->lines,
              (std::vector<std::string>{"attribute startX", "attribute startY", "attribute startZoom", "attribute endX",
                                        "attribute endY", "attribute endZoom"}));
    Rectangle start_back;
    Rectangle end_back;
    description->calculateFramesWithMasterFrame(Picture, 1.5f, start_back, end_back);
    expectFrame(start_back, start);
    expectFrame(end_back, end);

    // As wide as the picture: no room to move, so the place is 0 whatever x says; outside is limited.
    description->setStartFrame(Picture, 1.5f, Rectangle(700, -400, 3000, 2000));
    EXPECT_EQ(description->startX(), 0.0f);
    // The frame is as wide as the largest fit, 3000 / 3000, which gives a zoom of exactly 1.
    EXPECT_EQ(description->startZoom(), 1.0f);
    description->setEndFrame(Picture, 1.5f, Rectangle(5000, -100, 1500, 1000));
    // A frame 1500 wide can start at x = 1500 at the most. The 5000 asked for lies beyond that and
    // becomes 1, the right end, while y = -100 lies above the picture and becomes 0, the top.
    EXPECT_EQ(description->endX(), 1.0f);
    EXPECT_EQ(description->endY(), 0.0f);
}

TEST(MotionDescription, NewDescriptionsZoomInOrOutAboutEquallyOften)
{
    // A fixed seed repeats the sequence of std::rand from run to run, so the counts below do not
    // vary by chance as far as the direction is drawn from it.
    std::srand(20261218);
    int zooming_in = 0;
    const int count = 1000;
    for (int i = 0; i < count; ++i) {
        const MotionDescription description;
        // Two pairs are accepted, 1.0 to 0.7 and 0.7 to 1.0. Any other mixture fails in one of the
        // branches.
        if (description.startZoom() == 1.0f) {
            EXPECT_EQ(description.endZoom(), 0.7f);
            ++zooming_in;
        } else {
            EXPECT_EQ(description.startZoom(), 0.7f);
            EXPECT_EQ(description.endZoom(), 1.0f);
        }
        EXPECT_EQ(description.motionType(), 6u);
        EXPECT_EQ(description.startX(), 0.5f);
        EXPECT_EQ(description.endY(), 0.5f);
    }
    // The limits are 1000 * 2 / 5 = 400 and 1000 * 3 / 5 = 600, both excluded. The multiplication
    // must come first, since 2 / 5 in integers is 0. A fair choice strays from 500 by about 16 on
    // average, so the band is wide.
    EXPECT_GT(zooming_in, count * 2 / 5);
    EXPECT_LT(zooming_in, count * 3 / 5);
}

TEST(MotionDescription, StatesAreEqualWithinAHundredthOfAThousandth)
{
    const auto base = zoomingIn()->getState();
    // The rows enclose the tolerance: 0.00005 apart still counts as equal and 0.0002 apart does
    // not, so the limit lies somewhere between. The base has motion type 6 and sameZoom false, and
    // a change of either makes the states unequal.
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas in the rows capture nothing.
        void (*change)(MotionDescriptionState&);
        bool equal;
    } cases[] = {
        {"start zoom 0.00005 apart", [](MotionDescriptionState& s) { s.startZoom += 0.00005f; }, true},
        {"start zoom 0.0002 apart", [](MotionDescriptionState& s) { s.startZoom += 0.0002f; }, false},
        {"end rotation 0.0002 apart", [](MotionDescriptionState& s) { s.endRotationRadians += 0.0002f; }, false},
        {"another motion type", [](MotionDescriptionState& s) { s.motionType = 2; }, false},
        {"same zoom set", [](MotionDescriptionState& s) { s.sameZoom = true; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied afresh for every row, so one row's change does not carry over into the next.
        MotionDescriptionState other = *base;
        c.change(other);
        EXPECT_EQ(base->isEqual(other), c.equal);
        // Asked the other way round as well, since equality must not depend on which state does
        // the comparing.
        EXPECT_EQ(other.isEqual(*base), c.equal);
    }
}

TEST(MotionDescription, StateRestoresEveryValueThroughTheSetters)
{
    // The eight reals all differ from one another, so a setter that stored its value in a
    // neighbouring field would show up in the comparison below.
    MotionDescriptionState state;
    state.motionType = 3;
    state.startZoom = 0.8f;
    state.startX = 0.1f;
    state.startY = 0.2f;
    state.startRotationRadians = 0.3f;
    state.endZoom = 1.2f;
    state.endX = 0.9f;
    state.endY = 0.7f;
    state.endRotationRadians = -0.4f;
    state.sameZoom = true;
    const auto description = zoomingIn();
    Watch watch(description);
    description->setState(std::make_shared<MotionDescriptionState>(state));
    // One notice for each of the ten values, in a fixed order: the type, the start values, the end
    // values, then sameZoom. Code that observes a description therefore hears of a restored state
    // just as it hears of single edits.
    EXPECT_EQ(
        watch.log->lines,
        (std::vector<std::string>{"attribute motionType", "attribute startZoom", "attribute startX", "attribute startY",
                                  "attribute startRotationRadians", "attribute endZoom", "attribute endX",
                                  "attribute endY", "attribute endRotationRadians", "attribute sameZoom"}));
    EXPECT_TRUE(description->getState()->isEqual(state));
    // Through the keys too, reals in either width.
    description->setValueForKey(0.25, MotionDescription::EndXKey);
    // A double went in and a float comes out. 0.25 is exact in both widths, so plain equality
    // holds.
    EXPECT_EQ(boost::any_cast<float>(description->valueForKey(MotionDescription::EndXKey)), 0.25f);
    // any_cast wants the exact type held, so the motion type has to come back as unsigned int; a
    // plain int would throw.
    EXPECT_EQ(boost::any_cast<unsigned int>(description->valueForKey(MotionDescription::MotionTypeKey)), 3u);

    // The copying constructor is given a pointer to const, so the cast makes the argument's type
    // match it without touching the source.
    const auto copy =
        std::make_shared<MotionDescription>(std::const_pointer_cast<const MotionDescription>(description));
    EXPECT_TRUE(copy->getState()->isEqual(*description->getState()));
    EXPECT_EQ(copy->slideEntry(), nullptr);
}

TEST(MotionDescription, ArchiveKeepsEveryValueAndReadsOnlyWhatIsThere)
{
    const auto description = zoomingIn();
    description->setMotionType(2);
    description->setStartX(0.125f);
    description->setEndRotationInRadians(1.5f);
    description->setSameZoom(true);
    QByteArray bytes;
    // Hands back the parsed element and also the raw bytes, which the check of the written text
    // below needs.
    const auto element = MotionTest::archivedElement(description, &bytes);
    EXPECT_EQ(element->attribute(L"type"), String(L"motion-description"));
    // Values that were never changed here, such as startY, must be written too, once each; the
    // archive does not leave out defaults.
    for (const wchar_t* name : {L"motionType", L"startZoom", L"startX", L"startY", L"startRotationRadians", L"endZoom",
                                L"endX", L"endY", L"endRotationRadians", L"sameZoom"})
        EXPECT_EQ(element->childCount(name), 1u) << getQString(String(name)).toStdString();
    // The number's type is written beside it. This pins the text itself, which a round trip alone
    // would not notice changing.
    EXPECT_TRUE(bytes.contains("<motionType type=\"uint\">2</motionType>")) << bytes.toStdString();

    const auto read = zoomingIn();
    // Reads into an existing description and overwrites its values in place.
    read->unarchive(element);
    EXPECT_TRUE(read->getState()->isEqual(*description->getState()));

    // Only "endX": nothing else moves.
    const auto partial = zoomingIn();
    // Taken before reading, because unarchive changes the description itself.
    const auto before = partial->getState();
    // The archive is put together by hand to hold a single value, then written out and parsed
    // again, because unarchive reads from a parsed node.
    const auto root = Kinemora::Testing::makeArchiver(L"document");
    const auto node = Kinemora::Testing::makeNode(L"object");
    node->addChildValue<float>(L"endX", 0.75f);
    root->children.push_back(node);
    partial->unarchive(Kinemora::Testing::parseRoot(Kinemora::Testing::archiveBytes(root))->child(L"object"));
    // Everything stays as it was except endX, which goes from the default 0.5 to 0.75. An absent
    // element must not reset its value to zero or to a default.
    MotionDescriptionState expected = *before;
    expected.endX = 0.75f;
    EXPECT_TRUE(partial->getState()->isEqual(expected));
}

/*
 * Checks the render session as a keyed store of settings with a time-ordered set of markers beside
 * it. Values go in through typed setters or straight into the public settings, and come out
 * through getters that take a fallback for an absent key. A stored value of the wrong type throws
 * instead of yielding the fallback, and the kind of exception depends on the getter. Archiving
 * covers the settings alone, while markers are added, cleared and queried by interval separately.
 */
#include "MotionFramework/Composition/MotionSession.h"

#include "Imaging/Models/ImageModelCache.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Core/Marker.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Properties.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <boost/make_shared.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace Orbel;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::MotionSession;
namespace Keys = Orbel::Imaging::RenderSessionKeys;

namespace {

TEST(MotionSessionTest, ANewSessionAnswersTheDefaults)
{
    const auto session = boost::make_shared<MotionSession>();
    EXPECT_EQ(session->renderingMode(), 0);
    EXPECT_EQ(session->masterScale(), 1.0f);
    // For an absent key the getter returns the caller's second argument, whereas the mode and the
    // scale above need no fallback from the caller.
    EXPECT_EQ(session->unsignedIntValueForKey(Keys::SuperSampleCount, 3), 3u);
    EXPECT_EQ(session->floatValueForKey(Keys::TrackStartTime, 2.5f), 2.5f);
    EXPECT_EQ(session->pointValueForKey(Keys::LayoutOffset, {1, 2}), geometry::Point(1, 2));
    EXPECT_EQ(session->colorValueForKey(Keys::BackgroundColor, Graphics::Color::red()), Graphics::Color::red());
    EXPECT_EQ(session->stringForKey(L"name", L"fallback"), Foundation::String(L"fallback"));
    // Asking with a fallback does not store it.
    EXPECT_TRUE(session->settings.empty());
    ASSERT_TRUE(session->imageModelCache);
    EXPECT_TRUE(session->imageModelCache->entries().empty());
    EXPECT_FALSE(session->lastImageModel);
}

// The number getters convert within a family: int and long to unsigned, double to float. They do
// not cross between whole and floating numbers, so 4.0f is refused as a count although it has no
// fraction, and the int 2 is refused as a float.
TEST(MotionSessionTest, LooseGettersConvertAnyNumberTheirCastAccepts)
{
    MotionSession session;
    session.settings.setPropertyForKey(int(4), Keys::MotionBlurSampleCount);
    EXPECT_EQ(session.unsignedIntValueForKey(Keys::MotionBlurSampleCount, 1), 4u);
    session.settings.setPropertyForKey(long(6), Keys::MotionBlurSampleCount);
    EXPECT_EQ(session.unsignedIntValueForKey(Keys::MotionBlurSampleCount, 1), 6u);
    session.settings.setPropertyForKey(double(2.25), Keys::MasterScale);
    EXPECT_EQ(session.masterScale(), 2.25f);

    session.settings.setPropertyForKey(4.0f, Keys::MotionBlurSampleCount);
    EXPECT_THROW(session.unsignedIntValueForKey(Keys::MotionBlurSampleCount, 1),
                 Foundation::foundation_assert_exception);
    session.settings.setPropertyForKey(2, Keys::FrameBlur);
    EXPECT_THROW(session.floatValueForKey(Keys::FrameBlur, 0), Foundation::foundation_assert_exception);
}

// These getters need the exact stored type and throw boost::bad_any_cast, not the assert exception
// of the number getters. A refused read leaves the value in place, so the size can still be read
// as a size.
TEST(MotionSessionTest, ExactGettersRefuseAnotherType)
{
    MotionSession session;
    // The string setter takes the key first; the other setters take the value first.
    session.setStringForKey(Keys::BackgroundColor, L"red");
    EXPECT_THROW(session.colorValueForKey(Keys::BackgroundColor, Graphics::Color::black()), boost::bad_any_cast);
    session.setSizeValue({720, 480}, Keys::LayoutMasterSize);
    EXPECT_THROW(session.pointValueForKey(Keys::LayoutMasterSize, {}), boost::bad_any_cast);
    EXPECT_EQ(session.sizeValueForKey(Keys::LayoutMasterSize, {}), geometry::Size(720, 480));
}

TEST(MotionSessionTest, SettersReplaceAnyPreviousValue)
{
    MotionSession session;
    session.setStringForKey(L"k", L"v");
    EXPECT_EQ(session.stringForKey(L"k", L""), Foundation::String(L"v"));
    // Would find an entry if key and value had been swapped.
    EXPECT_FALSE(session.containsValueForKey(L"v"));

    // The key held a string until now: a setter replaces the type along with the value.
    session.setBooleanValue(true, L"k");
    EXPECT_TRUE(session.booleanValueForKey(L"k", false));
    session.setRectangleValue({1, 2, 3, 4}, L"k");
    EXPECT_EQ(session.rectangleValueForKey(L"k", {}), geometry::Rectangle(1, 2, 3, 4));
    session.setRenderingMode(2);
    EXPECT_EQ(session.renderingMode(), 2);

    session.removeValueForKey(L"k");
    EXPECT_FALSE(session.containsValueForKey(L"k"));
    // Removing a key that is already gone is allowed.
    session.removeValueForKey(L"k");
}

TEST(MotionSessionTest, ArchivesOnlyItsSettings)
{
    MotionSession written;
    written.setRenderingMode(1);
    written.setFloatValue(0.5f, Keys::FrameBlur);
    written.setStringForKey(L"name", L"preview");
    // A null marker is accepted here, as only the presence of an entry matters.
    written.addMarker(MediaTime(1), nullptr);

    MotionSession read;
    // Reading replaces the settings rather than merging them, so this key must vanish.
    read.setBooleanValue(true, L"stale");
    read.fromData(written.toData());
    EXPECT_EQ(read.renderingMode(), 1);
    EXPECT_EQ(read.floatValueForKey(Keys::FrameBlur, 0), 0.5f);
    EXPECT_EQ(read.stringForKey(L"name", L""), Foundation::String(L"preview"));
    EXPECT_FALSE(read.containsValueForKey(L"stale"));
    EXPECT_TRUE(read.markers.empty());

    const char notAnArchive[] = "<nothing/>";
    // The length leaves out the terminating zero of the literal.
    read.fromData(Foundation::Data(notAnArchive, sizeof notAnArchive - 1));
    EXPECT_EQ(read.renderingMode(), 1) << "an archive without settings changes nothing";
}

// Times may repeat, so two entries at 2 s both stay. The markers are null because only their times
// are looked at.
TEST(MotionSessionTest, KeepsEveryMarkerOfATimeInTimeOrder)
{
    MotionSession session;
    const std::shared_ptr<MotionFramework::NewMarker> first;
    session.addMarker(MediaTime(2), first);
    session.addMarker(MediaTime(1), first);
    session.addMarker(MediaTime(2), first);
    ASSERT_EQ(session.markers.size(), 3u);
    EXPECT_EQ(session.markers.begin()->first, MediaTime(1));
    EXPECT_EQ(session.markers.count(MediaTime(2)), 2u);
    session.clearMarkers();
    EXPECT_TRUE(session.markers.empty());
}

// The interval takes in its start and leaves out its end: from 2 to 5, both markers at 2 are
// found, those at 1 and 5 are not. Markers of equal time keep the order in which they were added.
TEST(MotionSessionTest, MarkersOfAnIntervalAreAppendedAsRetimedCopies)
{
    using MotionFramework::NewMarker;
    MotionSession session;
    // Results are copies, so they cannot be recognised by pointer; the name attribute identifies
    // them.
    const auto marker = [&](float time, const std::string& name) {
        const auto held = std::make_shared<NewMarker>(MediaTime(time));
        Foundation::Properties attributes;
        attributes.setPropertyForKey(name, L"name");
        held->setAttributes(attributes);
        session.addMarker(MediaTime(time), held);
        return held;
    };
    marker(5, "at 5");
    const auto firstAt2 = marker(2, "first at 2");
    marker(1, "at 1");
    marker(2, "second at 2");
    const auto nameOf = [](const std::shared_ptr<NewMarker>& copy) {
        return boost::any_cast<std::string>(copy->attributes().propertyForKey(L"name"));
    };

    // Already in the caller's vector, it must stay first and keep its time of 9.
    const auto existing = std::make_shared<NewMarker>(MediaTime(9));
    std::vector<std::shared_ptr<NewMarker>> result{existing};
    session.getMarkersForInterval(result, MotionFramework::TimeInterval(MediaTime(2), MediaTime(5)));
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result[0], existing);
    EXPECT_EQ(result[0]->markerTime(), MediaTime(9));
    EXPECT_EQ(nameOf(result[1]), "first at 2");
    EXPECT_EQ(nameOf(result[2]), "second at 2");
    // A marker stored at 2 reads 0 in an interval that starts at 2.
    EXPECT_EQ(result[1]->markerTime(), MediaTime(0));
    EXPECT_EQ(result[2]->markerTime(), MediaTime(0));
    EXPECT_NE(result[1].get(), firstAt2.get());
    EXPECT_EQ(firstAt2->markerTime(), MediaTime(2)) << "the stored marker is not re-timed";

    std::vector<std::shared_ptr<NewMarker>> none;
    session.getMarkersForInterval(none, MotionFramework::TimeInterval(MediaTime(0), MediaTime(0)));
    EXPECT_TRUE(none.empty());
}

} // namespace

// The steps themes build movies with: titles from title properties, blank slides that hold a colour,
// photo groups and clips appended with or without a transition.
#include "MotionTestSupport.h"

#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Themes/ThemeBuilding.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/Color.h"

#include <QFont>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Orbel::MotionFramework;
using Orbel::Foundation::Properties;
using Orbel::Foundation::String;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;

namespace {

// Runs the building steps of themes on small tracks and reads back the clips they leave there.
// Title tests fill a property set with the helper, pass it to addTitleObject and inspect the one
// title clip on the track, down to the character format of its text. The other tests build blank
// motion paths and put photo groups and slides into connected clips, checking order, timing and
// transitions.
Properties titleProperties(const wchar_t* text, double start, double duration)
{
    Properties properties;
    properties.setPropertyForKey(String(text), TitleTextKey);
    properties.setPropertyForKey(start, TitleStartTimeKey);
    properties.setPropertyForKey(duration, TitleDurationKey);
    properties.setPropertyForKey(Point(0.5f, 0.25f), TitleLocationKey);
    return properties;
}

// Builds the track that titles are added to: a composited clip of type 3 lying over the whole unit
// rectangle of a master clip from time zero. Its clip count starts at 0, which the tests rely on.
std::shared_ptr<NewCompositedClip> objectTrack()
{
    const auto master = std::make_shared<NewCompositedClip>(1.5f);
    const auto track = std::make_shared<NewCompositedClip>(1.5f);
    track->setClipType(3);
    master->addClip(track, Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
    return track;
}

std::shared_ptr<NewTitleClip> onlyTitle(const std::shared_ptr<NewCompositedClip>& track)
{
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. The count is
    // therefore tested again below, so an empty track gives null instead of reading index 0. A
    // clip that is no title gives null as well, and callers must check for it.
    EXPECT_EQ(track->clipCount(), 1u);
    return track->clipCount() ? std::dynamic_pointer_cast<NewTitleClip>(track->clipAtIndex(0)) : nullptr;
}

QTextCharFormat firstCharacterFormat(const std::shared_ptr<NewTitleClip>& title)
{
    QTextCursor cursor(Orbel::Graphics::getQTextDocument(title->title()).get());
    // A text cursor reports the format of the character before it, so position 1 reads the first
    // character. The title's text must not be empty.
    cursor.setPosition(1);
    return cursor.charFormat();
}

} // namespace

TEST(ThemeBuilding, TitleTakesItsTextTimesAndTheThemesLook)
{
    const auto track = objectTrack();
    addTitleObject(track, 1.5f, titleProperties(L"Opening night", 6.0, 4.0));
    const auto title = onlyTitle(track);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->title().string(), String(L"Opening night"));
    EXPECT_EQ(title->objectClipStartTime().seconds(), 6.0f);
    EXPECT_EQ(title->duration().seconds(), 4.0f);
    // The fades, the shadow, the bold face and the size of 24 are not among the properties passed
    // in; addTitleObject supplies them.
    EXPECT_EQ(title->fadeInTime().seconds(), 1.0f);
    EXPECT_EQ(title->fadeOutTime().seconds(), 1.0f);
    EXPECT_EQ(title->location(), Point(0.5f, 0.25f));
    EXPECT_EQ(title->aspectRatio(), 1.5f);
    EXPECT_TRUE(title->shadowEnabled());
    const QTextCharFormat format = firstCharacterFormat(title);
    EXPECT_TRUE(format.font().bold());
    EXPECT_EQ(format.font().pointSizeF(), 24.0);
    // Comparing the packed colours works on 8 bits per channel, so tiny differences between the
    // float components do not matter.
    EXPECT_EQ(format.foreground().color().rgba(), QColor::fromRgbF(1, 0.93, 0.81, 0.9).rgba());
}

TEST(ThemeBuilding, TitleFontFollowsBoldAndSize)
{
    const auto track = objectTrack();
    Properties properties = titleProperties(L"Music:\nSong\nBand", 101.0, 3.5);
    properties.setPropertyForKey(false, TitleBoldKey);
    // The size is given as an int, while the start time and the duration are doubles.
    properties.setPropertyForKey(10, TitleFontSizeKey);
    addTitleObject(track, 1.5f, properties);
    const auto title = onlyTitle(track);
    ASSERT_NE(title, nullptr);
    const QTextCharFormat format = firstCharacterFormat(title);
    EXPECT_FALSE(format.font().bold());
    EXPECT_EQ(format.font().pointSizeF(), 10.0);
    EXPECT_EQ(title->objectClipStartTime().seconds(), 101.0f);
}

TEST(ThemeBuilding, TitleWithoutTextOrAValueAddsNothing)
{
    const auto track = objectTrack();
    // Empty text is no error: the call returns normally and adds no clip, unlike a missing key,
    // which throws.
    addTitleObject(track, 1.5f, titleProperties(L"", 1.0, 2.0));
    EXPECT_EQ(track->clipCount(), 0u);
    // Each round starts from a complete set and takes out one key, so a throw can only come from
    // that key being absent.
    for (const wchar_t* key : {TitleTextKey, TitleStartTimeKey, TitleDurationKey, TitleLocationKey}) {
        Properties properties = titleProperties(L"Title", 1.0, 2.0);
        properties.removePropertyForKey(key);
        EXPECT_ANY_THROW(addTitleObject(track, 1.5f, properties)) << getQString(String(key)).toStdString();
    }
    Properties wrong = titleProperties(L"Title", 1.0, 2.0);
    // The value 3 is an int where the start time has to be a double; it is refused, not converted.
    wrong.setPropertyForKey(3, TitleStartTimeKey);
    EXPECT_ANY_THROW(addTitleObject(track, 1.5f, wrong));
    // None of the failed calls left a half-built title behind.
    EXPECT_EQ(track->clipCount(), 0u);
}

TEST(ThemeBuilding, BlankPathHoldsTheWholeFrame)
{
    const auto path = createBlankMotionPath(MediaTime(5.0f), 1.5f, Orbel::Graphics::Color(1, 1, 1, 0));
    ASSERT_EQ(path->keyFrameCount(), 1u);
    const auto key = path->firstKeyFrame();
    EXPECT_EQ(key->holdDuration().seconds(), 5.0f);
    EXPECT_EQ(key->motionDuration().seconds(), 0.0f);
    // The frame is measured in units of its height: the width is the aspect ratio 1.5 and the
    // height 1.
    EXPECT_EQ(key->frameRectangle(), Rectangle(0, 0, 1.5f, 1));
    EXPECT_FALSE(key->easeInEnabled());
    EXPECT_FALSE(key->easeOutEnabled());
    // The total is the hold of 5 seconds plus a motion of 0.
    EXPECT_EQ(path->totalDuration().seconds(), 5.0f);
    EXPECT_EQ(path->aspectRatio(), 1.5f);
    const auto blank = std::dynamic_pointer_cast<BlankImageSource>(path->imageSource());
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->color(), Orbel::Graphics::Color(1, 1, 1, 0));
    EXPECT_EQ(blank->aspectRatio(), 1.5f);
}

TEST(ThemeBuilding, GroupsAndClipsGoInWithTheirTransitionOrNone)
{
    const auto track = std::make_shared<NewConnectedClip>(1.5f);
    const auto dissolve = std::make_shared<Transition>(MediaTime(1.0f));
    const auto last = insertPhotoGroupInTrack(track, 0, 1.5f, nullptr);
    // Both groups go in at index 0, so the one inserted second pushes the earlier one to index 1.
    // Each keeps the transition it came with, and null stays null.
    const auto first = insertPhotoGroupInTrack(track, 0, 1.5f, dissolve);
    ASSERT_EQ(track->clipCount(), 2u);
    EXPECT_EQ(track->clipAtIndex(0), first);
    EXPECT_EQ(track->clipConnectorAtIndex(0)->transition(), dissolve);
    EXPECT_EQ(track->clipConnectorAtIndex(1)->transition(), nullptr);
    EXPECT_EQ(first->clipType(), 1);
    EXPECT_EQ(first->aspectRatio(), 1.5f);

    const auto slide = createBlankMotionPath(MediaTime(2.0f), 1.5f, Orbel::Graphics::Color(0, 0, 0, 1));
    const auto connector = addClipConnector(first, slide, nullptr);
    EXPECT_EQ(connector->clip(), slide);
    EXPECT_EQ(connector->transition(), nullptr);
    // addClipConnector appends: the slide above took index 0 of the empty group, so this one lands
    // at index 1.
    const auto second = addClipConnector(first, createBlankMotionPath(MediaTime(2.0f), 1.5f, Orbel::Graphics::Color()),
                                         std::make_shared<Transition>(MediaTime(0.5f)));
    EXPECT_EQ(first->clipConnectorAtIndex(1), second);
    ASSERT_NE(second->transition(), nullptr);
    EXPECT_EQ(second->transition()->duration().seconds(), 0.5f);
}

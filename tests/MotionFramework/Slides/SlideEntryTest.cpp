// Slide entries: their defaults, the motion path they make for a picture, attributes announced as a
// whole, copies, the archive form and the one group they may belong to.
#include "SlidesTestSupport.h"

#include "MotionTestSupport.h"

#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Slides/MotionDescription.h"
#include "MotionFramework/Slides/SlideEntry.h"
#include "MotionFramework/Slides/SlideGroup.h"
#include "OrbelFoundation/Color.h"

#include <gtest/gtest.h>

using namespace Orbel::MotionFramework;
using Kinemora::Testing::failedCheckText;
using Orbel::Foundation::Properties;
using Orbel::Foundation::String;
using Orbel::geometry::Rectangle;
using SlidesTest::SizedImageSource;
using SlidesTest::Watch;

namespace {

// The default size has a ratio of 3000 / 2000 = 1.5, which the motion path test relies on for its
// expected frames.
std::shared_ptr<SlideEntry> photoEntry(float width = 3000, float height = 2000)
{
    return std::make_shared<SlideEntry>(std::make_shared<SizedImageSource>(width, height));
}

} // namespace

TEST(SlideEntry, NewEntryHasTheDefaults)
{
    const auto entry = std::make_shared<SlideEntry>();
    EXPECT_EQ(entry->fixedAspectRatio(), 1);
    EXPECT_EQ(entry->aspectRatioBehavior(), 0);
    // Zero means that no ratio has been given yet. The setter refuses zero, so an entry cannot be
    // put back into this state through it.
    EXPECT_EQ(entry->computedAspectRatio(), 0.0f);
    EXPECT_TRUE(entry->attributes().empty());
    EXPECT_TRUE(entry->text().isEmpty());
    EXPECT_EQ(entry->imageSource(), nullptr);
    // A new entry makes its own description. The test stops if it is null, as the following checks
    // go through the pointer.
    ASSERT_NE(entry->motionDescription(), nullptr);
    EXPECT_EQ(entry->motionDescription()->slideEntry(), entry.get());
    EXPECT_EQ(entry->motionDescription()->motionType(), 6u);
    // The direction is random, but 1.0 and 0.7 add up to 1.7 in either order, so the sum holds
    // without a fixed seed.
    EXPECT_EQ(entry->motionDescription()->startZoom() + entry->motionDescription()->endZoom(), 1.7f);
}

TEST(SlideEntry, MotionPathMovesFromTheStartFrameToTheEndFrameOverAPhoto)
{
    const auto entry = photoEntry();
    // Both zooms are set because a new entry may just as well zoom out, which would swap the two
    // frames expected below.
    entry->motionDescription()->setStartZoom(1.0f);
    entry->motionDescription()->setEndZoom(0.7f);
    entry->setAspectRatioBehavior(2);
    // Has to come before createMotionPath, which refuses to work without a positive ratio.
    entry->setComputedAspectRatio(1.5f);
    const auto path = entry->createMotionPath(MediaTime(4.0f));

    // One key for the start and one for the end. ASSERT, because both are dereferenced below.
    ASSERT_EQ(path->keyFrameCount(), 2u);
    const auto first = path->firstKeyFrame();
    const auto last = path->lastKeyFrame();
    // The first key carries the whole four seconds of movement. The last has none, as nothing
    // follows it, and neither holds still, so the path lasts 4 + 0 = 4 seconds.
    EXPECT_EQ(first->motionDuration().seconds(), 4.0f);
    EXPECT_EQ(last->motionDuration().seconds(), 0.0f);
    // Both keys get the same easing, although one begins the movement and the other ends it.
    for (const auto& key : {first, last}) {
        EXPECT_TRUE(key->isMotionEndpoint());
        EXPECT_EQ(key->holdDuration().seconds(), 0.0f);
        EXPECT_TRUE(key->easeInEnabled());
        EXPECT_EQ(key->easeIn(), 0.1f);
        EXPECT_TRUE(key->easeOutEnabled());
        EXPECT_EQ(key->easeOut(), 0.9f);
    }
    // At ratio 1.5 and zoom 1 the start frame is the whole picture. The end frame is 0.7 of it,
    // 2100 by 1400, inset by (3000 - 2100) / 2 = 450 and (2000 - 1400) / 2 = 300.
    EXPECT_TRUE(first->frameRectangle().equalAlmost(Rectangle(0, 0, 3000, 2000), 0.01f)) << first->frameRectangle();
    EXPECT_TRUE(last->frameRectangle().equalAlmost(Rectangle(450, 300, 2100, 1400), 0.01f)) << last->frameRectangle();
    EXPECT_EQ(path->aspectRatio(), 1.5f);
    EXPECT_EQ(path->aspectRatioBehavior(), 2);
    // The path shows a copy of the picture; the entry keeps its own.
    ASSERT_NE(path->imageSource(), nullptr);
    // Different objects of the same size: the path must not take the picture away from the entry,
    // since an image source names one container.
    EXPECT_NE(path->imageSource(), entry->imageSource());
    EXPECT_EQ(path->imageSource()->naturalSize(), entry->imageSource()->naturalSize());
    EXPECT_EQ(entry->intrinsicAspectRatio(), 1.5f);
}

TEST(SlideEntry, MotionPathNeedsAComputedAspectRatio)
{
    // The computed ratio is still 0 here. The picture's own 1.5 is not used in its place, so the
    // call fails.
    const auto entry = photoEntry();
    EXPECT_EQ(Kinemora::Testing::withoutLine(failedCheckText([&] { entry->createMotionPath(MediaTime(4.0f)); })),
              "MotionFramework/SlideEntry: ASSERT FAILED slide_aspect_ratio > 0");
    // A valid value first, so that the last check can tell a refused call from one that stored its
    // argument before failing.
    entry->setComputedAspectRatio(1.25f);
    // The limit is strict: zero is refused just as a negative ratio is.
    for (float ratio : {0.0f, -1.0f})
        EXPECT_EQ(Kinemora::Testing::withoutLine(failedCheckText([&] { entry->setComputedAspectRatio(ratio); })),
                  "MotionFramework/SlideEntry: ASSERT FAILED computed_aspect_ratio > 0");
    EXPECT_EQ(entry->computedAspectRatio(), 1.25f);
}

TEST(SlideEntry, AttributesChangeAsAWhole)
{
    const auto entry = photoEntry();
    Watch watch(entry);
    // The default is stored as a side effect of reading, which is the first announced change.
    EXPECT_EQ(boost::any_cast<int>(entry->valueForAttribute(L"column", 3)), 3);
    EXPECT_TRUE(entry->containsValueForAttribute(L"column"));
    // Present: answered without a change.
    EXPECT_EQ(boost::any_cast<int>(entry->valueForAttribute(L"column", 7)), 3);
    entry->setValueForAttribute(String(L"left"), L"side");
    entry->removeValueForAttribute(L"column");
    entry->setText(L"Harbour");
    // Three notices for the attributes, from the stored default, the set and the removal, then one
    // for the text under its own name. ASSERT, because the third value is taken by index next.
    ASSERT_EQ(watch.log->lines,
              (std::vector<std::string>{"attribute attributes", "attribute attributes", "attribute attributes",
                                        "attribute text"}));
    // The log keeps a value for every line at the same index. Index 2 belongs to the removal and
    // holds the complete set after it: "column" is gone and "side" is left.
    const auto last_attributes = boost::any_cast<Properties>(watch.log->values[2]);
    EXPECT_EQ(last_attributes.size(), 1u);
    EXPECT_TRUE(last_attributes.containsPropertyForKey(L"side"));
    EXPECT_EQ(boost::any_cast<String>(entry->valueForKey(SlideEntry::TextKey)), String(L"Harbour"));
}

TEST(SlideEntry, CopyHasItsOwnPictureAndDescriptionButNoText)
{
    const auto entry = photoEntry();
    // The entry is given things a copy keeps, the attribute and the motion, and things it drops:
    // the text, the computed ratio and the group.
    entry->setValueForAttribute(2, L"row");
    entry->setText(L"Harbour");
    entry->setComputedAspectRatio(1.5f);
    entry->motionDescription()->setEndX(0.2f);
    const auto group = std::make_shared<SlideGroup>();
    group->insertSlideEntry(entry, 0);

    const auto copy = entry->copy();
    ASSERT_NE(copy->imageSource(), nullptr);
    EXPECT_NE(copy->imageSource(), entry->imageSource());
    // The copied picture names the copy as its container. Sharing one picture between both entries
    // would leave one of them unnamed and without word of its changes.
    EXPECT_EQ(copy->imageSource()->imageSourceContainer(), copy.get());
    EXPECT_NE(copy->motionDescription(), entry->motionDescription());
    EXPECT_EQ(copy->motionDescription()->slideEntry(), copy.get());
    // The whole state matches, including the zoom direction: the copy takes it over from the entry
    // and does not keep a random one of its own.
    EXPECT_TRUE(copy->motionDescription()->getState()->isEqual(*entry->motionDescription()->getState()));
    EXPECT_EQ(boost::any_cast<int>(copy->attributes().propertyForKey(L"row")), 2);
    EXPECT_TRUE(copy->text().isEmpty());
    // Back to 0, so a copy needs setComputedAspectRatio before createMotionPath will accept it.
    EXPECT_EQ(copy->computedAspectRatio(), 0.0f);
    // The copy is free to join any group, though its original is still a member of one.
    EXPECT_EQ(copy->slideGroup(), nullptr);
}

TEST(SlideEntry, ArchiveKeepsTheEntryAndItsPicture)
{
    // The colour and the ratio 2.0 are values the picture has to bring back through the archive.
    const auto entry =
        std::make_shared<SlideEntry>(std::make_shared<BlankImageSource>(Orbel::Graphics::Color(1, 0, 0, 1), 2.0f));
    entry->setValueForAttribute(String(L"wide"), L"shape");
    entry->setText(L"Harbour");
    entry->motionDescription()->setStartY(0.25f);
    const auto element = MotionTest::archivedElement(entry);
    EXPECT_EQ(element->attribute(L"type"), String(L"slide-entry"));
    std::vector<std::string> names;
    for (const auto& child : element->children())
        names.push_back(getQString(child->name()).toStdString());
    // The order of the elements is checked too, as the list is compared in sequence.
    EXPECT_EQ(names, (std::vector<std::string>{"attributes", "text", "image-source", "motion-description"}));

    // A static function that makes the entry itself, in contrast to unarchive on an existing
    // object.
    const auto read = SlideEntry::unarchiveSlideEntry(element);
    EXPECT_EQ(read->text(), String(L"Harbour"));
    EXPECT_EQ(boost::any_cast<String>(read->attributes().propertyForKey(L"shape")), String(L"wide"));
    // Gives null if the picture came back as another type, so the ASSERT below checks its class as
    // well as its presence.
    const auto blank = std::dynamic_pointer_cast<BlankImageSource>(read->imageSource());
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->aspectRatio(), 2.0f);
    // Reading must also tie the picture to the new entry; otherwise the entry would miss its
    // changes.
    EXPECT_EQ(blank->imageSourceContainer(), read.get());
    // The motion is restored over the random direction that a new description starts with.
    EXPECT_TRUE(read->motionDescription()->getState()->isEqual(*entry->motionDescription()->getState()));

    // Without a picture there is no element for one, and none is read back.
    const auto bare = std::make_shared<SlideEntry>();
    const auto bare_element = MotionTest::archivedElement(bare);
    // The element is left out altogether and not written empty.
    EXPECT_EQ(bare_element->childCount(L"image-source"), 0u);
    EXPECT_EQ(SlideEntry::unarchiveSlideEntry(bare_element)->imageSource(), nullptr);
}

TEST(SlideEntry, BelongsToOneGroupAndTellsItOfPictureChanges)
{
    // The source is kept in a variable so that it can still announce a change after the entry has
    // let go of it.
    const auto source = std::make_shared<SizedImageSource>(400, 300);
    const auto entry = std::make_shared<SlideEntry>(source);
    const auto first = std::make_shared<SlideGroup>();
    const auto second = std::make_shared<SlideGroup>();
    first->insertSlideEntry(entry, 0);
    std::vector<std::shared_ptr<SlideEntry>> changed;
    first->entryChanged().connect([&](const std::shared_ptr<SlideEntry>& e) { changed.push_back(e); });
    // The news travels from the picture to the entry that contains it, from there to the entry's
    // group, and out through the group's signal with the entry as argument.
    source->announceChange();
    EXPECT_EQ(changed, (std::vector<std::shared_ptr<SlideEntry>>{entry}));

    // Refused before the second group changes: not listed there and nothing announced.
    Watch watch(second);
    // The entry still names the first group as its owner, and a second owner is not accepted. To
    // move an entry, remove it from its old group before inserting it elsewhere.
    EXPECT_EQ(Kinemora::Testing::withoutLine(failedCheckText([&] { second->insertSlideEntry(entry, 0); })),
              "MotionFramework/SlideEntry: ASSIGN OWNER FAILED slide_group");
    EXPECT_TRUE(second->slideEntries().empty());
    EXPECT_TRUE(watch.log->lines.empty());
    // The failed call leaves the old membership untouched.
    EXPECT_EQ(entry->slideGroup(), first.get());
    EXPECT_EQ(second->indexOfSlideEntry(entry), NOT_FOUND);

    // Removed, it may join another group; a replaced picture no longer reaches the entry.
    first->removeSlideEntryAtIndex(0);
    EXPECT_EQ(entry->slideGroup(), nullptr);
    second->insertSlideEntry(entry, 0);
    // This watch was already in place during the refused insertion, so a single line shows that
    // the refusal announced nothing and the accepted insertion was announced once.
    EXPECT_EQ(watch.log->lines, (std::vector<std::string>{"inserted slideEntries 0"}));
    entry->setImageSource(std::make_shared<SizedImageSource>(10, 10));
    // Setting a new picture releases the old one, which no longer names any container.
    EXPECT_EQ(source->imageSourceContainer(), nullptr);
    changed.clear();
    source->announceChange();
    EXPECT_TRUE(changed.empty());
}

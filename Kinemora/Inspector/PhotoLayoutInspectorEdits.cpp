// What the photo-layout pane's widgets do to the layout groups of the window's selection: each edit is
// one undo step over every group. Margins are typed in whole pixels of the movie.
#include "Kinemora/Inspector/PhotoLayoutInspector.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/EffectItemPane.h"
#include "Kinemora/Inspector/LayoutFrameMargins.h"
#include "Kinemora/Inspector/PaneRandomDraws.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "OrbelFoundation/Uuid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>

#include <utility>
#include <vector>

namespace MF = Orbel::MotionFramework;

namespace {

using PhotoLayoutGroupPtr = std::shared_ptr<MF::NewConnectedClip>;

// The groups that still exist.
std::vector<PhotoLayoutGroupPtr> photoLayoutGroupsOf(const PhotoLayoutInspector::PhotoLayoutSet& layouts)
{
    // The weak references are locked once here, and the shared pointers returned keep the groups
    // alive for the whole edit, even if one is removed from the movie on the way. A layout whose
    // group is gone is left out.
    std::vector<PhotoLayoutGroupPtr> groups;
    for (const auto& layout : layouts)
        if (auto group = layout->group.lock())
            groups.push_back(std::move(group));
    return groups;
}

// The groups of the window's selection that still exist.
std::vector<PhotoLayoutGroupPtr> photoLayoutGroupsOfSelection(const PhotoLayoutInspector& pane)
{
    // The selection is read from the window at the moment of the edit, so an edit reaches what is
    // selected now and not what the pane was last filled with.
    return photoLayoutGroupsOf(pane.selectedPhotoLayouts(pane.documentWindow()->selection()));
}

// One of the candidate values for each group, drawn independently when there are several.
template <typename Apply>
void applyDrawnLayoutValues(const std::vector<PhotoLayoutGroupPtr>& groups, const ConfigurableEffectValueArray& values,
                            Apply apply)
{
    // An empty list offers no index to draw, so the groups keep their values.
    if (values.empty())
        return;
    // One source of draws serves all the groups, so each group takes the next draw. With three
    // candidates and two groups, the groups may get different values or the same one.
    PaneRandomDraws draws(calendarClock());
    for (const auto& group : groups)
        apply(*group, values[draws.indexBelow(values.size())]);
}

// A panel's edit: every group of the selection given one of the values, in one undo group, then the pane
// filled again.
template <typename Apply>
void setDrawnLayoutGroupValues(PhotoLayoutInspector& pane, const ConfigurableEffectValueArray& values, Apply apply)
{
    // The groups are collected before the undo group opens and stay the same throughout it. The
    // pane is refilled after the undo group has closed, and this happens even when there was no
    // value to apply.
    const auto groups = photoLayoutGroupsOfSelection(pane);
    pane.documentModel()->inUndoGroup([&] { applyDrawnLayoutValues(groups, values, apply); });
    pane.inspectSelection(pane.documentWindow()->selection());
}

} // namespace

void PhotoLayoutInspector::layoutStyleChanged(int index)
{
    // A menu without a current item names no style.
    if (index < 0)
        return;
    // Each menu item carries the plug-in identifier as its data; the visible text is not used, so
    // it can be translated freely.
    const auto identifier = Orbel::Foundation::makeString(m_layout_style_menu->itemData(index).toString());
    editEffectItemsInOneStep(*this, photoLayoutGroupsOfSelection(*this),
                             [&](const PhotoLayoutGroupPtr& group) { group->setLayoutIdentifier(identifier); });
}

void PhotoLayoutInspector::backgroundStyleChanged(int index)
{
    if (index < 0)
        return;
    const auto identifier = Orbel::Foundation::makeString(m_background_style_menu->itemData(index).toString());
    editEffectItemsInOneStep(*this, photoLayoutGroupsOfSelection(*this),
                             [&](const PhotoLayoutGroupPtr& group) { group->setBackgroundIdentifier(identifier); });
}

// The controller's values are candidates and not one value per group: their count need not match
// the number of groups. The key is the same for all of them.
void PhotoLayoutInspector::setConfigurableLayoutEffectParameterForKey(const ConfigurableEffectValueArray& values,
                                                                      const Orbel::Foundation::String& key)
{
    setDrawnLayoutGroupValues(*this, values, [&](MF::NewConnectedClip& group, const boost::any& value) {
        group.setLayoutParameterForKey(value, key);
    });
}

void PhotoLayoutInspector::setConfigurableBackgroundEffectParameterForKey(const ConfigurableEffectValueArray& values,
                                                                          const Orbel::Foundation::String& key)
{
    setDrawnLayoutGroupValues(*this, values, [&](MF::NewConnectedClip& group, const boost::any& value) {
        group.setBackgroundParameterForKey(value, key);
    });
}

// Text that is not a whole number, such as an empty field or the "-" shown for differing margins,
// edits nothing, so leaving a mixed field untouched keeps each group's own margin. The edit is
// worked out from each group's current frame, so groups with different frames are not made equal
// in their other margins.
void PhotoLayoutInspector::editMargin(QLineEdit* field, const MarginEdit& edit)
{
    bool parsed = false;
    // The system locale decides what counts as a number: where the comma groups digits, "1,280" is
    // read as 1280.
    const int pixels = QLocale::system().toInt(field->text(), &parsed);
    if (parsed) {
        const auto groups = photoLayoutGroupsOfSelection(*this);
        documentModel()->inUndoGroup([&] {
            for (const auto& group : groups)
                group->setFrame(edit(group->frame(), static_cast<float>(pixels)));
            // The refill happens inside the undo group, after all frames are set, so the fields
            // show the resulting margins and not just the typed text.
            inspectSelection(documentWindow()->selection());
        });
    }
    // Return leaves the focus in the field, and the selected text is then replaced by the next
    // number typed. When the edit ended because the focus moved away, the selection is left alone.
    if (field->hasFocus())
        field->selectAll();
}

void PhotoLayoutInspector::marginLeftFieldEditingFinished()
{
    // Frames are held as fractions of the movie while the margin is typed in pixels, so the
    // movie's width goes along for the conversion. In a movie 1920 wide, 96 pixels are 0.05 of the
    // width. The horizontal margins take the width, the vertical ones the height.
    const float width = documentModel()->movieSize().width;
    editMargin(m_left_field, [width](const Orbel::geometry::Rectangle& frame, float pixels) {
        return frameWithLeftMargin(frame, pixels, width);
    });
}

void PhotoLayoutInspector::marginRightFieldEditingFinished()
{
    const float width = documentModel()->movieSize().width;
    editMargin(m_right_field, [width](const Orbel::geometry::Rectangle& frame, float pixels) {
        return frameWithRightMargin(frame, pixels, width);
    });
}

void PhotoLayoutInspector::marginTopFieldEditingFinished()
{
    const float height = documentModel()->movieSize().height;
    editMargin(m_top_field, [height](const Orbel::geometry::Rectangle& frame, float pixels) {
        return frameWithTopMargin(frame, pixels, height);
    });
}

void PhotoLayoutInspector::marginBottomFieldEditingFinished()
{
    const float height = documentModel()->movieSize().height;
    editMargin(m_bottom_field, [height](const Orbel::geometry::Rectangle& frame, float pixels) {
        return frameWithBottomMargin(frame, pixels, height);
    });
}

void PhotoLayoutInspector::fullButtonPressed()
{
    // The rectangle is x, y, width and height as fractions of the movie: this one covers the whole
    // picture.
    setLayoutFrames(Orbel::geometry::Rectangle(0, 0, 1, 1));
}

void PhotoLayoutInspector::fivePercentButtonPressed()
{
    // Size and both margins add up to one: 0.05 + 0.9 + 0.05. In a 1280 by 720 movie the margins
    // are 64 pixels at the sides and 36 at top and bottom.
    setLayoutFrames(Orbel::geometry::Rectangle(0.05f, 0.05f, 0.9f, 0.9f));
}

void PhotoLayoutInspector::tenPercentButtonPressed()
{
    // The same sum with wider margins, 0.1 + 0.8 + 0.1: 128 and 72 pixels in a 1280 by 720 movie.
    setLayoutFrames(Orbel::geometry::Rectangle(0.1f, 0.1f, 0.8f, 0.8f));
}

void PhotoLayoutInspector::setLayoutFrames(const Orbel::geometry::Rectangle& frame)
{
    const auto groups = photoLayoutGroupsOfSelection(*this);
    documentModel()->inUndoGroup([&] {
        for (const auto& group : groups)
            group->setFrame(frame);
    });
}

// Resolves the identifiers that addImageSource stores under a background parameter. The groups are
// searched in turn and the first image entry found answers; a source of another type is passed
// over, and an empty URL means that no group knows the identifier.
Orbel::Foundation::URL PhotoLayoutInspector::urlForImageId(const QString& id)
{
    const Orbel::Foundation::Uuid uuid(Orbel::Foundation::makeString(id));
    for (const auto& group : photoLayoutGroupsOfSelection(*this))
        if (const auto entry = std::dynamic_pointer_cast<MF::ImageSetEntry>(group->imageSourceForUuid(uuid)))
            return entry->URL();
    return Orbel::Foundation::URL();
}

void PhotoLayoutInspector::addImageSource(const Orbel::Foundation::URL& url, const Orbel::Foundation::String& key)
{
    // The old picture is taken out before the new one goes in, all in one undo group, so a single
    // undo brings back both the source and the parameter naming it. An empty URL only takes the
    // old picture out.
    const auto groups = photoLayoutGroupsOfSelection(*this);
    documentModel()->inUndoGroup([&] {
        for (const auto& group : groups) {
            if (group->containsBackgroundParameterForKey(key)) {
                // The copy must outlive the pointer taken from it in the next step, which points
                // into this value.
                const boost::any stored = group->backgroundParameterForKey(key);
                // The pointer form of the cast gives null when the parameter holds something other
                // than a string, where the reference form would throw.
                const auto* text = boost::any_cast<Orbel::Foundation::String>(&stored);
                if (text && !text->isEmpty())
                    if (const auto old = group->imageSourceForUuid(Orbel::Foundation::Uuid(*text))) {
                        group->removeImageSource(old);
                        group->removeBackgroundParameterForKey(key);
                    }
            }
            if (!url.isEmpty()) {
                // Each group gets an entry of its own, made inside the loop, so removing the
                // picture from one group later does not concern the entry of another.
                const auto entry = MF::ImageSetEntry::imageSetEntryWithImporter(nullptr, url);
                group->addImageSource(entry);
                // The parameter holds the entry's identifier and not its path; the two must be set
                // together, or urlForImageId finds no picture for the key.
                group->setBackgroundParameterForKey(entry->uuid().toString(), key);
            }
        }
    });
}

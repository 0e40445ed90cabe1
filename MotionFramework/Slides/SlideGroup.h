#pragma once
// One group of a theme build: an ordered list of slide entries with a layout effect and a background
// effect. The theme takes the entries of all groups in order and lays them out in layout groups of its
// own; updateLayout copies the group's two effects onto a layout group. Documents never hold slide
// groups: archive type "slide-group", read only by unarchiveSlideGroup. Always owned by a
// std::shared_ptr.
// Thread contract: main thread only.
#include <memory>
#include <vector>

#include <boost/signals2/signal.hpp>

#include "MotionFramework/Effects/ConfigurableEffectContainer.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::Foundation {
class URL;
}

namespace Orbel::MotionFramework {

class ConfigurableEffect;
class DecoratorClip;
class LayoutPlugIn;
class MediaReferences;
class SlideEntry;

class SlideGroup : public Foundation::Observable,
                   public Foundation::Unarchivable,
                   public Foundation::Archivable,
                   public ConfigurableEffectContainer {
public:
    // Key-value coding keys.
    static constexpr wchar_t LayoutEffectKey[] = L"layoutEffect";
    static constexpr wchar_t BackgroundEffectKey[] = L"backgroundEffect";
    static constexpr wchar_t SlideEntriesKey[] = L"slideEntries";

    // What names a group for its object specifier.
    class Owner {
    public:
        virtual std::shared_ptr<Foundation::ObjectSpecifier>
        objectSpecifierForSlideGroup(const std::shared_ptr<const SlideGroup>& group) const = 0;

    protected:
        virtual ~Owner() = default;
    };

    using EntryChangedSignal = boost::signals2::signal<void(const std::shared_ptr<SlideEntry>&)>;

    // No entries; the grid layout and the solid background with their defaults.
    SlideGroup();
    // The very same entries as the other group (they stay the other group's), copies of its effects.
    explicit SlideGroup(const std::shared_ptr<const SlideGroup>& other);
    ~SlideGroup() override;

    std::shared_ptr<SlideGroup> copy() const;
    static std::shared_ptr<SlideGroup> unarchiveSlideGroup(const boost::shared_ptr<Foundation::UnarchiverNode>& node);

    Owner* owner() const { return m_owner; }
    void setOwner(Owner* owner) { m_owner = owner; }

    // Entries.
    const std::vector<std::shared_ptr<SlideEntry>>& slideEntries() const { return m_slide_entries; }
    // An entry of another group is refused ("ASSIGN OWNER FAILED slide_group") before anything changes.
    void insertSlideEntry(const std::shared_ptr<SlideEntry>& entry, unsigned int index);
    void removeSlideEntryAtIndex(unsigned int index);
    // NOT_FOUND when the entry is not in this group.
    unsigned int indexOfSlideEntry(const std::shared_ptr<const SlideEntry>& entry) const;
    // Emits entryChanged; entries call it when their picture changes.
    void slideEntryChanged(const std::shared_ptr<SlideEntry>& entry);
    EntryChangedSignal& entryChanged() { return m_entry_changed; }

    // Effects; never null.
    const std::shared_ptr<ConfigurableEffect>& layoutEffect() const { return m_layout_effect; }
    const std::shared_ptr<ConfigurableEffect>& backgroundEffect() const { return m_background_effect; }
    // Announced even for the same effect; an effect of another owner is refused.
    void setLayoutEffect(const std::shared_ptr<ConfigurableEffect>& effect);
    void setBackgroundEffect(const std::shared_ptr<ConfigurableEffect>& effect);
    // Null when the layout is not registered.
    std::shared_ptr<LayoutPlugIn> layoutPlugIn() const;
    // Also lets the new layout rewrite the entries' attributes, one announcement per entry.
    void setLayoutIdentifier(const Foundation::String& identifier);
    void setLayoutProperties(const Foundation::Properties& properties);
    void setLayoutParameterForKey(const boost::any& value, const Foundation::String& key);
    void removeLayoutParameterForKey(const Foundation::String& key);
    void setBackgroundIdentifier(const Foundation::String& identifier);
    void setBackgroundProperties(const Foundation::Properties& properties);
    void setBackgroundParameterForKey(const boost::any& value, const Foundation::String& key);
    void removeBackgroundParameterForKey(const Foundation::String& key);
    // Gives the layout group this group's layout and background.
    void updateLayout(const std::shared_ptr<DecoratorClip>& decoratorClip) const;

    // Forwarded to every entry in order.
    void willSaveToPath(const Foundation::String& path);
    void didLoadFromPath(const Foundation::String& path);
    void buildMediaReferences(const std::shared_ptr<MediaReferences>& references) const;
    void changeMediaFromURL(const Foundation::URL& oldURL, const Foundation::URL& newURL);

    std::list<Foundation::String> toOneKeys() const override;
    std::list<Foundation::String> toManyKeys() const override;
    std::shared_ptr<Foundation::Observable> objectForKey(const Foundation::String& key) override;
    void setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key) override;
    unsigned int countOfObjects(const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectInObjectsAtIndex(unsigned int index,
                                                                   const Foundation::String& key) override;
    void insertObjectAtIndex(const std::shared_ptr<Foundation::Observable>& object, unsigned int index,
                             const Foundation::String& key) override;
    void removeObjectAtIndex(unsigned int index, const Foundation::String& key) override;
    // The owner's specifier for the group; null without an owner.
    std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifier() const override;
    // "<group>.layoutEffect" or "<group>.backgroundEffect"; null for another effect.
    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForConfigurableEffect(const std::shared_ptr<ConfigurableEffect>& effect) const override;

    // "slide-entries" (one "slide-entry" each), "layout-effect", "background-effect".
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    // Entries are appended announced; the effects read replace the current ones unannounced.
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

private:
    void replaceEffect(std::shared_ptr<ConfigurableEffect>& member, const std::shared_ptr<ConfigurableEffect>& effect,
                       const wchar_t* key);
    void adoptEffect(std::shared_ptr<ConfigurableEffect>& member, const std::shared_ptr<ConfigurableEffect>& effect);

    Owner* m_owner = nullptr;
    EntryChangedSignal m_entry_changed;
    std::vector<std::shared_ptr<SlideEntry>> m_slide_entries;
    std::shared_ptr<ConfigurableEffect> m_layout_effect;
    std::shared_ptr<ConfigurableEffect> m_background_effect;
};

} // namespace Orbel::MotionFramework

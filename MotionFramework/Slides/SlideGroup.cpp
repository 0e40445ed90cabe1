#include "MotionFramework/Slides/SlideGroup.h"

#include <algorithm>

#include "MotionFramework/Composition/DecoratorClip.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/BackgroundEffectBehavior.h"
#include "MotionFramework/PlugIns/EffectsWithBehavior.h"
#include "MotionFramework/PlugIns/GridLayoutPlugIn.h"
#include "MotionFramework/PlugIns/LayoutEffectBehavior.h"
#include "MotionFramework/PlugIns/LayoutPlugIn.h"
#include "MotionFramework/PlugIns/LayoutPlugInManager.h"
#include "MotionFramework/PlugIns/SolidBackgroundPlugIn.h"
#include "MotionFramework/Slides/SlideEntry.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

using Foundation::ArchiverNode;
using Foundation::Observable;
using Foundation::Properties;
using Foundation::String;

namespace Names = ArchiveNames::Slides;

SlideGroup::SlideGroup()
{
    adoptEffect(m_layout_effect, newEffectWithBehavior<LayoutEffectBehavior>(GridLayoutIdentifier));
    adoptEffect(m_background_effect, newEffectWithBehavior<BackgroundEffectBehavior>(SolidBackgroundIdentifier));
}

SlideGroup::SlideGroup(const std::shared_ptr<const SlideGroup>& other)
    : Observable()
    , Unarchivable()
    , Archivable()
    , ConfigurableEffectContainer()
    , m_slide_entries(other->m_slide_entries)
{
    adoptEffect(m_layout_effect, copyEffectWithBehavior<LayoutEffectBehavior>(other->m_layout_effect));
    adoptEffect(m_background_effect, copyEffectWithBehavior<BackgroundEffectBehavior>(other->m_background_effect));
}

SlideGroup::~SlideGroup()
{
    m_layout_effect->setConfigurableEffectContainer(nullptr);
    m_background_effect->setConfigurableEffectContainer(nullptr);
    // Entries shared with a copy keep their group; only this group's let go of it.
    for (const auto& entry : m_slide_entries)
        if (entry->slideGroup() == this)
            entry->setSlideGroup(nullptr);
}

std::shared_ptr<SlideGroup> SlideGroup::copy() const
{
    return std::make_shared<SlideGroup>(std::static_pointer_cast<const SlideGroup>(shared_from_this()));
}

std::shared_ptr<SlideGroup> SlideGroup::unarchiveSlideGroup(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    auto group = std::make_shared<SlideGroup>();
    group->unarchive(node);
    return group;
}

void SlideGroup::insertSlideEntry(const std::shared_ptr<SlideEntry>& entry, unsigned int index)
{
    insertObjectAtIndex(entry, index, SlideEntriesKey);
}

void SlideGroup::removeSlideEntryAtIndex(unsigned int index)
{
    removeObjectAtIndex(index, SlideEntriesKey);
}

unsigned int SlideGroup::indexOfSlideEntry(const std::shared_ptr<const SlideEntry>& entry) const
{
    const auto found = std::find(m_slide_entries.begin(), m_slide_entries.end(), entry);
    if (found == m_slide_entries.end())
        return NOT_FOUND;
    return static_cast<unsigned int>(found - m_slide_entries.begin());
}

void SlideGroup::slideEntryChanged(const std::shared_ptr<SlideEntry>& entry)
{
    m_entry_changed(entry);
}

void SlideGroup::adoptEffect(std::shared_ptr<ConfigurableEffect>& member,
                             const std::shared_ptr<ConfigurableEffect>& effect)
{
    if (member)
        member->setConfigurableEffectContainer(nullptr);
    member = effect;
    member->setConfigurableEffectContainer(this);
}

void SlideGroup::replaceEffect(std::shared_ptr<ConfigurableEffect>& member,
                               const std::shared_ptr<ConfigurableEffect>& effect, const wchar_t* key)
{
    DoThrowCheck(effect != NULL);
    // Checked first, so an effect of another owner changes nothing.
    DoThrowOwnerCheck(effect == member || effect->configurableEffectContainer() == nullptr, container);
    const std::shared_ptr<Observable> old_effect = member;
    beginNotifyChangeObject(key, old_effect);
    adoptEffect(member, effect);
    endNotifyChangeObject(key, old_effect, effect);
}

void SlideGroup::setLayoutEffect(const std::shared_ptr<ConfigurableEffect>& effect)
{
    replaceEffect(m_layout_effect, effect, LayoutEffectKey);
}

void SlideGroup::setBackgroundEffect(const std::shared_ptr<ConfigurableEffect>& effect)
{
    replaceEffect(m_background_effect, effect, BackgroundEffectKey);
}

std::shared_ptr<LayoutPlugIn> SlideGroup::layoutPlugIn() const
{
    return LayoutPlugInManager::instance()->layoutPlugInForIdentifier(m_layout_effect->identifier());
}

void SlideGroup::setLayoutIdentifier(const String& identifier)
{
    m_layout_effect->setIdentifier(identifier);
    std::list<Properties> attributes;
    for (const auto& entry : m_slide_entries)
        attributes.push_back(entry->attributes());
    if (const auto plugIn = layoutPlugIn())
        plugIn->initializeProperties(attributes);
    auto entry_attributes = attributes.begin();
    for (const auto& entry : m_slide_entries) {
        if (entry_attributes == attributes.end())
            break;
        entry->setAttributes(*entry_attributes++);
    }
}

void SlideGroup::setLayoutProperties(const Properties& properties)
{
    m_layout_effect->setProperties(properties);
}

void SlideGroup::setLayoutParameterForKey(const boost::any& value, const String& key)
{
    m_layout_effect->setParameterForKey(value, key);
}

void SlideGroup::removeLayoutParameterForKey(const String& key)
{
    m_layout_effect->removeParameterForKey(key);
}

void SlideGroup::setBackgroundIdentifier(const String& identifier)
{
    m_background_effect->setIdentifier(identifier);
}

void SlideGroup::setBackgroundProperties(const Properties& properties)
{
    m_background_effect->setProperties(properties);
}

void SlideGroup::setBackgroundParameterForKey(const boost::any& value, const String& key)
{
    m_background_effect->setParameterForKey(value, key);
}

void SlideGroup::removeBackgroundParameterForKey(const String& key)
{
    m_background_effect->removeParameterForKey(key);
}

void SlideGroup::updateLayout(const std::shared_ptr<DecoratorClip>& decoratorClip) const
{
    decoratorClip->setLayoutIdentifier(m_layout_effect->identifier());
    decoratorClip->setLayoutProperties(m_layout_effect->properties());
    decoratorClip->setBackgroundIdentifier(m_background_effect->identifier());
    decoratorClip->setBackgroundProperties(m_background_effect->properties());
}

void SlideGroup::willSaveToPath(const String& path)
{
    for (const auto& entry : m_slide_entries)
        entry->willSaveToPath(path);
}

void SlideGroup::didLoadFromPath(const String& path)
{
    for (const auto& entry : m_slide_entries)
        entry->didLoadFromPath(path);
}

void SlideGroup::buildMediaReferences(const std::shared_ptr<MediaReferences>& references) const
{
    for (const auto& entry : m_slide_entries)
        entry->buildMediaReferences(references);
}

void SlideGroup::changeMediaFromURL(const Foundation::URL& oldURL, const Foundation::URL& newURL)
{
    for (const auto& entry : m_slide_entries)
        entry->changeMediaFromURL(oldURL, newURL);
}

std::list<String> SlideGroup::toOneKeys() const
{
    auto keys = Observable::toOneKeys();
    keys.push_back(LayoutEffectKey);
    keys.push_back(BackgroundEffectKey);
    return keys;
}

std::list<String> SlideGroup::toManyKeys() const
{
    auto keys = Observable::toManyKeys();
    keys.push_back(SlideEntriesKey);
    return keys;
}

std::shared_ptr<Observable> SlideGroup::objectForKey(const String& key)
{
    if (key == LayoutEffectKey)
        return m_layout_effect;
    if (key == BackgroundEffectKey)
        return m_background_effect;
    return Observable::objectForKey(key);
}

void SlideGroup::setObjectForKey(const std::shared_ptr<Observable>& object, const String& key)
{
    if (key == LayoutEffectKey || key == BackgroundEffectKey) {
        const auto effect = std::dynamic_pointer_cast<ConfigurableEffect>(object);
        DoThrowCheck(effect != NULL);
        if (key == LayoutEffectKey)
            setLayoutEffect(effect);
        else
            setBackgroundEffect(effect);
    } else {
        Observable::setObjectForKey(object, key);
    }
}

unsigned int SlideGroup::countOfObjects(const String& key)
{
    if (key == SlideEntriesKey)
        return static_cast<unsigned int>(m_slide_entries.size());
    return Observable::countOfObjects(key);
}

std::shared_ptr<Observable> SlideGroup::objectInObjectsAtIndex(unsigned int index, const String& key)
{
    if (key == SlideEntriesKey) {
        DoThrowCheck(index < m_slide_entries.size());
        return m_slide_entries[index];
    }
    return Observable::objectInObjectsAtIndex(index, key);
}

void SlideGroup::insertObjectAtIndex(const std::shared_ptr<Observable>& object, unsigned int index, const String& key)
{
    if (key != SlideEntriesKey) {
        Observable::insertObjectAtIndex(object, index, key);
        return;
    }
    const auto entry = std::dynamic_pointer_cast<SlideEntry>(object);
    DoThrowCheck(entry != NULL);
    DoThrowCheck(index <= m_slide_entries.size());
    // Before anything changes, so a refused entry is neither listed nor announced.
    DoThrowOwnerCheckIn("MotionFramework/SlideEntry", entry->slideGroup() == nullptr, slide_group);
    willInsertObjectForKey(SlideEntriesKey, index);
    m_slide_entries.insert(m_slide_entries.begin() + index, entry);
    entry->setSlideGroup(this);
    didInsertObjectForKey(SlideEntriesKey, index, entry);
}

void SlideGroup::removeObjectAtIndex(unsigned int index, const String& key)
{
    if (key != SlideEntriesKey) {
        Observable::removeObjectAtIndex(index, key);
        return;
    }
    DoThrowCheck(index < m_slide_entries.size());
    const std::shared_ptr<SlideEntry> entry = m_slide_entries[index];
    willRemoveObjectForKey(SlideEntriesKey, index, entry);
    entry->setSlideGroup(nullptr);
    m_slide_entries.erase(m_slide_entries.begin() + index);
    didRemoveObjectForKey(SlideEntriesKey, index, entry);
}

std::shared_ptr<Foundation::ObjectSpecifier> SlideGroup::objectSpecifier() const
{
    if (!m_owner)
        return nullptr;
    return m_owner->objectSpecifierForSlideGroup(std::static_pointer_cast<const SlideGroup>(shared_from_this()));
}

std::shared_ptr<Foundation::ObjectSpecifier>
SlideGroup::objectSpecifierForConfigurableEffect(const std::shared_ptr<ConfigurableEffect>& effect) const
{
    const wchar_t* key = effect == m_layout_effect ? LayoutEffectKey
        : effect == m_background_effect            ? BackgroundEffectKey
                                                   : nullptr;
    const auto group = key ? objectSpecifier() : nullptr;
    if (!group)
        return nullptr;
    return std::make_shared<Foundation::PropertySpecifier>(group, key);
}

void SlideGroup::archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName)
{
    const auto entries = boost::shared_ptr<ArchiverNode>(new ArchiverNode(Names::GroupSlideEntries));
    for (const auto& entry : m_slide_entries)
        entries->addChild(Names::GroupSlideEntry, archivableHandle(entry));
    node->children.push_back(entries);
    node->addChild(Names::GroupLayoutEffect, archivableHandle(m_layout_effect));
    node->addChild(Names::GroupBackgroundEffect, archivableHandle(m_background_effect));
    typeName = Names::SlideGroupType;
}

void SlideGroup::unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    if (const auto entries = node->child(Names::GroupSlideEntries)) {
        for (const auto& child : entries->children())
            insertObjectAtIndex(SlideEntry::unarchiveSlideEntry(child), countOfObjects(SlideEntriesKey),
                                SlideEntriesKey);
    }
    if (const auto layout = node->child(Names::GroupLayoutEffect))
        adoptEffect(m_layout_effect, readEffectWithBehavior<LayoutEffectBehavior>(layout, GridLayoutIdentifier));
    if (const auto background = node->child(Names::GroupBackgroundEffect))
        adoptEffect(m_background_effect,
                    readEffectWithBehavior<BackgroundEffectBehavior>(background, SolidBackgroundIdentifier));
}

} // namespace Orbel::MotionFramework

/*
 * Holds an ordered list of effects together with a start and end fraction, ease values, a duration
 * and free attributes, and announces edits to observers. The setters funnel into setClamped or
 * changeAttributes, which put the write between a begin and an end notification, and key-based
 * writes are routed to those same setters. The list changes through insertObjectAtIndex and
 * removeObjectAtIndex, which also keep each listed effect's container pointer aimed at this group.
 * Reading from an archive inserts effects the same way, but repairs the timing values and stores
 * them directly.
 */
#include "MotionFramework/Effects/ClipEffectGroup.h"

#include <algorithm>

#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/MotionConstants.h"
#include "MotionFramework/Core/ReadValueRepair.h"
#include "MotionFramework/Effects/ClipEffectGroupContainer.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/ClipEffectBehavior.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/KeyedArchiving.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

using Foundation::Observable;
using Foundation::Properties;
using Foundation::String;

namespace {

const wchar_t AttributesKey[] = L"attributes";
const wchar_t StartKey[] = L"start";
const wchar_t EndKey[] = L"end";
const wchar_t EaseInKey[] = L"easeIn";
const wchar_t EaseOutKey[] = L"easeOut";
const wchar_t DurationSecondsKey[] = L"durationSeconds";

float clamp(float value, float low, float high)
{
    return std::min(std::max(value, low), high);
}

} // namespace

ClipEffectGroup::ClipEffectGroup() = default;

ClipEffectGroup::ClipEffectGroup(float start, float end)
    : m_start(start)
    , m_end(end)
{
}

// Effects are duplicated, not shared, because an effect has one container at a time and the
// originals already belong to the other group. The new group itself starts without a container, so
// it can be given its own owner.
ClipEffectGroup::ClipEffectGroup(const std::shared_ptr<const ClipEffectGroup>& other)
{
    DoThrowCheck(other != NULL);
    m_attributes = other->m_attributes;
    m_start = other->m_start;
    m_end = other->m_end;
    m_ease_in = other->m_ease_in;
    m_ease_out = other->m_ease_out;
    m_duration_seconds = other->m_duration_seconds;
    for (const auto& effect : other->m_clip_effects) {
        const auto copy = std::make_shared<ConfigurableEffect>(effect);
        // A copy gets its behaviour, so it keeps validating and filling defaults like the original.
        ClipEffectBehavior::initialize(copy);
        copy->setConfigurableEffectContainer(this);
        m_clip_effects.push_back(copy);
    }
}

// Effects are shared and may outlive the group, so their pointers back to it are cleared here.
ClipEffectGroup::~ClipEffectGroup()
{
    for (const auto& effect : m_clip_effects)
        effect->setConfigurableEffectContainer(nullptr);
}

// An owner can be replaced only by passing null first. The pointer is not owned, so the container
// has to clear it before it is destroyed.
void ClipEffectGroup::setClipEffectGroupContainer(ClipEffectGroupContainer* container)
{
    DoThrowOwnerCheck(container == nullptr || m_clip_effect_group_container == nullptr, container);
    m_clip_effect_group_container = container;
}

// The whole attribute set is copied before the change runs, so observers get complete old and new
// sets even when one key changed. The notification is sent also when the change leaves the set as
// it was.
template <typename Change>
void ClipEffectGroup::changeAttributes(Change change)
{
    const Properties old_attributes = m_attributes;
    beginNotifyChangeAttribute(AttributesKey, old_attributes);
    change();
    endNotifyChangeAttribute(AttributesKey, old_attributes, m_attributes);
}

void ClipEffectGroup::setAttributes(const Properties& attributes)
{
    changeAttributes([&] { m_attributes = attributes; });
}

void ClipEffectGroup::setValueForAttribute(const boost::any& value, const String& key)
{
    changeAttributes([&] { m_attributes.setPropertyForKey(value, key); });
}

void ClipEffectGroup::removeValueForAttribute(const String& key)
{
    changeAttributes([&] { m_attributes.removePropertyForKey(key); });
}

bool ClipEffectGroup::containsValueForAttribute(const String& key) const
{
    return m_attributes.containsPropertyForKey(key);
}

// Reading can write: a missing key is first stored with the default, which notifies observers like
// an edit. Later reads then return that stored value, whatever default they pass.
boost::any ClipEffectGroup::valueForAttribute(const String& key, const boost::any& defaultValue)
{
    if (!m_attributes.containsPropertyForKey(key))
        setValueForAttribute(defaultValue, key);
    return m_attributes.propertyForKey(key, defaultValue);
}

// Observers receive the value as stored, not as asked for: setStart(1.5) stores and reports 1.
// There is no test for an unchanged value, so setting the same number again notifies too.
void ClipEffectGroup::setClamped(float& member, const wchar_t* key, float value, float low, float high)
{
    const float old_value = member;
    beginNotifyChangeAttribute(key, old_value);
    member = clamp(value, low, high);
    endNotifyChangeAttribute(key, old_value, member);
}

void ClipEffectGroup::setStart(float start)
{
    setClamped(m_start, StartKey, start, 0.0f, 1.0f);
}

void ClipEffectGroup::setEnd(float end)
{
    setClamped(m_end, EndKey, end, 0.0f, 1.0f);
}

// Takes a fraction, not seconds, and moves as few ends as it can. The start stays if the length
// fits after it: start 0.25 and length 0.5 put the end at 0.75. Otherwise the end stays: 0.75 to 1
// with length 0.5 becomes 0.5 to 1. If neither fits, as for 0.5 to 0.6 with length 0.75, the range
// becomes 0 to 0.75. That last case sends two notifications, one for each end.
void ClipEffectGroup::setDuration(float x)
{
    x = clamp(x, 0.0f, 1.0f);
    if (m_start + x <= 1.0f) {
        setEnd(m_start + x);
    } else if (m_end - x >= 0.0f) {
        setStart(m_end - x);
    } else {
        setStart(0.0f);
        setEnd(x);
    }
}

void ClipEffectGroup::setEaseIn(float easeIn)
{
    setClamped(m_ease_in, EaseInKey, easeIn, 0.0f, 1.0f);
}

void ClipEffectGroup::setEaseOut(float easeOut)
{
    setClamped(m_ease_out, EaseOutKey, easeOut, 0.0f, 1.0f);
}

// An edit is held to MAX_UI_DURATION, 30000, while unarchive accepts values up to a day. A
// duration of 50000 read from a document therefore stays until the next edit.
void ClipEffectGroup::setDurationSeconds(float seconds)
{
    setClamped(m_duration_seconds, DurationSecondsKey, seconds, 0.0f, MAX_UI_DURATION);
}

// An absent style reads as 3 without being stored, unlike a read through valueForAttribute, so
// asking changes nothing and notifies nobody.
int ClipEffectGroup::timingStyle() const
{
    if (!m_attributes.containsPropertyForKey(ArchiveNames::GroupTimingStyle))
        return 3;
    return Foundation::loose_int_cast<int>(m_attributes.propertyForKey(ArchiveNames::GroupTimingStyle));
}

// The style lives among the attributes, so observers see this as a change of the attributes key.
void ClipEffectGroup::setTimingStyle(int style)
{
    setValueForAttribute(style, ArchiveNames::GroupTimingStyle);
}

std::shared_ptr<ConfigurableEffect> ClipEffectGroup::clipEffectAt(unsigned int index) const
{
    // at() throws std::out_of_range for an index past the end.
    return m_clip_effects.at(index);
}

std::list<String> ClipEffectGroup::allAttributeKeys() const
{
    std::list<String> keys = Observable::allAttributeKeys();
    for (const wchar_t* key : {AttributesKey, StartKey, EndKey, EaseInKey, EaseOutKey, DurationSecondsKey})
        keys.push_back(key);
    return keys;
}

// The effects are listed as a to-many key, apart from the plain attributes, and are reached
// through the indexed methods below.
std::list<String> ClipEffectGroup::toManyKeys() const
{
    std::list<String> keys = Observable::toManyKeys();
    keys.push_back(ClipEffectsKey);
    return keys;
}

boost::any ClipEffectGroup::valueForKey(const String& key)
{
    if (key == AttributesKey)
        return m_attributes;
    if (key == StartKey)
        return m_start;
    if (key == EndKey)
        return m_end;
    if (key == EaseInKey)
        return m_ease_in;
    if (key == EaseOutKey)
        return m_ease_out;
    if (key == DurationSecondsKey)
        return m_duration_seconds;
    return Observable::valueForKey(key);
}

// Each known key goes through its public setter, so clamping and notification apply here as well.
// The attributes value must hold exactly a Properties, or any_cast throws.
void ClipEffectGroup::setValueForKey(const boost::any& value, const String& key)
{
    if (key == AttributesKey)
        setAttributes(boost::any_cast<Properties>(value));
    else if (key == StartKey)
        setStart(Foundation::loose_real_cast<float>(value));
    else if (key == EndKey)
        setEnd(Foundation::loose_real_cast<float>(value));
    else if (key == EaseInKey)
        setEaseIn(Foundation::loose_real_cast<float>(value));
    else if (key == EaseOutKey)
        setEaseOut(Foundation::loose_real_cast<float>(value));
    else if (key == DurationSecondsKey)
        setDurationSeconds(Foundation::loose_real_cast<float>(value));
    else
        Observable::setValueForKey(value, key);
}

unsigned int ClipEffectGroup::countOfObjects(const String& key)
{
    if (key == ClipEffectsKey)
        return clipEffectCount();
    return Observable::countOfObjects(key);
}

std::shared_ptr<Observable> ClipEffectGroup::objectInObjectsAtIndex(unsigned int index, const String& key)
{
    if (key == ClipEffectsKey) {
        DoThrowCheck(index < m_clip_effects.size());
        return m_clip_effects[index];
    }
    return Observable::objectInObjectsAtIndex(index, key);
}

void ClipEffectGroup::insertObjectAtIndex(const std::shared_ptr<Observable>& object, unsigned int index,
                                          const String& key)
{
    if (key != ClipEffectsKey) {
        Observable::insertObjectAtIndex(object, index, key);
        return;
    }
    // Null and objects of another type both end as a null pointer here and are refused before
    // anything changes.
    const auto effect = std::dynamic_pointer_cast<ConfigurableEffect>(object);
    DoThrowCheck(effect != NULL);
    // An index equal to the size is allowed and appends.
    DoThrowCheck(index <= m_clip_effects.size());
    // The owner check comes first: a refused effect is never listed.
    effect->setConfigurableEffectContainer(this);
    willInsertObjectForKey(ClipEffectsKey, index);
    m_clip_effects.insert(m_clip_effects.begin() + index, effect);
    didInsertObjectForKey(ClipEffectsKey, index, effect);
}

void ClipEffectGroup::removeObjectAtIndex(unsigned int index, const String& key)
{
    if (key != ClipEffectsKey) {
        Observable::removeObjectAtIndex(index, key);
        return;
    }
    DoThrowCheck(index < m_clip_effects.size());
    // This copy keeps the effect alive after the erase, because the closing notification still
    // passes it on.
    const auto effect = m_clip_effects[index];
    willRemoveObjectForKey(ClipEffectsKey, index, effect);
    // Cleared before the closing notification, so an observer of the removal can already give the
    // effect to another group.
    effect->setConfigurableEffectContainer(nullptr);
    m_clip_effects.erase(m_clip_effects.begin() + index);
    didRemoveObjectForKey(ClipEffectsKey, index, effect);
}

std::shared_ptr<Foundation::ObjectSpecifier> ClipEffectGroup::objectSpecifier() const
{
    if (!m_clip_effect_group_container)
        return {};
    const auto self =
        std::const_pointer_cast<ClipEffectGroup>(std::static_pointer_cast<const ClipEffectGroup>(shared_from_this()));
    return m_clip_effect_group_container->objectSpecifierForClipEffectGroup(self);
}

// The effect is found by pointer and named by its present position, so the specifier describes the
// list as it is now; inserting or removing an earlier effect shifts that position. An effect that
// is not in this group is refused.
std::shared_ptr<Foundation::ObjectSpecifier>
ClipEffectGroup::objectSpecifierForConfigurableEffect(const std::shared_ptr<ConfigurableEffect>& effect) const
{
    const auto iter = std::find(m_clip_effects.begin(), m_clip_effects.end(), effect);
    DoThrowCheck(iter != m_clip_effects.end());
    return std::make_shared<Foundation::IndexSpecifier>(objectSpecifier(), ClipEffectsKey,
                                                        static_cast<unsigned int>(iter - m_clip_effects.begin()));
}

void ClipEffectGroup::archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, String& typeName)
{
    node->addChildValue<Properties>(ArchiveNames::GroupAttributes, m_attributes);
    const auto effects =
        boost::shared_ptr<Foundation::ArchiverNode>(new Foundation::ArchiverNode(ArchiveNames::GroupClipEffects));
    for (const auto& effect : m_clip_effects)
        effects->addChild(ArchiveNames::GroupClipEffect, archivableHandle(effect));
    node->children.push_back(effects);
    node->addChildValue<float>(ArchiveNames::GroupStart, m_start);
    node->addChildValue<float>(ArchiveNames::GroupEnd, m_end);
    node->addChildValue<float>(ArchiveNames::GroupDurationSeconds, m_duration_seconds);
    typeName = ArchiveNames::ClipEffectGroupType;
}

// A child that is absent leaves its member unchanged. The attributes and timing values are
// assigned without notification, whereas each effect is inserted with one.
void ClipEffectGroup::unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    if (const auto attributes = node->child(ArchiveNames::GroupAttributes))
        m_attributes = Foundation::unarchive<Properties>(attributes);
    if (const auto effects = node->child(ArchiveNames::GroupClipEffects)) {
        for (const auto& child : effects->children()) {
            const auto effect = std::make_shared<ConfigurableEffect>();
            effect->unarchive(child);
            // The behaviour is attached after the effect has read its data and before it is
            // listed, so observers of the insertion meet a fully set up effect.
            ClipEffectBehavior::initialize(effect);
            // The current count as index appends, which keeps the archived order and adds to
            // effects the group may already hold.
            insertObjectAtIndex(effect, countOfObjects(ClipEffectsKey), ClipEffectsKey);
        }
    }
    // A start of 1.7 is held to 1, and a non-finite one becomes 0. For the end the fallback is 1,
    // so damaged values widen the range towards the whole.
    if (const auto start = node->child(ArchiveNames::GroupStart))
        m_start = ReadValueRepair::repairedFraction(Foundation::unarchive<float>(start), 0.0f);
    if (const auto end = node->child(ArchiveNames::GroupEnd))
        m_end = ReadValueRepair::repairedFraction(Foundation::unarchive<float>(end), 1.0f);
    // A damaged duration falls back to the value the group already has.
    if (const auto seconds = node->child(ArchiveNames::GroupDurationSeconds))
        m_duration_seconds =
            ReadValueRepair::repairedSeconds(Foundation::unarchive<float>(seconds), m_duration_seconds).seconds();
    // Runs after both ends are read and repaired, since either may have changed the order. A start
    // of 0.8 with an end of 0.3 becomes 0 to 0.3: the end is kept and the length never comes out
    // negative.
    if (m_start > m_end)
        m_start = 0.0f;
}

} // namespace Orbel::MotionFramework

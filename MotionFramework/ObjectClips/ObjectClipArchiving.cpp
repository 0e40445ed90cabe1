// The object clip's archive form and copying.
#include "MotionFramework/Core/ReadValueRepair.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"

#include <cmath>

#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/TextEffectBehavior.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryArchiving.h"
#include "OrbelFoundation/KeyedArchiving.h"

namespace Orbel::MotionFramework {

using Foundation::ArchiverNode;
using Foundation::Properties;
using Foundation::String;
using Foundation::UnarchiverNode;

namespace {

// A damaged time reads as none, so a clip never lasts a negative or endless time.
void readTime(const boost::shared_ptr<UnarchiverNode>& node, const wchar_t* name, MediaTime& time)
{
    // When the read fails, the caller's time keeps the value it had.
    float seconds = 0;
    if (node->readChildValue(name, seconds))
        time = ReadValueRepair::repairedSeconds(seconds);
}

// The effect starts as a Fade with no properties just to have an object to read into. The
// behaviour is initialized last, so that it works on the effect as read from the node.
std::shared_ptr<ConfigurableEffect> readEffect(const boost::shared_ptr<UnarchiverNode>& node)
{
    const auto effect = std::make_shared<ConfigurableEffect>(TextTransitionFadeIdentifier, Properties());
    effect->unarchive(node);
    TextEffectBehavior::initialize(effect);
    return effect;
}

// An effect may belong to one clip only, so a copied clip needs effects of its own. The behaviour
// is set up here because putting an effect into a clip installs none.
std::shared_ptr<ConfigurableEffect> copyEffect(const std::shared_ptr<ConfigurableEffect>& effect)
{
    const auto copy = std::make_shared<ConfigurableEffect>(std::const_pointer_cast<const ConfigurableEffect>(effect));
    TextEffectBehavior::initialize(copy);
    return copy;
}

} // namespace

void NewObjectClip::archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName)
{
    NewClip::archive(node, typeName);
    node->addChildValue<String>(ArchiveNames::ObjectClipName, m_name);
    node->addChildValue<geometry::Point>(ArchiveNames::ObjectClipLocation, m_location);
    // Times are written as float seconds, the form readTime expects back.
    node->addChildValue<float>(ArchiveNames::ObjectClipDuration, m_duration.seconds());
    node->addChildValue<float>(ArchiveNames::ObjectClipAspectRatio, m_aspect_ratio);
    node->addChildValue<float>(ArchiveNames::ObjectClipFadeInTime, m_fade_in_time.seconds());
    node->addChildValue<float>(ArchiveNames::ObjectClipFadeOutTime, m_fade_out_time.seconds());
    node->addChildValue<float>(ArchiveNames::ObjectClipScale, m_scale);
    node->addChildValue<float>(ArchiveNames::ObjectClipRotation, m_rotation);
    node->addChild(ArchiveNames::ObjectClipInEffect, archivableHandle(m_in_effect));
    node->addChild(ArchiveNames::ObjectClipOutEffect, archivableHandle(m_out_effect));
}

// The base part is read first, then each child on its own: one that is missing leaves the clip's
// present value, so documents lacking some children still load. Plain fields are assigned
// directly, without the setters and their notifications.
void NewObjectClip::unarchive(const boost::shared_ptr<UnarchiverNode>& node)
{
    DoThrowCheck(node != NULL);
    NewClip::unarchive(node);
    node->readChildValue(ArchiveNames::ObjectClipName, m_name);
    // Read into a local so that a point with an infinite or NaN coordinate never replaces the
    // stored location.
    geometry::Point location;
    if (node->readChildValue(ArchiveNames::ObjectClipLocation, location) && std::isfinite(location.x())
        && std::isfinite(location.y()))
        m_location = location;
    readTime(node, ArchiveNames::ObjectClipDuration, m_duration);
    // Shared by the ratio, scale and rotation reads; it is used only after the read for that child
    // has succeeded.
    float value = 0;
    // A damaged ratio or scale would make every frame computation divide by nothing.
    if (node->readChildValue(ArchiveNames::ObjectClipAspectRatio, value))
        m_aspect_ratio = ReadValueRepair::repairedProportion(value, m_aspect_ratio);
    readTime(node, ArchiveNames::ObjectClipFadeInTime, m_fade_in_time);
    readTime(node, ArchiveNames::ObjectClipFadeOutTime, m_fade_out_time);
    if (node->readChildValue(ArchiveNames::ObjectClipScale, value))
        m_scale = ReadValueRepair::repairedProportion(value, m_scale);
    // Any finite angle is kept as stored, without wrapping: 725 degrees stays 725.
    if (node->readChildValue(ArchiveNames::ObjectClipRotation, value) && std::isfinite(value))
        m_rotation = value;
    // Without a child the clip keeps the effect it already has, which for a newly made clip is its
    // own Fade.
    if (const auto child = node->child(ArchiveNames::ObjectClipInEffect))
        replaceInEffect(readEffect(child));
    if (const auto child = node->child(ArchiveNames::ObjectClipOutEffect))
        replaceOutEffect(readEffect(child));
}

void NewObjectClip::copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity)
{
    NewClip::copyFrom(other, keepIdentity);
    // The source has to be an object clip, but it may be of another kind than this one, since only
    // the fields shared by all kinds are copied here.
    const auto source = std::dynamic_pointer_cast<const NewObjectClip>(other);
    DoThrowCheck(source != NULL);
    // Direct assignment takes the values over exactly, with no notification and no adjustment of
    // the fades to the duration, which animationForTime does when it needs them.
    m_name = source->m_name;
    m_location = source->m_location;
    m_duration = source->m_duration;
    m_aspect_ratio = source->m_aspect_ratio;
    m_fade_in_time = source->m_fade_in_time;
    m_fade_out_time = source->m_fade_out_time;
    m_scale = source->m_scale;
    m_rotation = source->m_rotation;
    // The effects are duplicated rather than shared, so a later change to one clip's effect does
    // not show in the other.
    replaceInEffect(copyEffect(source->m_in_effect));
    replaceOutEffect(copyEffect(source->m_out_effect));
}

} // namespace Orbel::MotionFramework

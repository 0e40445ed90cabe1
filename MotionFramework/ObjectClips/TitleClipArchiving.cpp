// The title's archive form ("title-clip") and copying.
#include "MotionFramework/ObjectClips/TitleClip.h"

#include <cmath>

#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/TextBackgroundEffectBehavior.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugIn.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/KeyedArchiving.h"

namespace Orbel::MotionFramework {

using Foundation::ArchiverNode;
using Foundation::Properties;
using Foundation::String;
using Foundation::UnarchiverNode;
using Graphics::AttributedString;
using Graphics::AttributedStringRange;
using Graphics::Color;

namespace {

// Reads into a local first, so a missing, infinite or NaN number leaves the field as it was. On a
// new clip, a stored infinite blur keeps the default of 2. The shadow's offset and reach are
// computed from these fields, and one non-finite value would spread through them.
void readFinite(const boost::shared_ptr<UnarchiverNode>& node, const wchar_t* name, float& value)
{
    float read = 0;
    if (node->readChildValue(name, read) && std::isfinite(read))
        value = read;
}

} // namespace

void NewTitleClip::archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName)
{
    // The base writes its children first, which puts the title's own after them in the node.
    NewObjectClip::archive(node, typeName);
    node->addChildValue<AttributedString>(ArchiveNames::TitleClipTitle, m_title);
    node->addChildValue<AttributedStringRange>(ArchiveNames::TitleClipSelection, m_selection);
    node->addChildValue<bool>(ArchiveNames::TitleClipShadowEnabled, m_shadow_enabled);
    node->addChildValue<float>(ArchiveNames::TitleClipShadowAngleRadians, m_shadow_angle_radians);
    node->addChildValue<float>(ArchiveNames::TitleClipShadowDistance, m_shadow_distance);
    node->addChildValue<float>(ArchiveNames::TitleClipShadowBlur, m_shadow_blur);
    node->addChildValue<Color>(ArchiveNames::TitleClipShadowColor, m_shadow_color);
    node->addChildValue<bool>(ArchiveNames::TitleClipBackgroundEnabled, m_background_enabled);
    node->addChildValue<Color>(ArchiveNames::TitleClipBackgroundColor, m_background_color);
    node->addChildValue<int>(ArchiveNames::TitleClipBackgroundHorizontalEdge, m_background_horizontal_edge);
    node->addChildValue<int>(ArchiveNames::TitleClipBackgroundVerticalEdge, m_background_vertical_edge);
    node->addChild(ArchiveNames::TitleClipTextBackgroundEffect, archivableHandle(m_text_background_effect));
    // Set after the base call, which receives the same typeName, so whatever name the base leaves
    // there is replaced by the title's.
    typeName = ArchiveNames::TitleClipType;
}

// Writes the title's own fields directly instead of through the setters, so they change without
// attribute notifications. The names must match those used in archive.
void NewTitleClip::unarchive(const boost::shared_ptr<UnarchiverNode>& node)
{
    NewObjectClip::unarchive(node);
    node->readChildValue(ArchiveNames::TitleClipTitle, m_title);
    // The size is not part of the archive, so it is taken from the text just read; without this
    // the clip would keep the size of its former text.
    measureTitle();
    node->readChildValue(ArchiveNames::TitleClipSelection, m_selection);
    node->readChildValue(ArchiveNames::TitleClipShadowEnabled, m_shadow_enabled);
    readFinite(node, ArchiveNames::TitleClipShadowAngleRadians, m_shadow_angle_radians);
    readFinite(node, ArchiveNames::TitleClipShadowDistance, m_shadow_distance);
    readFinite(node, ArchiveNames::TitleClipShadowBlur, m_shadow_blur);
    node->readChildValue(ArchiveNames::TitleClipShadowColor, m_shadow_color);
    node->readChildValue(ArchiveNames::TitleClipBackgroundEnabled, m_background_enabled);
    node->readChildValue(ArchiveNames::TitleClipBackgroundColor, m_background_color);
    node->readChildValue(ArchiveNames::TitleClipBackgroundHorizontalEdge, m_background_horizontal_edge);
    node->readChildValue(ArchiveNames::TitleClipBackgroundVerticalEdge, m_background_vertical_edge);
    // Without this child the present effect stays, which on a newly constructed clip is the one
    // for no background, so the slot is never left empty.
    if (const auto child = node->child(ArchiveNames::TitleClipTextBackgroundEffect)) {
        const auto effect = std::make_shared<ConfigurableEffect>(NoTextBackgroundIdentifier, Properties());
        effect->unarchive(child);
        // Runs once the effect has its archived contents and before it enters the slot, the same
        // order as in copyFrom.
        TextBackgroundEffectBehavior::initialize(effect);
        replaceTextBackgroundEffect(effect);
    }
}

// Replaces all of the title's fields, again without the setters. A field added to the class must
// be added here too, or copies will silently keep its default. keepIdentity is passed to the base
// only.
void NewTitleClip::copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity)
{
    NewObjectClip::copyFrom(other, keepIdentity);
    const auto source = std::dynamic_pointer_cast<const NewTitleClip>(other);
    // The cast gives null when the other clip is not a title, and the check stops the copy before
    // source is dereferenced.
    DoThrowCheck(source != NULL);
    m_title = source->m_title;
    // Measured here, on the copying thread, so that a copy handed to a drawing thread already has
    // its size and need not lay out the text there.
    measureTitle();
    m_selection = source->m_selection;
    m_shadow_enabled = source->m_shadow_enabled;
    m_shadow_angle_radians = source->m_shadow_angle_radians;
    m_shadow_distance = source->m_shadow_distance;
    m_shadow_blur = source->m_shadow_blur;
    m_shadow_color = source->m_shadow_color;
    m_background_enabled = source->m_background_enabled;
    m_background_color = source->m_background_color;
    m_background_horizontal_edge = source->m_background_horizontal_edge;
    m_background_vertical_edge = source->m_background_vertical_edge;
    // The copy gets an effect of its own built from the source's, because sharing the pointer
    // would give one effect two containers. The cast to const picks the constructor that takes a
    // pointer to a const effect.
    const auto effect = std::make_shared<ConfigurableEffect>(
        std::const_pointer_cast<const ConfigurableEffect>(source->m_text_background_effect));
    TextBackgroundEffectBehavior::initialize(effect);
    replaceTextBackgroundEffect(effect);
}

} // namespace Orbel::MotionFramework

/*
 * Carries effects between a dialog and the clip effect groups of a document, inserting fresh
 * copies so that the dialog, the clips and a copied group do not share those effect objects.
 * applyDialog takes one of two paths: with an edited group it rewrites that group in place,
 * without one it builds a separate group for each clip of positive length. Both paths and
 * copyOfClipEffectGroup refill a group through the same helper.
 */
#include "Kinemora/Window/EffectsDialogTarget.h"

#include "Kinemora/Inspector/Effects/EffectsDialog.h"

#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/ClipEffectBehavior.h"
#include "OrbelFoundation/String.h"

namespace MF = Orbel::MotionFramework;

namespace {

constexpr wchar_t EffectsTargetNameKey[] = L"displayName";

// The effects passed in must not be the group's own list, since the first loop empties the group
// before the second one reads them.
void effectsTargetReplaceEffects(MF::ClipEffectGroup& group, const std::vector<MF::ConfigurableEffectPtr>& effects)
{
    // Removal runs from the back, so the indices still to be visited stay valid: three effects go
    // as 2, 1, 0. The counter is unsigned and stops at 0 before the subtraction could wrap.
    for (unsigned int index = group.clipEffectCount(); index > 0; --index)
        group.removeObjectAtIndex(index - 1, MF::ClipEffectGroup::ClipEffectsKey);
    for (const auto& effect : effects)
        group.insertObjectAtIndex(copyOfClipEffect(effect), group.clipEffectCount(),
                                  MF::ClipEffectGroup::ClipEffectsKey);
}

} // namespace

EffectsDialogTarget::EffectsDialogTarget(const std::vector<std::shared_ptr<MF::NewClip>>& clips,
                                         const std::shared_ptr<MF::ClipEffectGroup>& edited, EffectsDialog* dialog)
    : QObject(dialog)
    , m_clips(clips)
    , m_edited(edited)
{
}

void EffectsDialogTarget::applyDialog(const EffectsDialog& dialog) const
{
    const QString name = dialog.effectName();
    if (m_edited) {
        // The timing needs a clip length. Without a first clip that step is skipped, while the
        // name and the effects are still written.
        if (!m_clips.empty() && m_clips.front())
            dialog.writeToClipEffectGroup(m_edited, float(m_clips.front()->duration().seconds()));
        if (!name.isEmpty())
            m_edited->setValueForAttribute(Orbel::Foundation::makeString(name), EffectsTargetNameKey);
        effectsTargetReplaceEffects(*m_edited, dialog.effects());
        return;
    }
    if (dialog.effects().empty())
        return;
    // A name left empty is the one the dialog started with.
    const QString groupName = name.isEmpty() ? tr("Effect") : name;
    for (const auto& clip : m_clips) {
        const float seconds = float(clip->duration().seconds());
        // The negated test skips a NaN length as well as zero and negative ones.
        if (!(seconds > 0.0f))
            continue;
        // The group is filled completely before it is inserted, so the clip receives it with its
        // name, effects and timing in place.
        auto group = std::make_shared<MF::ClipEffectGroup>(0.0f, 1.0f);
        group->setValueForAttribute(Orbel::Foundation::makeString(groupName), EffectsTargetNameKey);
        effectsTargetReplaceEffects(*group, dialog.effects());
        dialog.writeToClipEffectGroup(group, seconds);
        // An index equal to the current count appends.
        clip->insertObjectAtIndex(group, unsigned(clip->clipEffectGroups().size()), MF::NewClip::ClipEffectGroupsKey);
    }
}

MF::ConfigurableEffectPtr copyOfClipEffect(const MF::ConfigurableEffectPtr& effect)
{
    auto copy = std::make_shared<MF::ConfigurableEffect>(effect->storedIdentifier(), effect->properties());
    MF::ClipEffectBehavior::initialize(copy);
    return copy;
}

std::shared_ptr<MF::ClipEffectGroup> copyOfClipEffectGroup(const MF::ClipEffectGroup& group)
{
    auto copy = std::make_shared<MF::ClipEffectGroup>(group.start(), group.end());
    copy->setAttributes(group.attributes());
    effectsTargetReplaceEffects(*copy, group.clipEffects());
    return copy;
}

#include "MotionFramework/Themes/SequentialThemePlugIn.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "MotionFramework/Composition/DecoratorClip.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/BackgroundEffectBehavior.h"
#include "MotionFramework/PlugIns/ClipEffectBehavior.h"
#include "MotionFramework/PlugIns/EffectsWithBehavior.h"
#include "MotionFramework/PlugIns/LayoutEffectBehavior.h"
#include "MotionFramework/PlugIns/SolidBackgroundPlugIn.h"
#include "MotionFramework/Themes/ThemeTiming.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

namespace {

const wchar_t PrimaryGroupKey[] = L"isPrimary";
const wchar_t BorderEffectIdentifier[] = L"com.orbelworks.motion.effect.Border";
const wchar_t ShadowEffectIdentifier[] = L"com.orbelworks.motion.effect.Shadow";
const wchar_t TexturedBackgroundIdentifier[] = L"com.orbelworks.motion.background.Textured";
const wchar_t MusicComposer[] = L"Kinemora Sound Studio";
// The photo effects follow the clip's progress.
const int PhotoStyleTimingStyle = 2;
// The slide counts of the timing without music: no bounds.
const unsigned int UnboundedSlideCount = 9999;

// The whole part of a count computed in floating point; 0 for what is not a positive number.
unsigned int wholeCount(float count)
{
    if (!(count > 0.0f))
        return 0;
    return count < static_cast<float>(UINT_MAX) ? static_cast<unsigned int>(count) : UINT_MAX;
}

void setProperties(ConfigurableEffect& effect, const Properties& parameters)
{
    for (const auto& [key, value] : parameters)
        effect.setParameterForKey(value, key);
}

// A new clip effect with its behaviour and defaults, then the given parameters.
std::shared_ptr<ConfigurableEffect> newClipEffect(const wchar_t* identifier, const Properties& parameters)
{
    const auto effect = newEffectWithBehavior<ClipEffectBehavior>(identifier);
    setProperties(*effect, parameters);
    return effect;
}

} // namespace

SequentialThemePlugIn::SequentialThemePlugIn(const String& identifier, const String& displayName)
    : ThemePlugIn(identifier, displayName)
{
}

void SequentialThemePlugIn::setSlideDurationRange(const MediaTime& slide, const MediaTime& minimum,
                                                  const MediaTime& maximum, const MediaTime& transition)
{
    m_slide_duration = slide;
    m_minimum_slide_duration = minimum;
    m_maximum_slide_duration = maximum;
    m_transition_duration = transition;
}

bool SequentialThemePlugIn::audioEntry(const EffectPtr&, String&, String&, String&)
{
    return false;
}

std::shared_ptr<ThemeTiming> SequentialThemePlugIn::timingForMusic(const MediaTime& musicDuration,
                                                                   std::vector<bool> titleFlags) const
{
    const float slide = m_slide_duration.seconds();
    const float transition = m_transition_duration.seconds();
    if (musicDuration.seconds() >= 1.0f) {
        // A titled slide takes the time of two: its title's span and itself.
        const auto titled = static_cast<float>(std::count(titleFlags.begin(), titleFlags.end(), true));
        const float spans = static_cast<float>(titleFlags.size()) + titled;
        const float ratio = transition / slide;
        const float available = musicDuration.seconds() - m_opening_duration.seconds() - m_closing_duration.seconds();
        const float divisor = (1.0f - ratio) * spans - ratio;
        // Written to be false for NaN too: music that cannot hold the credits and one slide is ignored.
        if (available > 0.0f && divisor > 0.0f) {
            const float fitted = available / divisor;
            const float fittedTransition = ratio * fitted;
            const float maximum = m_maximum_slide_duration.seconds();
            const float minimum = m_minimum_slide_duration.seconds();
            const ThemeTiming::Durations durations{
                fitted,       fittedTransition, fitted - fittedTransition, m_opening_duration, m_closing_duration,
                musicDuration};
            return std::make_shared<ThemeTiming>(
                std::move(titleFlags), durations,
                wholeCount((available + ratio * maximum) / (maximum - ratio * maximum)),
                wholeCount((available + ratio * minimum) / (minimum - ratio * minimum)));
        }
    }
    const ThemeTiming::Durations durations{m_slide_duration,   m_transition_duration, slide - transition,
                                           m_opening_duration, m_closing_duration,    musicDuration};
    return std::make_shared<ThemeTiming>(std::move(titleFlags), durations, 0, UnboundedSlideCount);
}

std::vector<SequentialThemePlugIn::GroupRun> SequentialThemePlugIn::groupRuns(const std::list<Properties>& propertySets,
                                                                              std::size_t photoCount)
{
    DoThrowCheck(!propertySets.empty());
    const std::vector<Properties> sets(propertySets.begin(), propertySets.end());
    std::vector<GroupRun> runs;
    std::size_t used = 0;
    std::size_t index = 0;
    while (used < photoCount) {
        Properties properties = sets[index];
        // A count of 0 would never use up the photos.
        std::size_t count =
            std::max(1u, Foundation::loose_int_cast<unsigned int>(properties.propertyForKey(GroupCountKey)));
        if (used + count >= photoCount) {
            properties = sets.front();
            count = photoCount - used;
        }
        index = (index + 1) % sets.size();
        runs.push_back({std::move(properties), count});
        used += count;
    }
    return runs;
}

void SequentialThemePlugIn::updatePhotoStyle(const std::shared_ptr<NewClip>& clip) const
{
    const auto group = std::make_shared<ClipEffectGroup>(0.0f, 1.0f);
    group->setTimingStyle(PhotoStyleTimingStyle);
    group->setValueForAttribute(true, PrimaryGroupKey);
    clip->insertObjectAtIndex(group, static_cast<unsigned int>(clip->clipEffectGroups().size()),
                              NewClip::ClipEffectGroupsKey);
    for (const auto& effect : clipEffects())
        group->insertObjectAtIndex(effect, group->clipEffectCount(), ClipEffectGroup::ClipEffectsKey);
}

std::list<Properties> SequentialThemePlugIn::groupProperties(const SlideEntries&) const
{
    Properties single;
    single.setPropertyForKey(UnboundedSlideCount, GroupCountKey);
    return {single};
}

void SequentialThemePlugIn::updateLayout(const std::shared_ptr<DecoratorClip>&, const Properties&) const {}

void SequentialThemePlugIn::updateBackground(const std::shared_ptr<DecoratorClip>&) const {}

void SequentialThemePlugIn::updateFrame(const std::shared_ptr<DecoratorClip>&) const {}

std::list<std::shared_ptr<ConfigurableEffect>> SequentialThemePlugIn::clipEffects() const
{
    return {};
}

bool SequentialThemePlugIn::nameDefaultMusic(const wchar_t* trackTitle, String& fileName, String& title, String& credit)
{
    title = trackTitle;
    fileName = title;
    fileName.append(L".mp3");
    credit = MusicComposer;
    return true;
}

std::shared_ptr<ConfigurableEffect> SequentialThemePlugIn::newWhiteBorderEffect()
{
    Properties parameters;
    parameters.setPropertyForKey(Graphics::Color(1.0f, 1.0f, 1.0f, 1.0f), L"borderColor");
    parameters.setPropertyForKey(1u, L"borderSize");
    return newClipEffect(BorderEffectIdentifier, parameters);
}

std::shared_ptr<ConfigurableEffect> SequentialThemePlugIn::newShadowEffect(double strength)
{
    Properties parameters;
    parameters.setPropertyForKey(strength, L"inputStrength");
    return newClipEffect(ShadowEffectIdentifier, parameters);
}

void SequentialThemePlugIn::setGroupLayout(DecoratorClip& group, const wchar_t* identifier,
                                           const Properties& parameters)
{
    const auto layout = newEffectWithBehavior<LayoutEffectBehavior>(identifier);
    setProperties(*layout, parameters);
    group.setLayoutIdentifier(layout->identifier());
    group.setLayoutProperties(layout->properties());
}

void SequentialThemePlugIn::setGroupTexturedBackground(DecoratorClip& group, const Properties& parameters)
{
    const auto background = newEffectWithBehavior<BackgroundEffectBehavior>(SolidBackgroundIdentifier);
    background->setIdentifier(TexturedBackgroundIdentifier);
    setProperties(*background, parameters);
    group.setBackgroundIdentifier(background->identifier());
    group.setBackgroundProperties(background->properties());
}

} // namespace Orbel::MotionFramework

// What a sequential theme builds from the slide entries: the layout groups, the credits' slides, the
// titles and the timing.
#include <utility>

#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PlugIns/AspectRatioSpecifier.h"
#include "MotionFramework/PlugIns/LayoutPlugIn.h"
#include "MotionFramework/PlugIns/LayoutPlugInManager.h"
#include "MotionFramework/Slides/SlideEntry.h"
#include "MotionFramework/Slides/SlideGroup.h"
#include "MotionFramework/Themes/SequentialThemePlugIn.h"
#include "MotionFramework/Themes/ThemeBuilding.h"
#include "MotionFramework/Themes/ThemeTiming.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

namespace {

// The clip type of photo groups.
const unsigned int PhotoGroupClipType = 1;
// Aspect-ratio behaviours of an entry: its picture's shape, or its own fixed ratio.
const int IntrinsicAspectRatio = 1;
const int FixedAspectRatio = 2;
// Credit lines: half a second apart, the first two thirds up, each a sixth below the one before.
const float CreditLineDelay = 0.5f;
const double FirstCreditLineHeight = 0.6666667;
const double CreditLineSpacing = 1.0 / 6.0;

SequentialThemePlugIn::SlideEntries entriesOf(const ThemePlugIn::SlideGroups& groups)
{
    SequentialThemePlugIn::SlideEntries entries;
    for (const auto& group : groups)
        entries.insert(entries.end(), group->slideEntries().begin(), group->slideEntries().end());
    return entries;
}

bool isTitled(const SlideEntry& entry)
{
    return !entry.text().isEmpty();
}

Properties titleProperties(const String& text, float start, float duration, const geometry::Point& location)
{
    Properties title;
    title.setPropertyForKey(text, TitleTextKey);
    title.setPropertyForKey(start, TitleStartTimeKey);
    title.setPropertyForKey(duration, TitleDurationKey);
    title.setPropertyForKey(location, TitleLocationKey);
    return title;
}

// One title per line of the text, line j at height y_j; the start and duration of each line given by
// timeOfLine(j, start, duration).
template <typename LineTime>
void appendCreditLines(std::list<Properties>& titles, const String& text, LineTime timeOfLine)
{
    double height = FirstCreditLineHeight;
    unsigned int index = 0;
    for (const String& line : text.split(L"\n")) {
        float start = 0.0f;
        float duration = 0.0f;
        timeOfLine(static_cast<float>(index++), start, duration);
        titles.push_back(titleProperties(line, start, duration, geometry::Point(0.5f, static_cast<float>(height))));
        height -= CreditLineSpacing;
    }
}

void buildCredits(SequentialThemePlugIn& theme, const std::shared_ptr<NewConnectedClip>& credits,
                  const MediaTime& duration)
{
    const auto slide = createBlankMotionPath(duration, credits->aspectRatio(), Graphics::Color(1.0f, 1.0f, 1.0f, 0.0f));
    addClipConnector(credits, slide, nullptr);
    theme.updateBackground(credits);
}

} // namespace

void SequentialThemePlugIn::buildGroups(const EffectPtr&, const SlideGroups& groups, float aspectRatio,
                                        std::vector<std::shared_ptr<DecoratorClip>>& decoratedClips,
                                        std::vector<std::shared_ptr<Transition>>& transitions, const TimingPtr& timing)
{
    const SlideEntries entries = entriesOf(groups);
    std::size_t used = 0;
    for (const GroupRun& run : groupRuns(groupProperties(entries), entries.size())) {
        auto transition = std::make_shared<Transition>(timing->transitionDuration());
        const auto group = std::make_shared<NewConnectedClip>(aspectRatio);
        group->setClipType(PhotoGroupClipType);
        updateLayout(group, run.properties);
        updateBackground(group);
        updateFrame(group);
        // Every entry, not only the group's: the layout sees the whole list.
        updateSlideEntryComputedAspectRatios(aspectRatio, group->layoutEffect(), entries);
        for (std::size_t i = 0; i < run.photoCount; ++i) {
            const SlideEntry& entry = *entries[used + i];
            const auto path = entry.createMotionPath(timing->slideDuration());
            if (isTitled(entry))
                path->firstKeyFrame()->setHoldDuration(timing->titleDuration());
            updatePhotoStyle(path);
            addClipConnector(group, path, std::make_shared<Transition>(timing->transitionDuration()));
        }
        used += run.photoCount;
        if (run.photoCount > 0)
            group->lastClipConnector()->setTransition(nullptr);
        decoratedClips.push_back(group);
        transitions.push_back(std::move(transition));
    }
    // Nothing follows the last group.
    if (!transitions.empty())
        transitions.back() = nullptr;
}

void SequentialThemePlugIn::buildOpeningCredits(const EffectPtr&, const std::shared_ptr<NewConnectedClip>& credits,
                                                const String&, const TimingPtr& timing)
{
    buildCredits(*this, credits, timing->openingDuration());
}

void SequentialThemePlugIn::buildClosingCredits(const EffectPtr&, const std::shared_ptr<NewConnectedClip>& credits,
                                                const String&, const TimingPtr& timing)
{
    buildCredits(*this, credits, timing->closingDuration());
}

std::list<Properties> SequentialThemePlugIn::titlePropertiesList(const EffectPtr&, const SlideGroups& groups,
                                                                 const String& openingText, const String& closingText,
                                                                 const TimingPtr& timing)
{
    std::list<Properties> titles;
    const float opening = timing->openingDuration().seconds();
    appendCreditLines(titles, openingText, [opening](float line, float& start, float& duration) {
        start = CreditLineDelay * line;
        duration = opening - CreditLineDelay * line;
    });

    const float slideStep = (timing->slideDuration() - timing->transitionDuration()).seconds();
    const float title = timing->titleDuration().seconds();
    float closingStart = (timing->openingDuration() - timing->transitionDuration()).seconds();
    unsigned int index = 0;
    for (const auto& entry : entriesOf(groups)) {
        if (isTitled(*entry)) {
            MediaTime start, end;
            timing->getTitleTimes(index, start, end);
            titles.push_back(
                titleProperties(entry->text(), start.seconds(), (end - start).seconds(), geometry::Point(0.5f, 0.5f)));
            closingStart += title;
        }
        closingStart += slideStep;
        ++index;
    }

    const float closing = timing->closingDuration().seconds();
    appendCreditLines(titles, closingText, [closing, closingStart](float line, float& start, float& duration) {
        start = closingStart;
        duration = closing - CreditLineDelay * line;
    });
    return titles;
}

ThemePlugIn::TimingPtr SequentialThemePlugIn::makeThemeTiming(const EffectPtr&, const MediaTime& musicDuration,
                                                              const SlideGroups& groups)
{
    std::vector<bool> titleFlags;
    for (const auto& entry : entriesOf(groups))
        titleFlags.push_back(isTitled(*entry));
    return timingForMusic(musicDuration, std::move(titleFlags));
}

void SequentialThemePlugIn::updateSlideEntryComputedAspectRatios(
    float aspectRatio, const std::shared_ptr<ConfigurableEffect>& layoutEffect, const SlideEntries& entries)
{
    std::vector<AspectRatioSpecifier> specifiers;
    for (const auto& entry : entries)
        specifiers.emplace_back(entry->aspectRatioBehavior(), static_cast<float>(entry->fixedAspectRatio()),
                                entry->intrinsicAspectRatio());
    const auto layout = LayoutPlugInManager::instance()->layoutPlugInForIdentifier(layoutEffect->identifier());
    DoThrowCheck(layout != NULL);
    layout->calculateAspectRatios(layoutEffect, aspectRatio, specifiers);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const AspectRatioSpecifier& specifier = specifiers[i];
        SlideEntry& entry = *entries[i];
        float computed = specifier.intrinsicAspectRatio;
        if (entry.aspectRatioBehavior() == FixedAspectRatio)
            computed = static_cast<float>(entry.fixedAspectRatio());
        else if (entry.aspectRatioBehavior() != IntrinsicAspectRatio
                 && specifier.aspectRatioBehavior == FixedAspectRatio)
            computed = specifier.aspectRatio;
        entry.setComputedAspectRatio(computed);
    }
}

} // namespace Orbel::MotionFramework

// What the composited clip shows and plays: end times, the composited picture, audio, media and the
// questions it passes down to every layer.
#include "MotionFramework/Composition/CompositedClip.h"

#include <algorithm>

#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/ClipCompositor.h"

namespace Orbel::MotionFramework {

using Foundation::String;

// The two maxima are taken separately and may come from different layers. Both start at 0, so
// neither result is ever below 0.
void NewCompositedClip::calculateEndTime(MediaTime& first, MediaTime& second) const
{
    first = second = MEDIA_TIME_ZERO;
    for (const auto& compositor : m_clip_compositors) {
        MediaTime layer_first, layer_second;
        compositor->calculateEndTime(layer_first, layer_second);
        first = std::max(first, layer_first);
        second = std::max(second, layer_second);
    }
}

MediaTime NewCompositedClip::duration() const
{
    MediaTime first, second;
    calculateEndTime(first, second);
    return first;
}

// Relies on being called after the clip has changed: duration() then gives the new total, and the
// old one has to be worked out. If the changed clip starts at 2 and lasted 5, its layer ended at
// 7; with another layer ending at 6 the old total is 7, whatever the clip lasts now.
void NewCompositedClip::containedClipDurationChanged(const std::shared_ptr<NewClip>& clip, const MediaTime& oldDuration,
                                                     const MediaTime&)
{
    const auto container = clipContainer();
    if (!container)
        return;
    // This clip's duration as it was before the clip changed.
    MediaTime old_total = MEDIA_TIME_ZERO;
    for (const auto& compositor : m_clip_compositors) {
        MediaTime end = compositor->startTime() + oldDuration;
        // Layers with other clips did not change, so their present end is asked for and replaces
        // the one set above.
        if (compositor->clip() != clip) {
            MediaTime second;
            compositor->calculateEndTime(end, second);
        }
        old_total = std::max(old_total, end);
    }
    container->containedClipDurationChanged(shared_from_this(), old_total, duration());
}

// Media types are bits, joined over the layers; 0 without layers.
int NewCompositedClip::clipMediaType() const
{
    int media_type = 0;
    for (const auto& compositor : m_clip_compositors)
        media_type |= compositor->clip()->clipMediaType();
    return media_type;
}

void NewCompositedClip::willSaveToPath(const String& path)
{
    for (const auto& clip : clips())
        clip->willSaveToPath(path);
}

void NewCompositedClip::didLoadFromPath(const String& path)
{
    for (const auto& clip : clips())
        clip->didLoadFromPath(path);
}

void NewCompositedClip::changeAspectRatio(float aspectRatio)
{
    // Stored first, as the ratios handed to the layers are those of parts of the new picture.
    setAspectRatio(aspectRatio);
    for (const auto& compositor : m_clip_compositors)
        compositor->clip()->changeAspectRatio(aspectRatioForFrame(compositor->frame()));
}

void NewCompositedClip::backgroundColorChanged()
{
    for (const auto& compositor : m_clip_compositors)
        compositor->backgroundColorChanged();
}

ImageModelPtr NewCompositedClip::imageModelForTime(const MediaTime& t, const geometry::Size& size,
                                                   const MotionSessionPtr& session)
{
    auto* factory = Imaging::ImageModelFactory::instance();
    ImageModelPtr result;
    for (const auto& compositor : m_clip_compositors) {
        // The time is passed on as this clip's time; the layer's start is not taken off here.
        const ImageModelPtr layer = compositor->imageModelForTime(t, size, session);
        if (!layer)
            continue;
        // The layer is put over what has been composited so far. A single visible layer is
        // returned as it is, with no compositing step.
        result = result ? factory->imageModelCompositedOver(layer, result, Imaging::CompositionModeSourceOver) : layer;
    }
    return result ? result : factory->nullImageModelWithSize(size);
}

void NewCompositedClip::buildMediaReferences(const std::shared_ptr<MediaReferences>& references)
{
    for (const auto& compositor : m_clip_compositors)
        compositor->buildMediaReferences(references);
}

bool NewCompositedClip::doesContainMedia() const
{
    return std::any_of(m_clip_compositors.begin(), m_clip_compositors.end(),
                       [](const auto& compositor) { return compositor->clip()->doesContainMedia(); });
}

void NewCompositedClip::changeMediaFromURL(const Foundation::URL& from, const Foundation::URL& to)
{
    for (const auto& compositor : m_clip_compositors)
        compositor->clip()->changeMediaFromURL(from, to);
}

void NewCompositedClip::beginRendering(int mode)
{
    for (const auto& compositor : m_clip_compositors)
        compositor->beginRendering(mode);
}

void NewCompositedClip::endRendering(int mode)
{
    for (const auto& compositor : m_clip_compositors)
        compositor->endRendering(mode);
}

// True without layers, and also when each layer is empty.
bool NewCompositedClip::isEmpty() const
{
    return std::all_of(m_clip_compositors.begin(), m_clip_compositors.end(),
                       [](const auto& compositor) { return compositor->isEmpty(); });
}

bool NewCompositedClip::addAudioToMovie(const std::shared_ptr<MixedAudioMovie>& movie, const MediaTime&)
{
    bool all = true;
    // The call stands before && all, so a layer that answers false does not keep the later ones
    // from adding their audio.
    for (const auto& compositor : m_clip_compositors)
        all = compositor->clip()->addAudioToMovie(movie, compositor->startTime()) && all;
    return all;
}

std::unordered_set<std::shared_ptr<ImageSource>>
NewCompositedClip::imageSourcesInTimeInterval(const TimeInterval& interval)
{
    std::unordered_set<std::shared_ptr<ImageSource>> sources;
    // The interval is moved into each clip's own time and not cut to the clip: for a layer
    // starting at 3, the interval 1 to 5 becomes -2 to 2. A source used by several layers is
    // listed once.
    for (const auto& compositor : m_clip_compositors) {
        const MediaTime start = compositor->startTime();
        const auto layer_sources = compositor->clip()->imageSourcesInTimeInterval(
            TimeInterval(interval.lower() - start, interval.upper() - start));
        sources.insert(layer_sources.begin(), layer_sources.end());
    }
    return sources;
}

} // namespace Orbel::MotionFramework

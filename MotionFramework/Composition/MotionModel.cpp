/*
 * Holds a movie's settings and its one master clip, and caches two results drawn from that clip:
 * the end times and the mixed sound. Creation takes two steps, because the links back to the model
 * need a shared pointer, which a constructor cannot supply: the factories build the object, fill
 * it if needed, and then call finishCreation to attach the observer. From then on an observed
 * change reaches modelChanged, which drops both caches, and the next query works the result out
 * again.
 */
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/ReadValueRepair.h"

#include <algorithm>
#include <cmath>

#include "MotionFramework/Audio/MixedAudioMovie.h"
#include "MotionFramework/Audio/MixedAudioMovieFactory.h"
#include "MotionFramework/Composition/MasterClip.h"
#include "MotionFramework/Composition/MotionModelSpecifier.h"
#include "MotionFramework/Composition/MotionModelTimelineState.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Core/TrackRole.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/KeyedArchiving.h"
#include "OrbelFoundation/Observer.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {

using Foundation::ArchiverNode;
using Foundation::Observable;
using Foundation::String;
using Foundation::UnarchiverNode;

NewMotionModel::NewMotionModel(float aspectRatio, const Graphics::Color& backgroundColor)
    : m_aspect_ratio(aspectRatio)
    , m_background_color(backgroundColor)
    , m_composited_clip(std::make_shared<NewMasterClip>(aspectRatio))
{
}

NewMotionModel::~NewMotionModel()
{
    // The observer exists only after finishCreation, so a model whose reading or copying threw is
    // destroyed without one.
    if (m_observer)
        m_observer->endObserving(this);
}

std::shared_ptr<NewMotionModel> NewMotionModel::newMotionModel(float aspectRatio,
                                                               const Graphics::Color& backgroundColor)
{
    const std::shared_ptr<NewMotionModel> model(new NewMotionModel(aspectRatio, backgroundColor));
    model->finishCreation();
    return model;
}

std::shared_ptr<NewMotionModel> NewMotionModel::unarchiveMotionModel(const boost::shared_ptr<UnarchiverNode>& node)
{
    // These values stand when the node is null or lacks the matching children.
    const std::shared_ptr<NewMotionModel> model(new NewMotionModel(1.0f, Graphics::Color::gray()));
    // The master is linked before the read because its specifier and its audio news both go
    // through the model; without the link, asking for a specifier would throw.
    model->m_composited_clip->setMotionModel(model);
    if (node)
        model->unarchive(node);
    // Observing starts only after the read, so the changes made while reading do not run
    // modelChanged.
    model->finishCreation();
    return model;
}

void NewMotionModel::finishCreation()
{
    const auto self = std::static_pointer_cast<NewMotionModel>(shared_from_this());
    m_composited_clip->setMotionModel(self);
    // This observer only notices changes: it records no undo, so its stacks never grow.
    m_observer = std::make_shared<Foundation::Observer>();
    m_observer->disableUndoRegistration();
    // The callback captures a plain pointer on purpose of ownership: the model holds the observer,
    // so a shared pointer in the callback would keep the model alive through its own member.
    m_observer->changeSignal().connect([this] { modelChanged(); });
    m_observer->beginObserving(self);
}

std::shared_ptr<NewCompositedClip> NewMotionModel::compositedClip() const
{
    return m_composited_clip;
}

bool NewMotionModel::isEmpty() const
{
    return m_composited_clip->isEmpty();
}

bool NewMotionModel::isStandard() const
{
    // The tolerance allows for rounding in float and in stored values: 1.3333 is off by about
    // 0.00003 and counts as 4:3, while 1.333 is off by about 0.0003 and does not.
    return std::fabs(static_cast<double>(m_aspect_ratio) - 4.0 / 3.0) < 0.0001;
}

bool NewMotionModel::isWidescreen() const
{
    return std::fabs(static_cast<double>(m_aspect_ratio) - 16.0 / 9.0) < 0.0001;
}

// Stores and announces the number without touching the clips. There is no equality test, so
// setting the same ratio is announced too.
void NewMotionModel::storeAspectRatio(float aspectRatio)
{
    const float old_ratio = m_aspect_ratio;
    beginNotifyChangeAttribute(AspectRatioKey, old_ratio);
    m_aspect_ratio = aspectRatio;
    m_timing_valid = false;
    endNotifyChangeAttribute(AspectRatioKey, old_ratio, m_aspect_ratio);
}

void NewMotionModel::setAspectRatio(float aspectRatio)
{
    // The ratio is stored first, so anything that asks the model while the clips are being
    // reshaped already gets the new value.
    storeAspectRatio(aspectRatio);
    m_composited_clip->changeAspectRatio(aspectRatio);
}

void NewMotionModel::setBackgroundColor(const Graphics::Color& backgroundColor)
{
    if (backgroundColor == m_background_color)
        return;
    const Graphics::Color old_color = m_background_color;
    beginNotifyChangeAttribute(BackgroundColorKey, old_color);
    m_background_color = backgroundColor;
    endNotifyChangeAttribute(BackgroundColorKey, old_color, m_background_color);
    // The clip is told last, when the new colour can be read from the model. An equal colour
    // returns early and never gets here.
    m_composited_clip->backgroundColorChanged();
}

void NewMotionModel::setDisplayName(const String& displayName)
{
    if (displayName == m_display_name)
        return;
    const String old_name = m_display_name;
    beginNotifyChangeAttribute(DisplayNameKey, old_name);
    m_display_name = displayName;
    endNotifyChangeAttribute(DisplayNameKey, old_name, m_display_name);
}

void NewMotionModel::beginChanges()
{
    // Only the timing is dropped at this point; the cached mix stays until modelChanged or
    // audioChanged runs.
    m_timing_valid = false;
}

void NewMotionModel::endChanges() {}

void NewMotionModel::modelChanged()
{
    m_timing_valid = false;
    audioChanged();
}

void NewMotionModel::audioChanged()
{
    // Only the model's own reference is released; a caller that still holds the old mix can go on
    // using it.
    m_audio_track.reset();
}

// Builds a new mix from the whole master clip, starting at time zero. The result is null if the
// factory supplies none; added tells whether any clip contributed sound, so a mix can be returned
// with added false.
std::shared_ptr<MixedAudioMovie> NewMotionModel::filledMix(bool& added) const
{
    added = false;
    const auto mix = MixedAudioMovieFactory::instance().createMixedAudioMovie();
    if (!mix)
        return nullptr;
    // A clip answers true when it added nothing.
    added = !m_composited_clip->addAudioToMovie(mix, MEDIA_TIME_ZERO);
    mix->setMuted(false);
    return mix;
}

// Returns the cached mix or builds one. Null means there is no sound. That outcome is not cached,
// so a silent movie builds and discards a mix on every call.
std::shared_ptr<MixedAudioMovie> NewMotionModel::audioTrack() const
{
    if (m_audio_track)
        return m_audio_track;
    bool added = false;
    const auto mix = filledMix(added);
    if (!added)
        return nullptr;
    m_audio_track = mix;
    return mix;
}

// Always builds a separate mix, so changes the caller makes to it do not reach the cached one.
// Unlike audioTrack, it returns the mix even when no sound was added.
std::shared_ptr<MixedAudioMovie> NewMotionModel::audioTrackCopy() const
{
    bool added = false;
    return filledMix(added);
}

// Fills both cached times in one pass over the clips, so the two getters share the work. It is
// const because it writes only cache members.
void NewMotionModel::refreshTiming() const
{
    if (m_timing_valid)
        return;
    MediaTime first;
    MediaTime second;
    m_composited_clip->calculateEndTime(first, second);
    m_cached_total_duration = first.seconds();
    // Only the export time is kept from going below zero: a second end time of -0.5 seconds is
    // cached as 0, while the first is stored as it comes.
    m_cached_total_export_duration = MediaTime(std::max(0.0f, second.seconds()));
    m_timing_valid = true;
}

float NewMotionModel::totalDuration() const
{
    refreshTiming();
    return m_cached_total_duration;
}

MediaTime NewMotionModel::totalExportDuration() const
{
    refreshTiming();
    return m_cached_total_export_duration;
}

std::unordered_set<std::shared_ptr<ImageSource>>
NewMotionModel::imageSourcesInTimeInterval(const TimeInterval& interval) const
{
    return m_composited_clip->imageSourcesInTimeInterval(interval);
}

void NewMotionModel::updateMarkers(const MotionSessionPtr& session) const
{
    DoThrowCheck(session != NULL);
    // The old markers are cleared first, so repeated calls rebuild the list and do not pile up
    // duplicates.
    session->clearMarkers();
    for (const auto& track_clip : m_composited_clip->clips()) {
        const auto track = std::dynamic_pointer_cast<NewClipContainer>(track_clip);
        // Only clips on audio tracks supply markers; other tracks, and layers that are not
        // containers, are passed over.
        if (!track || track->clipType() != AudioTrackRole)
            continue;
        const MediaTime track_start = m_composited_clip->startTimeForClip(track);
        for (const auto& clip : track->clips()) {
            // Marker times are relative to their clip, so both offsets are added. A track starting
            // at 2 seconds, a clip 3 seconds into it and a marker at 1 second give 6 seconds in
            // the movie.
            const MediaTime clip_start = track_start + track->startTimeForClip(clip);
            for (const auto& marker : clip->markers())
                session->addMarker(clip_start + marker->markerTime(), marker);
        }
    }
}

void NewMotionModel::buildMediaReferences(const std::shared_ptr<MediaReferences>& references) const
{
    m_composited_clip->buildMediaReferences(references);
}

void NewMotionModel::willSaveToPath(const String& path)
{
    m_composited_clip->willSaveToPath(path);
}

void NewMotionModel::didLoadFromPath(const String& path)
{
    m_composited_clip->didLoadFromPath(path);
}

std::shared_ptr<NewMotionModel> NewMotionModel::copy(bool keepIdentity) const
{
    const std::shared_ptr<NewMotionModel> model(new NewMotionModel(m_aspect_ratio, m_background_color));
    // The fields are set directly, as nothing observes the new model yet and no change needs
    // announcing.
    model->m_display_name = m_display_name;
    model->m_movie_size = m_movie_size;
    model->m_composited_clip->setMotionModel(model);
    // The contents are copied into the master clip that the constructor made, so the new model
    // keeps its own master. As with reading, the link is set before and observing starts after.
    model->m_composited_clip->NewCompositedClip::copyFrom(m_composited_clip, keepIdentity);
    model->finishCreation();
    return model;
}

std::shared_ptr<TimelineState> NewMotionModel::getTimelineState() const
{
    return std::make_shared<MotionModelTimelineState>(m_composited_clip->getTimelineState());
}

void NewMotionModel::setTimelineState(const std::shared_ptr<TimelineState>& state)
{
    const auto model_state = std::dynamic_pointer_cast<MotionModelTimelineState>(state);
    // Null, or a state of another kind, fails the check before the clips are touched.
    DoThrowCheck(model_state != NULL);
    m_composited_clip->setTimelineState(model_state->compositedClipState());
    m_timing_valid = false;
}

std::list<String> NewMotionModel::allAttributeKeys() const
{
    std::list<String> keys = Observable::allAttributeKeys();
    keys.push_back(AspectRatioKey);
    keys.push_back(BackgroundColorKey);
    keys.push_back(DisplayNameKey);
    return keys;
}

std::list<String> NewMotionModel::toOneKeys() const
{
    std::list<String> keys = Observable::toOneKeys();
    keys.push_back(CompositedClipKey);
    return keys;
}

boost::any NewMotionModel::valueForKey(const String& key)
{
    if (key == AspectRatioKey)
        return m_aspect_ratio;
    if (key == BackgroundColorKey)
        return m_background_color;
    if (key == DisplayNameKey)
        return m_display_name;
    return Observable::valueForKey(key);
}

void NewMotionModel::setValueForKey(const boost::any& value, const String& key)
{
    // Setting the ratio by key changes only the number; unlike setAspectRatio it does not reshape
    // the clips. The other two keys use the public setters, which ignore equal values.
    if (key == AspectRatioKey)
        storeAspectRatio(Foundation::loose_real_cast<float>(value));
    else if (key == BackgroundColorKey)
        setBackgroundColor(boost::any_cast<Graphics::Color>(value));
    else if (key == DisplayNameKey)
        setDisplayName(boost::any_cast<String>(value));
    else
        Observable::setValueForKey(value, key);
}

std::shared_ptr<Observable> NewMotionModel::objectForKey(const String& key)
{
    // The master is readable by key, although setObjectForKey ignores this key without raising an
    // error.
    if (key == CompositedClipKey)
        return m_composited_clip;
    return Observable::objectForKey(key);
}

void NewMotionModel::setObjectForKey(const std::shared_ptr<Observable>& object, const String& key)
{
    // The master clip is never replaced.
    if (key != CompositedClipKey)
        Observable::setObjectForKey(object, key);
}

std::shared_ptr<Foundation::ObjectSpecifier> NewMotionModel::objectSpecifier() const
{
    return std::make_shared<MotionModelSpecifier>();
}

void NewMotionModel::archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName)
{
    node->addChildValue<float>(ArchiveNames::MotionModelAspectRatio, m_aspect_ratio);
    node->addChildValue<Graphics::Color>(ArchiveNames::MotionModelBackgroundColor, m_background_color);
    node->addChildValue<String>(ArchiveNames::MotionModelDisplayName, m_display_name);
    node->addChild(ArchiveNames::MotionModelCompositedClip, archivableHandle(m_composited_clip));
    typeName = ArchiveNames::MotionModelType;
}

// Children are optional, and a missing one leaves the present value. The settings go through the
// notifying setters.
void NewMotionModel::unarchive(const boost::shared_ptr<UnarchiverNode>& node)
{
    DoThrowCheck(node != NULL);
    m_timing_valid = false;
    // The value read passes through the repair helper together with the present ratio before it is
    // stored. The clips are not reshaped, because their contents come from the archive further
    // down.
    if (const auto ratio = node->child(ArchiveNames::MotionModelAspectRatio))
        storeAspectRatio(ReadValueRepair::repairedProportion(Foundation::unarchive<float>(ratio), m_aspect_ratio));
    if (const auto color = node->child(ArchiveNames::MotionModelBackgroundColor))
        setBackgroundColor(Foundation::unarchive<Graphics::Color>(color));
    if (const auto name = node->child(ArchiveNames::MotionModelDisplayName))
        setDisplayName(Foundation::unarchive<String>(name));
    if (const auto master = node->child(ArchiveNames::MotionModelCompositedClip)) {
        // The master is emptied first, so the clips read do not mix with clips already there. If
        // the archive has no master child, the present clips stay.
        m_composited_clip->removeAllClips();
        m_composited_clip->NewCompositedClip::unarchive(master);
        // The role is set again after the read, so the clip stays the master whatever type the
        // read left on it.
        m_composited_clip->setClipType(MasterClipRole);
    }
}

} // namespace Orbel::MotionFramework

/*
 * Presents a range of an inner clip as a clip of its own, whose time 0 is the in time. Picture and
 * image source requests are moved by the in time and passed on, while media, path and rendering
 * calls go through unchanged. The length comes from the two times alone, so the inner clip's
 * duration is not consulted. The inner clip may be null, and each forwarding method tests for that
 * first.
 */
#include "MotionFramework/Composition/CutClip.h"

#include <algorithm>

#include "MotionFramework/Composition/CutClipTimelineState.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/ReadValueRepair.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/KeyedArchiving.h"

namespace Orbel::MotionFramework {

using Foundation::ArchiverNode;
using Foundation::String;
using Foundation::UnarchiverNode;

NewCutClip::NewCutClip() = default;

NewCutClip::NewCutClip(std::shared_ptr<NewClip> clip, const MediaTime& inTime, const MediaTime& outTime)
    : m_clip(std::move(clip))
    , m_in_time(inTime)
    , m_out_time(outTime)
{
}

NewCutClip::~NewCutClip() = default;

std::shared_ptr<NewClip> NewCutClip::copy(bool keepIdentity) const
{
    const auto clip = std::make_shared<NewCutClip>();
    // shared_from_this() needs this clip to be owned by a shared_ptr already.
    clip->copyFrom(shared_from_this(), keepIdentity);
    return clip;
}

void NewCutClip::copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity)
{
    NewClip::copyFrom(other, keepIdentity);
    const auto cut_clip = std::dynamic_pointer_cast<const NewCutClip>(other);
    // Checked after the base copy, so a source of another kind fails with the base's data already
    // taken over.
    DoThrowCheck(cut_clip != NULL);
    // The inner clip is copied too, so the two cut clips do not share one; null stays null.
    m_clip = cut_clip->m_clip ? cut_clip->m_clip->copy(keepIdentity) : nullptr;
    m_in_time = cut_clip->m_in_time;
    m_out_time = cut_clip->m_out_time;
}

MediaTime NewCutClip::duration() const
{
    // In 2 and out 5 give 3 seconds; in 5 and out 2 give -3, raised to 0.
    return MediaTime(std::max(0.0f, (m_out_time - m_in_time).seconds()));
}

void NewCutClip::calculateEndTime(MediaTime& first, MediaTime& second) const
{
    first = second = duration();
}

float NewCutClip::aspectRatio() const
{
    return m_clip ? m_clip->aspectRatio() : 1.0f;
}

int NewCutClip::clipMediaType() const
{
    return m_clip ? m_clip->clipMediaType() : 0;
}

ImageModelPtr NewCutClip::imageModelForTime(const MediaTime& t, const geometry::Size& size,
                                            const MotionSessionPtr& session)
{
    // With an in time of 2, t = 1.5 asks the inner clip for 3.5. The sum is not limited to the out
    // time.
    return m_clip ? m_clip->imageModelForTime(m_in_time + t, size, session) : nullptr;
}

std::unordered_set<std::shared_ptr<ImageSource>> NewCutClip::imageSourcesInTimeInterval(const TimeInterval& interval)
{
    if (!m_clip)
        return NewClip::imageSourcesInTimeInterval(interval);
    // Both ends move by the in time: with an in time of 2, the interval 0 to 3 becomes 2 to 5. It
    // is not cut at the out time.
    return m_clip->imageSourcesInTimeInterval(TimeInterval(interval.lower() + m_in_time, interval.upper() + m_in_time));
}

bool NewCutClip::isEmpty() const
{
    return m_clip ? m_clip->isEmpty() : NewClip::isEmpty();
}

bool NewCutClip::doesContainMedia() const
{
    return m_clip ? m_clip->doesContainMedia() : NewClip::doesContainMedia();
}

void NewCutClip::buildMediaReferences(const std::shared_ptr<MediaReferences>& references)
{
    if (m_clip)
        m_clip->buildMediaReferences(references);
}

void NewCutClip::changeMediaFromURL(const Foundation::URL& from, const Foundation::URL& to)
{
    if (m_clip)
        m_clip->changeMediaFromURL(from, to);
}

void NewCutClip::willSaveToPath(const String& path)
{
    if (m_clip)
        m_clip->willSaveToPath(path);
}

void NewCutClip::didLoadFromPath(const String& path)
{
    if (m_clip)
        m_clip->didLoadFromPath(path);
}

void NewCutClip::beginRendering(int mode)
{
    if (m_clip)
        m_clip->beginRendering(mode);
}

void NewCutClip::endRendering(int mode)
{
    if (m_clip)
        m_clip->endRendering(mode);
}

std::shared_ptr<TimelineState> NewCutClip::getTimelineState() const
{
    return std::make_shared<CutClipTimelineState>(NewClip::getTimelineState(), m_in_time, m_out_time);
}

void NewCutClip::setTimelineState(const std::shared_ptr<TimelineState>& state)
{
    const auto cut_state = std::dynamic_pointer_cast<CutClipTimelineState>(state);
    DoThrowCheck(cut_state != NULL);
    // The state's in and out times are not read here; they count when two states are compared.
    NewClip::setTimelineState(cut_state->clipState());
}

void NewCutClip::archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName)
{
    NewClip::archive(node, typeName);
    // Without an inner clip no child is written, and unarchive() then leaves m_clip as it was.
    if (m_clip)
        node->addChild(ArchiveNames::CutClipClip, archivableHandle(m_clip));
    node->addChildValue<float>(ArchiveNames::CutClipInTime, m_in_time.seconds());
    node->addChildValue<float>(ArchiveNames::CutClipOutTime, m_out_time.seconds());
    // Set after the base call, which gets the same string, so this name is the one that stays.
    typeName = ArchiveNames::CutClipType;
}

void NewCutClip::unarchive(const boost::shared_ptr<UnarchiverNode>& node)
{
    DoThrowCheck(node != NULL);
    NewClip::unarchive(node);
    // Each child is optional: a missing one leaves its member unchanged, which on a new clip means
    // no inner clip or a time of 0. The order of the two times is not checked, as duration() copes
    // with an out time before the in time.
    if (const auto clip = node->child(ArchiveNames::CutClipClip))
        m_clip = NewClip::unarchiveClip(clip);
    if (const auto in_time = node->child(ArchiveNames::CutClipInTime))
        m_in_time = ReadValueRepair::repairedSeconds(Foundation::unarchive<float>(in_time));
    if (const auto out_time = node->child(ArchiveNames::CutClipOutTime))
        m_out_time = ReadValueRepair::repairedSeconds(Foundation::unarchive<float>(out_time));
}

} // namespace Orbel::MotionFramework

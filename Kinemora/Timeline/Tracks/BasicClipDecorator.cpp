/*
 * Supplies the defaults for clip kinds that neither snap nor stretch; a kind that can be retimed
 * overrides them.
 */
#include "Kinemora/Timeline/Tracks/BasicClipDecorator.h"

#include "Kinemora/Tracks/DocumentTrack.h"

#include "OrbelFoundation/Exception.h"

namespace {

// The decorators' checks are reported as the track views'.
const char* const BasicDecoratorSource = "Kinemora/TrackView";

} // namespace

BasicClipDecorator::BasicClipDecorator(const boost::shared_ptr<DocumentTrack>& track)
    : m_track(track)
{
}

BasicClipDecorator::~BasicClipDecorator() = default;

// Reports no snap and leaves the caller's `dx` untouched.
bool BasicClipDecorator::checkSnapTime(const MediaTime&, const ClipPtr&, const ClipPtr&, float&, TimelineView*)
{
    return false;
}

BasicClipDecorator::MediaTime BasicClipDecorator::minimumDuration() const
{
    return MediaTime(1.0f);
}

void BasicClipDecorator::setClip(const ClipPtr&, const MediaTime&, const MediaTime&,
                                 const boost::shared_ptr<DocumentTrack>&)
{
    // The condition is always false, so reaching this default is itself the failure.
    DoThrowIn(BasicDecoratorSource, false);
}

// A photo track's sequence as a list, and its layout groups as records with time spans.
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include <boost/make_shared.hpp>

#include "Kinemora/PhotoTrack/TrackWalk.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "MotionFramework/Composition/ConnectedClip.h"

using Orbel::MotionFramework::NewConnectedClip;
using Orbel::MotionFramework::NOT_FOUND;

std::list<SequenceClipSeriesElement> PhotoDocumentTrack::sequenceClipSeries() const
{
    // One walk gives every entry its start: the same times as asking the controller for each connector.
    std::list<SequenceClipSeriesElement> series;
    for (const auto& position : Orbel::MotionFramework::walkTrack(*connectedClip())) {
        const auto connector = position.connector();
        series.push_back({connector.clip, connector.transition, position.startTime});
    }
    return series;
}

unsigned int PhotoDocumentTrack::layoutCount() const
{
    return connectedClip()->clipCount();
}

boost::shared_ptr<PhotoLayout> PhotoDocumentTrack::layoutAtIndex(unsigned int index) const
{
    // Neighbouring groups overlap by the transition between them; each split lies in its middle, and the
    // end of one layout is the start of the next (the same two numbers are added).
    const auto outer = connectedClip();
    const auto group = outer->clipAtIndex(index);
    float start = outer->startTimeForClip(group).seconds();
    if (index > 0)
        start = (start + outer->endTimeForClip(outer->clipAtIndex(index - 1)).seconds()) * 0.5f;
    float end = outer->endTimeForClip(group).seconds();
    if (index + 1 < outer->clipCount())
        end = (end + outer->startTimeForClip(outer->clipAtIndex(index + 1)).seconds()) * 0.5f;

    const auto layout = boost::make_shared<PhotoLayout>();
    layout->track = boost::const_pointer_cast<PhotoDocumentTrack>(shared_from_this());
    layout->group = std::dynamic_pointer_cast<NewConnectedClip>(group);
    layout->startTime = start;
    layout->endTime = end;
    return layout;
}

unsigned int PhotoDocumentTrack::indexOfLayout(const boost::shared_ptr<PhotoLayout>& layout) const
{
    const auto group = layout ? layout->group.lock() : nullptr;
    if (!group)
        return NOT_FOUND;
    unsigned int index = 0;
    for (const auto& clip : connectedClip()->clips()) {
        if (std::dynamic_pointer_cast<NewConnectedClip>(clip) == group)
            return index;
        ++index;
    }
    return NOT_FOUND;
}

std::list<boost::shared_ptr<PhotoLayout>> PhotoDocumentTrack::layouts() const
{
    std::list<boost::shared_ptr<PhotoLayout>> result;
    const unsigned int count = layoutCount();
    for (unsigned int index = 0; index < count; ++index)
        result.push_back(layoutAtIndex(index));
    return result;
}

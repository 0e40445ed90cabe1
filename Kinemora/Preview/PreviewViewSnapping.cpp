// The guides a drag of titles and graphics on the preview snaps to.
#include "Kinemora/Preview/PreviewView.h"

#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preview/SnapBehavior.h"
#include "Kinemora/Preview/TitleSafeRectangle.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"

using Orbel::geometry::Rectangle;

// Collects the guides in the coordinate space of the movie rectangle; the time is not used.
std::shared_ptr<SnapBehavior> PreviewView::buildSnapPointsForTime(const Orbel::MotionFramework::MediaTime& /*time*/,
                                                                  const Rectangle& movie,
                                                                  const ObjectClipSet& visibleClips,
                                                                  const ObjectClipSet& draggedClips) const
{
    auto behavior = std::make_shared<SnapBehavior>();
    // With snapping off the result is a behaviour without guides, not null, and its snapObjects
    // gives a zero offset.
    if (!Preferences::instance()->snapToGrid())
        return behavior;
    // The order of adding is the priority, since the first match wins: title-safe guides, then
    // clips, then the movie's own edges and centre.
    if (Preferences::instance()->titleSafe()) {
        behavior->addRectangleGuide(titleSafeRectangle(movie, 0.1));
        behavior->addRectangleGuide(titleSafeRectangle(movie, 0.05));
    }
    // A dragged clip is left out, or its own frame would be a guide that it could match itself.
    for (const auto& clip : visibleClips)
        if (!draggedClips.count(clip))
            behavior->addRectangleGuide(clip->calculateFrameForDestinationRect(movie));
    behavior->addRectangleGuide(movie);
    return behavior;
}

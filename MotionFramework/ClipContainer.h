#pragma once
// The abstract clip that holds other clips (connected and composited clips): what the clip base asks
// of the container that holds a clip.
#include <list>

#include "MotionFramework/Clip.h"

namespace Orbel::MotionFramework {

class NewClipContainer : public NewClip {
public:
    virtual unsigned int clipCount() const = 0;
    virtual std::shared_ptr<NewClip> clipAtIndex(unsigned int index) const = 0;
    // NOT_FOUND when the clip is not in this container.
    virtual unsigned int indexOfClip(const std::shared_ptr<NewClip>& clip) const = 0;
    virtual std::list<std::shared_ptr<NewClip>> clips() const = 0;
    virtual std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifierForClip(const std::shared_ptr<NewClip>& clip) const = 0;
    virtual void containedClipDurationChanged(const std::shared_ptr<NewClip>& clip, const MediaTime& oldDuration,
                                              const MediaTime& newDuration) = 0;
    // Where the clip starts and ends inside this container.
    virtual MediaTime startTimeForClip(const std::shared_ptr<NewClip>& clip) const = 0;
    virtual MediaTime endTimeForClip(const std::shared_ptr<NewClip>& clip) const = 0;
    // The role of a track clip.
    virtual int clipType() const = 0;
};

} // namespace Orbel::MotionFramework

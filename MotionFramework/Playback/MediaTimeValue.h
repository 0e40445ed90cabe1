#pragma once
// An observable play position: setting a different time announces it to every connected view. The
// player owns one, and the timeline's playhead observes it directly.
// Always owned by a std::shared_ptr.
// Thread contract: main thread only.
#include "MotionFramework/Core/MediaTime.h"

#include <boost/signals2/signal.hpp>

#include <memory>

namespace Orbel::MotionFramework {

class MediaTimeValue : public std::enable_shared_from_this<MediaTimeValue> {
public:
    using ValueChangedSignal = boost::signals2::signal<void(std::shared_ptr<MediaTimeValue>)>;

    MediaTime value() const { return m_value; }
    // An equal time does nothing; any other (a NaN on either side included) is stored and announced.
    void setValue(const MediaTime& time);

    ValueChangedSignal valueChanged;

private:
    MediaTime m_value;
};

} // namespace Orbel::MotionFramework

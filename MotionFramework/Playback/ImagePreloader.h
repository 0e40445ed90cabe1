#pragma once
// Keeps the photos of the part of a movie about to be shown loaded: every 0.1 s its thread retains and
// loads the photos of the interval last asked for, then releases those of the cycle before, so a photo
// that stays wanted never loses its last retain. The thread runs from construction to destruction; the
// destructor releases exactly what the last cycle retained. A cancel is seen between two loads.
// Thread contract: preloadInTimeInterval and setImageSources on the main thread; the cycles on the
// preloader's own thread; the lists under their mutex, which is never held while a photo loads.
#include "MotionFramework/Core/TimeInterval.h"
#include "MotionFramework/Process/HelperThread.h"

#include <boost/shared_ptr.hpp>

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_set>

namespace Orbel::Imaging {
class ImageProxy;
}

namespace Orbel::MotionFramework {

class ImageSource;
class NewMotionModel;

class ImagePreloader : public Process::HelperThread {
public:
    using ProxyList = std::list<boost::shared_ptr<Imaging::ImageProxy>>;

    ImagePreloader();
    ~ImagePreloader() override;

    // The photos shown during the interval become the wanted ones; nothing happens while preloading is
    // switched off (SetUseImagePreloader).
    void preloadInTimeInterval(const TimeInterval& interval, const std::shared_ptr<NewMotionModel>& model);
    // The proxies of the photo file sources among the sources; other sources add nothing.
    void setImageSources(const std::unordered_set<std::shared_ptr<ImageSource>>& sources);

    // One cycle.
    void main() override;

    // Cycles finished so far; lets a caller wait for the next one.
    unsigned long completedCycles() const { return m_completed_cycles; }

private:
    std::mutex m_list_mutex;
    ProxyList m_retained_proxies;
    ProxyList m_wanted_proxies;
    std::atomic<unsigned long> m_completed_cycles{0};
};

// Switches preloadInTimeInterval on and off for every preloader (on at start).
void SetUseImagePreloader(bool use);

} // namespace Orbel::MotionFramework

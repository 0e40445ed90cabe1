#pragma once
// The step timer of a playback: a one-shot helper thread that waits 1/60 s (16 ms) and queues the
// player's next step on the main thread. While it waits it holds the player weakly, so a player let go
// by its last owner is destroyed at once and cancels the wait. The queued step holds the player until it
// has run and keeps no reference on the timer's thread, so the player's last reference always goes on the
// main thread.
// Thread contract: scheduleStep and destruction on the main thread; main on the timer's thread.
#include "MotionFramework/Process/HelperThread.h"

#include <atomic>
#include <memory>

namespace Orbel::MotionFramework {

class Player;

class PlayerTimer : public Process::HelperThread {
public:
    PlayerTimer();
    ~PlayerTimer() override;

    // Ends a wait still going, then queues the player's next step 16 ms from now.
    void scheduleStep(const std::shared_ptr<Player>& player);

    // Queues the step.
    void main() override;

    // Steps queued so far; lets a caller wait until the next one is in the queue.
    unsigned long queuedSteps() const { return m_queued_steps; }

private:
    std::weak_ptr<Player> m_player;
    std::atomic<unsigned long> m_queued_steps{0};
};

} // namespace Orbel::MotionFramework

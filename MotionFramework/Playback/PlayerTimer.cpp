#include "MotionFramework/Playback/PlayerTimer.h"

#include "MotionFramework/Playback/Player.h"
#include "OrbelFoundation/MainThreadQueue.h"

namespace Orbel::MotionFramework {

namespace {

// The player of one queued step. Copies of the queued function share it; the step takes the player
// out when it runs, so whichever copy goes last holds no player.
struct QueuedStep {
    std::shared_ptr<Player> player;
};

} // namespace

PlayerTimer::PlayerTimer()
{
    repeats = false;
}

PlayerTimer::~PlayerTimer()
{
    stopThread();
}

void PlayerTimer::scheduleStep(const std::shared_ptr<Player>& player)
{
    // startThread ends the previous run first, so the run never reads the pointer while it changes.
    stopThread();
    repeatInterval = 1.0f / 60.0f;
    m_player = player;
    startThread();
}

void PlayerTimer::main()
{
    auto step = std::make_shared<QueuedStep>();
    step->player = m_player.lock();
    if (!step->player)
        return;
    Foundation::PerformFunctionOnMainThread([step] {
        const std::shared_ptr<Player> player = std::move(step->player);
        if (player)
            player->continuePlaying();
    });
    ++m_queued_steps;
}

} // namespace Orbel::MotionFramework

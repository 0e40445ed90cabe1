/*
 * Gives a model its own player, already set to the requested time, wraps it in a full-screen
 * window and starts playback. The window frees itself, so just a QPointer to the latest one is
 * kept here, and whether that pointer is null answers whether playback is open.
 */
#include "Kinemora/FullScreen/FullScreenPlayback.h"

#include "Kinemora/FullScreen/FullScreenPreviewView.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Playback/Player.h"
#include "OrbelFoundation/Color.h"

#include <QPointer>

namespace {

// The open full-screen window; it clears itself when the window is deleted.
QPointer<FullScreenPreviewView>& openFullScreenWindow()
{
    static QPointer<FullScreenPreviewView> window;
    return window;
}

} // namespace

FullScreenPreviewView*
ShowFullScreenWindowWithModel(const std::shared_ptr<Orbel::MotionFramework::NewMotionModel>& model, float playTime,
                              unsigned int screenIndex)
{
    using Orbel::MotionFramework::Player;
    const auto player = std::make_shared<Player>(model, Orbel::Graphics::Color::gray());
    player->setPlayTime(Orbel::MotionFramework::MediaTime(playTime));
    model->updateMarkers(player->session());
    // Created after the play time is set, so the window's play-time connection does not see that
    // first change.
    auto* window = new FullScreenPreviewView(player);
    openFullScreenWindow() = window;
    window->showFullScreenOn(screenIndex);
    window->playPausePressed();
    return window;
}

bool IsFullScreenWindowPlaying()
{
    return !openFullScreenWindow().isNull();
}

#pragma once
// Starting full-screen playback of a movie, and whether it is under way. Main thread only.
#include <memory>

namespace Orbel::MotionFramework {
class NewMotionModel;
}

class FullScreenPreviewView;

// Plays the movie from the time on a full-screen window of its own player: on the screen of that index
// when the system has it, else on the primary screen. The window deletes itself when it ends; the
// caller keeps nothing. Returns the window, for whoever wants to watch it.
FullScreenPreviewView*
ShowFullScreenWindowWithModel(const std::shared_ptr<Orbel::MotionFramework::NewMotionModel>& model, float playTime,
                              unsigned int screenIndex);

// Whether a full-screen window is open, playing or paused: one at a time.
bool IsFullScreenWindowPlaying();

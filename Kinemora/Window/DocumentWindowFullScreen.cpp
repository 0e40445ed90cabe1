// Full-screen playback from the window: a copy of the movie, so the document is never touched.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/FullScreen/FullScreenPlayback.h"
#include "Kinemora/Preferences/Preferences.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Playback/Player.h"

void DocumentWindow::playFullScreen()
{
    if (!m_player)
        return;
    m_player->stopPlayingOnlyPaused(false);
    if (IsFullScreenWindowPlaying())
        return;
    const unsigned int screen = Preferences::instance()->fullScreenPreviewScreenIndex();
    ShowFullScreenWindowWithModel(documentModel()->motionModel()->copy(true), m_player->playTime().seconds(), screen);
}

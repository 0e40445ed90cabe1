// Show Media File and Open Media File: the file behind the selected slide (photo or video) and the one
// behind the single selected audio clip, revealed in the file manager or opened with the desktop's
// handler. A reference that is no local file (a blank slide, a recorded sound) is passed over.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Window/MovieHandOff.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoSource.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <vector>

namespace MF = Orbel::MotionFramework;

namespace {

// The local files of the selection, in the order slide, then audio clip.
std::vector<Orbel::Foundation::URL> selectedMediaFiles(const Selection& selection)
{
    std::vector<Orbel::Foundation::URL> urls;
    const auto common = selection.commonSequenceClip();
    if (const auto path = std::dynamic_pointer_cast<MF::NewMotionPath>(common)) {
        if (const auto source = path->imageSource())
            urls.push_back(source->URL());
    } else if (const auto video = std::dynamic_pointer_cast<MF::VideoClip>(common)) {
        if (const auto source = video->videoSource())
            urls.push_back(source->URL());
    }
    if (const auto audio = selection.singleSelectedAudioClip())
        urls.push_back(audio->URL());
    std::vector<Orbel::Foundation::URL> files;
    for (const auto& url : urls)
        if (url.isLocalFileURL())
            files.push_back(url);
    return files;
}

} // namespace

void DocumentWindow::showMediaFile()
{
    for (const auto& url : selectedMediaFiles(*m_selection))
        movieHandOff().revealFile(getQString(url.localFile()));
}

void DocumentWindow::openMediaFile()
{
    for (const auto& url : selectedMediaFiles(*m_selection))
        movieHandOff().openUrl(getQUrl(url));
}

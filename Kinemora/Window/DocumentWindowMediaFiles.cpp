// Show Media File and Open Media File: the file behind the selected slide (photo or video) and the one
// behind the single selected audio clip, revealed in the file manager or opened with the desktop's
// handler. A reference that is no local file (a blank slide, a recorded sound) is passed over; a file the
// desktop could not show or open gets a warning that says so.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Shell/DesktopHandOffMessage.h"
#include "Kinemora/Window/MediaFileHandOff.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoSource.h"
#include "OrbelApplication/Services/ShowFile.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <QDesktopServices>
#include <QDir>
#include <QPointer>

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

MediaFileHandOff::MediaFileHandOff()
    : revealFile([](const QString& path, std::function<void(bool)> shown) {
        Orbel::Application::Services::ShowFile(path, std::move(shown));
    })
    , openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
}

MediaFileHandOff& DocumentWindow::mediaFileHandOff()
{
    if (!m_media_file_hand_off)
        m_media_file_hand_off = std::make_shared<MediaFileHandOff>();
    return *m_media_file_hand_off;
}

void DocumentWindow::showMediaFile()
{
    for (const auto& url : selectedMediaFiles(*m_selection)) {
        const QString path = getQString(url.localFile());
        mediaFileHandOff().revealFile(path, [window = QPointer<DocumentWindow>(this), path](bool shown) {
            if (!shown && window)
                showDesktopHandOffMessage(
                    window, tr("Show Media File"),
                    tr("No file manager was found to show \"%1\".").arg(QDir::toNativeSeparators(path)),
                    tr("Neither a file manager nor a program that opens folders is set up on "
                       "this desktop."));
        });
    }
}

void DocumentWindow::openMediaFile()
{
    for (const auto& url : selectedMediaFiles(*m_selection)) {
        if (mediaFileHandOff().openUrl(getQUrl(url)))
            continue;
        showDesktopHandOffMessage(
            this, tr("Open Media File"),
            tr("No program was found to open \"%1\".").arg(QDir::toNativeSeparators(getQString(url.localFile()))),
            tr("This desktop has no viewer or player set up for this kind of file."));
    }
}

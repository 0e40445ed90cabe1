// Replace Missing Audio: the one selected sound whose file cannot be read is pointed at the file chosen in
// the open-file sheet, and the other unreadable sounds whose names are found in the chosen folder follow
// in the same undo step.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Document/SameNamedFile.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"
#include "Platform/Files/RegularFile.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

constexpr char ReplaceAudioCheckSource[] = "Kinemora/DocumentWindow";

// The one selected audio clip, which must be unreadable.
std::shared_ptr<Orbel::MotionFramework::NewAudioClip> missingSelectedAudioClip(const Selection& selection)
{
    const auto selected_audio_clips = selection.selectedAudioClips();
    // clang-format off
    DoThrowIn(ReplaceAudioCheckSource, selected_audio_clips.size() == 1);
    const auto selected_audio_clip = *selected_audio_clips.begin();
    DoThrowIn(ReplaceAudioCheckSource, (selected_audio_clip != NULL) && !selected_audio_clip->isValidAudio());
    // clang-format on
    return selected_audio_clip;
}

} // namespace

void DocumentWindow::replaceMissingAudio()
{
    missingSelectedAudioClip(*m_selection);
    const QStringList filters = {fileSheetNameFilter(tr("Audio files"), supportedAudioFormats())};
    openFileSheet(filters, Preferences::instance()->musicDirectory(), QFileDialog::ExistingFile,
                  SLOT(replaceAudioFileSelected(QString)));
}

void DocumentWindow::replaceAudioFileSelected(const QString& path)
{
    using Orbel::Foundation::URL;
    closeFileSheet();
    if (path.isEmpty())
        return;
    const QString folder = QFileInfo(path).absolutePath();
    Preferences::instance()->setMusicDirectory(folder);
    const URL url = URL::fromLocalFile(Orbel::Foundation::makeString(path));

    const std::shared_ptr<DocumentModel> model = documentModel();
    model->inUndoGroup([&] {
        const auto chosen = missingSelectedAudioClip(*m_selection);
        chosen->changeMediaFromURL(chosen->URL(), url);
        for (const auto& track : model->allAudioTracks()) {
            for (const auto& clip : track->audioClips()) {
                if (clip == chosen || clip->isValidAudio())
                    continue;
                const URL missing = clip->URL();
                const QString candidate = sameNamedFileInFolder(folder, missing);
                // Only a regular file: opening a FIFO or a device of that name would hang the window.
                if (!candidate.isEmpty() && Kinemora::Platform::isRegularFile(candidate))
                    clip->changeMediaFromURL(missing, URL::fromLocalFile(Orbel::Foundation::makeString(candidate)));
            }
        }
    });
}

// Replace Photo, Replace Missing Photo and Replace Missing Video: the selected slide or video is pointed at
// the file chosen in the open-file sheet; after a missing file, the other missing photos or videos whose
// names are found in the chosen folder follow in the same undo step. The sheets of Replace Missing Photo and
// Replace Missing Video name the file they look for.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Dialogs/MissingFilePrompt.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Document/SameNamedFile.h"
#include "Kinemora/Document/VideoClipReplacement.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentCommandBracket.h"

#include "Imaging/Loading/ImageSourceProperties.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoSource.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"
#include "Platform/Files/RegularFile.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

constexpr char ReplaceMediaCheckSource[] = "Kinemora/DocumentWindow";

using Orbel::Foundation::URL;

URL replaceMediaFileURL(const QString& path)
{
    return URL::fromLocalFile(Orbel::Foundation::makeString(path));
}

// The other missing photos of every photo track whose names are readable pictures in the folder.
void relinkMissingPhotosFromFolder(DocumentModel& model, const QString& folder,
                                   const std::shared_ptr<Orbel::MotionFramework::NewMotionPath>& chosen)
{
    for (const auto& track : model.allPhotoTracks()) {
        for (const DocumentModel::Clip& clip : track->sequenceClips()) {
            const auto path = std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(clip);
            const Orbel::MotionFramework::ImageSource* source = path ? path->imageSource().get() : nullptr;
            if (!source || path == chosen || source->available())
                continue;
            const QString candidate = sameNamedFileInFolder(folder, source->URL());
            // The properties read a regular file only, so a FIFO or device of that name is passed over.
            if (!candidate.isEmpty()
                && Orbel::Imaging::ImageSourceProperties(Orbel::Foundation::makeString(candidate)).valid())
                model.changeMotionPath(path, replaceMediaFileURL(candidate));
        }
    }
}

// The other missing videos of every photo track whose names are readable movies in the folder.
void relinkMissingVideosFromFolder(DocumentModel& model, const QString& folder,
                                   const std::shared_ptr<Orbel::MotionFramework::VideoClip>& replaced)
{
    using Orbel::MotionFramework::VideoSource;
    for (const auto& track : model.allPhotoTracks()) {
        for (const DocumentModel::Clip& clip : track->sequenceClips()) {
            const auto video = std::dynamic_pointer_cast<Orbel::MotionFramework::VideoClip>(clip);
            const std::shared_ptr<VideoSource> source = video ? video->videoSource() : nullptr;
            if (!source || video == replaced || source->available())
                continue;
            const QString candidate = sameNamedFileInFolder(folder, source->URL());
            if (candidate.isEmpty() || !Kinemora::Platform::isRegularFile(candidate))
                continue;
            const auto found = VideoSource::makeFileVideoSourceWithURL(replaceMediaFileURL(candidate));
            if (found->available())
                replaceVideoClipBySource(model, video, found, ReplaceMediaCheckSource);
        }
    }
}

} // namespace

void DocumentWindow::replacePhoto()
{
    replaceImage(false);
}

void DocumentWindow::replaceMissingPhoto()
{
    replaceImage(true);
}

void DocumentWindow::replaceImage(bool replacingMissing)
{
    const auto selected_motion_path = m_selection->commonMotionPath();
    DoThrowIn(ReplaceMediaCheckSource, selected_motion_path != NULL);
    const QStringList filters = {fileSheetNameFilter(tr("Image files"), supportedImageFormats())};
    m_replacing_missing = replacingMissing;
    // The sheet for a missing photo names the file it looks for.
    QString title;
    const URL missing = selected_motion_path->imageSource()->URL();
    if (replacingMissing && missing.isLocalFileURL())
        title = missingFilePrompt(Orbel::MotionFramework::MediaReference::MEDIA_ROLE_IMAGE,
                                  Orbel::Foundation::getQString(missing.localFile()));
    openFileSheet(filters, Preferences::instance()->picturesDirectory(), QFileDialog::ExistingFile,
                  SLOT(replaceImageFileSelected(QString)), title);
}

void DocumentWindow::replaceImageFileSelected(const QString& path)
{
    closeFileSheet();
    if (path.isEmpty())
        return;
    const QString folder = QFileInfo(path).absolutePath();
    Preferences::instance()->setPicturesDirectory(folder);
    const URL url = replaceMediaFileURL(path);
    // The sheet is window-modal; should the slide be gone from the selection all the same, there is
    // nothing to point at the file.
    const auto selected_motion_path = m_selection->commonMotionPath();
    if (!selected_motion_path)
        return;
    const std::shared_ptr<DocumentModel> model = documentModel();
    model->inUndoGroup([&] {
        model->changeMotionPath(selected_motion_path, url);
        if (m_replacing_missing)
            relinkMissingPhotosFromFolder(*model, folder, selected_motion_path);
    });
}

void DocumentWindow::replaceMissingVideo()
{
    const auto video_clip =
        std::dynamic_pointer_cast<Orbel::MotionFramework::VideoClip>(m_selection->commonSequenceClip());
    DoThrowIn(ReplaceMediaCheckSource, video_clip != NULL);
    const QStringList filters = {fileSheetNameFilter(tr("Video files"), supportedVideoFormats())};
    // The sheet names the file it looks for.
    QString title;
    const std::shared_ptr<Orbel::MotionFramework::VideoSource> source = video_clip->videoSource();
    if (source && source->URL().isLocalFileURL())
        title = missingFilePrompt(Orbel::MotionFramework::MediaReference::MEDIA_ROLE_VIDEO,
                                  Orbel::Foundation::getQString(source->URL().localFile()));
    openFileSheet(filters, Preferences::instance()->movieDirectory(), QFileDialog::ExistingFile,
                  SLOT(replaceVideoFileSelected(QString)), title);
}

void DocumentWindow::replaceVideoFileSelected(const QString& path)
{
    closeFileSheet();
    if (path.isEmpty())
        return;
    const QString folder = QFileInfo(path).absolutePath();
    Preferences::instance()->setMovieDirectory(folder);
    const URL url = replaceMediaFileURL(path);
    const auto selected_video_clip =
        std::dynamic_pointer_cast<Orbel::MotionFramework::VideoClip>(m_selection->commonSequenceClip());
    DoThrowIn(ReplaceMediaCheckSource, selected_video_clip != NULL);
    const auto source = Orbel::MotionFramework::VideoSource::makeFileVideoSourceWithURL(url);
    if (!source->available())
        return;

    const std::shared_ptr<DocumentModel> model = documentModel();
    DocumentCommandBracket command(*this);
    const auto replacing = replaceVideoClipBySource(*model, selected_video_clip, source, ReplaceMediaCheckSource);
    m_selection->setSingleSelectedSegment(replacing->firstSegment());
    relinkMissingVideosFromFolder(*model, folder, selected_video_clip);
    command.selectionAfterEdit();
}

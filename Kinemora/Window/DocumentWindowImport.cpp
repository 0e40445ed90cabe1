// The document window's import of media files, from its Import dialog and from drops: photos, videos on
// their way in, audio laid end to end, and timeline data pasted.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Document/VideoPromise.h"
#include "Kinemora/PhotoTrack/ConnectedClipController.h"
#include "Kinemora/PhotoTrack/TrackValidationPause.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentCommandBracket.h"
#include "Kinemora/Window/DroppedFiles.h"
#include "Kinemora/Window/ImportProgress.h"
#include "Kinemora/Window/RefusedImports.h"

#include "Imaging/Loading/ImageSourceProperties.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/AutoMemoryPool.h"
#include "OrbelFoundation/URL.h"

#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace MF = Orbel::MotionFramework;

namespace {

// Drags from the photo and music libraries name their library here and keep their order.
const char* const SourceListMimeType = "mac-extra/source-list";
// Matched as plain substrings of the source-list text by keepsDragOrder; one hit is enough to
// leave the files of a drop unsorted.
const char* const OrderedSources[] = {"iphoto", "itunes", "aperture"};

// Cuts at the first NUL, so padding or a terminator carried inside the byte array does not end up
// in the string: the bytes of "png", NUL, "x" give "png". indexOf returns -1 when there is no NUL,
// and then all the bytes are used.
QString textUpToNul(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

// True when the drag carries the source-list type and its text holds one of OrderedSources. The
// match is case-sensitive. A drag without that type, such as one of plain files, gives false and
// is sorted by processMimeData.
bool keepsDragOrder(const QMimeData& data)
{
    if (!data.hasFormat(QLatin1String(SourceListMimeType)))
        return false;
    const QString sources = textUpToNul(data.data(QLatin1String(SourceListMimeType)));
    return std::any_of(std::begin(OrderedSources), std::end(OrderedSources),
                       [&](const char* source) { return sources.contains(QLatin1String(source)); });
}

// Derives the suffixes from the same patterns the Import dialog shows, so the two cannot drift
// apart: section with -1 takes "mov" out of "*.mov". Case is ignored, so "MOV" matches too, and an
// empty suffix matches nothing.
bool isVideoSuffix(const QString& suffix)
{
    for (const QString& pattern : DocumentWindow::supportedVideoFormats())
        if (suffix.compare(pattern.section(QLatin1Char('.'), -1), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// Built from the formats QImageReader reports at run time, so the list grows and shrinks with the
// installed image plugins. addGraphic builds its own filter from it as well.
QStringList DocumentWindowServices::supportedImageFormats()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.%1").arg(textUpToNul(format).toLower()));
    return patterns;
}

// Besides filling the dialog's filters, this list decides in processFiles, by way of
// isVideoSuffix, which files are tried as video; a suffix left out here is tried as audio instead.
QStringList DocumentWindowServices::supportedVideoFormats()
{
    return {QStringLiteral("*.mov"), QStringLiteral("*.mp4"), QStringLiteral("*.m4v"), QStringLiteral("*.avi")};
}

// Used for the dialog's filters only. processFiles does not consult it: it builds an audio clip
// from what is left over and asks that clip whether it is valid, so a file outside this list can
// still be imported through "All files" or a drop.
QStringList DocumentWindowServices::supportedAudioFormats()
{
    return {QStringLiteral("*.mp3"), QStringLiteral("*.wav"), QStringLiteral("*.wma"),  QStringLiteral("*.aac"),
            QStringLiteral("*.m4a"), QStringLiteral("*.aif"), QStringLiteral("*.aiff"), QStringLiteral("*.caf")};
}

// Only opens the sheet; the import runs later, when importFilesSelected receives the chosen paths.
// That slot is named by a string in SLOT, so a change to its name or parameters is not caught when
// compiling.
void DocumentWindow::importMedia()
{
    const QStringList images = supportedImageFormats();
    const QStringList audio = supportedAudioFormats();
    const QStringList video = supportedVideoFormats();
    const QStringList filters = {
        fileSheetNameFilter(tr("Media files"), images + audio + video), fileSheetNameFilter(tr("Image files"), images),
        fileSheetNameFilter(tr("Audio files"), audio), fileSheetNameFilter(tr("Video files"), video),
        fileSheetNameFilter(tr("All files"), {QStringLiteral("*.*")})};
    openFileSheet(filters, Preferences::instance()->importDirectory(), QFileDialog::ExistingFiles,
                  SLOT(importFilesSelected(QStringList)));
}

// Photos go in front of the slide that follows the last selected key frame's slide, so they land
// right after the selection. The place stays null when no key frame is selected, its container is
// no motion path or no photo track holds it. The folder of the first file becomes the one the next
// sheet opens in.
void DocumentWindow::importFilesSelected(const QStringList& files)
{
    closeFileSheet();
    if (files.isEmpty())
        return;
    std::shared_ptr<MF::KeyFrame> first;
    std::shared_ptr<MF::KeyFrame> last;
    m_selection->findSelectionKeyFrames(first, last);
    std::shared_ptr<MF::NewClip> before;
    if (const auto path = last ? std::dynamic_pointer_cast<MF::NewMotionPath>(last->keyFrameContainer()) : nullptr)
        if (const auto track = documentModel()->photoTrackForSequenceClip(path))
            before = track->sequenceClipAfter(path);
    // Time 0 starts the audio at the beginning, because processFiles takes the smaller of this
    // time and the end of the existing audio.
    processFiles(files, before, 0);
    Preferences::instance()->setImportDirectory(QFileInfo(files.first()).absolutePath());
}

// Tries each file as image, then video, then audio, and moves on at the first kind that takes it.
// A file no kind takes is collected in refused and reported after the loop, so one bad file does
// not stop the others. The whole import runs inside a single command bracket.
void DocumentWindow::processFiles(const QStringList& paths, const std::shared_ptr<MF::NewClip>& before, float time)
{
    const std::shared_ptr<DocumentModel> model = documentModel();
    DocumentCommandBracket command(*this);

    const QStringList files = paths;
    bool photosAdded = false;
    bool audioAdded = false;
    bool protectedAudio = false;
    QList<RefusedImport> refused;
    std::vector<std::shared_ptr<MF::NewClip>> newClips;
    std::vector<std::shared_ptr<MF::NewAudioClip>> newAudioClips;
    boost::shared_ptr<PhotoDocumentTrack> photoTrack;
    boost::shared_ptr<AudioDocumentTrack> audioTrack;
    MF::MediaTime audioStart;
    // The photo track's structure is checked once, after the last insert.
    std::optional<MF::TrackValidationPause> validationPause;
    // Looks the track up at the first photo or video and keeps it for the rest, so an import of
    // audio alone never asks for one. The validation pause starts with the first track found. A
    // null result is not kept: the next photo or video asks again.
    const auto targetPhotoTrack = [&] {
        if (!photoTrack) {
            photoTrack = m_selection->targetPhotoTrack();
            if (photoTrack)
                validationPause.emplace(photoTrack->connectedClipController().trackClip());
        }
        return photoTrack;
    };

    ImportProgress progress(this, files.size(), {m_periodic_timer, m_enabling_timer});
    for (int done = 0; done < files.size(); ++done) {
        progress.fileStarting(done);
        const QString& file = files[done];
        // Made inside the loop, so each file has its own pool, which ends with that file on every
        // continue as well.
        const Orbel::Foundation::AutoMemoryPool pool;
        const Orbel::Foundation::URL url = Orbel::Foundation::URL::fromLocalFile(Orbel::Foundation::makeString(file));

        const auto properties =
            std::make_shared<Orbel::Imaging::ImageSourceProperties>(Orbel::Foundation::makeString(file));
        // Without a photo track (a selected layout's track is gone) photos and videos are not taken.
        const bool photoWithoutTrack = properties->valid() && !targetPhotoTrack();
        // Whether a file is an image is judged from its contents, not its suffix. When
        // receiveImage returns null the file is not refused yet; it falls through to the video and
        // audio attempts below.
        if (properties->valid() && targetPhotoTrack()) {
            if (const auto clip = model->receiveImage(properties, url, targetPhotoTrack(), before, true)) {
                newClips.push_back(clip);
                photosAdded = true;
                continue;
            }
        }
        const QString suffix = QFileInfo(file).suffix();
        if (isVideoSuffix(suffix)) {
            if (!targetPhotoTrack()) {
                refused.append({file, refusedImportWithoutPhotoTrack()});
                continue;
            }
            // The promise stands for a video still on its way, so there is no clip for newClips.
            // photosAdded is set all the same, which keeps the selection step after the loop from
            // treating the import as audio only.
            if (const auto promise = model->receiveVideo(url, targetPhotoTrack(), before)) {
                // A source that cannot be read now never will be: said at once, not dropped later.
                if (!promise->canArrive()) {
                    refused.append({file, refusedImportReason(file)});
                    continue;
                }
                addVideoPromise(promise);
                photosAdded = true;
                continue;
            }
        }
        // Has to come before the audio attempt, so that a protected file is refused under its own
        // heading. The flag and the list entry are both needed: the choice of message box at the
        // end reads the two together.
        if (suffix == QLatin1String("m4p")) {
            protectedAudio = true;
            refused.append({file, refusedImportReason(file)});
            continue;
        }
        const auto audio = std::make_shared<MF::NewAudioClip>(url);
        if (!audio->isValidAudio()) {
            // A folder of a drop is walked for its files; it is no media of its own.
            if (!QFileInfo(file).isDir())
                refused.append(
                    {file, photoWithoutTrack ? refusedImportWithoutPhotoTrack() : refusedImportReason(file)});
            continue;
        }
        // Only the first audio file settles the start and the track. END_TIME means after the
        // existing audio; any other time is capped at the end of that audio, so no gap opens: with
        // audio up to 30 s, a drop at 50 s starts at 30 and a drop at 10 s at 10.
        if (!audioTrack) {
            const MF::MediaTime lastAudio = model->lastAudioTime();
            audioStart = time == END_TIME ? lastAudio : std::min(time, lastAudio.seconds());
            audioTrack = m_selection->targetAudioTrackForTime(audioStart.seconds(), audio->duration().seconds());
        }
        // The clip joins the track at time zero and gets its real start from the next call. The
        // empty rectangle goes with a clip that shows nothing.
        audioTrack->compositedClip()->addClip(audio, Orbel::geometry::Rectangle(0, 0, 0, 0), MF::MEDIA_TIME_ZERO);
        audio->setAudioClipStartTime(audioStart);
        // Lays the files end to end: a first clip of 12 s starting at 30 puts the second at 42.
        audioStart += audio->duration();
        newAudioClips.push_back(audio);
        audioAdded = true;
    }
    if (validationPause)
        validationPause->finish();

    // Selects what came in when it was of one kind. After a mix of photos and audio, or when
    // nothing was added, the earlier selection stays.
    if (audioAdded && !photosAdded) {
        m_selection->removeAllSelections();
        for (const auto& audio : newAudioClips)
            m_selection->toggleSelectionOfAudioClip(audio);
    } else if (photosAdded && !audioAdded) {
        m_selection->removeAllSelections();
        for (const auto& clip : newClips)
            if (const auto segment = clip->firstSegment())
                m_selection->toggleSelectionOfSegment(segment);
    }
    // Comes after the selection has been changed, so that the command records the new one.
    command.selectionAfterEdit();

    // One box per import: the protected-audio box when that is all that was refused, else the list.
    if (protectedAudio && std::all_of(refused.cbegin(), refused.cend(), [](const RefusedImport& entry) {
            return QFileInfo(entry.path).suffix() == QLatin1String("m4p");
        })) {
        // open does not block, so this method returns and its command ends while the box is still
        // showing. The box therefore lives on the heap and deletes itself when closed.
        auto* box = new QMessageBox(QMessageBox::Warning, tr("Importing Protected Audio"),
                                    tr("This application cannot use protected audio (.m4p) files so the protected "
                                       "audio files have not been added to your document."),
                                    QMessageBox::NoButton, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        QPushButton* proceed = box->addButton(tr("Continue"), QMessageBox::AcceptRole);
        proceed->setObjectName(QStringLiteral("continue"));
        box->setWindowModality(Qt::WindowModal);
        box->open();
        box->setFocus(Qt::OtherFocusReason);
    } else if (QMessageBox* box = showRefusedImports(this, refused)) {
        box->setFocus(Qt::OtherFocusReason);
    }
}

// A drop with URLs is handled as files and ends there, even if none of them exists on disk;
// anything else goes to pasteTimelineData. URLs that are not local give an empty path and are
// skipped.
void DocumentWindow::processMimeData(QDropEvent* event, const std::shared_ptr<MF::NewClip>& clip, float time)
{
    const QMimeData* mime = event->mimeData();
    if (mime->hasUrls()) {
        QStringList files;
        for (const QUrl& url : mime->urls()) {
            const QString path = url.toLocalFile();
            if (!path.isEmpty() && QFileInfo::exists(path))
                files.append(path);
        }
        // Folders are expanded before sorting, so files out of a folder are ordered together with
        // those dropped beside it.
        files = expandFiles(files);
        if (!keepsDragOrder(*mime))
            std::sort(files.begin(), files.end(), lastPathComponentCaseInsensitiveLessThan);
        processFiles(files, clip, time);
        return;
    }
    pasteTimelineData(event, clip, time);
}

// The document window's commands that add something at the insertion point: a title, a graphic chosen in
// the open-file sheet, and markers on the slide and the audio clip under the play time.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/TitleInspector.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentCommandBracket.h"
#include "Kinemora/Window/StyledTitle.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/ObjectClips/CharacterStyle.h"
#include "MotionFramework/ObjectClips/GraphicClip.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/ObjectClips/TitleFrameFit.h"
#include "MotionFramework/Playback/Player.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace MF = Orbel::MotionFramework;

namespace {

// Passed to DoThrowIn by the checks in prepareForInsert and addMarker.
const char* const InsertionsSource = "Kinemora/DocumentWindow";

// A new title or graphic lies over the whole frame of its track.
const Orbel::geometry::Rectangle InsertedObjectFrame(0, 0, 1, 1);

// The new clip on its track at the start, linked to the slide when there is one.
void placeInsertedObjectClip(const boost::shared_ptr<ObjectDocumentTrack>& track,
                             const std::shared_ptr<MF::NewObjectClip>& clip, float start,
                             const std::shared_ptr<MF::NewClip>& slide)
{
    // The clip is put on the track at time zero and then moved to its start, as processFiles does
    // with audio.
    track->compositedClip()->addClip(clip, InsertedObjectFrame, MF::MEDIA_TIME_ZERO);
    clip->setObjectClipStartTime(MF::MediaTime(start));
    // The link is the slide's uuid kept as text on the inserted clip, not a pointer to the slide.
    // Without a slide the attribute is not set and the clip stays free of any.
    if (slide)
        clip->setValueForClipAttribute(slide->uuid().toString(), DocumentModel::SyncTimingClipAttribute);
}

// Time counts from the clip's own start, not from the document's. The index equals the present
// number of markers, so the new one goes last: with three markers it is inserted at 3. The marker
// is also put in added, from which addMarker sets the selection.
void appendInsertedMarker(const std::shared_ptr<MF::NewClip>& clip, float time,
                          std::vector<std::shared_ptr<MF::NewMarker>>& added)
{
    const auto marker = std::make_shared<MF::NewMarker>(MF::MediaTime(time));
    clip->insertObjectAtIndex(marker, static_cast<unsigned int>(clip->markers().size()), MF::NewClip::MarkersKey);
    added.push_back(marker);
}

} // namespace

// Gives the start for a new object and, through duration, its length if the selection suggests
// one. Otherwise duration keeps the caller's value: addTitle and addGraphic pass -1 and read
// anything not above zero as "use the preferred title duration".
MF::MediaTime DocumentWindow::prepareForInsert(float& duration)
{
    MF::MediaTime start;
    // With the preview in front the play position counts, and the player is stopped before that
    // position is read so that it does not run on. Otherwise the selected span counts: from 4 s to
    // 9 s gives start 4 and duration 5, while an empty span leaves duration untouched.
    if (isPreviewSelected()) {
        if (m_player)
            m_player->stopPlayingOnlyPaused(false);
        start = MF::MediaTime(playTime());
    } else {
        start = m_selection->findSelectionStartTime();
        const float span = (m_selection->findSelectionEndTime() - start).seconds();
        if (span > 0)
            duration = span;
        setViewTab(2);
    }
    // A slide common to the selection overrides both cases above, so the object covers exactly
    // that slide. This must stay last: a play time of 12 s inside a slide running from 10 to 15 s
    // becomes start 10 and duration 5.
    if (const auto slide = m_selection->commonSequenceClip()) {
        const auto photo_track = documentModel()->photoTrackForSequenceClip(slide);
        DoThrowIn(InsertionsSource, photo_track != NULL);
        start = MF::MediaTime(photo_track->startTimeForSequenceClip(slide));
        duration = slide->duration().seconds();
    }
    return start;
}

// Creates the title, places it and leaves its text selected for typing. The preparation, which may
// stop the player or switch the view, runs before the command opens; the edits and the new
// selection fall inside it.
void DocumentWindow::addTitle()
{
    float duration = -1;
    const float start = prepareForInsert(duration).seconds();
    // Read now, because setSingleSelectedObjectClip further down replaces the selection this slide
    // comes from.
    const auto slide = m_selection->commonSequenceClip();

    const Preferences& preferences = *Preferences::instance();
    const float titleDuration = preferences.titleDuration();
    const float aspectRatio = documentModel()->motionModel()->aspectRatio();

    DocumentCommandBracket command(*this);
    // The same length serves for choosing the track and for the title itself, so the track is
    // chosen for the very span the title will fill.
    const float length = duration > 0 ? duration : titleDuration;
    const auto track = m_selection->targetObjectTrackForTime(start, length);
    const auto title = makeStyledTitle(tr("title"), preferences.titleAttributes(), Orbel::geometry::Point(0.1f, 0.1f),
                                       aspectRatio, MF::MediaTime(length), MF::MediaTime(preferences.titleFadeInTime()),
                                       MF::MediaTime(preferences.titleFadeOutTime()));
    // A text too long for the usual place moves in, and one larger than the frame is made smaller.
    MF::fitNewTitleInsideFrame(*title, aspectRatio);
    placeInsertedObjectClip(track, title, start, slide);
    selectWholeText(*title);
    m_title_inspector->setTextTabView();
    // The inspector dock shows the first pane that handles the selection, so the title is selected
    // before its pane is given the focus.
    m_selection->setSingleSelectedObjectClip(title);
    m_title_inspector->setFocus(Qt::OtherFocusReason);
    command.selectionAfterEdit();
    if (m_preview)
        m_preview->updateModel();
}

// Opens the sheet and returns; the overload taking a path does the insertion. SVG is added by hand
// to the formats QImageReader reports, giving a filter such as "Graphic files (*.png *.svg)".
void DocumentWindow::addGraphic()
{
    const QStringList patterns = supportedImageFormats() << QStringLiteral("*.svg");
    const QString filter = QStringLiteral("%1 (%2)").arg(tr("Graphic files"), patterns.join(QLatin1Char(' ')));
    // A sheet cancelled before is not needed again.
    if (m_import_dialog)
        m_import_dialog->deleteLater();
    m_import_dialog = new QFileDialog(this, QString(), Preferences::instance()->graphicsDirectory(), filter);
    m_import_dialog->setAcceptMode(QFileDialog::AcceptOpen);
    m_import_dialog->setFileMode(QFileDialog::ExistingFile);
    // Qt connects the slot to the dialog's file-selected signal, which a cancel does not send. A
    // cancelled dialog therefore stays in m_import_dialog until the next call removes it.
    m_import_dialog->open(this, SLOT(addGraphic(QString)));
    m_import_dialog->setFocus(Qt::OtherFocusReason);
}

// Runs inside a signal of the dialog itself, so the dialog is released with deleteLater: a plain
// delete would destroy the sender while it is still emitting. The member is cleared so that the
// next addGraphic does not touch the old dialog.
void DocumentWindow::addGraphic(const QString& path)
{
    if (m_import_dialog) {
        m_import_dialog->close();
        m_import_dialog->deleteLater();
        m_import_dialog = nullptr;
    }
    if (path.isEmpty())
        return;
    Preferences& preferences = *Preferences::instance();
    preferences.setGraphicsDirectory(QFileInfo(path).absolutePath());

    float duration = -1;
    const float start = prepareForInsert(duration).seconds();
    const auto slide = m_selection->commonSequenceClip();
    const float titleDuration = preferences.titleDuration();
    const float fadeIn = preferences.titleFadeInTime();
    const float fadeOut = preferences.titleFadeOutTime();
    const float aspectRatio = documentModel()->motionModel()->aspectRatio();

    DocumentCommandBracket command(*this);
    const float length = duration > 0 ? duration : titleDuration;
    const auto track = m_selection->targetObjectTrackForTime(start, length);
    // Built with the chosen length but without fades or aspect ratio, which the three calls below
    // add before the clip goes on its track. The file is passed as a URL.
    const auto graphic = std::make_shared<MF::GraphicClip>(
        Orbel::Foundation::String(), Orbel::Foundation::URL::fromLocalFile(Orbel::Foundation::makeString(path)),
        Orbel::geometry::Point(0.5f, 0.5f), 1.0f, MF::MediaTime(length));
    graphic->setFadeInTime(MF::MediaTime(fadeIn));
    graphic->setFadeOutTime(MF::MediaTime(fadeOut));
    graphic->setAspectRatio(aspectRatio);
    placeInsertedObjectClip(track, graphic, start, slide);
    m_selection->setSingleSelectedObjectClip(graphic);
    m_title_inspector->setFocus(Qt::OtherFocusReason);
    command.selectionAfterEdit();
    if (m_preview)
        m_preview->updateModel();
}

// Adds at most one marker to a slide and one to an audio clip, each where the play time falls
// inside it. Selected clips are tried first; the slide at the play position is the fallback when
// none of them is hit.
void DocumentWindow::addMarker()
{
    DocumentCommandBracket command(*this);
    const float time = playTime();
    std::vector<std::shared_ptr<MF::NewClip>> slides = m_selection->representedSequenceClips();
    std::vector<std::shared_ptr<MF::NewClip>> sounds;
    for (const auto& clip : m_selection->selectedAudioClips())
        sounds.push_back(clip);
    // A selected marker stands for the clip it sits on, so a further marker can be added to that
    // clip without selecting the clip itself. The cast decides which of the two lists the clip
    // joins.
    if (const auto marker = m_selection->singleSelectedMarker()) {
        if (const auto owner = marker->markerContainer()) {
            if (std::dynamic_pointer_cast<MF::NewAudioClip>(owner))
                sounds.push_back(owner);
            else
                slides.push_back(owner);
        }
    }

    std::vector<std::shared_ptr<MF::NewMarker>> added;
    const auto model = documentModel();
    // Returns whether a marker was added. The end is exclusive, so a time on the border of two
    // adjoining slides belongs to the later one: for a slide from 10 to 15 s, 12.5 puts a marker
    // at 2.5 and 15 puts none.
    const auto markSlideUnderPlayTime = [&](const std::shared_ptr<MF::NewClip>& slide) {
        const auto photo_track = model->photoTrackForSequenceClip(slide);
        if (!photo_track)
            return false;
        const float start = photo_track->startTimeForSequenceClip(slide);
        if (start <= time && time < start + slide->duration().seconds()) {
            appendInsertedMarker(slide, time - start, added);
            return true;
        }
        return false;
    };
    for (const auto& slide : slides)
        if (markSlideUnderPlayTime(slide))
            break;
    // The same half-open test for sounds, measured from the audio clip's own start. A sound that
    // lies in no container throws here.
    for (const auto& sound : sounds) {
        const auto audio_clip = std::dynamic_pointer_cast<MF::NewAudioClip>(sound);
        const auto audio_track = audio_clip ? audio_clip->audioClipContainer() : nullptr;
        DoThrowIn(InsertionsSource, audio_track != NULL);
        const float start = audio_clip->audioClipStartTime().seconds();
        if (start <= time && time < audio_clip->audioClipEndTime().seconds()) {
            appendInsertedMarker(audio_clip, time - start, added);
            break;
        }
    }
    // Nothing selected lies under the play position: the marker goes on the slide there.
    // (A document without a photo track gets none: the selection's target would add one.)
    if (added.empty() && model->firstPhotoTrack()) {
        // The slide found passes through the same range test, so a segment returned for a time
        // outside its slide adds no marker.
        const auto track = m_selection->targetPhotoTrack();
        const auto segment = track ? track->lastSegmentAtTime(time) : nullptr;
        if (segment && segment->clip())
            markSlideUnderPlayTime(segment->clip());
    }
    // The new markers become the selected ones; the list is empty when no clip lay under the play
    // time.
    m_selection->setSelectedMarkers(added);
    command.selectionAfterEdit();
}

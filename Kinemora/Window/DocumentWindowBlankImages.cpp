// Add Blank Image and Insert Blank Image: a slide of one colour after the last or before the first selected
// slide, or at the end of the target photo track when no key frame gives a place.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentCommandBracket.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Color.h"

namespace MF = Orbel::MotionFramework;

namespace {

bool isPhotoTrackOfDocument(const DocumentModel& model, const boost::shared_ptr<PhotoDocumentTrack>& track)
{
    for (const auto& held : model.allPhotoTracks())
        if (held->clipContainer() == track->clipContainer())
            return true;
    return false;
}

} // namespace

void DocumentWindow::insertBlankImageAfter()
{
    insertBlankImage(INSERT_AFTER);
}

void DocumentWindow::insertBlankImageBefore()
{
    insertBlankImage(INSERT_BEFORE);
}

void DocumentWindow::insertBlankImage(int position)
{
    DocumentCommandBracket command(*this);
    const std::shared_ptr<DocumentModel> model = documentModel();
    std::shared_ptr<MF::KeyFrame> first;
    std::shared_ptr<MF::KeyFrame> last;
    m_selection->findSelectionKeyFrames(first, last);
    const std::shared_ptr<MF::KeyFrame> reference = position == INSERT_BEFORE ? first : last;

    std::shared_ptr<MF::NewMotionPath> slide = reference ? MF::motionPathOf(reference) : nullptr;
    boost::shared_ptr<PhotoDocumentTrack> track = slide ? model->photoTrackForSequenceClip(slide) : nullptr;
    if (!track) {
        slide = nullptr;
        track = m_selection->targetPhotoTrack();
    }
    // A selected layout names no track, or one that has left the document: the slide still lands.
    if (!track || !isPhotoTrackOfDocument(*model, track))
        track = model->firstPhotoTrack();
    if (!track)
        track = model->addPhotoTrack();

    const Preferences& preferences = *Preferences::instance();
    track->insertBlankImageRelativeToSequenceClip(slide, position, preferences.blankImageColor(),
                                                  model->motionModel()->aspectRatio(), preferences.blankImageDuration(),
                                                  preferences.defaultTransition());
    command.selectionAfterEdit();
}

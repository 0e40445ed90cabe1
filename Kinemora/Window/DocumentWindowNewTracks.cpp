// The Track commands: an empty photo, audio or title track above the others, one command each; the new
// track is not selected, and its row is scrolled into the timeline's view.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentCommandBracket.h"

namespace {

template <typename Add>
void addTrackInOneCommand(DocumentWindow& window, Add add)
{
    boost::shared_ptr<DocumentTrack> track;
    {
        DocumentCommandBracket command(window);
        track = add(*window.documentModel());
        command.selectionAfterEdit();
    }
    // Once the command has closed, the timeline has laid out the row.
    window.timelineView()->scrollTracksToVisible({track});
}

} // namespace

void DocumentWindow::addPhotoTrack()
{
    addTrackInOneCommand(*this, [](DocumentModel& model) { return model.addPhotoTrack(); });
}

void DocumentWindow::addAudioTrack()
{
    addTrackInOneCommand(*this, [](DocumentModel& model) { return model.addAudioTrack(); });
}

void DocumentWindow::addObjectTrack()
{
    addTrackInOneCommand(*this, [](DocumentModel& model) { return model.addObjectTrack(); });
}

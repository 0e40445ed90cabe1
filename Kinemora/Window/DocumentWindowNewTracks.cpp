// The Track commands: an empty photo, audio or title track above the others, one command each; the new
// track is not selected.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentCommandBracket.h"

namespace {

template <typename Add>
void addTrackInOneCommand(DocumentWindow& window, Add add)
{
    DocumentCommandBracket command(window);
    add(*window.documentModel());
    command.selectionAfterEdit();
}

} // namespace

void DocumentWindow::addPhotoTrack()
{
    addTrackInOneCommand(*this, [](DocumentModel& model) { model.addPhotoTrack(); });
}

void DocumentWindow::addAudioTrack()
{
    addTrackInOneCommand(*this, [](DocumentModel& model) { model.addAudioTrack(); });
}

void DocumentWindow::addObjectTrack()
{
    addTrackInOneCommand(*this, [](DocumentModel& model) { model.addObjectTrack(); });
}

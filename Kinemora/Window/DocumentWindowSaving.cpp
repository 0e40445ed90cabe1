// The document window's undo, redo and saving.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "OrbelFoundation/String.h"

namespace {

void validatePhotoTracks(const DocumentModel& model)
{
    for (const auto& track : model.allPhotoTracks())
        track->validate();
}

} // namespace

void DocumentWindow::undo()
{
    // The tracks are validated after the base class has stepped back, so the check sees the
    // restored state; redo keeps the same order.
    BaseDocumentWindow::undo();
    validatePhotoTracks(*documentModel());
}

void DocumentWindow::redo()
{
    BaseDocumentWindow::redo();
    validatePhotoTracks(*documentModel());
}

bool DocumentWindow::saveFile(const QString& path)
{
    // The motion model hears of the path before the base class saves to it, whether or not that
    // save succeeds.
    documentModel()->motionModel()->willSaveToPath(Orbel::Foundation::makeString(path));
    return BaseDocumentWindow::saveFile(path);
}
